#include "data/records/CLink.h"

#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/LinkRecords.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

std::string CLink::code() const { return data_ ? data_->UniversalCode() : std::string(); }

std::string CLink::Section() const { return data_ ? data_->Section() : std::string(); }

void CLink::Copy(const CLink& Source) {
    cell_ = Source.cell_;
    data_ = Source.data_;
    if (parent_) parent_->LinkChanged();
}

void CLink::Load(const std::string& line) {
    platform::Guarded("CLink:Load", [&] {
        Canvora93::clsParser parser;
        parser.Initialize(line, "\t");
        cell_ = parser.GetString(2);
        if (!parent_ || !parent_->parent()) throw platform::Error(platform::kErrObjectRequired);
        data_ = parent_->parent()->Records().Item(parser.GetString(4), parser.GetString(3));
    });
}

void CLink::Output(platform::LineWriter& file) const {
    platform::Guarded("CLink:Output", [&] {
        // A link without its record has nothing to name in the line.
        if (!data_) throw platform::Error(platform::kErrObjectRequired);
        file.WriteLine("L0\t" + cell_ + "\t" + data_->UniversalCode() + "\t" + data_->Section());
    });
}

}  // namespace Quorvan93
