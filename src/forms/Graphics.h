#pragma once
// Pictures and drawing: image (a picture by resource name), shape (an
// outline), paint box (OnPaint draws on a canvas that records what it drew).
#include <string>
#include <vector>

#include "forms/Control.h"

namespace forms {

// Width and height of a compiled-in picture (SVG or PNG); false when there
// is no such resource or its size cannot be read.
bool PictureSize(const std::string& resourceName, int& width, int& height);

enum class TPenStyle { Solid, Dash, Dot, Clear };
enum class TBrushStyle { Solid, Clear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::Solid;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::Solid;
    bool operator==(const TBrush&) const = default;
};

// One drawing step, kept so tests can read it and a view can replay it.
struct TCanvasOp {
    enum Kind { Line, FillRect, Picture } kind = Line;
    TPen pen;
    TBrush brush;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, or rectangle corners
    std::string picture;                 // Picture: resource drawn at x1, y1
    bool operator==(const TCanvasOp&) const = default;
};

class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(int left, int top, int right, int bottom);
    void Draw(int x, int y, const std::string& pictureResource);
    void Clear();
    const std::vector<TCanvasOp>& Ops() const { return ops_; }

private:
    int penX_ = 0, penY_ = 0;
    std::vector<TCanvasOp> ops_;
};

class TImage : public TControl {
public:
    TImage();
    const std::string& Picture() const { return picture_; }
    // Loads a compiled-in picture by name (case ignored); with AutoSize the
    // image takes the picture's size. An unknown name leaves it empty.
    bool LoadPicture(const std::string& resourceName);
    void ClearPicture();
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // Drawing over the picture (kept until the picture is replaced).
    TCanvas& Canvas() {
        Changed();
        return canvas_;
    }
    const TCanvas& Canvas() const { return canvas_; }

private:
    std::string picture_;
    bool autoSize_ = false, stretch_ = false, transparent_ = false;
    TCanvas canvas_;
};

enum class TShapeType { Rectangle, RoundRect, Ellipse };

class TShape : public TControl {
public:
    TShape();
    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& p);
    void SetPenColor(TColor c);
    void SetPenWidth(int w);
    void SetPenStyle(TPenStyle s);
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& b);
    TShapeType ShapeType() const { return shape_; }
    void SetShapeType(TShapeType s);

private:
    TPen pen_;
    TBrush brush_{clWhite, TBrushStyle::Clear};
    TShapeType shape_ = TShapeType::Rectangle;
};

class TPaintBox : public TControl {
public:
    TPaintBox();
    // Runs OnPaint on a fresh canvas; the view calls it whenever it draws.
    void Repaint();
    const TCanvas& Canvas() const { return canvas_; }
    TCanvas& Canvas() { return canvas_; }
    TNotifyEvent OnPaint;

private:
    TCanvas canvas_;
};

}  // namespace forms
