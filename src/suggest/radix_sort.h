#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavilkora::suggest {

// Sorts `items` by the bytes `fromByte` to `toByte` (inclusive, 0 the lowest) of `keyOf(item)`,
// a std::uint64_t, keeping items with equal keys in their order. A pass whose byte is the same
// in every key is skipped, so keys that use few of their bits cost few passes.
template <typename T, typename KeyOf>
void radixSort(std::vector<T>& items, KeyOf keyOf, int fromByte = 0, int toByte = 7) {
    std::vector<T> other(items.size());
    for (int byte = fromByte; byte <= toByte; ++byte) {
        const int shift = byte * 8;
        std::array<std::size_t, 256> counts{};
        for (const T& item : items) ++counts[(keyOf(item) >> shift) & 0xFF];
        bool oneBucket = false;
        for (const std::size_t count : counts)
            if (count == items.size()) oneBucket = true;
        if (oneBucket) continue;
        std::size_t at = 0;
        for (std::size_t& count : counts) {
            const std::size_t n = count;
            count = at;
            at += n;
        }
        for (const T& item : items) other[counts[(keyOf(item) >> shift) & 0xFF]++] = item;
        items.swap(other);
    }
}

}  // namespace tavilkora::suggest
