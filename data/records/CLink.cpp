/*
 * Answers a link's codes from its attached record, empty while there is none; writing the line
 * needs the record and fails without it.
 */
#include "data/records/CLink.h"

#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/records/CLinkList.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

const std::string& CLink::code() const {
    // Returned by reference, so the empty answer must outlive the call.
    static const std::string none;
    return data_ ? data_->CodeKey() : none;
}

bool CLink::NoEvents() const { return parent_ && parent_->NoEvents(); }

std::string CLink::Section() const { return data_ ? data_->Section() : std::string(); }

void CLink::Copy(const CLink& Source) {
    cell_ = Source.cell_;
    data_ = Source.data_;
    // The link keeps its own list, whose kept total and positions rest on the old record.
    if (parent_) Internal::LinkChanged(*parent_);
}

void CLink::Output(platform::LineWriter& file) const {
    platform::Guarded("CLink:Output", [&] {
        // A link without its record has nothing to name in the line.
        if (!data_) throw platform::Error(platform::kErrObjectRequired);
        file.WriteLine(JoinFields({"L0", cell_, data_->UniversalCode(), data_->Section()}));
    });
}

}  // namespace Quorvan93
