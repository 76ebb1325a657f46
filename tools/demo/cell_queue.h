#pragma once

#include <queue>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv::demo {

/// Gives cells back by increasing rank, and those of equal rank by their number, whatever the standard library.
class CellQueue {
public:
    /// The rank must not be negative: only then do floats sort like their bits.
    void Push(float rank, int cell)
    {
        keys_.push(std::uint64_t{std::bit_cast<std::uint32_t>(rank)} << 32 | static_cast<std::uint32_t>(cell));
    }

    int Pop()
    {
        const auto cell = static_cast<std::uint32_t>(keys_.top());
        keys_.pop();
        return static_cast<int>(cell);
    }

    bool Empty() const { return keys_.empty(); }

private:
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> keys_;
};

} // namespace kv::demo
