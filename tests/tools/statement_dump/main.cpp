// statement_dump [--home DIR] [--answers SEQ] [--backup] FILE
//
// Reads a data file or backup the way the main program does, without a window, and prints the
// statement (see StatementDump.h). DIR is the program folder (default: a new empty temporary
// folder); SEQ answers the Yes/No questions in order (letters Y and N; when they run out,
// Yes). Exits 0 when ReadFile answered True, 1 when it answered False, 2 on bad arguments.

#include <iostream>

#include "tests/tools/statement_dump/StatementDump.h"

int main(int argc, char** argv) {
    const auto options =
        statementdump::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << "usage: statement_dump [--home DIR] [--answers SEQ] [--backup] FILE\n";
        return 2;
    }
    return statementdump::Dump(*options, std::cout);
}
