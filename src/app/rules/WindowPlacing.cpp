/*
 * Turns window events into placement requests. Frame, area and refit events set due flags and
 * share one turn message; TurnBack consumes the flags and decides from the latest frame and place.
 * ModelPlace and Shown can ask at once. Each request goes through PlacedInside, which records it
 * as the current state, so that PlaceReported can tell its echo from a user's move.
 */
#include "app/rules/WindowPlacing.h"

namespace app::rules {

Placement WindowPlacing::PlacedInside(Point framePos, Size size, const Margins& frame) {
    const Point p = Inside(framePos, Grown(size, frame), area_);
    const Placement placed{{p.x + frame.left, p.y + frame.top}, size, frame};
    at_ = placed.client;
    size_ = asked_ = size;
    requested_ = placed.client;
    return placed;
}

Answer WindowPlacing::ModelPlace(Point framePos) {
    if (!shown_) fittedWith_ = standIn_;
    const Size size = sizer_(fittedWith_, area_);
    const bool moved = !shown_ || framePos != modelPlace_;
    if (!moved && size == asked_) return {};
    modelPlace_ = framePos;
    // When only the size changed, the window is fitted where it now lies, so a user's drag is not
    // undone by the model's older place.
    const Point from = moved ? framePos : Point{at_.x - fittedWith_.left, at_.y - fittedWith_.top};
    return {false, PlacedInside(from, size, fittedWith_)};
}

Answer WindowPlacing::Shown(Point client, Size size) {
    shown_ = true;
    mapped_ = userMoved_ = false;
    reported_.reset();
    reportedPlace_.reset();
    at_ = client;
    size_ = size;
    fittedWith_ = standIn_;
    placementDue_ = true;
    Answer a = CheckDue();
    a.request = PlacedInside({client.x - fittedWith_.left, client.y - fittedWith_.top}, sizer_(fittedWith_, area_),
                             fittedWith_);
    return a;
}

void WindowPlacing::Hidden() {
    // A message sent to a window that goes may never come back.
    shown_ = mapped_ = turnPending_ = placementDue_ = refitDue_ = false;
}

Answer WindowPlacing::FrameReported(const Margins& frame) {
    reported_ = NoneBelowZero(frame);
    if (!shown_) return {};
    placementDue_ = true;
    return CheckDue();
}

void WindowPlacing::PlaceReported(Point client) {
    // The program's own request coming back, or a repeat of the last report, does not count as a
    // move.
    if (shown_ && mapped_ && reported_ && client != requested_ && client != reportedPlace_) userMoved_ = true;
    reportedPlace_ = at_ = client;
}

Answer WindowPlacing::AreaChanged(const Rect& area) {
    area_ = area;
    if (!shown_) return {};
    refitDue_ = true;
    return CheckDue();
}

Answer WindowPlacing::Refit() {
    if (!shown_) return {};
    refitDue_ = true;
    return CheckDue();
}

Answer WindowPlacing::CheckDue() {
    // One message serves all events that arrive before it returns.
    if (turnPending_) return {};
    turnPending_ = true;
    return {true, std::nullopt};
}

Answer WindowPlacing::TurnBack() {
    turnPending_ = false;
    if (!shown_) return {};
    const Margins frame = Frame();
    const bool refit = refitDue_ || frame != fittedWith_;
    // After a user's move a due placement alone does nothing; a refit still places the window.
    const bool place = placementDue_ && !userMoved_;
    placementDue_ = refitDue_ = false;
    if (!refit && !place) return {};
    // Without a refit the current size stays, including one the user gave it.
    Size size = size_;
    if (refit) {
        size = sizer_(frame, area_);
        fittedWith_ = frame;
    }
    return {false, PlacedInside({at_.x - frame.left, at_.y - frame.top}, size, frame)};
}

}  // namespace app::rules
