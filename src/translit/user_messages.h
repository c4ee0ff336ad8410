#pragma once

#include <string_view>

namespace tavilkora {

// Messages that a run shows the user in a box with an OK button and the product's title; the
// editor shows a message box, the converter writes a line to standard error. The run goes on
// when the call returns.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual void showMessage(std::string_view text) = 0;
};

}  // namespace tavilkora
