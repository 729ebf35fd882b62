#pragma once
// The statement of a data file or backup read without a window, printed one record a line
// with TAB between fields: what ReadFile answered, the form type and due date, every cell,
// every link, every finding and every box shown while reading.

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvan93 {
class CData;
}
namespace testsupport {
class RecordingUi;
}

namespace statementdump {

struct Options {
    std::string home;     // the program folder; empty: a new temporary folder
    std::string answers;  // Y and N, the answers to the questions in order
    bool backup = false;
    std::string file;
};

// The options of a command line (without the program name); empty when they are not valid.
std::optional<Options> ParseArguments(const std::vector<std::string>& arguments);

// The command line of a program that reads a statement as this one does: its own options
// (each with a value, by name), its positional arguments but the data file, and what is left
// with the data file read by ParseArguments.
struct CommandLine {
    Options read;
    std::map<std::string, std::string> own;
    std::vector<std::string> positional;
};

// Empty when the arguments are not valid: a missing value, another count of positional
// arguments than `positionals`, or statement_dump's own options not valid. The data file is
// the positional argument at `dataAt`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            const std::vector<std::string>& ownOptions,
                                            size_t positionals, size_t dataAt);

// What a caller does with the statement read: the statement, what ReadFile answered and the
// boxes shown so far.
using StatementUse =
    std::function<void(Quorvan93::CData& data, bool read, const testsupport::RecordingUi& ui)>;

// Reads the file as the options say, in the program folder they give (or a temporary one,
// removed afterwards) with a recording user interface that answers as they say, and hands the
// statement to `use`; answers 0 when ReadFile answered True, 1 when it answered False and 2
// when no temporary folder could be made.
int WithStatement(const Options& options, const StatementUse& use);

// Reads the file as the options say and prints the statement; answers 0 when ReadFile
// answered True and 1 when it answered False.
int Dump(const Options& options, std::ostream& out);

// The cells, links and findings of a statement, as Dump prints them.
void PrintStatement(const Quorvan93::CData& data, std::ostream& out);

}  // namespace statementdump
