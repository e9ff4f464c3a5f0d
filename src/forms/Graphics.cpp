/*
 * Reads picture sizes out of compiled-in resources and keeps the state behind images, outlines and
 * paint boxes. Drawing calls put nothing on screen here: the canvas appends each one to a list of
 * steps, which a view can replay later. An image pairs a resource name with a canvas drawn over
 * it, and replacing the picture drops that drawing. A paint box instead starts its list afresh on
 * every Repaint().
 */
#include "forms/Graphics.h"

#include <cstdlib>
#include <string_view>

#include "platform/Resources.h"

namespace forms {
namespace {

// The numeric value of attribute `attr` in the root <svg> element.
bool SvgAttribute(std::string_view svg, std::string_view attr, int& value) {
    // The search stays inside the root tag, so a width on a nested element is never taken for the
    // picture's own.
    auto start = svg.find("<svg");
    if (start == std::string_view::npos) return false;
    auto end = svg.find('>', start);
    std::string_view tag = svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // The name may also occur inside a longer one: looking for width, the hit in stroke-width
    // follows a '-' and is passed over, and the search goes on one character later.
    for (size_t p = tag.find(attr); p != std::string_view::npos; p = tag.find(attr, p + 1)) {
        // A whole attribute name: preceded by a blank, followed by ="...
        if (p == 0 || (tag[p - 1] != ' ' && tag[p - 1] != '\n' && tag[p - 1] != '\t')) continue;
        size_t q = p + attr.size();
        if (tag.substr(q, 2) != "=\"") continue;
        std::string num(tag.substr(q + 2, tag.find('"', q + 2) - (q + 2)));
        char* e = nullptr;
        // strtod stops at the first character that is not part of a number, so a unit is ignored:
        // 23.6px gives 23.6, stored as 24.
        double d = std::strtod(num.c_str(), &e);
        if (e == num.c_str() || d <= 0) return false;
        value = static_cast<int>(d + 0.5);
        return true;
    }
    return false;
}

// Each byte is widened before the shift, so a high first byte cannot overflow a signed int. Bytes
// 0, 0, 1, 44 give 256 + 44 = 300.
uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

bool PictureSize(const std::string& resourceName, int& width, int& height) {
    auto data = platform::FindResource(resourceName);
    if (!data) return false;
    std::string_view d = *data;
    // A PNG starts with an 8-byte signature, then the header chunk's length and type, 4 bytes
    // each. Width is therefore at offset 16 and height at 20, and 24 bytes are enough to read
    // both.
    if (d.size() >= 24 && d.substr(1, 3) == "PNG") {
        auto* u = reinterpret_cast<const unsigned char*>(d.data());
        width = static_cast<int>(BigEndian32(u + 16));
        height = static_cast<int>(BigEndian32(u + 20));
        return true;
    }
    // Local values keep the caller's variables untouched when only one of the two attributes can
    // be read.
    int w = 0, h = 0;
    if (!SvgAttribute(d, "width", w) || !SvgAttribute(d, "height", h)) return false;
    width = w;
    height = h;
    return true;
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    TCanvasOp op;
    op.kind = TCanvasOp::Line;
    // The step gets its own copy of the pen, so changing Pen afterwards does not alter lines
    // already recorded.
    op.pen = Pen;
    op.x1 = penX_;
    op.y1 = penY_;
    op.x2 = x;
    op.y2 = y;
    ops_.push_back(op);
    // The end becomes the next start, so successive calls draw a connected path: from 0,0,
    // LineTo(10, 0) and LineTo(10, 5) record 0,0 to 10,0 and 10,0 to 10,5.
    penX_ = x;
    penY_ = y;
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
    TCanvasOp op;
    op.kind = TCanvasOp::FillRect;
    op.brush = Brush;
    op.x1 = left;
    op.y1 = top;
    op.x2 = right;
    op.y2 = bottom;
    ops_.push_back(op);
}

void TCanvas::Draw(int x, int y, const std::string& pictureResource) {
    TCanvasOp op;
    op.kind = TCanvasOp::Picture;
    op.x1 = x;
    op.y1 = y;
    op.picture = pictureResource;
    ops_.push_back(op);
}

// Forgets the steps and returns the pen position to the origin, but leaves Pen and Brush as they
// are; Repaint() resets those itself.
void TCanvas::Clear() {
    ops_.clear();
    penX_ = penY_ = 0;
}

TImage::TImage() { SetBounds(0, 0, 105, 105); }

bool TImage::LoadPicture(const std::string& resourceName) {
    int w = 0, h = 0;
    // An unknown name also drops the picture shown before, so a failed load never leaves the old
    // one in place.
    if (!platform::FindResource(resourceName)) {
        ClearPicture();
        return false;
    }
    picture_ = resourceName;
    canvas_.Clear();
    // When the size cannot be read the picture is still loaded and the image keeps its present
    // bounds.
    if (autoSize_ && PictureSize(resourceName, w, h)) SetBounds(Left(), Top(), w, h);
    Changed();
    return true;
}

void TImage::ClearPicture() {
    picture_.clear();
    canvas_.Clear();
    Changed();
}

// Switching it on fits the image to a picture already loaded; switching it off keeps the current
// size.
void TImage::SetAutoSize(bool v) {
    autoSize_ = v;
    int w = 0, h = 0;
    if (v && !picture_.empty() && PictureSize(picture_, w, h)) SetBounds(Left(), Top(), w, h);
}

void TImage::SetStretch(bool v) {
    stretch_ = v;
    Changed();
}

void TImage::SetTransparent(bool v) {
    transparent_ = v;
    Changed();
}

TShape::TShape() { SetBounds(0, 0, 65, 65); }

void TShape::SetPen(const TPen& p) {
    if (pen_ == p) return;
    pen_ = p;
    Changed();
}

// This and the next two setters edit a copy and hand it to SetPen(), which compares the whole pen
// and so reports a change only when there is one.
void TShape::SetPenColor(TColor c) {
    TPen p = pen_;
    p.Color = c;
    SetPen(p);
}

void TShape::SetPenWidth(int w) {
    TPen p = pen_;
    p.Width = w;
    SetPen(p);
}

void TShape::SetPenStyle(TPenStyle s) {
    TPen p = pen_;
    p.Style = s;
    SetPen(p);
}

void TShape::SetBrush(const TBrush& b) {
    if (brush_ == b) return;
    brush_ = b;
    Changed();
}

void TShape::SetShapeType(TShapeType s) {
    if (shape_ == s) return;
    shape_ = s;
    Changed();
}

TPaintBox::TPaintBox() { SetBounds(0, 0, 105, 105); }

void TPaintBox::Repaint() {
    canvas_.Clear();
    // Pen and brush go back to their defaults so that settings left by the previous OnPaint cannot
    // affect this one.
    canvas_.Pen = TPen{};
    canvas_.Brush = TBrush{};
    if (OnPaint) OnPaint(this);
}

}  // namespace forms
