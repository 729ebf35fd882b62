/*
 * Checks the exact decimal text DoubleToPlainText gives for very small, very large and nearly
 * whole doubles.
 */
#include <gtest/gtest.h>

#include "platform/Regional.h"

using namespace platform;

TEST(Regional, DoubleToPlainTextNeverUsesTheExponentForm) {
    // The expected texts hold at most 15 significant digits: 229.99999999999997 rounds to 230, and
    // 1.23456789012345678e20 keeps 123456789012346, then six zeros.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-2.09, "-2.09"},
        {229.99999999999997, "230"},
        {1e15, "1000000000000000"},
        {-1.5e-7, "-0.00000015"},
        {1.23456789012345678e20, "123456789012346000000"},
        {5.55e-17, "0.0000000000000000555"},
        {9999999999, "9999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleToPlainText(c.value), c.text) << c.value;
}
