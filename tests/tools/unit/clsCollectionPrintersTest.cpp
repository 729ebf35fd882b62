/*
 * Checks clsCollection, a list of Variants with positions from 1 and optional keys, and
 * clsPrinters, which looks up and changes printers through the installed PrinterService. The
 * printer tests install a service with fixed names, so the results do not depend on the machine,
 * and read message boxes from the UI test base.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/PrinterService.h"
#include "tests/support/UiTest.h"
#include "tools/clsCollection.h"
#include "tools/clsPrinters.h"

using Canvora93::clsCollection;
using platform::Variant;

// Looking up or removing a text that is not there is no error: Find gives -1, Item an empty text,
// and Remove does nothing.
TEST(Collection, ANewListIsEmpty) {
    clsCollection list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Find(Variant("x")), -1);
    EXPECT_EQ(list.Item(Variant("x")), Variant(""));
    list.Remove(Variant("x"));
    EXPECT_EQ(list.Count(), 0);
}

// The argument's type decides its meaning for Item and Remove: an integer is a position, while a
// text or a double is searched for as a value. So 5.0 finds the stored integer 5, and Item returns
// it in its stored type. Removing an entry moves the later ones up.
TEST(Collection, PositionsAndValues) {
    clsCollection list;
    list.Add(Variant("W1"));
    list.Add(Variant("W2"));
    EXPECT_EQ(list.Item(Variant(std::int32_t{2})), Variant("W2"));
    EXPECT_EQ(list.Find(Variant("W2")), 2);
    EXPECT_EQ(list.Find(Variant("w2")), -1) << "texts compare exactly";
    EXPECT_EQ(list.Item(Variant("W2")), Variant("W2"));
    list.Remove(Variant("W1"));
    EXPECT_EQ(list.Item(Variant(std::int16_t{1})), Variant("W2"));
    list.Add(Variant(std::int16_t{5}));
    EXPECT_EQ(list.Find(Variant(5.0)), 2) << "numbers compare by value";
    EXPECT_EQ(list.Item(Variant(5.0)), Variant(std::int16_t{5}));
    list.Remove(Variant(std::int32_t{1}));
    EXPECT_EQ(list.Count(), 1);
    // One entry is left, so position 2 is past the end, and 0 lies before the first position.
    EXPECT_THROW(list.Item(Variant(std::int32_t{2})), platform::Error);
    EXPECT_THROW(list.Remove(Variant(std::int32_t{0})), platform::Error);
}

TEST(Collection, KeysAddExAndClear) {
    clsCollection list;
    list.Add(Variant("G1"));
    list.Add(Variant("G1"), "");
    EXPECT_EQ(list.Count(), 2) << "an empty key is no key";
    list.Add(Variant("G2"), "k");
    try {
        // Keys are compared without regard to case, unlike values, so "K" collides with "k". The
        // refused entry is not added, and the count stays at 3.
        list.Add(Variant("G3"), "K");
        FAIL() << "a key in use";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), platform::kErrDuplicateKey);
    }
    EXPECT_EQ(list.Count(), 3);
    list.AddEx({Variant("G10"), Variant("G11"), Variant("G13")});
    EXPECT_EQ(list.Item(Variant(std::int32_t{4})), Variant("G10"));
    EXPECT_EQ(list.Item(Variant(std::int32_t{6})), Variant("G13"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

class PrintersTest : public testsupport::UiTest {
protected:
    platform::ScopedService<platform::PrinterService> printers{
        std::make_unique<platform::FixedPrinterService>(
            std::vector<std::string>{"Office Laser", "Label Printer"}, "Office Laser")};
};

TEST_F(PrintersTest, SetCurrentFindsTheExactName) {
    Canvora93::clsPrinters p;
    EXPECT_EQ(p.SetCurrent("Label Printer"), "Label Printer");
    EXPECT_TRUE(ui().boxes.empty());
    // The name differs only in case and is still refused, with an empty result and one message
    // box.
    EXPECT_EQ(p.SetCurrent("label printer"), std::nullopt);
    EXPECT_EQ(OnlyBoxText(),
              "Unable to set 'label printer' as your default printer. Please check it is on and "
              "properly connected.");
    EXPECT_EQ(ui().boxes[0].request.title, "Brenmoor Quorvan");
}

// An empty or unknown name leaves the default as it was.
TEST_F(PrintersTest, SetDefaultChangesOnlyToAnInstalledPrinter) {
    Canvora93::clsPrinters p;
    p.SetDefault("");
    EXPECT_EQ(printers->DefaultPrinter(), "Office Laser");
    p.SetDefault("Nowhere");
    EXPECT_EQ(printers->DefaultPrinter(), "Office Laser");
    p.SetDefault("Label Printer");
    EXPECT_EQ(printers->DefaultPrinter(), "Label Printer");
    p.OldPrinter("Office Laser");
    EXPECT_EQ(p.OldPrinter(), "Office Laser");
}

// A plain TEST, so the fixture's two printers are not installed and the service reports an empty
// list and an empty default name.
TEST(Printers, NoPrinterInstalled) {
    platform::ScopedService<platform::PrinterService> none{
        std::make_unique<platform::FixedPrinterService>()};
    EXPECT_TRUE(none->PrinterNames().empty());
    EXPECT_EQ(none->DefaultPrinter(), "");
}
