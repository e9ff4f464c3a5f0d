#pragma once
// A message box's text as the box shows it. A label breaks a line only
// where the text allows a break: a long name would run past the box's edge,
// and a break after a hyphen reads as a word hyphenated. Marks that take no
// room steer the breaks; what the box says, copies or tells is the text
// without them.
#include <QFontMetrics>
#include <QString>

namespace app {

// `text` with a break allowed after each path separator and anywhere inside
// a run wider than `longRun` pixels in `metrics` (a run: the characters
// between two spaces or separators), and never after a hyphen.
QString WithWrapMarks(const QString& text, const QFontMetrics& metrics, int longRun);
// The text without those marks.
QString WithoutWrapMarks(QString shown);

}  // namespace app
