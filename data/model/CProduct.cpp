#include "data/model/CProduct.h"

#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

void CProduct::Copy(const CProduct& SourceProduct) {
    QuorvanVersion(SourceProduct.QuorvanVersion());
    ProductID(SourceProduct.ProductID());
    Version(SourceProduct.Version());
    IsAnnual(SourceProduct.IsAnnual());
}

void CProduct::Load(const std::string& line) {
    platform::Guarded("CProduct:Load", [&] {
        const auto fields = SplitFields(line);
        version_ = modInternalData::VersionFromText(fields.GetString(2));
        productID_ = modInternalData::ProductFromText(fields.GetString(3));
        versionText_ = fields.GetString(4);
        // Files older than 3.0.0 carry no annual flag.
        if (version_ >= enV3_0_0) isAnnual_ = fields.GetString(5) == "Y";
    });
}

void CProduct::Output(platform::LineWriter& file) const {
    platform::Guarded("CProduct:Output", [&] {
        file.WriteLine(JoinFields({"H0", modInternalData::VersionToText(version_),
                                   modInternalData::ProductToText(productID_), versionText_,
                                   isAnnual_ ? "Y" : "N"}));
    });
}

void CProduct::Clear() {
    version_ = enV5_0_0;
    productID_ = enPKestrin;
    versionText_.clear();
    isAnnual_ = false;
}

}  // namespace Quorvan93
