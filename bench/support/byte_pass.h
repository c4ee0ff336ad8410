#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

namespace tavilkora::bench {

// The floor of any converter: each byte of `text` through a 256-entry map into a buffer sized
// once, as many times as the benchmark asks.
inline void runBytePass(benchmark::State& state, const std::string& text) {
    std::array<char, 256> map{};
    for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<char>(255 - i);
    std::string converted(text.size(), '\0');
    for (auto _ : state) {
        for (std::size_t i = 0; i < text.size(); ++i)
            converted[i] = map[static_cast<unsigned char>(text[i])];
        benchmark::DoNotOptimize(converted.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace tavilkora::bench
