// Reads a data file or backup the way the main program does, without a window, and prints
// the statement: what ReadFile answered, the form type and due date, every cell, every link,
// every finding and every box shown while reading. One record a line, fields separated by TAB.
//
//   statement_dump [--home DIR] [--answers SEQ] [--backup] FILE
//
// DIR is the program folder (default: a new empty temporary folder); SEQ answers the Yes/No
// questions in order (letters Y and N; when they run out, Yes). Exits 0 when ReadFile answered
// True, 1 when it answered False, 2 on bad arguments.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Date.h"
#include "platform/RecordingUi.h"
#include "platform/Regional.h"

namespace {

struct Arguments {
    std::string home;
    std::string answers;
    bool backup = false;
    std::string file;
};

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--home" || arg == "--answers") && i + 1 < argc) {
            (arg == "--home" ? args.home : args.answers) = argv[++i];
        } else if (arg == "--backup") {
            args.backup = true;
        } else if (!arg.empty() && arg[0] != '-' && args.file.empty()) {
            args.file = arg;
        } else {
            return std::nullopt;
        }
    }
    if (args.file.empty()) return std::nullopt;
    for (char c : args.answers)
        if (c != 'Y' && c != 'N') return std::nullopt;
    return args;
}

// CR LF inside a text becomes the two characters \n, so that every record stays on one line.
std::string OneLine(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, "\\n");
    return text;
}

void Print(const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) std::cout << (i ? "\t" : "") << fields[i];
    std::cout << '\n';
}

std::string FormLetter(Quorvan93::enumStyle30 style) {
    static constexpr const char* kLetters = "ABCDFGIJNPQUVWXYZ";
    if (style < Quorvan93::enS30_A || style > Quorvan93::enS30_Z) return "NONE";
    return std::string(1, kLetters[style]);
}

std::string DueDate(const Quorvan93::CData& data) {
    auto due = platform::ParseDate(data.GetDueDate());
    return due ? platform::FormatShortDate(*due) : "";
}

}  // namespace

int main(int argc, char** argv) {
    auto args = Parse(argc, argv);
    if (!args) {
        std::cerr << "usage: statement_dump [--home DIR] [--answers SEQ] [--backup] FILE\n";
        return 2;
    }
    namespace fs = std::filesystem;
    std::optional<fs::path> temporary;
    if (args->home.empty()) {
        std::string pattern = (fs::temp_directory_path() / "statement-dump-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        temporary = pattern;
        args->home = pattern;
    }
    setenv("QUORVAN_HOME", args->home.c_str(), 1);

    auto ui = std::make_unique<platform::RecordingUi>();
    std::vector<platform::MsgAnswer> answers;
    for (char c : args->answers)
        answers.push_back(c == 'Y' ? platform::MsgAnswer::Yes : platform::MsgAnswer::No);
    ui->Script(answers);
    platform::ScopedService<platform::Ui> installed(std::move(ui));
    auto& recorded = static_cast<platform::RecordingUi&>(*installed);

    bool read = false;
    {
        auto data = std::make_shared<Quorvan93::CData>();
        read = data->ReadFile(args->file, args->backup);
        Print({"read", platform::BoolToText(read)});
        Print({"form", FormLetter(data->Style())});
        Print({"due", DueDate(*data)});
        const auto& values = *data->Values();
        for (int i = 1; i <= values.Count(); ++i) {
            const auto cell = values.Item(i);
            Print({"cell", cell->cell(), cell->Value(), cell->FormatedValue(),
                   platform::BoolToText(cell->AllowZero()), platform::BoolToText(cell->IsUsed())});
        }
        for (const auto& name : Quorvan93::CLinks::CellNames()) {
            const auto list = data->Links()->Item(name);
            for (int i = 1; i <= list->Count(); ++i) {
                const auto link = list->Item(i);
                Print({"link", name, link->code(), link->Section()});
            }
        }
        const auto& errors = *data->Errors();
        for (int i = 1; i <= errors.Count(); ++i) {
            const auto error = errors.Item(i);
            Print({"finding", std::to_string(error->ErrorType()), error->cell(), error->Section(),
                   OneLine(error->ErrorMessage())});
        }
    }
    for (const auto& box : recorded.boxes)
        Print({"box", box.request.title, OneLine(box.request.text)});

    if (temporary) {
        std::error_code ec;
        fs::remove_all(*temporary, ec);
    }
    return read ? 0 : 1;
}
