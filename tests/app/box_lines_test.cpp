// The lines of a box's text as the box lays them out, for real box texts on
// the screen the test runs on (tests.cmake runs it on 800x600 and 1920x1080
// too): each line holds the piece of the text the box's line ends give it,
// measured as the font draws it (ligatures such as "fi", marks composed
// with their letter, characters from a fallback font, CJK, a character
// outside the BMP), and is drawn within the label. No line ends after a "/"
// that opens a path or after a hyphen (also inside a name wider than half
// the screen, which is broken to fit), and a name narrower than half the
// screen is broken only between CJK characters. A point past the right end
// of each line is that line's end: a drag there takes its last character.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/BoxTextLayout.h"
#include "app/LineBreaks.h"
#include "app/QtFrontEnd.h"
#include "generate/ProjectName.h"
#include "platform/FileWords.h"
#include "platform/Files.h"
#include "platform/Messages.h"

namespace {

std::vector<std::string> Strings(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

// Whether `piece`, laid out alone in `font` on a line `width` pixels wide,
// fits on it (spaces at its end take no room).
bool Fits(const QString& piece, const QFont& font, qreal width) {
    QTextLayout layout(piece, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    return line.textLength() == piece.size();
}

// The pieces a paragraph's lines should hold: each as long as fits in
// `width` up to a place a line may end (the nearest such place when none
// fits).
QStringList ExpectedPieces(const QString& text, const QFont& font, qreal width, qreal longRun) {
    const QList<bool> ends = app::LineEnds(text, QFontMetricsF(font), longRun);
    QStringList pieces;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype chosen = -1;
        for (qsizetype end = start + 1; end <= text.size(); ++end) {
            if (end < text.size() && !ends[end]) continue;
            if (chosen >= 0 && !Fits(text.mid(start, end - start), font, width)) break;
            chosen = end;
        }
        pieces << text.mid(start, chosen - start);
        start = chosen;
    }
    return pieces;
}

// The number of glyphs `text` is drawn with in `font`.
qsizetype Glyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) glyphs += run.glyphIndexes().size();
    return glyphs;
}

bool Separates(QChar c) { return c.isSpace() || c == '/'; }

// Characters of scripts written without spaces between words, and hyphens
// of every kind.
bool Cjk(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
           (c >= 0x3000 && c < 0x3100);
}
bool Hyphen(QChar c) { return QString::fromUtf8("-\u00AD\u2010\u2011\u2012\u2013\u2014").contains(c); }

// Whether a line that ends before `end` of `text` ends where a reader
// expects it: not after a "/" that opens a path, nor after a hyphen, nor
// inside a name narrower than `longRun` but between CJK characters.
std::string WrongEnd(const QString& text, qsizetype end, const QFontMetricsF& metrics, qreal longRun) {
    const QChar last = text[end - 1], next = text[end];
    if (last == '/' && (end == 1 || text[end - 2].isSpace() || text[end - 2] == '"'))
        return "after a \"/\" that opens a path";
    if (Hyphen(last)) return "after a hyphen";
    if (Separates(last) || Separates(next) ||
        (Cjk(text.left(end).toUcs4().back()) && Cjk(text.mid(end).toUcs4().front())))
        return {};
    qsizetype from = end, to = end;
    while (from > 0 && !Separates(text[from - 1])) --from;
    while (to < text.size() && !Separates(text[to])) ++to;
    if (metrics.horizontalAdvance(text.mid(from, to - from)) <= longRun) return "inside a name";
    return {};
}

// The position of `label`'s document in the label.
QPointF DocumentAt(const QLabel& label, const QTextDocument& document) {
    const QRect r = label.contentsRect();
    const qreal spare = r.height() - document.documentLayout()->documentSize().height();
    return QPointF(r.topLeft()) + QPointF(0, label.alignment() & Qt::AlignVCenter ? std::max(spare / 2, 0.0) : 0);
}

void Mouse(QLabel& label, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, label.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
}

// The mouse past the right end of each line of `label`: the layout's hit
// is the line's end after its last character drawn (before the spaces a
// line that goes on ends with, which take no room); a drag from the line's
// left edge to there selects the line up to that end; a double click there
// selects the word that holds that last character, never the next line's
// (a name broken to fit is one word: it may begin on a line before).
void CheckPastTheEnds(QLabel& label, const QTextDocument& document) {
    const QPointF at = DocumentAt(label, document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const bool last = i + 1 == layout->lineCount();
            qsizetype drawn = line.textStart() + line.textLength();
            while (drawn > line.textStart() && block.text()[drawn - 1].isSpace()) --drawn;
            const qsizetype end = last ? line.textStart() + line.textLength() : drawn;
            const QString piece = block.text().mid(line.textStart(), end - line.textStart());
            SCOPED_TRACE("line " + std::to_string(i) + ": " + piece.toStdString());
            const qreal y = line.y() + line.height() / 2;
            const QPointF start = layout->position() + QPointF(line.x() + 1, y);
            const QPointF past = layout->position() + QPointF(line.x() + line.naturalTextWidth() + 8, y);
            EXPECT_EQ(document.documentLayout()->hitTest(past, Qt::FuzzyHit), block.position() + end);
            Mouse(label, QEvent::MouseButtonPress, at + start);
            Mouse(label, QEvent::MouseMove, at + past);
            Mouse(label, QEvent::MouseButtonRelease, at + past);
            EXPECT_EQ(label.selectedText().toStdString(), piece.toStdString()) << "dragged past the end";
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease})
                Mouse(label, type, at + past);
            QCoreApplication::processEvents();  // the next press is no triple click
            const qsizetype from = label.selectionStart() - block.position();
            const qsizetype begin = line.textStart();
            const bool insideAName =
                begin > 0 && !Separates(block.text()[begin - 1]) && !Separates(block.text()[begin]);
            EXPECT_TRUE((from >= begin || insideAName) && from < drawn && from + label.selectedText().size() >= drawn)
                << "double-clicked past the end: " << label.selectedText().toStdString();
            Mouse(label, QEvent::MouseButtonPress, at + start);  // no selection left to drag
            Mouse(label, QEvent::MouseButtonRelease, at + start);
        }
    }
}

// Checks each line of a box's label against the pieces of its text.
void CheckLines(QLabel& label) {
    SCOPED_TRACE(label.objectName().toStdString());
    label.grab();  // laid out at the width it is painted at
    const auto* document = label.findChild<QTextDocument*>();
    ASSERT_NE(document, nullptr) << "the label shows no document";
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    const qreal width = document->textWidth() - frame.leftMargin() - frame.rightMargin();
    const qreal longRun = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    ASSERT_GT(width, 0);
    ASSERT_LE(width, label.contentsRect().width());
    // A layout that takes characters for glyphs puts a character too many
    // on a line for each of these.
    for (const char* ligature : {"fi", "fl", "ff"})
        EXPECT_EQ(Glyphs(ligature, document->defaultFont()), 1) << "the box's font has no ligature " << ligature;
    QStringList paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
            EXPECT_LE(line.naturalTextWidth(), width)
                << "line " << i << " runs past the label: " << lines.back().toStdString();
        }
        EXPECT_EQ(Strings(lines), Strings(ExpectedPieces(block.text(), document->defaultFont(), width, longRun)));
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const qsizetype end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            const std::string wrong = WrongEnd(block.text(), end, QFontMetricsF(document->defaultFont()), longRun);
            EXPECT_EQ(wrong, "") << "line " << i << " ends " << wrong << ": " << lines[i].toStdString();
        }
        paragraphs << lines.join(QString());
    }
    EXPECT_EQ(paragraphs.join('\n').toStdString(), label.text().replace("\r\n", "\n").toStdString());
    CheckPastTheEnds(label, *document);
}

struct Row {
    std::string text, detail;
};

const std::string kSuccess = "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";
const std::string kFiFolder =
    "/tmp/fifty-first-files/profile-fixes/final-fitting-offices/defined-fields/official-filings/fine-figures/";

// A folder of short names, each with a place the text's own rules would
// break at every few characters: some line of the box falls inside one.
std::string Repeated(const std::string& name) {
    std::string folder = "/home/user/";
    for (int i = 0; i < 12; ++i) folder += name;
    return folder + "CodeGenerated/GALLOWYN/GALLOWYN/";
}

std::vector<Row> Rows() {
    std::string longest;
    while (longest.size() < kMaxProjectName) longest += "A_PROJECT_NAME_OF_THE_LONGEST_KIND_";
    longest.resize(kMaxProjectName);
    // Marks after their letters (drawn as one glyph with it), Japanese with
    // a character outside the BMP.
    const std::string marks = "/home/user/U\u0308berpru\u0308fung/Entwu\u0308rfe/Scha\u0308ltpla\u0308ne/";
    const std::string japanese = "/home/user/ドキュメント/プロジェクト/回路設計/\U00020BB7野/";
    const std::string fifo = "/home/user/several-bench-runs/with-a-folder-for-each/board-and-each-week/";
    // A name as wide as most of half the screen: wider than the box Qt
    // first gives it, never broken.
    const QFontMetricsF metrics(QApplication::font("QLabel"));
    const qreal longRun = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    std::string wide = "Wide";
    while (metrics.horizontalAdvance(QString::fromStdString(wide + "Name")) < longRun * 0.9) wide += "Name";
    // Names well wider than half the screen, short syllables joined by a
    // soft hyphen or by U+2010: broken to fit, never after a hyphen, after
    // which Qt would draw a "-" not in the text, or one that reads as the
    // name hyphenated there.
    const auto hyphenated = [&](const std::string& hyphen) {
        const char* const syllables[] = {"re", "mo", "de", "la", "ti", "ko", "su"};
        std::string name = "Na";
        for (size_t i = 0; metrics.horizontalAdvance(QString::fromStdString(name)) < longRun * 4; ++i)
            name += hyphen + syllables[i % std::size(syllables)];
        return name;
    };
    return {
        {"GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.",
         ""},
        {"Failed to write file.",
         platform::FileError("replace", "/home/user/fine-tuning/default.cfg", std::string("The file is read-only."))},
        {"Failed to create file X.qpf", platform::FileError("create", "/proc/X.qpf", ENOENT)},
        {kSuccess + kFiFolder + "CodeGenerated/GALLOWYN/GALLOWYN/", ""},
        {"Failed to write file GALLOWYN.qsf",
         platform::FileError("write", kFiFolder + "CodeGenerated/GALLOWYN/GALLOWYN/GALLOWYN.qsf", ENOSPC)},
        {kSuccess + "/home/user/my-projects/CodeGenerated/GALLOWYN/" + longest + "/", ""},
        {"Failed to create file X.qpf", platform::FileError("create", marks + "X.qpf", EACCES)},
        {kSuccess + marks + "CodeGenerated/GALLOWYN/GALLOWYN/", ""},
        {"Failed to create file X.qpf", platform::FileError("create", japanese + "X.qpf", EACCES)},
        {kSuccess + japanese + "CodeGenerated/GALLOWYN/GALLOWYN/", ""},
        {"Failed to create file X.qpf", platform::FileError("create", "/proc/X.qpf", platform::NotWritable("/proc"))},
        {"Failed to write file.",
         platform::FileError("write", fifo + "settings.cfg", std::string("It is not a regular file."))},
        {kSuccess + Repeated("in\u00ADter\u00ADna\u00ADtion\u00ADal\u00ADiza\u00ADtion\u00ADof\u00ADfice/"), ""},
        {kSuccess + Repeated("in\u2010ter\u2010na\u2010tion\u2010al\u2010iza\u2010tion\u2010of\u2010fice/"), ""},
        {kSuccess + Repeated("\U0001F332\U0001F333\U0001F334\U0001F335\U0001F33E\U0001F33F\U0001F340\U0001F341/"), ""},
        {"Failed to create file X.qpf", platform::FileError("create", "/home/user/" + wide + "/X.qpf", EACCES)},
        {"Failed to create file X.qpf",
         platform::FileError("create", "/home/user/" + hyphenated("\u00AD") + "/X.qpf", EACCES)},
        {kSuccess + "/home/user/" + hyphenated("\u2010") + "/CodeGenerated/GALLOWYN/GALLOWYN/", ""},
    };
}

TEST(BoxLinesTest, EachLineHoldsItsPieceOfTheTextAndIsDrawnWithinTheLabel) {
    app::QtFrontEnd fe;
    QObject context;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.text + " | " + row.detail);
        int labels = 0;
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return QTimer::singleShot(20, &context, answer);
            QTest::qWait(50);
            for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
                if (auto* label = box->findChild<QLabel*>(name); label && !label->text().isEmpty()) {
                    ++labels;
                    CheckLines(*label);
                }
            box->button(QMessageBox::Ok)->click();
        };
        QTimer::singleShot(20, &context, answer);
        if (row.detail.empty())
            platform::ShowInformation(row.text);
        else
            platform::ShowError(row.text, row.detail);
        EXPECT_EQ(labels, row.detail.empty() ? 1 : 2);
    }
}

// A run wider than the line it is laid out on: narrower than half the
// screen, it stands whole on a line of its own, wider than the line; wider
// than half the screen, it is broken to fit.
TEST(BoxLinesTest, ARunWiderThanTheLineBreaksOnlyWhenWiderThanHalfTheScreen) {
    const QString run = "ANameWithoutAnyPlaceToBreak";
    const QString text = "Cannot create file \"/home/" + run + "/X.qpf\".";
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setPlainText(text);
    const qreal wide = QFontMetricsF(document.defaultFont()).horizontalAdvance(run);
    const struct {
        qreal longRun;
        bool whole;
    } rows[] = {{wide * 1.5, true}, {wide * 0.5, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.longRun);
        document.setDocumentLayout(new app::BoxTextLayout(&document, row.longRun));
        document.setTextWidth(wide * 0.6);
        const QTextLayout* layout = document.begin().layout();
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        EXPECT_EQ(lines.join(QString()).toStdString(), text.toStdString());
        EXPECT_EQ(lines.contains(run + "/"), row.whole) << lines.join(" | ").toStdString();
        for (int i = 0; !row.whole && i < layout->lineCount(); ++i)
            EXPECT_LE(layout->lineAt(i).naturalTextWidth(), wide * 0.6) << lines[i].toStdString();
    }
}

}  // namespace
