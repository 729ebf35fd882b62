/*
 * Tells whether a first line can begin a file of record lines, cuts the record code out of a line,
 * and words the messages for files that are turned away. Nothing here decides on a refusal: the
 * caller picks the message and returns its own verdict. The damage messages share one opening
 * sentence and differ in the reason after it, while the others bring their whole text.
 */
#include "data/model/FileChecks.h"

#include "data/model/RefusedLines.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

// The UTF-16 byte-order marks FF FE and FE FF as they read in the code page, once converted
// to UTF-8.
constexpr std::string_view kByteOrderMarks[] = {"\xC3\xBF\xC3\xBE", "\xC3\xBE\xC3\xBF"};

// The major version of this library, which the message for a file of another format names.
constexpr int kLibraryMajorVersion = 9;

// The pointer object has to be made before the message and lives until ShowMessage returns, so its
// effect spans the whole call.
void ShowWithDefaultPointer(const std::string& text) {
    platform::DefaultPointer pointer;
    platform::ShowMessage(text);
}

// The reason stands in a paragraph of its own, so it has to be a full sentence.
void ShowDamagedBecause(const std::string& fileName, const std::string& why) {
    ShowWithDefaultPointer("The file " + fileName + " is damaged and has not been read.\r\n\r\n" +
                           why);
}

}  // namespace

bool BeginsRecordLines(std::string_view firstLine) {
    // The search goes by the view's length, so a NUL does not end it. Plain letters in UTF-16
    // carry a NUL byte each, which catches such a file even without its mark.
    if (firstLine.find('\0') != std::string_view::npos) return false;
    for (const auto mark : kByteOrderMarks)
        if (firstLine.starts_with(mark)) return false;
    // An empty first line gets here too and passes.
    return true;
}

// The result points into the caller's line and lasts no longer than it does. A line " H5 \tx"
// gives "H5"; one without a TAB is taken whole as the code, and one of blanks alone gives an empty
// code. Letter case is left as it is for the comparison.
std::string_view TrimmedCodeOfAnyLine(std::string_view line) {
    // The code is a few characters: looked for in place rather than by a search call.
    std::size_t end = 0;
    while (end < line.size() && line[end] != '\t') ++end;
    std::string_view code = line.substr(0, end);
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    return code;
}

std::string DamageCause(platform::LineReader::Fault fault) {
    using Fault = platform::LineReader::Fault;
    switch (fault) {
        case Fault::CutShort:
            return "Its last line stops without a line end: the file was cut short.";
        case Fault::LineTooLong:
            return "It holds a line longer than any record of a Brenmoor Quorvan file.";
        // Both share the general sentence after the switch, so even a call without a fault gets a
        // readable text.
        case Fault::ReadFailed:
        case Fault::None:
            break;
    }
    return "It could not be read to its end.";
}

void ShowDamaged(const std::string& fileName, platform::LineReader::Fault fault) {
    ShowDamagedBecause(fileName, DamageCause(fault));
}

void ShowBackupWithoutValues(const std::string& fileName) {
    ShowDamagedBecause(fileName, "It holds no statement values.");
}

void ShowBackupCutBeforeValues(const std::string& fileName, bool links, bool setupLines) {
    // With both flags false this would name the setup lines, so the caller has to have found at
    // least one of the two kinds first.
    const std::string found = links && setupLines ? "the links and setup lines"
                              : links             ? "the links"
                                                  : "the setup lines";
    ShowWithDefaultPointer("The file " + fileName +
                           " has not been read: it reads as a backup cut short before its "
                           "statement values.\r\n\r\nIt holds a document header and " +
                           found + " a backup writes before its values, but no statement values.");
}

void ShowBackupWithoutDocumentHeader(const std::string& fileName) {
    ShowDamagedBecause(fileName,
                       "It holds a backup's statement values or stored 1H amounts, but not the "
                       "document header every backup has.");
}

void ShowBackupLackingValues(const std::string& fileName) {
    ShowDamagedBecause(fileName, "It lacks some of its statement values.");
}

void ShowEmptyFile(const std::string& fileName) {
    ShowDamagedBecause(fileName, "Line 1 holds nothing: the file is empty.");
}

// The kind lands between "every" and "has", so it is a bare singular noun: "backup" gives "every
// backup has."
void ShowLackingHeaderLines(const std::string& fileName, const std::string& kind) {
    ShowDamagedBecause(fileName, "It lacks some of the header lines every " + kind + " has.");
}

// The list is made for this one line only, to borrow its way of showing a line with its number.
void ShowLineNotRead(const std::string& fileName, std::string_view line, std::int64_t number) {
    RefusedLines refused;
    refused.Add(line, number);
    ShowDamagedBecause(fileName, "This line could not be read as it stands:" + refused.Listing());
}

void ShowNotASetup(const std::string& fileName) {
    ShowWithDefaultPointer("The file " + fileName +
                           " is not a Brenmoor Quorvan setup file and has not been imported.");
}

// Serves two refusals: a first line that cannot begin record lines, and a file to be restored that
// has no document header.
void ShowNotADataFile(const std::string& fileName) {
    ShowWithDefaultPointer("The file " + fileName + " is not a proper Brenmoor Quorvan data file.");
}

// The library's version number only fills the text here; the comparison with the file's format is
// made before the call.
void ShowFormatUnrecognised(const std::string& fileName) {
    ShowWithDefaultPointer("The file " + fileName +
                           " is of a format unrecognised by Brenmoor Quorvan.\r\n\r\nBrenmoor "
                           "Quorvan requires Quorvan version " +
                           std::to_string(kLibraryMajorVersion) + " formatted files.");
}

void ShowNoStatementDate(const std::string& fileName) {
    ShowWithDefaultPointer("The file " + fileName +
                           " has no statement date that can be read, and has not been read.");
}

void ShowNoActivePeriod(const std::string& fileName) {
    // The hourglass stays while this one is shown.
    platform::ShowMessage("The BAS file has no active reporting period.\r\n\r\nThe file " +
                          fileName + " has not been read.");
}

}  // namespace Quorvan93
