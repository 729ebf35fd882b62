/*
 * Exercises events, error boxes with their guards, and variants, each through its public calls
 * alone. The event tests count or record handler calls, so that a handler run too often, too late
 * or out of order shows in the totals. The error box tests run on a fixture whose ui() keeps every
 * box shown, the pointer at that time and the scripted answers, so they can read back what a user
 * would have seen. The variant test needs no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/Event.h"
#include "platform/Variant.h"
#include "tests/support/UiTest.h"

using namespace platform;

TEST(Event, HandlersRunInOrderAndMayWriteIntoTheArguments) {
    Event<std::string, bool> event;
    std::vector<std::string> seen;
    auto first = event.Connect([&](std::string& cell, bool& cancel) {
        seen.push_back("first " + cell);
        cancel = true;
    });
    auto second =
        event.Connect([&](std::string& cell, bool&) { seen.push_back("second " + cell); });
    std::string cell = "G1";
    bool cancel = false;
    event.Raise(cell, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(seen, (std::vector<std::string>{"first G1", "second G1"}));
}

// The handlers add 1, 10 and 100, so the total tells which of them ran. The first raise gives 1,
// because the handler of 100 is disconnected before its turn; the second gives 1 + 10; the third
// gives 1, the scoped connection having ended with its block.
TEST(Event, AConnectionThatEndsStopsListeningEvenDuringARaise) {
    Event<int> event;
    int calls = 0;
    // Declared ahead of the first handler, which captures it by reference and is connected before
    // it is filled.
    Connection later;
    auto first = event.Connect([&](int&) {
        ++calls;
        // Runs again on every later raise, so ending a connection that has already ended must do
        // no harm.
        later.Disconnect();
    });
    later = event.Connect([&](int&) { calls += 100; });
    int n = 0;
    event.Raise(n);
    EXPECT_EQ(calls, 1);
    {
        auto scoped = event.Connect([&](int&) { calls += 10; });
        event.Raise(n);
    }
    event.Raise(n);
    EXPECT_EQ(calls, 1 + 11 + 1);
    // A connection may outlive its event.
    auto orphan = std::make_unique<Event<int>>();
    Connection c = orphan->Connect([](int&) {});
    orphan.reset();
    c.Disconnect();
}

// Raise has to keep the running handler alive by itself, since both the connection and the event
// that hold it go away in mid-call. The text stays valid because it belongs to the test, not to
// the event.
TEST(Event, TheOnlyHandlerMayEndItsConnectionAndItsEventWhileItRuns) {
    auto event = std::make_unique<Event<std::string>>();
    Connection self;
    std::string seen;
    self = event->Connect([&](std::string& text) {
        self.Disconnect();
        event.reset();
        // The handler's own captures are still there after both went.
        seen = text + " done";
    });
    std::string text = "G1";
    event->Raise(text);
    EXPECT_EQ(seen, "G1 done");
    EXPECT_EQ(event, nullptr);
}

class ErrorBoxTest : public testsupport::UiTest {};

TEST_F(ErrorBoxTest, ShowsNumberHelpContextDescriptionAndTagWithTheDefaultPointer) {
    ui().SetPointer(kPointerHourglass);
    ShowErrorBox(Error(5, "Invalid procedure call or argument", "", 0), "clsParser:GetString");
    ASSERT_EQ(ui().boxes.size(), 1u);
    const auto& box = ui().boxes[0];
    EXPECT_EQ(box.request.text,
              "Error : 5 - 0\r\n\r\nInvalid procedure call or argument\r\n\r\nclsParser:GetString");
    EXPECT_EQ(box.request.title, "Brenmoor Quorvan");
    EXPECT_EQ(box.request.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.request.icon, MsgIcon::None);
    EXPECT_EQ(box.pointerWhileShown, kPointerDefault);
    EXPECT_EQ(ui().Pointer(), kPointerHourglass);
    // The first 22 characters end just before the help context: 8 for the label, 11 for the signed
    // number and 3 for the dash with its blanks.
    ShowErrorBox(Error(-2147220991, "x", "", 7), "t");
    EXPECT_EQ(ui().boxes[1].request.text.substr(0, 22), "Error : -2147220991 - ");
}

TEST_F(ErrorBoxTest, GuardShowsTheBoxAndAnswersTheFallback) {
    EXPECT_EQ(Guarded("C:Ok", -1, [] { return 3; }), 3);
    EXPECT_EQ(Guarded("C:Fails", -1, []() -> int { throw Error(kErrTypeMismatch); }), -1);
    // The form without a fallback answers whether the body ran to its end. What the body wrote
    // through its captures before the throw is kept, not rolled back.
    std::string partial;
    EXPECT_FALSE(Guarded("C:Partial", [&] {
        partial = "so far";
        throw std::out_of_range("x");
    }));
    EXPECT_EQ(partial, "so far");
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].request.text,
              testsupport::ErrorBoxText(13, "Type mismatch", "C:Fails"));
    EXPECT_EQ(ui().boxes[1].request.text,
              testsupport::ErrorBoxText(9, "Subscript out of range", "C:Partial"));
}

TEST_F(ErrorBoxTest, AQuietGuardAnswersTheFallbackAndShowsNothing) {
    EXPECT_EQ(Guarded(kQuietly, -1, [] { return 3; }), 3);
    EXPECT_EQ(Guarded(kQuietly, -1, []() -> int { throw Error(kErrTypeMismatch); }), -1);
    // An out of memory condition raised as an Error is answered here, unlike std::bad_alloc, which
    // passes through a quiet guard.
    EXPECT_FALSE(Guarded(kQuietly, [] { throw Error(kErrOutOfMemory); }));
    EXPECT_TRUE(Guarded(kQuietly, [] {}));
    EXPECT_TRUE(ui().boxes.empty());
}

// A quiet guard answers for a platform::Error alone: anything else is a programmer's error (or
// no memory), which goes on to the caller, in either form of the guard, with no box.
TEST_F(ErrorBoxTest, AQuietGuardLetsThroughWhatIsNoError) {
    const auto logicError = [] { throw std::logic_error("a row missing"); };
    const auto outOfRange = [] { throw std::out_of_range("past the end"); };
    const auto noMemory = [] { throw std::bad_alloc(); };
    // The form with a result, around the same bodies.
    const auto withResult = [](const auto& body) {
        return Guarded(kQuietly, 0, [&] {
            body();
            return 1;
        });
    };
    EXPECT_THROW(Guarded(kQuietly, logicError), std::logic_error);
    EXPECT_THROW(withResult(logicError), std::logic_error);
    EXPECT_THROW(Guarded(kQuietly, outOfRange), std::out_of_range);
    EXPECT_THROW(withResult(noMemory), std::bad_alloc);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(ErrorBoxTest, BusyPointerIsRestoredOnEveryPath) {
    ui().SetPointer(kPointerDefault);
    try {
        BusyPointer busy;
        EXPECT_EQ(ui().Pointer(), kPointerHourglass);
        // The throw leaves the block with the hourglass still set, so only the destructor of the
        // busy pointer can put the default back.
        throw Error(kErrOverflow);
    } catch (const Error&) {
    }
    EXPECT_EQ(ui().Pointer(), kPointerDefault);
}

TEST_F(ErrorBoxTest, QuestionsTakeTheScriptedAnswersThenYes) {
    // One answer is scripted for two questions: the first takes the No, the second finds none left
    // and gets Yes.
    ui().Script({MsgAnswer::No});
    EXPECT_FALSE(AskYesNo("Continue ?", 92));
    EXPECT_TRUE(AskYesNo("Again ?"));
    EXPECT_EQ(ui().boxes[0].request.helpTopic, 92);
    EXPECT_EQ(ui().boxes[0].request.buttons, MsgButtons::YesNo);
}

TEST(Variant, ComparesAndAddsAsThePlatformDoes) {
    EXPECT_EQ(Variant::Compare(Variant(std::int16_t{2}), Variant(2.0)), 0);
    // Text compares by character code, with case counting: G is 71 and g is 103, so the capital
    // comes first.
    EXPECT_EQ(Variant::Compare(Variant("G1"), Variant("g1")), -1);
    EXPECT_EQ(Variant::Compare(Variant(5.0), Variant("1")), -1) << "a number is below any text";
    EXPECT_EQ(Variant::Compare(Variant(), Variant(0.0)), 0);
    EXPECT_FALSE(Variant::Compare(Variant(Null{}), Variant(1.0)));
    EXPECT_FALSE(Variant::Equal(Variant(Null{}), Variant(Null{})));
    // 32767 + 1 does not fit in 16 bits, so the sum widens to the next whole type instead of
    // overflowing.
    EXPECT_EQ(Variant::Add(Variant(std::int16_t{32767}), Variant(std::int16_t{1})).TypeName(),
              "Long");
    EXPECT_EQ(Variant::Add(Variant("a"), Variant("b")), Variant("ab"));
    // Two texts are joined, but a number and a text are added as numbers, so the text must read as
    // one: 1 + "2.5" gives 3.5, while "x" throws.
    EXPECT_DOUBLE_EQ(Variant::Add(Variant(std::int16_t{1}), Variant("2.5")).ToDouble(), 3.5);
    EXPECT_THROW(Variant::Add(Variant(1.0), Variant("x")), Error);
    EXPECT_EQ(Variant(std::int32_t{1}).TypeName(), "Long");
    EXPECT_TRUE(Variant(std::int16_t{1}).IsWholeNumber());
    // The type decides, not the value: 1.0 has no fraction but is held as a double.
    EXPECT_FALSE(Variant(1.0).IsWholeNumber());
}
