/*
 * Runs ApplyStyleColors against a recorder in place of a real view and compares the whole list of
 * calls, so a wrong colour, a missing or extra call and a changed order each fail.
 */
#include "views/sections/modStyles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Panora93;
using namespace Quorvan93;

// Records each colour with the member that received it, in the order they arrive.
class ColourLog : public IColorable {
public:
    void BackColor(std::int32_t value) override { calls.push_back({"Back", value}); }
    void ForeColor(std::int32_t value) override { calls.push_back({"Fore", value}); }
    void SecondColor(std::int32_t value) override { calls.push_back({"Second", value}); }
    std::vector<std::pair<std::string, std::int32_t>> calls;
};

using Calls = std::vector<std::pair<std::string, std::int32_t>>;
const Calls kRedCalls{{"Back", 0x02D8E0F8}, {"Fore", 0x021000FF}, {"Second", 0x02E8E4FF}};
const Calls kPurpleCalls{{"Back", 0x02D0E4FF}, {"Fore", 0x02880CD0}, {"Second", 0x02FFECFF}};

TEST(ApplyStyleColorsTest, EachFormTypeGetsItsSchemeInOrder) {
    for (int style = enS30_A; style <= enS30_Z; ++style) {
        ColourLog log;
        ApplyStyleColors(static_cast<enumStyle30>(style), log);
        // Four form types expect the red scheme; a form type added between A and Z is expected to
        // be purple until it is listed here.
        const bool red =
            style == enS30_B || style == enS30_I || style == enS30_J || style == enS30_N;
        EXPECT_EQ(log.calls, red ? kRedCalls : kPurpleCalls) << "style " << style;
    }
}

TEST(ApplyStyleColorsTest, AStyleOutsideTheFormTypesChangesNothing) {
    for (int style : {-1, 17, 1000}) {
        ColourLog log;
        // The cast passes on numbers outside the form types. The log must stay empty, so the
        // receiver keeps the colours it had.
        ApplyStyleColors(static_cast<enumStyle30>(style), log);
        EXPECT_TRUE(log.calls.empty()) << "style " << style;
    }
}

}  // namespace
