#include "app/LineBreaks.h"

#include <QTextBoundaryFinder>

namespace app {
namespace {

bool EndsRun(QChar c) { return c.isSpace() || c == QLatin1Char('/'); }

// Every boundary of `kind` inside text[from, to) is a place a line may end.
void AllowAt(QTextBoundaryFinder::BoundaryType kind, const QString& text, qsizetype from, qsizetype to,
             QList<bool>& ends) {
    QTextBoundaryFinder finder(kind, text);
    finder.setPosition(from);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < to; at = finder.toNextBoundary()) ends[at] = true;
}

}  // namespace

QList<bool> LineEnds(const QString& text, const QFontMetricsF& metrics, qreal longRun) {
    QList<bool> ends(text.size() + 1, false);
    AllowAt(QTextBoundaryFinder::Line, text, 0, text.size() + 1, ends);
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !EndsRun(text[end])) ++end;
        if (end > at && metrics.horizontalAdvance(text.mid(at, end - at)) > longRun)
            AllowAt(QTextBoundaryFinder::Grapheme, text, at, end, ends);
        at = end + 1;
    }
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at - 1] == QLatin1Char('/')) ends[at] = true;
        if (text[at - 1] == QLatin1Char('-')) ends[at] = false;
    }
    return ends;
}

}  // namespace app
