/*
 * Checks how the H0 line turns into a version, an edition, a version text and an annual flag, and
 * back again. Load runs over a table of lines, Output is compared with the exact text including
 * its line end, and Copy is checked on a record that Load has filled. Load meets an unknown
 * version or a missing field with a fallback value and shows no box.
 */
#include "data/model/CProduct.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/model/Internal.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::WrittenText;

class CProductTest : public testsupport::UiTest {};

TEST_F(CProductTest, LoadReadsTheLine) {
    struct Case {
        std::string line;
        // The flag's value before the load, which tells a flag left alone from one that was set:
        // the V2.0.0 rows keep it, false in spite of Y and true in spite of N.
        bool annualBefore;
        enumVersion version;
        enumProduct edition;
        std::string text;
        bool annual;
    };
    // Version and edition are recognised in either case, but the annual flag is not: "y" gives
    // false. An empty or missing edition reads as enPMarbellow, and a missing flag in a V5.0.0
    // line as false.
    const std::vector<Case> cases = {
        {"H0\tkeva quorvan v5.0.0\tVEXA\t\tY", false, enV5_0_0, enPCorvetVexa, "", true},
        {"H0\tKEVA QUORVAN V2.0.0\tKEVA\tv2\tY", false, enV2_0_0, enPCorvet, "v2", false},
        {"H0\tKEVA QUORVAN V2.0.0\tKEVA\tv2\tN", true, enV2_0_0, enPCorvet, "v2", true},
        {"H0\tKEVA QUORVAN V3.0.0\tosmund\tv3\ty", true, enV3_0_0, enPOsmund, "v3", false},
        {"H0\tKEVA QUORVAN V5.0.0\tKVMB", true, enV5_0_0, enPMarbellow, "", false},
        {"H0\tKEVA QUORVAN V5.0.0\t\tKestrin 2026", false, enV5_0_0, enPMarbellow, "Kestrin 2026",
         false},
        {"H0\tQUORVAN 5", false, enVUnknown, enPMarbellow, "", false},
    };
    for (const auto& c : cases) {
        CProduct product;
        product.IsAnnual(c.annualBefore);
        Internal::Load(product, c.line);
        EXPECT_EQ(product.QuorvanVersion(), c.version) << c.line;
        EXPECT_EQ(product.ProductID(), c.edition) << c.line;
        EXPECT_EQ(product.Version(), c.text) << c.line;
        EXPECT_EQ(product.IsAnnual(), c.annual) << c.line;
        EXPECT_EQ(product.IsCorrectFile(), c.version == enV5_0_0) << c.line;
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CProductTest, OutputWritesTheLine) {
    CProduct product;
    Internal::Clear(product);
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(product, file); }),
              "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\t\tN\r\n");

    // A version that was not recognised is written as UNKNOWN, and enPMarbellow as KVMB, the code
    // Load turns back into that edition.
    product.QuorvanVersion(enVUnknown);
    product.ProductID(enPMarbellow);
    product.Version("Marbellow 7");
    product.IsAnnual(true);
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(product, file); }),
              "H0\tUNKNOWN\tKVMB\tMarbellow 7\tY\r\n");
}

TEST_F(CProductTest, CopyTakesEveryField) {
    CProduct source;
    // A V5.0.0 line fills all four fields in one call; a V2.0.0 line would have left the annual
    // flag alone.
    Internal::Load(source, "H0\tKEVA QUORVAN V5.0.0\tOSMUND\tOsmund 4\tY");
    CProduct target;
    target.Copy(source);
    EXPECT_EQ(target.QuorvanVersion(), enV5_0_0);
    EXPECT_EQ(target.ProductID(), enPOsmund);
    EXPECT_EQ(target.Version(), "Osmund 4");
    EXPECT_TRUE(target.IsAnnual());
}
