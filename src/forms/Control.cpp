/*
 * Keeps the state of controls and the tree they form. Setters such as SetBounds store a new value
 * and then call Changed, which asks the front end to refresh; an unchanged value causes no
 * refresh. In a TWinControl, children_ lists what is shown inside it and owned_ what it must
 * destroy, so a control added by InsertChild goes into the first alone. The child's parent_ is the
 * link back and has to change together with children_.
 */
#include "forms/Control.h"

#include <algorithm>

#include "forms/Application.h"
#include "forms/Form.h"

namespace forms {

TControl::TControl() = default;

TControl::~TControl() {
    if (parent_) parent_->RemoveChild(this);
    Application().FrontEnd().ControlDestroyed(this);
}

void TControl::Changed() { Application().FrontEnd().Invalidate(); }

void TControl::SetBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    Changed();
}

void TControl::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Changed();
}

void TControl::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Changed();
}

bool TControl::IsShowing() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool TControl::CanTakeInput() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_ || !c->enabled_) return false;
    return true;
}

void TControl::SetCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    Changed();
}

void TControl::SetColor(TColor c) {
    if (color_ == c) return;
    color_ = c;
    Changed();
}

void TControl::SetFont(const TFont& f) {
    if (font_ == f) return;
    font_ = f;
    Changed();
}

void TControl::SetHint(const std::string& h) {
    if (hint_ == h) return;
    hint_ = h;
    Changed();
}

void TControl::SetShowHint(bool v) {
    if (showHint_ == v) return;
    showHint_ = v;
    Changed();
}

void TControl::SetCursor(TCursor c) { cursor_ = c; }

TForm* TControl::ParentForm() const {
    // The search starts with the control itself, so a form returns itself even while another form
    // hosts it.
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
        c = c->parent_;
    }
    return nullptr;
}

TWinControl::~TWinControl() {
    // Hosted forms outlive us; owned controls must not call back while we die.
    for (TControl* c : children_) c->parent_ = nullptr;
    children_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

void TWinControl::Adopt(std::unique_ptr<TControl> child) {
    child->parent_ = this;
    children_.push_back(child.get());
    owned_.push_back(std::move(child));
    Changed();
}

void TWinControl::InsertChild(TControl* child) {
    if (child->parent_ == this) return;
    // Must come before parent_ is set to this control, because RemoveChild sets it to null.
    if (child->parent_) child->parent_->RemoveChild(child);
    child->parent_ = this;
    children_.push_back(child);
    Changed();
}

void TWinControl::RemoveChild(TControl* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Only the list of shown children changes. A control made with Create stays in owned_ and
    // still dies with this one.
    children_.erase(it);
    child->parent_ = nullptr;
    Changed();
}

TControl* TWinControl::FindChild(const std::string& name) const {
    for (TControl* c : children_) {
        // A child's own name is tested before its descendants, and children go in list order, so
        // with duplicate names the first such match wins.
        if (c->Name() == name) return c;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TControl* found = w->FindChild(name)) return found;
    }
    return nullptr;
}

}  // namespace forms
