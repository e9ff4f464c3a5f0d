#pragma once
// The outline files of the panel pictures: beside a picture X.svg,
// X.outlines holds one line "NAME x y w h" per part the panel frames (the
// part's own rectangle on the picture), embedded as the resource X_OUTLINES.
#include <string>

namespace platform {

struct OutlineRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const OutlineRect&) const = default;
};

// The rectangle of `part` (names compare exactly) on `picture`. False, with
// `out` left as it was, when the picture has no outline resource, the part is
// not listed or its line is not a name and four integers.
bool FindOutline(const std::string& picture, const std::string& part, OutlineRect& out);

}  // namespace platform
