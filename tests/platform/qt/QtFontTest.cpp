#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt/QtFont.h"
#include "tests/support/QtGuiEnvironment.h"

namespace {

const auto* const qtGui = ::testing::AddGlobalTestEnvironment(new testsupport::QtGuiEnvironment);

// A design font asks for one installed family, so that designs landing on the same face share
// one font engine: the Windows face where installed, else its stand-in, else Arial's.
TEST(DesignFont, AsksForOneInstalledFamily) {
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case& c :
         {Case{"Arial", "Liberation Sans"}, Case{"Arial Narrow", "Liberation Sans Narrow"},
          Case{"MS Sans Serif", "Liberation Sans"}, Case{"No Such Face", "Liberation Sans"}}) {
        const QFont font = platform::DesignFont(c.face, 9.75, true);
        EXPECT_EQ(font.families(), QStringList{c.family}) << c.face;
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.face;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
        EXPECT_TRUE(font.bold());
    }
    EXPECT_FALSE(platform::DesignFont("Arial", 8.25).bold());
}

}  // namespace
