#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora::testing {

// Writes script table text by columns so fixtures stay readable: fields are padded to the
// column starts of the layout in force, and lines end in CR LF as in a shipped table.
class TableBuilder {
  public:
    explicit TableBuilder(std::string_view firstLine) { add(std::string(firstLine)); }

    // A layout line whose columns start at `starts` (1-based; column 1 is always 1).
    TableBuilder& layout(std::initializer_list<int> starts) {
        starts_.assign(1, 1);
        std::string line = "#";
        for (int s : starts) {
            line.resize(static_cast<std::size_t>(s - 1), ' ');
            line += '|';
            starts_.push_back(s);
        }
        return add(line);
    }

    // One line whose fields go to the columns of the layout in force.
    TableBuilder& row(std::initializer_list<std::string_view> fields) {
        std::string line;
        std::size_t k = 0;
        for (std::string_view f : fields) {
            if (k < starts_.size()) line.resize(static_cast<std::size_t>(starts_[k] - 1), ' ');
            line += f;
            ++k;
        }
        return add(line);
    }

    TableBuilder& add(std::string line) {
        text_ += line;
        text_ += "\r\n";
        return *this;
    }

    const std::string& text() const { return text_; }

  private:
    std::string text_;
    std::vector<int> starts_{1};
};

}  // namespace tavilkora::testing
