#pragma once

namespace tavilkora {

// Page layout in inches, in the order of the page setup dialog's fields. A document's settings
// line carries it; the formatter lays its pages out by it.
struct PageParams {
    float width = 7.0f;
    float height = 9.0f;
    float top = 1.0f;
    float left = 0.75f;
    float right = 0.25f;
    float bottom = 0.5f;
    float indent = 0.5f;

    bool operator==(const PageParams&) const = default;
};

}  // namespace tavilkora
