#pragma once
// The audit report: for every used field of the statement, section by section, the section's
// settings, the source records linked at the field with their amounts, and the field's own
// amounts. The summary layout is portrait; the detailed layout is landscape and adds the
// rounding, the difference and the GST worksheet fields. A view creates one report per print
// or preview job, calls Printout and takes the drawn pages through Canvas.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Enums.h"
#include "platform/Date.h"

namespace Canvora93 {
class clsCanvas;
}
namespace Quorvan93 {
class CData;
class CGTaxCode;
class CWTaxCode;
class CPayroll;
class IData;
}  // namespace Quorvan93

namespace Panora93 {

struct AuditRowItem;

class RAuditReport93 {
public:
    // The canvas takes its output from the canvas-output factory.
    RAuditReport93();

    const std::shared_ptr<Canvora93::clsCanvas>& Canvas() const { return canvas_; }

    // Draws the report; answers whether it was drawn (False: the canvas cannot take the job,
    // nothing drawn). The form type is read from the statement.
    bool Printout(Quorvan93::CData& Data, Quorvan93::enumStyle30 Style, bool bolDetailed,
                  bool bolPreview);

private:
    float GetLine() const;
    // Every move of the writing position goes through here and may start a new page.
    void SetLine(float value);
    std::int32_t GetPage() const;
    // Starts page n (stamped, and headed by the continued section title while a field is under
    // way).
    void NextPage(std::int32_t n);
    // Whether the writing position lies too low to start something that needs room cm.
    bool CheckRoom(float room) const;
    void CheckPageOverflow(const std::string& field);
    // The next page while a field is under way: stamped, headed by the continued title and,
    // when asked, by the column headings drawn last, which are those of the rows going on.
    void ContinueOnNextPage(bool headings);
    void Advance(float step) { SetLine(GetLine() + step); }

    // A record linked at a field that gets a row there, with the section code of its link.
    struct LinkedRow {
        std::string section;
        const Quorvan93::IData* record;
    };
    // The rows a field prints under its caption: `listed` is False for a field without a list,
    // or whose list is link-only or not part of the setup, which prints no rows part at all.
    struct FieldRows {
        bool listed = false;
        std::vector<LinkedRow> rows;
    };

    void PrintSections();
    // One field's block: title, settings and headings for the first used field of a section,
    // then caption, linked rows and value row. Clears first after a used field.
    void PrintCell(const std::string& field, bool& first, bool links);
    // What a section's first field needs below its gap: at least the usual room, and enough to
    // keep the title, settings and headings with the field's first line, or with its total
    // when no earlier row can go with that.
    float RoomForSection(const std::string& field, bool links, const FieldRows& rows) const;
    // From the foot of a field's last row to the foot of its total.
    float AfterLastRow(const std::string& field, const FieldRows& rows) const;
    void PrintSectionTitle(const std::string& field, bool continued);
    void PrintSectionDetails(const std::string& field);
    void PrintColumnHeadings(const std::string& field, bool links);
    void PrintCaption(const std::string& field, bool links);
    FieldRows RowsOf(const std::string& field) const;
    void PrintLinkedRows(const std::string& field, const FieldRows& rows);
    void PrintLinkedRow(const LinkedRow& row, const std::string& field);

    void PrintGSTCodeRow(const Quorvan93::CGTaxCode& code, const std::string& field,
                         const std::string& amountField);
    void PrintWithholdingCodeRow(const Quorvan93::CWTaxCode& code);
    void PrintPayrollRow(const Quorvan93::CPayroll& category, const std::string& field);
    // Accounts and fuel tax credit accounts alike.
    void PrintAccountRow(const std::string& number, const std::string& name, double netActivity);
    // The amount and tax columns of a code or category row, then the step to the next row.
    void PrintRowAmounts(double amount, const double* tax);

    void PrintValueRow(const std::string& field, bool links);
    std::string ValueRowText(const AuditRowItem& item, const std::string& field) const;

    std::shared_ptr<Canvora93::clsCanvas> canvas_;
    Quorvan93::CData* data_ = nullptr;
    platform::DateTime start_;
    bool detailed_ = false;
    std::string currentField_;
    bool pageFresh_ = false;
    bool fieldUnderWay_ = false;
    bool startingPage_ = false;
    // The field and links flag of the section's column headings drawn last: the columns of
    // the rows below them.
    std::string headingsField_;
    bool headingsLinks_ = false;
};

}  // namespace Panora93
