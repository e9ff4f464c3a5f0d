#pragma once
// The layout of a message box's text. The label keeps the text as it was
// given, so a selection, a copy or the primary selection is the text
// itself; only where its lines end is decided here (see LineBreaks.h).
#include <QAbstractTextDocumentLayout>

class QLabel;
class QTextLine;

namespace app {

// A plain-text document laid out in lines that end only where LineEnds
// allows. A run wider than `longRun` pixels may break anywhere.
class BoxTextLayout : public QAbstractTextDocumentLayout {
public:
    BoxTextLayout(QTextDocument* document, qreal longRun);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return size_; }
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Watches the label's mouse for a double click (see CursorAt).
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // The place in `block` of a point at `x` on `line`: past its right end
    // the line's end, the last character drawn on it included.
    int CursorAt(const QTextBlock& block, const QTextLine& line, qreal x) const;
    // Lays out one paragraph in lines no wider than `width` where its
    // line ends allow (any width when negative); its height.
    qreal LayOut(const QTextBlock& block, qreal width) const;

    const qreal longRun_;
    QSizeF size_;
    bool wordHit_ = false;  // the mouse event being handled is a double click
};

// Gives `label` (plain text, selectable with the mouse) this layout; false
// when the label has no document to lay out.
bool LayOutAsABox(QLabel& label, qreal longRun);

}  // namespace app
