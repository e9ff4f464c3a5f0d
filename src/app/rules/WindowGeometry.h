#pragma once
// Points, sizes, rectangles and frames of windows on the screen, in pixels,
// and where a window's frame goes to lie inside an area.

namespace app::rules {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The frame a window manager draws around a window's client area: the
// width of each side.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};

// A frame as the window manager reported it, no side less than nothing (a
// report can say so).
Margins NoneBelowZero(const Margins& m);

Size Grown(Size s, const Margins& m);
Size Shrunk(Size s, const Margins& m);

// The frame of a window at `framePos` moved into `area` as far as it fits,
// the title bar first: a frame larger than the area keeps its top left
// corner inside. An empty area (none to be had) moves nothing.
Point Inside(Point framePos, Size frameSize, const Rect& area);

}  // namespace app::rules
