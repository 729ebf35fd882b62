/*
 * Reads one data file under a chosen program folder with a scripted user interface, and turns the
 * statement into tab-separated records whose first field names their kind. Arguments are first
 * checked into an Options value; other programs can put their own options and positionals around
 * the same syntax. WithStatement then sets up the folder and the interface, reads the file and
 * lends the statement to a callback, and Dump is one such callback. The folder and the interface
 * must be in place before the read, and the statement is only valid during the callback.
 */
#include "tests/tools/statement_dump/StatementDump.h"

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/FormTypes.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ScopedProgramFolder.h"

namespace statementdump {

namespace {

// CR LF inside a text becomes the two characters \n, so that every record stays on one line.
std::string OneLine(std::string text) {
    // The search can resume at the same position because the replacement holds no CR LF. A lone CR
    // or LF is left as it is.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, "\\n");
    return text;
}

void Print(std::ostream& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) out << (i ? "\t" : "") << fields[i];
    out << '\n';
}

std::string LetterOrNone(Quorvan93::enumStyle30 style) {
    const std::string_view letter = Quorvan93::FormLetter(style);
    return letter.empty() ? "NONE" : std::string(letter);
}

std::string DueDate(const Quorvan93::CData& data) {
    // A due date that does not parse gives an empty field; the record itself is still printed.
    auto due = platform::ParseDate(data.GetDueDate());
    return due ? platform::FormatShortDate(*due) : "";
}

// A text with the program folder given, where it names a file in it, shown as "<home>": a
// folder made for one run does not change what is printed.
std::string InHome(std::string text, const std::string& home) {
    // An empty string is found at every position, so without this return the loop below would
    // insert text without end.
    if (home.empty()) return text;
    const std::string shown = "<home>";
    // The search goes on behind the inserted text, so a folder whose name occurs in "<home>" is
    // not replaced again inside it.
    for (auto at = text.find(home); at != std::string::npos;
         at = text.find(home, at + shown.size()))
        text.replace(at, home.size(), shown);
    return text;
}

}  // namespace

std::optional<Options> ParseArguments(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // The next argument is taken as the value whatever it looks like, so "--home --backup"
        // names a folder "--backup". As the last argument, either option fails this test and ends
        // in the refusal below, as does a second file.
        if ((arg == "--home" || arg == "--answers") && i + 1 < arguments.size()) {
            (arg == "--home" ? options.home : options.answers) = arguments[++i];
        } else if (arg == "--backup") {
            options.backup = true;
        } else if (!arg.empty() && arg[0] != '-' && options.file.empty()) {
            options.file = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.file.empty()) return std::nullopt;
    // Only capital Y and N pass; an empty sequence is valid.
    for (char c : options.answers)
        if (c != 'Y' && c != 'N') return std::nullopt;
    return options;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            const std::vector<std::string>& ownOptions,
                                            size_t positionals, size_t dataAt) {
    CommandLine line;
    std::vector<std::string> rest;
    std::vector<std::string> files;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // The caller's own names are tested first, so they win over the same name here. A repeated
        // one keeps its last value.
        const bool own = std::find(ownOptions.begin(), ownOptions.end(), arg) != ownOptions.end();
        if (own || arg == "--home" || arg == "--answers") {
            if (i + 1 == arguments.size()) return std::nullopt;
            if (own)
                line.own[arg] = arguments[++i];
            else {
                // Option and value stay adjacent, as ParseArguments expects them.
                rest.push_back(arg);
                rest.push_back(arguments[++i]);
            }
        } else if (!arg.empty() && arg[0] != '-') {
            files.push_back(arg);
        } else {
            // Not judged here: "--backup" passes through, and ParseArguments refuses an unknown
            // option or an empty argument.
            rest.push_back(arg);
        }
    }
    // This check also keeps the index below in range. With two positionals and dataAt 1, "a b"
    // reads b and leaves a in line.positional.
    if (files.size() != positionals || dataAt >= positionals) return std::nullopt;
    rest.push_back(files[dataAt]);
    files.erase(files.begin() + static_cast<std::ptrdiff_t>(dataAt));
    line.positional = files;
    auto read = ParseArguments(rest);
    if (!read) return std::nullopt;
    line.read = *read;
    return line;
}

void PrintStatement(const Quorvan93::CData& data, std::ostream& out) {
    for (const auto& name : Quorvan93::CValues::CellNames()) {
        const auto cell = data.Values()->Item(name);
        Print(out, {"cell", cell->cell(), cell->Value(), cell->FormatedValue(),
                    platform::BoolToText(cell->AllowZero()),
                    platform::BoolToText(data.IsUsedCell(name))});
    }
    for (const auto& name : Quorvan93::CLinks::CellNames()) {
        const auto list = data.Links()->Item(name);
        // Items in the lists count from 1, so Count() itself is a valid index.
        for (int i = 1; i <= list->Count(); ++i) {
            const auto link = list->Item(i);
            Print(out, {"link", name, link->code(), link->Section()});
        }
    }
    const auto& errors = *data.Errors();
    for (int i = 1; i <= errors.Count(); ++i) {
        const auto error = errors.Item(i);
        Print(out, {"finding", std::to_string(error->ErrorType()), error->cell(), error->Section(),
                    OneLine(error->ErrorMessage())});
    }
}

int WithStatement(const Options& options, const StatementUse& use) {
    namespace fs = std::filesystem;
    // Set only for a folder made here, so a folder the caller named is never removed.
    std::optional<fs::path> temporary;
    std::string home = options.home;
    if (home.empty()) {
        std::string pattern = (fs::temp_directory_path() / "statement-dump-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so pattern holds the real path
        // afterwards. On failure `use` is not called.
        if (!mkdtemp(pattern.data())) return 2;
        temporary = pattern;
        home = pattern;
    }
    testsupport::ScopedProgramFolder folder(home);

    auto ui = std::make_unique<testsupport::RecordingUi>();
    std::vector<platform::MsgAnswer> answers;
    for (char c : options.answers)
        answers.push_back(c == 'Y' ? platform::MsgAnswer::Yes : platform::MsgAnswer::No);
    ui->Script(answers);
    platform::ScopedService<platform::Ui> installed(std::move(ui));
    // The unique_ptr has been moved from, so the recorder is reached through the installed
    // service.
    auto& recorded = static_cast<testsupport::RecordingUi&>(*installed);

    bool read = false;
    {
        // The inner scope releases this hold on the statement before the temporary folder is
        // removed.
        auto data = std::make_shared<Quorvan93::CData>();
        read = data->ReadFile(options.file, options.backup);
        // Called after a failed read too, so the caller must look at `read`.
        use(*data, read, recorded);
    }

    if (temporary) {
        // With an error code the removal does not throw on a file system error, and a failed
        // clean-up leaves the result as it is.
        std::error_code ec;
        fs::remove_all(*temporary, ec);
    }
    return read ? 0 : 1;
}

int Dump(const Options& options, std::ostream& out) {
    // The result of WithStatement is passed on, so 2 is possible here too, with nothing printed.
    return WithStatement(options, [&](const Quorvan93::CData& data, bool read,
                                      const testsupport::RecordingUi& recorded) {
        Print(out, {"read", platform::BoolToText(read)});
        Print(out, {"form", LetterOrNone(data.Style())});
        Print(out, {"due", DueDate(data)});
        PrintStatement(data, out);
        for (const auto& box : recorded.boxes)
            Print(out, {"box", box.request.title, OneLine(InHome(box.request.text, options.home))});
    });
}

}  // namespace statementdump
