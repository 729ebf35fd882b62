# The project's commands. `make test` and `make build` install what the build needs first.
JOBS      ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
FUZZ_DIR  := build/fuzz
# How long `make fuzz` runs the fuzzer, and in how many processes.
FUZZ_SECONDS ?= 600
FUZZ_JOBS    ?= 1
CXX_FILES  = $(shell git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build/')

.PHONY: deps build build-program test tidy format format-check bench fuzz fuzz-build fuzz-check \
  clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The main program alone, with the libraries it loads: what `make run` starts.
build-program: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target Quorvan

DEBUG_CONFIGURE = cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DQUORVAN_SANITIZE=ON -DQUORVAN_WERROR=ON

test: deps format-check fuzz-check tidy
	$(DEBUG_CONFIGURE)
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS)

# clang-tidy with the checks in .clang-tidy over the program's own sources, the tests and the
# generated files left out; any finding fails. It reads the Debug build's compile_commands.json.
TIDY_DIRS := platform|common|tools|data|controls|views|app|upgrader
tidy: deps
	$(DEBUG_CONFIGURE)
	@run-clang-tidy -quiet -p $(DEBUG_DIR) -j $(JOBS) '^$(CURDIR)/($(TIDY_DIRS))/.*\.cpp$$'

format-check:
	@clang-format --dry-run --Werror $(CXX_FILES)

format:
	@clang-format -i $(CXX_FILES)

bench: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVAN_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@status=0; for b in $(RELEASE_DIR)/bench/*_bench; do \
	  if [ -x "$$b" ]; then "$$b" || status=1; fi; done; exit $$status

FUZZ_TARGETS := read_file_fuzzer workbook_fuzzer

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUORVAN_FUZZ=ON -DQUORVAN_TESTS=OFF -DQUORVAN_WERROR=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Part of `make test`: the fuzz targets are built with clang and each reads a few inputs, so that
# a change that breaks the fuzz build fails here rather than at the next `make fuzz`.
fuzz-check: fuzz-build
	$(FUZZ_DIR)/bin/read_file_fuzzer tests/fixtures/fuzz/*.txt
	LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/leak.supp ASAN_OPTIONS=fast_unwind_on_malloc=0 \
	  $(FUZZ_DIR)/bin/workbook_fuzzer tests/fixtures/upgrader/*.xls tests/fixtures/upgrader/*.xlt

clean:
	rm -rf build

# `make run`: the release build started on the example business (or FILE=path), with a program
# folder of its own under build/run holding the example's setup.
RUN_DIR := build/run
FILE ?= examples/wattlebrook-joinery.txt
.PHONY: run
run: build-program
	@mkdir -p $(RUN_DIR)/Setup $(RUN_DIR)/Data $(RUN_DIR)/Help
	@for f in examples/Setup/*.bas; do \
	  [ -e "$(RUN_DIR)/Setup/$$(basename "$$f")" ] || cp "$$f" "$(RUN_DIR)/Setup/"; done
	QUORVAN_HOME="$(CURDIR)/$(RUN_DIR)" $(RELEASE_DIR)/bin/Quorvan "$(FILE)"
