/*
 * Walks the text run by run, measures each run, and copies it with invisible marks that
 * WithoutWrapMarks takes out again.
 */
#include "app/WrapMarks.h"

namespace app {
namespace {

constexpr QChar kMayBreak(0x200B);  // zero width space
constexpr QChar kNoBreak(0x2060);   // word joiner

bool EndsRun(QChar c) { return c.isSpace() || c == QLatin1Char('/'); }

}  // namespace

QString WithWrapMarks(const QString& text, const QFontMetrics& metrics, int longRun) {
    QString shown;
    shown.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size(); ++at) {
        qsizetype end = at;
        while (end < text.size() && !EndsRun(text[end])) ++end;
        const bool anywhere = end > at && metrics.horizontalAdvance(text.mid(at, end - at)) > longRun;
        // No mark follows the run's last character, nor a high surrogate, whose pair it would
        // split. A hyphen gets the joiner even in a wide run.
        for (; at < end; ++at) {
            shown += text[at];
            if (text[at] == QLatin1Char('-'))
                shown += kNoBreak;
            else if (anywhere && at + 1 < end && !text[at].isHighSurrogate())
                shown += kMayBreak;
        }
        // The last run ends with the text, leaving no separator to copy.
        if (at == text.size()) break;
        shown += text[at];
        if (text[at] == QLatin1Char('/')) shown += kMayBreak;
    }
    return shown;
}

QString WithoutWrapMarks(QString shown) { return shown.remove(kMayBreak).remove(kNoBreak); }

}  // namespace app
