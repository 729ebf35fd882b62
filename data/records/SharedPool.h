#pragma once
// Makes the small objects a file brings by the ten thousand (accounts, tax codes, links) in blocks
// of a few hundred rather than one allocation each: reading a large statement spent a tenth of
// its time in the allocator, and the objects of one file now lie side by side in memory.
//
// Each object's pointer shares the ownership of its whole block (std::shared_ptr's aliasing
// constructor): the block, and every object in it, lives while any of them is held, so an object
// outlives its pool as safely as one made alone. The price is that an object let go keeps its
// place, and its destructor waits, until its whole block is let go. So only objects that own no
// pointer to another object of the same pool may be made here (that would keep its block alive
// for ever), and nothing that asks its pointer's use_count.

#include <cstddef>
#include <memory>
#include <new>

namespace Quorvan93::records {

template <class T, std::size_t kPerBlock = 256>
class SharedPool {
public:
    // A new object, value-initialised.
    std::shared_ptr<T> Make() {
        if (!block_ || block_->IsFull()) block_ = std::make_shared<Block>();
        return std::shared_ptr<T>(block_, block_->Construct());
    }

private:
    class Block {
    public:
        // Provided, so that making a block does not first fill its storage with zeros.
        Block() {}  // NOLINT(modernize-use-equals-default)
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() {
            for (std::size_t i = used_; i-- > 0;) At(i)->~T();
        }
        bool IsFull() const { return used_ == kPerBlock; }
        T* Construct() {
            T* object = ::new (static_cast<void*>(storage_ + used_ * sizeof(T))) T();
            ++used_;
            return object;
        }

    private:
        T* At(std::size_t i) {
            return std::launder(reinterpret_cast<T*>(storage_ + i * sizeof(T)));
        }

        alignas(T) std::byte storage_[kPerBlock * sizeof(T)];
        std::size_t used_ = 0;
    };

    std::shared_ptr<Block> block_;
};

}  // namespace Quorvan93::records
