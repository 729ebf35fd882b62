#pragma once
// Makes the small objects a file brings by the ten thousand (accounts, tax codes, links) in blocks
// of storage for a few hundred rather than one allocation each: reading a large statement spent
// a tenth of its time in the allocator, and the objects of one file now lie side by side in
// memory.
//
// Each object is made by std::allocate_shared, with its own count, so it is destroyed when its
// last pointer goes, as one made alone is; only its storage waits for the rest of its block. A
// block is given back when the pool has moved on from it (or is gone) and every object made in
// it has been let go, whichever thread lets go last. Making an object changes no count shared
// between threads: with a second thread in the process every such change is a locked
// instruction, which held up each object made while the writes before it drained.

#include <atomic>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace Quorvan93::records {

template <class T, std::size_t kPerBlock = 256>
class SharedPool {
    class Block;

public:
    SharedPool() = default;
    SharedPool(const SharedPool&) = delete;
    SharedPool& operator=(const SharedPool&) = delete;
    ~SharedPool() { Retire(); }

    // A new object, default-initialised (Allocator::construct): every member of a pooled type
    // has an initialiser where it is declared, which `make test` holds (clang-tidy's
    // cppcoreguidelines-pro-type-member-init refuses a member without one), so none starts at
    // what its storage held before.
    std::shared_ptr<T> Make() {
        if (block_ == nullptr || !block_->HasRoom()) {
            Retire();
            // Not cleared: each object made in the storage gives its own place its values.
            block_ = new Block;
        }
        return std::allocate_shared<T>(Allocator<T>(block_));
    }

private:
    // Storage for kPerBlock objects with their counts, handed out in turn and never reused. Its
    // storage is raw, written by each object made in it.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
    class Block {
    public:
        Block() = default;
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;

        // The allocation of one object with its count: every one a block hands out is of the
        // same size, which the first tells.
        bool HasRoom() const { return slot_ == 0 || used_ + slot_ <= kBytes; }
        void* Take(std::size_t size, std::size_t alignment) {
            if (slot_ == 0) slot_ = (size + alignment - 1) / alignment * alignment;
            if (size > slot_ || alignment > alignof(std::max_align_t) || used_ + slot_ > kBytes)
                throw std::bad_alloc();
            void* taken = storage_ + used_;
            used_ += slot_;
            return taken;
        }

        // Until the pool moves on, no release can bring the count to zero: it starts far above
        // any number of objects, and the pool takes off what it did not give out.
        void Release() { Drop(1); }
        void Retire() { Drop(kUnretired - (slot_ == 0 ? 0 : used_ / slot_)); }

    private:
        static constexpr std::size_t kUnretired = std::numeric_limits<std::size_t>::max() / 2;
        // Room for each object with its count and the allocator the count keeps.
        static constexpr std::size_t kBytes = kPerBlock * (sizeof(T) + 4 * sizeof(void*));

        void Drop(std::size_t count) {
            if (outstanding_.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
        }

        std::atomic<std::size_t> outstanding_{kUnretired};
        // Touched by the pool's thread alone.
        std::size_t used_ = 0;
        std::size_t slot_ = 0;
        alignas(std::max_align_t) std::byte storage_[kBytes];
    };
    // NOLINTEND(cppcoreguidelines-pro-type-member-init)

    template <class U>
    class Allocator {
    public:
        using value_type = U;

        explicit Allocator(Block* block) : block_(block) {}
        template <class Other>
        Allocator(const Allocator<Other>& other) : block_(other.block_) {}  // NOLINT

        U* allocate(std::size_t count) {
            if (count != 1) throw std::bad_alloc();
            return static_cast<U*>(block_->Take(sizeof(U), alignof(U)));
        }
        void deallocate(U*, std::size_t) { block_->Release(); }

        // An object is default-initialised: value-initialisation would put a zero fill of the
        // whole object first, a costly step in making each of the thousands of records a file
        // brings, where every member is given its value by its own initialiser anyway.
        template <class V>
        void construct(V* place) {
            ::new (static_cast<void*>(place)) V;
        }

        template <class Other>
        bool operator==(const Allocator<Other>& other) const {
            return block_ == other.block_;
        }

    private:
        template <class>
        friend class Allocator;
        Block* block_;
    };

    void Retire() {
        if (block_ != nullptr) block_->Retire();
        block_ = nullptr;
    }

    Block* block_ = nullptr;
};

}  // namespace Quorvan93::records
