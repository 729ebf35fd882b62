#pragma once
// The link rules: after a record was linked at a cell or unlinked from it, they tell the link
// dialog (through the link set's events) which related cells to offer, to switch or to clear,
// and keep the wine codes WET and WEG linked together at G1. They change no link themselves.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/RecordLine.h"
#include "data/records/CLinks.h"

namespace Quorvan93 {

class IData;

class LinkRules {
public:
    // Every event of one run receives the same cell collection, filled anew before each event.
    explicit LinkRules(CLinks& links) : links_(links) {}

    void Run(std::string& cell, std::string& code, std::string& Section);
    // Whether a change of a link to a record of that record code has rules at all: only the
    // tax codes and payroll categories have.
    static bool HasRules(std::string_view Section) {
        return IsCode(Section, "D0") || IsCode(Section, "D1") || IsCode(Section, "D2");
    }

private:
    void GSTCodeLinked(std::string& cell, std::string& code, std::string& Section);
    void GSTCodeUnlinked(std::string& cell, std::string& code, std::string& Section);
    void WithholdingCode(bool present, std::string& cell, std::string& code, std::string& Section);
    void PayrollCategory(bool present, std::string& cell, std::string& code, std::string& Section);
    void PairWineCodes(std::string& cell, std::string& code);

    void Selection(std::string& cell, std::string& code, std::string& Section,
                   std::string strDefault);
    void Switch(std::string& cell, std::string& code, std::string& Section);
    void Deselection(std::string& cell, std::string& code, std::string& Section);

    std::shared_ptr<IData> GSTCode(const std::string& code) const;
    // The cells, in order, at which the record may be listed.
    static std::vector<std::string> ListedAt(const IData& record,
                                             const std::vector<std::string>& cells);
    void Fill(const std::vector<std::string>& cells);
    // The run's collection, made when its first event needs it: most runs (every account
    // linked) raise none.
    CLinks::CellWork& Work();

    CLinks& links_;
    CLinks::CellWork work_;
};

}  // namespace Quorvan93
