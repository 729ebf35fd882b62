# Shared helpers for the project's targets.

# quorvan_library(<name> SHARED|STATIC [DIRS <dir>...] [FILES <file>...] [EXCEPT <target>...]
#                 LIBS <lib>...)
# Collects the .cpp files of the given folders, so that adding a file needs no edit here. A
# library of a few files out of a folder names them (FILES, from the root), and the folder's own
# library leaves them to it (EXCEPT that library), so that each file is built into one library.
function(quorvan_library name kind)
  cmake_parse_arguments(ARG "" "" "DIRS;FILES;EXCEPT;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  list(TRANSFORM ARG_FILES PREPEND ${PROJECT_SOURCE_DIR}/)
  list(APPEND sources ${ARG_FILES})
  foreach(other IN LISTS ARG_EXCEPT)
    get_target_property(other_sources ${other} SOURCES)
    list(REMOVE_ITEM sources ${other_sources})
  endforeach()
  add_library(${name} ${kind} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# The sanitizer settings every test runs with: our leak suppressions, and the runtime's
# __tls_get_addr interceptor off. That interceptor (GCC up to 13) takes a malloc'd block that
# happens to sit at one offset in its page for an old glibc's thread-local header, reads a
# garbage range and kills the leak check's tracer at exit ("Tracer caught signal 11"): a
# program that passed then fails on where the allocator put a block.
set(quorvan_sanitizer_env
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
    "ASAN_OPTIONS=intercept_tls_get_addr=0")

# quorvan_test(<name> LABEL <label> DIRS <dir>... LIBS <lib>... [QT])
# One GoogleTest executable; every test in it is registered with ctest under the label.
# QT tests run on Qt's offscreen platform so that they need no display.
function(quorvan_test name)
  cmake_parse_arguments(ARG "QT" "LABEL" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gmock GTest::gtest_main)
  set(env "QUORVAN_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(ARG_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(QUORVAN_SANITIZE)
    list(APPEND env ${quorvan_sanitizer_env})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_LABEL})
  # The environment is set on the discovered tests afterwards: a list passed through
  # PROPERTIES would keep only its first entry.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${script} "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${env}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  # The suites that need a real display (named "...OnX11", see tests/support/X11.h) run once
  # more on a virtual X server with a window manager.
  if(ARG_QT)
    add_test(NAME ${name}_x11
      COMMAND ${PROJECT_SOURCE_DIR}/tests/x11/run-on-x11 $<TARGET_FILE:${name}>
              --gtest_filter=*OnX11*)
    list(FILTER env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
    set_tests_properties(${name}_x11 PROPERTIES LABELS "${ARG_LABEL};x11" ENVIRONMENT "${env}")
  endif()
endfunction()
