#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace tavilkora::suggest {

// Words of the script that the user took from the suggestions or typed exactly: they rank
// first and are never changed. Kept as a UTF-8 file, one word a line.
class RememberedWords {
  public:
    void add(std::string_view word);
    bool contains(std::string_view word) const;
    void clear() { words_.clear(); }
    std::size_t size() const { return words_.size(); }

    // Loading replaces what is held; a missing file is an empty store, not an error. Both give
    // false with a reason in `error` when the file cannot be read or written.
    bool load(const std::filesystem::path& path, std::string& error);
    bool save(const std::filesystem::path& path, std::string& error) const;

  private:
    std::set<std::string, std::less<>> words_;
};

}  // namespace tavilkora::suggest
