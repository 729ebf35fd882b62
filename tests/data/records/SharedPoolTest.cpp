#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/records/SharedPool.h"

using Quorvan93::records::SharedPool;

namespace {

struct Counted {
    static inline int alive = 0;
    int value = 7;
    Counted() { ++alive; }
    ~Counted() { --alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

// A pooled type as the records are: every member has its initialiser (clang-tidy holds the
// program's own types to it).
struct Initialised {
    int number = 7;
    double amount = 0;
    const void* pointer = nullptr;
    std::string text = "new";
};

class SharedPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::alive = 0; }
};

TEST_F(SharedPoolTest, AnObjectLivesWhileHeldAndGoesWithItsLastPointerEvenAfterThePool) {
    std::shared_ptr<Counted> kept;
    {
        SharedPool<Counted, 4> pool;
        auto first = pool.Make();
        kept = pool.Make();
        EXPECT_EQ(first->value, 7);
        EXPECT_NE(first.get(), kept.get());
        EXPECT_EQ(first.use_count(), 1);
        EXPECT_EQ(Counted::alive, 2);
        first.reset();
        // Destroyed at once, though its block is still in use.
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(kept->value, 7);
    kept.reset();
    EXPECT_EQ(Counted::alive, 0);
}

// The blocks themselves are checked by the sanitizers of the debug build: a block given back
// while one of its objects is held, or never given back, fails the run.
TEST_F(SharedPoolTest, BlocksOutliveThePoolAndAnyOrderOfLettingGoOnAnyThread) {
    std::vector<std::shared_ptr<Counted>> made;
    {
        SharedPool<Counted, 3> pool;
        for (int i = 0; i < 10; ++i) made.push_back(pool.Make());
        for (std::size_t i = 0; i < made.size(); i += 2) made[i].reset();
        EXPECT_EQ(Counted::alive, 5);
    }
    for (const auto& object : made) {
        if (object) {
            EXPECT_EQ(object->value, 7);
        }
    }
    std::thread other([taken = std::move(made)]() mutable { taken.clear(); });
    other.join();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(SharedPoolTest, APoolLetGoBeforeAnyObjectOrWithAllOfThemGoneGivesItsBlocksBack) {
    { SharedPool<Counted, 2> unused; }
    SharedPool<Counted, 2> pool;
    for (int i = 0; i < 5; ++i) pool.Make();
    EXPECT_EQ(Counted::alive, 0);
}

// A block's storage comes from the heap as it was left: the block of a pool just gone, whose
// objects were written, in a release build, and the sanitizers' fill pattern in the debug build.
TEST_F(SharedPoolTest, AnObjectStartsAtItsMembersInitialisersWhateverItsStorageHeldBefore) {
    constexpr int kPerBlock = 8;
    {
        SharedPool<Initialised, kPerBlock> pool;
        std::vector<std::shared_ptr<Initialised>> written;
        for (int i = 0; i < kPerBlock; ++i) {
            written.push_back(pool.Make());
            *written.back() = {-1, 2.5, &written, "written before"};
        }
    }
    SharedPool<Initialised, kPerBlock> pool;
    for (int i = 0; i < kPerBlock; ++i) {
        const std::shared_ptr<Initialised> made = pool.Make();
        EXPECT_EQ(made->number, 7) << i;
        EXPECT_EQ(made->amount, 0.0) << i;
        EXPECT_EQ(made->pointer, nullptr) << i;
        EXPECT_EQ(made->text, "new") << i;
    }
}

}  // namespace
