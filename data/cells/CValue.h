#pragma once
// One field of the statement, addressed by its label on the form ("G1", "W2", "1A", "9").
// An amount cell holds its figure as an amount (platform::Currency): whole dollars as the
// statement cuts every figure it works out or reads, or the cents a figure set with cents
// carries; its text is made from that figure (AmountCellText). A rate and a reason code are
// kinds of their own and hold the text their boxes take.

#include <optional>
#include <string>

#include "data/cells/CellIds.h"
#include "platform/Currency.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;
class CValues;

class CValue {
public:
    const std::string& cell() const { return cell_; }
    void cell(const std::string& value) { Name(value); }
    bool AllowZero() const { return allowZero_; }
    void AllowZero(bool value);
    CValues* parent() const { return parent_; }
    bool NoEvents() const { return noEvents_; }
    void NoEvents(bool value) { noEvents_ = value; }
    // The cell's text: an amount grouped by thousands ("17,950"), a rate or a reason code as
    // its box took it; empty until the first read.
    const std::string& Value() const { return value_; }
    // Sets the cell as typing the text into its box does: an amount cell reads it by the one
    // reading of an amount (AmountOfText), blanks alone as 0; a text that is no amount is a
    // type mismatch and leaves the cell as it was.
    void Value(const std::string& value);
    // An amount cell's figure, stored as a typed one is.
    void Value(platform::Currency amount);
    // An amount cell's figure; none for a rate, a reason code or a cell not yet read.
    const std::optional<platform::Currency>& Amount() const { return amount_; }
    // Whether setting the text would first ask whether the other of G7 and G18 may go to 0
    // (they exclude each other): a new, positive amount while the other holds one. A field
    // holds such a text back while the user is still typing it.
    bool AsksToStore(const std::string& text) const;
    std::string FormatedValue() const;
    // The figure as a number: an amount's, a rate's or a reason code's; empty when the cell
    // holds none.
    const std::optional<double>& Number() const { return number_; }
    // FormatedValue() holds more than blanks, answered without laying the text out; where it
    // cannot be laid out (9 holding no number) the stored text is what shows.
    bool ShowsValue() const;
    void Copy(const CValue& Source);
    void Clear();
    // Announces Update for this cell so that its dependants are computed again.
    void Refresh();

    // Audit amounts: where the cell's figure comes from.
    double ExAmount() const;
    double GSTIncAmount() const;
    double GSTTaxAmount() const;
    double IncAmount() const;
    double CalcAmount() const;
    double TaxAmount(std::string& CurrCell) const;
    double ExpectedTax(std::string& CurrCell) const;
    double Rounding() const;
    double ManualAdjustment() const;
    double DataEntryError() const;

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void Init(const std::string& name, CValues* values);
    void SetParent(CValues* values);
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }
    // Reads a value line (V0) into the cell: a rate or reason code as it stands, an amount as
    // the whole dollars of the amount it writes (AmountOfText), blanks as 0. False where the
    // amount writes none: the cell then keeps what it held. The reader of a file has read the
    // text by the rule of the cell's box first (StoredValuesRead).
    bool Load(const std::string& line);
    void Output(platform::LineWriter& file) const;
    void CheckErrors();

private:
    // A text set to the cell as the cell's kind takes it: a reason code as it is, a rate with
    // blanks alone read as "0", an amount as the figure it writes (none where it writes none);
    // only an amount may ask to clear a partner.
    struct Entry {
        std::string text;
        bool isAmount = false;
        std::optional<platform::Currency> amount;
    };
    // What setting the value stores (an empty value read as "0"); none when it is unchanged.
    // Both Value() and AsksToStore() take their text from here. An amount given as one is
    // for an amount cell alone: any other fails with a type mismatch.
    std::optional<Entry> EntryOf(const std::string& value) const;
    std::optional<Entry> EntryOf(platform::Currency amount) const;
    // Both Value() setters: stores what `entryOf` makes, checks the cell and announces it,
    // under the member's error guard.
    template <class EntryMaker>
    void Set(const EntryMaker& entryOf);
    // Stores an entry, first asking whether the other of G7 and G18 may go to 0 when it would.
    void Store(Entry entry);
    // The entry is what the cell holds, and is not a zero typed over a zero the cell shows,
    // which is a new entry.
    bool Unchanged(const Entry& entry) const;
    // The other of G7 and G18 when storing this amount would set it to 0; none otherwise.
    CValue* PartnerToClear(platform::Currency amount) const;
    // Asks whether the other of G7 and G18 may be set to 0.
    static bool ConfirmClearing(const std::string& cell);
    // The show-zero flag of the total built from this cell, recomputed from its inputs.
    void PropagateAllowZero();
    void AnnounceUpdate();
    // Every change of the name and the held figure goes through these, so that the cell's id,
    // its text and its number always follow them: Text for a rate, a reason code and the
    // empty state, Figure for an amount.
    void Name(const std::string& name);
    void Text(std::string text);
    void Figure(platform::Currency amount);
    bool IsAmountCell() const;
    // The stored text laid out by a pattern when it reads as a number, as it is otherwise.
    std::string Formated(const char* pattern) const;

    std::string cell_;
    std::optional<CellId> id_;
    std::string value_;
    std::optional<platform::Currency> amount_;
    std::optional<double> number_;
    bool allowZero_ = false;
    bool isUsed_ = false;
    bool noEvents_ = false;
    CValues* parent_ = nullptr;
    CData* data_ = nullptr;  // the owning statement: its error list and the audit amounts
};

}  // namespace Quorvan93
