#pragma once
// The client size of a window that shows a form in a scrolled view: the
// form's own size where the room allows, else as much of it as the room
// holds, with the scroll bars then needed.
#include "app/rules/WindowGeometry.h"

namespace app::rules {

struct ScrolledSize {
    Size shown;
    bool across = false, down = false;  // the scroll bars shown
};

// `form` is the form's client size, `used` the part its visible controls
// take from its top left corner, `area` the area the window is placed in
// and `frame` the frame around the window; `bar` is a scroll bar's width.
// A blank strip along the right or the bottom edge may be cut off: a bar
// shows only where a control would be hidden. No area at all caps nothing:
// the window is never left smaller than its form for want of one.
ScrolledSize FitScrolled(Size form, Size used, const Rect& area, const Margins& frame, int bar);

}  // namespace app::rules
