#include "app/BoxTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include "app/LineBreaks.h"

namespace app {
namespace {

// The margins of the document's root frame.
QMarginsF Margins(const QTextDocument& document) {
    const QTextFrameFormat f = document.rootFrame()->frameFormat();
    return {f.leftMargin(), f.topMargin(), f.rightMargin(), f.bottomMargin()};
}

// Lays `line` out to end at `end`; false when no line can end there (inside
// glyphs the font draws as one, such as a ligature). Qt takes a line's
// length in glyphs, not characters: the fewest glyphs that reach `end`.
bool EndAt(QTextLine& line, qsizetype end) {
    const auto reach = [&](int glyphs) {
        line.setNumColumns(glyphs);
        return line.textStart() + line.textLength();
    };
    // Each glyph takes at least one character: the reach grows with the
    // glyphs until the paragraph ends, where the search ends too.
    int low = 1, high = int(std::max<qsizetype>(end - line.textStart(), 1));
    for (qsizetype before = -1, now; (now = reach(high)) < end && now > before; before = now) high *= 2;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (reach(middle) < end)
            low = middle + 1;
        else
            high = middle;
    }
    return reach(low) == end;
}

// Lays `line` out to the furthest place a line may end (`ends`) at which it
// fits in `width` as Qt draws it, or, when none fits, to the nearest one.
void Fill(QTextLine& line, const QList<bool>& ends, qreal width) {
    const qsizetype start = line.textStart(), size = ends.size() - 1;
    line.setLineWidth(width);
    const qsizetype fits = start + line.textLength();
    const auto endsAt = [&](qsizetype end) { return (end == size || ends[end]) && EndAt(line, end); };
    for (qsizetype end = fits; end > start; --end)
        if (endsAt(end)) return;
    for (qsizetype end = fits + 1; end <= size; ++end)
        if (endsAt(end)) return;
}

}  // namespace

BoxTextLayout::BoxTextLayout(QTextDocument* document, qreal longRun)
    : QAbstractTextDocumentLayout(document), longRun_(longRun) {}

int BoxTextLayout::CursorAt(const QTextBlock& block, const QTextLine& line, qreal x) const {
    // Qt takes a point past the right end of a line that goes on for the
    // place before its last character, as if a space stood there, so that
    // a drag to it leaves that character out. It is the line's end, after
    // the last character drawn on it; for a double click, the place before
    // that character, whose word it selects.
    if (block.textDirection() != Qt::LeftToRight || x < line.x() + line.naturalTextWidth()) return line.xToCursor(x);
    const QString text = block.text();
    const qsizetype end = line.textStart() + line.textLength();
    qsizetype drawn = end;
    while (drawn > line.textStart() && text[drawn - 1].isSpace()) --drawn;
    if (wordHit_ && drawn > line.textStart()) return block.layout()->previousCursorPosition(int(drawn));
    return int(line.lineNumber() + 1 == block.layout()->lineCount() ? end : drawn);
}

bool BoxTextLayout::eventFilter(QObject* watched, QEvent* event) {
    if (dynamic_cast<QMouseEvent*>(event)) wordHit_ = event->type() == QEvent::MouseButtonDblClick;
    return QAbstractTextDocumentLayout::eventFilter(watched, event);
}

qreal BoxTextLayout::LayOut(const QTextBlock& block, qreal width) const {
    QTextLayout* layout = block.layout();
    // Qt breaks a line anywhere at the width it is given; Fill then ends it
    // where the box's text may end a line. Each line begins at the left
    // edge: it has no width to fill.
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout->setTextOption(option);
    const QList<bool> ends = LineEnds(block.text(), QFontMetricsF(document()->defaultFont()), longRun_);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        if (width < 0)
            line.setNumColumns(std::numeric_limits<int>::max());
        else
            Fill(line, ends, width);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return height;
}

void BoxTextLayout::documentChanged(int, int, int) {
    QTextDocument* doc = document();
    const QMarginsF margins = Margins(*doc);
    const bool wraps = doc->defaultTextOption().wrapMode() != QTextOption::NoWrap &&
                       doc->defaultTextOption().wrapMode() != QTextOption::ManualWrap;
    const qreal width = doc->textWidth() < 0 || !wraps ? -1 : doc->textWidth() - margins.left() - margins.right();
    qreal y = margins.top(), widest = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        block.layout()->setPosition(QPointF(margins.left(), y));
        y += LayOut(block, width);
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            widest = std::max(widest, block.layout()->lineAt(i).naturalTextWidth());
    }
    const QSizeF size(std::max(doc->textWidth(), std::ceil(widest) + margins.left() + margins.right()),
                      y + margins.bottom());
    const bool resized = size != size_;
    size_ = size;
    if (resized) emit documentSizeChanged(size_);
    emit update();
}

void BoxTextLayout::draw(QPainter* painter, const PaintContext& context) {
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& s : context.selections) {
            const int from = std::max(s.cursor.selectionStart() - block.position(), 0);
            const int to = std::min(s.cursor.selectionEnd() - block.position(), block.length() - 1);
            if (to > from) selections.append({from, to - from, s.format});
        }
        block.layout()->draw(painter, QPointF(), selections, context.clip);
    }
    painter->restore();
}

int BoxTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    QTextBlock last;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        last = block;
        const QTextLayout* layout = block.layout();
        const QPointF at = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (at.y() >= line.y() + line.height()) continue;
            if (accuracy == Qt::ExactHit && (at.y() < line.y() || !line.naturalTextRect().contains(at))) return -1;
            return block.position() + CursorAt(block, line, at.x());
        }
    }
    if (accuracy == Qt::ExactHit || !last.isValid()) return -1;
    return last.position() + last.length() - 1;
}

QRectF BoxTextLayout::frameBoundingRect(QTextFrame*) const { return {QPointF(), size_}; }

QRectF BoxTextLayout::blockBoundingRect(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    if (!layout) return {};
    QRectF r(layout->position(), QSizeF());
    for (int i = 0; i < layout->lineCount(); ++i) r |= layout->lineAt(i).naturalTextRect().translated(r.topLeft());
    return r;
}

bool LayOutAsABox(QLabel& label, qreal longRun) {
    // A label selectable with the mouse shows its text through a document,
    // made afresh when the label's interaction is set again.
    const Qt::TextInteractionFlags flags = label.textInteractionFlags() | Qt::TextSelectableByMouse;
    label.setTextFormat(Qt::PlainText);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
    label.setTextInteractionFlags(flags);
    auto* document = label.findChild<QTextDocument*>();
    if (!document) return false;
    auto* layout = new BoxTextLayout(document, longRun);
    document->setDocumentLayout(layout);
    // A double click is told apart from a press or a drag past a line's end.
    label.installEventFilter(layout);
    document->markContentsDirty(0, document->characterCount());
    // The label measures itself again.
    label.setWordWrap(label.wordWrap());
    return true;
}

}  // namespace app
