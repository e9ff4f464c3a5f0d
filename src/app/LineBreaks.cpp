#include "app/LineBreaks.h"

#include <QTextBoundaryFinder>

namespace app {
namespace {

bool EndsRun(QChar c) { return c.isSpace() || c == QLatin1Char('/'); }

// A line that ends after one of these reads as a word hyphenated; after a
// soft hyphen Qt even draws a "-" that is not in the text.
bool Hyphen(QChar c) { return c == QChar::SoftHyphen || c.category() == QChar::Punctuation_Dash; }

bool Quote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c.category() == QChar::Punctuation_InitialQuote ||
           c.category() == QChar::Punctuation_FinalQuote;
}

// Whether the "/" at `at` opens a path: a line that ends after it reads as
// the folder "/".
bool OpensPath(const QString& text, qsizetype at) { return at == 0 || text[at - 1].isSpace() || Quote(text[at - 1]); }

// Characters of scripts written without spaces between words.
bool Cjk(char32_t c) {
    switch (QChar::script(c)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo: return true;
        default: return (c >= 0x3000 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
    }
}

// The characters on either side of position `at` of `text`.
char32_t Before(const QString& text, qsizetype at) {
    return at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate()
               ? QChar::surrogateToUcs4(text[at - 2], text[at - 1])
               : text[at - 1].unicode();
}
char32_t After(const QString& text, qsizetype at) {
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()
               ? QChar::surrogateToUcs4(text[at], text[at + 1])
               : text[at].unicode();
}

}  // namespace

QList<bool> LineEnds(const QString& text, const QFontMetricsF& metrics, qreal longRun) {
    QList<bool> ends(text.size() + 1, false);
    // Of the breaks the text's own rules allow, those after a space and
    // between CJK characters: the others fall inside a name.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size(); at = lines.toNextBoundary())
        ends[at] = text[at - 1].isSpace() || (Cjk(Before(text, at)) && Cjk(After(text, at)));
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !EndsRun(text[end])) ++end;
        if (end > at && metrics.horizontalAdvance(text.mid(at, end - at)) > longRun) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            graphemes.setPosition(at);
            for (qsizetype g = graphemes.toNextBoundary(); g > 0 && g < end; g = graphemes.toNextBoundary())
                ends[g] = true;
        }
        at = end + 1;
    }
    for (qsizetype at = 1; at < text.size(); ++at) {
        if (text[at - 1] == QLatin1Char('/')) ends[at] = !OpensPath(text, at - 1);
        if (Hyphen(text[at - 1])) ends[at] = false;
    }
    return ends;
}

}  // namespace app
