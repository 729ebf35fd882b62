#include <gtest/gtest.h>

#include <memory>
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

class SharedPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::alive = 0; }
};

TEST_F(SharedPoolTest, AnObjectLivesWhileAnyObjectOfItsBlockIsHeldEvenAfterThePoolIsGone) {
    std::shared_ptr<Counted> kept;
    {
        SharedPool<Counted, 4> pool;
        auto first = pool.Make();
        kept = pool.Make();
        EXPECT_EQ(first->value, 7);
        EXPECT_NE(first.get(), kept.get());
        EXPECT_EQ(Counted::alive, 2);
    }
    // The pool and the first pointer are gone; the block stays for the pointer still held.
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(kept->value, 7);
    kept.reset();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(SharedPoolTest, AFullBlockIsLetGoWithItsLastObjectWhileTheNextOneStays) {
    SharedPool<Counted, 2> pool;
    std::vector<std::shared_ptr<Counted>> firstBlock = {pool.Make(), pool.Make()};
    auto next = pool.Make();
    EXPECT_EQ(Counted::alive, 3);
    firstBlock.pop_back();
    EXPECT_EQ(Counted::alive, 3);
    firstBlock.clear();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(next->value, 7);
}

}  // namespace
