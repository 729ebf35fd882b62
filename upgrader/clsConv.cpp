#include "upgrader/clsConv.h"

#include <QLabel>
#include <algorithm>
#include <iterator>

#include "data/model/CData.h"
#include "platform/ErrorBox.h"
#include "platform/FileOpening.h"
#include "platform/ProgramFolder.h"
#include "platform/Ui.h"
#include "platform/Utf8.h"
#include "platform/workbook/Workbook.h"
#include "upgrader/FileDialogs.h"
#include "upgrader/WorkbookReaders.h"
#include "upgrader/frmMain.h"

namespace Migrano {

namespace {

using platform::workbook::Workbook;
using platform::workbook::Worksheet;

// The longest path, in characters, that the file dialogs hand back.
constexpr std::size_t kMaxFileName = 32000;
// The window's lower edge during the conversion, in pixels below the top of the screen, clear
// of the host product's start-up help window.
constexpr int kWindowBottom = 294;

constexpr const char* kListsSheet = "Lists";
constexpr const char* kCalculationSheet = "BAS Calculation Sheet";

// The code lists of the sheet "Lists", in the order they are read: the statement cell and the
// name of its list.
struct CodeList {
    const char* cell;
    const char* name;
};
constexpr CodeList kCodeLists[] = {
    {"G1", "G1List"},   {"G2", "G2List"},   {"G3", "G3List"},   {"G4", "G4List"},
    {"G10", "G10List"}, {"G11", "G11List"}, {"G13", "G13List"}, {"G14", "G14List"},
    {"G15", "G15List"}, {"W1", "W1List"},   {"W2", "W2List"},   {"W3", "W3List"},
    {"W4", "W4List"},   {"T1", "T1List"},
};

// The cells of "Lists" that hold the accounts of link-only cells (1-based row and column).
struct LinkCell {
    const char* cell;
    std::int32_t row;
    std::int32_t column;
};
constexpr LinkCell kLinkCells[] = {{"5A", 7, 29}, {"6A", 9, 29}};

// The named cells of "BAS Calculation Sheet" and the statement cells they fill.
struct NamedValue {
    const char* cell;
    const char* name;
};
// Copied into the statement's cells as the older version did, though a setup file holds no cell
// values: they do not reach the file.
constexpr NamedValue kNamedValues[] = {{"F1", "BASF1"}, {"T2", "BAST2"}};

// The failure of a conversion; one whose cause is a file that cannot be opened (the workbook
// is a folder, a named pipe or a device, may not be read, leads round a loop of links) names
// the file and the cause after it.
std::string FailureText(const platform::Error& failure) {
    std::string text = "Failed to important from Quorvan template.";
    constexpr long kFileErrors[] = {platform::kErrFileNotFound, platform::kErrPermissionDenied,
                                    platform::kErrPathFileAccess, platform::kErrPathNotFound};
    const bool fileError =
        std::ranges::find(kFileErrors, failure.Number()) != std::end(kFileErrors);
    if (fileError &&
        failure.Description() != platform::Error::StandardDescription(failure.Number()))
        text += "\r\n\r\n" + failure.Description();
    return text;
}

}  // namespace

std::string clsConv::AskForFile(const FileDialogRequest& request) {
    const std::string chosen = dialogs_.Show(request);
    if (platform::CharacterCount(chosen) <= kMaxFileName) return chosen;
    platform::MessageRequest tooLong;
    tooLong.text = "The maximum filename can only be 32000 including the path";
    tooLong.title = frmMain::kCaption;
    platform::CurrentUi().ShowMessage(tooLong);
    return "";
}

std::string clsConv::GetFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = "Select File To Convert";
    request.folder = platform::ProgramFolder().string();
    request.filters = {"Quorvan Template File (*.xlt)", "Quorvan saved file (*.xls)"};
    request.defaultSuffix = "xlt";
    std::string result;
    platform::Guarded("clsConv:GetFile", [&] {
        const std::string chosen = AskForFile(request);
        if (chosen.empty()) return;
        // What is there but no workbook to read (a loop of links, a named pipe) is named by
        // the conversion, which fails; only where nothing stands is the file missing.
        if (!platform::SomethingAt(chosen)) {
            platform::ShowMessage("The file doesn't exist.");
            return;
        }
        result = chosen;
    });
    return result;
}

std::string clsConv::GetFileSave() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = "Select file to save to";
    request.folder = platform::ProgramSubFolder("Setup").string();
    request.filters = {"Quorvan setup file (*.bas)"};
    request.defaultSuffix = "bas";
    return platform::Guarded("clsConv:GetFileSave", std::string(),
                             [&] { return AskForFile(request); });
}

clsConv::FetchResult clsConv::Fetch(const std::string& target) {
    const std::string source = GetFile();
    if (source.empty()) return FetchResult::NoSource;
    try {
        return Convert(source, target) ? FetchResult::Converted : FetchResult::Failed;
    } catch (...) {
        platform::ShowMessage(FailureText(platform::ToError(std::current_exception())),
                              platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        return FetchResult::Failed;
    }
}

// The workbook is read whole into memory when it is opened and the file closed at once: it is
// never locked, written or copied, so a failure leaves nothing behind to clean up. Every read
// comes before the one write, so a conversion that fails writes nothing.
bool clsConv::Convert(const std::string& source, const std::string& target) {
    window_.Label1()->setText("If the startup help window is open, click Close to continue.");
    window_.ShowWithBottomAt(kWindowBottom);
    auto data = std::make_shared<Quorvan93::CData>();
    data->AllowUpdates(false);
    const Workbook book = Workbook::Open(source);
    window_.Label1()->setText("Please wait while extracting data...");
    platform::CurrentUi().Yield();

    const Worksheet lists = book.Worksheets(kListsSheet);
    for (const auto& list : kCodeLists) ReadCodeList(list.cell, list.name, lists, *data);
    for (const auto& link : kLinkCells)
        ExtractLinkForCell(link.cell, link.column, link.row, lists, *data);
    const Worksheet calculation = book.Worksheets(kCalculationSheet);
    for (const auto& value : kNamedValues)
        ReadNamedValue(value.cell, value.name, calculation, *data);
    return static_cast<bool>(data->WriteFileSetups(target));
}

}  // namespace Migrano
