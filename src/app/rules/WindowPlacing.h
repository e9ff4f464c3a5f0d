#pragma once
// Where a top-level window of the program's goes and what size it takes:
// a form's window or a dialog. The front end feeds the window's events in
// the order the window system sent them and does what the answers say.
//
// The rules:
// - Whenever the program itself places or fits the window (when it shows
//   it, when the window manager reports a frame other than the one the
//   window was fitted with, when the screen's area changes, when the form
//   is moved or resized in the model), the window's whole frame ends inside
//   the area, moved from where it is no further than that takes. A frame
//   larger than the area keeps its top left corner, the title bar, inside.
// - A place the window manager reports that the program did not ask for,
//   once the window is mapped and a frame has been reported around it, is
//   the user's (a drag, or the window manager's keys): the window stays
//   where the user left it until the program must fit it again. Before
//   that, a reported place is the window manager's own placing, or a place
//   on the way.
// - A check is made only once the window's own message has come back: the
//   window system sends it after every event it sent before, so a frame and
//   a drag that came before it are both known however late the program
//   reads them, and the check is made with the frame and the place as the
//   window system last told them, in its order.
// - A place the model gives is asked for only when the model moved the
//   form: the window's own place, which the model is told, is no move.
#include <functional>
#include <optional>

#include "app/rules/WindowGeometry.h"

namespace app::rules {

// A size and place to ask for: the client area's, with the frame it is
// placed with.
struct Placement {
    Point client;
    Size size;
    Margins frame;
    Point FramePos() const { return {client.x - frame.left, client.y - frame.top}; }
};

// What to do after an event: send the window its own message (and call
// TurnBack when it comes), and ask for a size and place.
struct Answer {
    bool sendTurn = false;
    std::optional<Placement> request;
};

class WindowPlacing {
public:
    // The client size the window takes inside `frame` in `area` (an empty
    // area: none to be had).
    using Sizer = std::function<Size(const Margins& frame, const Rect& area)>;
    explicit WindowPlacing(Sizer sizer) : sizer_(std::move(sizer)) {}

    // The frame that stands in for the window's own until the window
    // manager has reported one (that of a window it framed before).
    void SetStandIn(const Margins& frame) { standIn_ = NoneBelowZero(frame); }
    // The area the window is placed in, as known when it is first shown.
    void SetArea(const Rect& area) { area_ = area; }

    // The model gives the form's place (its frame's top left corner) and
    // size, at every sync. A hidden window is fitted and placed there, kept
    // inside; a shown one is moved only when the model moved the form, and
    // fitted again when its size differs from the one last asked for.
    Answer ModelPlace(Point framePos);
    // The model was told the window's place (a move the window manager
    // made): the same place given back is no move.
    void ModelFollows(Point framePos) { modelPlace_ = framePos; }

    // The program shows the window, its client area at `client` and `size`:
    // it is fitted and placed inside at once, by the frame that stands in,
    // and checked again once its message is back. Or the program hides it.
    Answer Shown(Point client, Size size);
    void Hidden();

    // The window system's events, in its order: the window mapped; the
    // window manager reports the frame around it, or where it put its
    // client area; the screen's area changed; the window's own message came
    // back.
    void Mapped() { mapped_ = shown_; }
    Answer FrameReported(const Margins& frame);
    void PlaceReported(Point client);
    Answer AreaChanged(const Rect& area);
    Answer TurnBack();

    // The window's size changed (the user resized it); the program's own
    // layout changed, so the window is to be fitted again.
    void Resized(Size size) { size_ = size; }
    Answer Refit();

    bool UserMoved() const { return userMoved_; }
    // The frame the window was last fitted with.
    const Margins& FittedWith() const { return fittedWith_; }

private:
    Answer CheckDue();
    Placement PlacedInside(Point framePos, Size size, const Margins& frame);
    Margins Frame() const { return reported_.value_or(standIn_); }

    Sizer sizer_;
    Margins standIn_, fittedWith_;
    std::optional<Margins> reported_;
    Rect area_;
    // Where the client area lies and its size, as last asked for or told;
    // and the size last asked for.
    Point at_;
    Size size_, asked_;
    std::optional<Point> requested_, reportedPlace_, modelPlace_;
    bool shown_ = false, mapped_ = false, userMoved_ = false;
    bool turnPending_ = false, placementDue_ = false, refitDue_ = false;
};

}  // namespace app::rules
