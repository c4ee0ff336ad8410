#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora::suggest {

// How often two words of the script were seen one after the other in real text, for the
// whole-text choice: a pair seen more often than its words' own uses would make it likely
// lifts the pair's reading.
class PairModel {
  public:
    // `word` is the index'th word of the model's vocabulary (the word list, in its order);
    // `uses` how often it was seen in the text the pairs were counted in.
    void addWord(std::string_view word, double uses);
    // Both words by their vocabulary index; indices past the vocabulary are ignored.
    void addPair(std::uint32_t first, std::uint32_t second, double count);
    // Room for this many words, of this many bytes in all, and pairs.
    void reserve(std::size_t words, std::size_t bytes, std::size_t pairs);
    // Once, after the last word and pair.
    void finish();

    bool empty() const { return keys_.empty(); }
    std::size_t pairCount() const { return keys_.size(); }

    // log((seen + 1) / (expected + 1)) of `second` right after `first`, never below 0: the
    // words seen together no more than chance give nothing, so a pair never seen does not
    // count against a reading.
    double lift(std::string_view first, std::string_view second) const;

  private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t idOf(std::string_view word) const;
    std::string_view wordAt(std::size_t i) const {
        return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

    // The words, one after the other; after finish() only those in a pair, each with its id.
    std::string text_;
    std::vector<std::uint32_t> starts_ = std::vector<std::uint32_t>(1, 0);
    std::vector<std::uint32_t> wordIds_;
    // Those words by their text: open addressing over their places in text_, plus one (0 is
    // an empty slot).
    std::vector<std::uint32_t> slots_;
    std::vector<float> uses_;
    double totalUses_ = 0;
    std::vector<std::uint64_t> keys_;  // first << 32 | second, sorted after finish()
    std::vector<float> counts_;
};

}  // namespace tavilkora::suggest
