#pragma once
// Where a line of a message box's text may end. A line breaks where the
// text allows a break: a long name would run past the box's edge, and a
// break after a hyphen reads as a word hyphenated.
#include <QFontMetricsF>
#include <QList>
#include <QString>

namespace app {

// For each position of `text` (0 to its size), whether a line may end
// there: where the text's own rules allow a break after a space or between
// CJK characters, after each path separator but one that opens a path
// (after a quote, a space or at the start), and anywhere inside a run wider
// than `longRun` pixels in `metrics` (a run: the characters between two
// spaces or separators); never after a hyphen, a soft one or any other.
QList<bool> LineEnds(const QString& text, const QFontMetricsF& metrics, qreal longRun);

}  // namespace app
