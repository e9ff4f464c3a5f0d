#include "app/BoxTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLabel>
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

// The furthest position after `start` at which a line of at most `width`
// pixels may end (spaces at its end take no room), or, when none fits, the
// nearest one: `x` holds each position's offset on one unbroken line.
qsizetype LineEnd(const QString& text, const QList<bool>& ends, const QList<qreal>& x, qsizetype start, qreal width) {
    qsizetype chosen = -1;
    for (qsizetype end = start + 1; end <= text.size(); ++end) {
        if (end < text.size() && !ends[end]) continue;
        qsizetype ink = end;
        while (ink > start && text[ink - 1].isSpace()) --ink;
        if (chosen >= 0 && x[ink] - x[start] > width) break;
        chosen = end;
    }
    return chosen;
}

}  // namespace

BoxTextLayout::BoxTextLayout(QTextDocument* document, qreal longRun)
    : QAbstractTextDocumentLayout(document), longRun_(longRun) {}

qreal BoxTextLayout::LayOut(const QTextBlock& block, qreal width) const {
    QTextLayout* layout = block.layout();
    const QString text = block.text();
    // A line holds the characters it is given (a line may end anywhere,
    // and has no width to fill): it begins at the left edge.
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout->setTextOption(option);

    // Each position's offset, from the paragraph laid out on one line.
    QList<qreal> x(text.size() + 1, 0);
    layout->beginLayout();
    QTextLine whole = layout->createLine();
    if (whole.isValid()) {
        whole.setNumColumns(std::numeric_limits<int>::max());
        for (qsizetype at = 0; at <= text.size(); ++at) x[at] = whole.cursorToX(int(at));
    }
    layout->endLayout();

    const QList<bool> ends = LineEnds(text, QFontMetricsF(document()->defaultFont()), longRun_);
    qreal height = 0;
    layout->beginLayout();
    for (qsizetype start = 0;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        const qsizetype end = width < 0 ? text.size() : LineEnd(text, ends, x, start, width);
        line.setNumColumns(int(std::max<qsizetype>(end - start, 0)));
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, height));
        height += line.height();
        start = line.textStart() + line.textLength();
        if (start >= text.size()) break;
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
            return block.position() + line.xToCursor(at.x());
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
    document->setDocumentLayout(new BoxTextLayout(document, longRun));
    document->markContentsDirty(0, document->characterCount());
    // The label measures itself again.
    label.setWordWrap(label.wordWrap());
    return true;
}

}  // namespace app
