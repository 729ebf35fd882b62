#pragma once
// The exception report: for each part of the statement in use, the source records that could
// be linked to that part's fields but are linked to none of them, each list closed by its
// totals or by "No exceptions". A view creates one report per print or preview job, calls
// Printout and takes the drawn pages through Canvas.

#include <cstddef>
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
}  // namespace Quorvan93

namespace Panora93 {

class RExceptionReport80 {
public:
    // The canvas takes its output from the canvas-output factory.
    RExceptionReport80();

    const std::shared_ptr<Canvora93::clsCanvas>& Canvas() const { return canvas_; }

    // The writing position in cm; every move of it may start a new page.
    float line() const;
    void line(float value);
    // Moving to a later page starts the pages in between and stamps the new one; the writing
    // position is then below the stamp.
    std::int32_t Page() const;
    void Page(std::int32_t value);

    // Draws the report in portrait; answers whether it was drawn (False: the canvas cannot
    // take the job, nothing drawn). The form type is read from the statement.
    bool Printout(Quorvan93::CData& Data, Quorvan93::enumStyle30 Style, bool bolPreview);
    // The body: every list of the statement's parts in use.
    void PRINT_UNUSED_CODES();

private:
    // What one list adds up: the rows printed and the amounts they print.
    struct ListTotals {
        std::int32_t count = 0;
        double amount = 0;
        double tax = 0;
    };

    // What a list brings before its first line: its section's title, the column headings and
    // its sub-heading, each where it has one. They wait for that line (a row, or "No
    // exceptions") and go to a new page with it when the two do not fit together.
    struct Lead {
        std::string title;
        bool headings = false;
        std::string subHeading;
        bool Waiting() const;
        // cm, with the advances after each part.
        float Height() const;
    };

    void CheckPageOverflow();
    // The next page, stamped and headed by the current list's column headings.
    void StartPage();
    // Starts the next page unless the waiting lead and `height` cm below it fit above the
    // printable foot, then draws the lead; called before a row or a total is drawn.
    void MakeRoom(float height);
    void Advance(float step) { line(line() + step); }

    // The title, the headings and the sub-heading join the list's lead as they come.
    void PrintSectionTitle(const std::string& title);
    void PrintSubHeading(const std::string& text);
    // Drawn at once, unless a lead waits: then with it.
    void PrintColumnHeadings();
    void DrawColumnHeadings();
    void PrintLead(const Lead& lead);
    void PrintSectionTotal(const ListTotals& totals, const std::string& text);

    void PrintGSTCodeRow(const Quorvan93::CGTaxCode& code, const std::string& cell,
                         ListTotals& totals);
    void PrintWithholdingCodeRow(const Quorvan93::CWTaxCode& code, ListTotals& totals);
    void PrintPayrollRow(const Quorvan93::CPayroll& payroll, ListTotals& totals);
    // Accounts and fuel tax credit accounts alike.
    void PrintAccountRow(const std::string& number, const std::string& name, double netActivity,
                         ListTotals& totals);
    // A name left at `left` in the room before the row's amount.
    void PrintNameBeforeAmount(float left, const std::string& name, double amount);
    // A row starts where it fits, in the body font; it ends with its amount (and tax, when
    // given), which go into the list's totals, and the step to the next row.
    void StartRow();
    void EndRow(double amount, const double* tax, ListTotals& totals);

    void PrintGSTSection();
    // The codes that may be linked at any of the cells and are linked at none: the base codes,
    // and the variant whose amount at the row's cell is not 0.
    void PrintGSTList(const std::string& rowCell, const std::string& variant,
                      const std::vector<std::string>& cells, const std::string& totalText);
    void PrintWithholdingSection();
    void PrintInstalmentSection();
    void PrintTaxCodeCellSection(const std::string& title, const std::string& cell,
                                 const std::string& totalText);
    void PrintFuelTaxCreditSection();
    // The accounts or fuel tax credit accounts that may be linked at the cell and are not.
    template <class List>
    void PrintAccountList(const List& accounts, const std::string& cell,
                          const std::string& totalText);

    std::shared_ptr<Canvora93::clsCanvas> canvas_;
    Quorvan93::CData* data_ = nullptr;
    platform::DateTime start_;
    // The columns of the list being printed: those of tax codes or of accounts, and whether a
    // new page repeats the column headings (not with none).
    enum class ListColumns { None, TaxCodes, Accounts };
    ListColumns columns_ = ListColumns::None;
    // While a page is being started, moving the writing position starts no further page, so
    // that a page too short for its own stamp and headings still ends.
    bool startingPage_ = false;
    // Nothing has been drawn on the page below its stamp and column headings.
    bool pageFresh_ = false;
    // The rows of the current list not yet printed.
    std::size_t rowsLeft_ = 0;
    Lead lead_;
};

}  // namespace Panora93
