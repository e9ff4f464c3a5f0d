// The lines of a box's text as the box lays them out, for real box texts on
// the screen the test runs on (tests.cmake runs it on 800x600 and 1920x1080
// too): each line holds the piece of the text the box's line ends give it,
// measured as the font draws it (ligatures such as "fi", marks composed
// with their letter, characters from a fallback font, CJK, a character
// outside the BMP), and is drawn within the label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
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
#include <string>
#include <vector>

#include "app/LineBreaks.h"
#include "app/QtFrontEnd.h"
#include "generate/ProjectName.h"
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
        paragraphs << lines.join(QString());
    }
    EXPECT_EQ(paragraphs.join('\n').toStdString(), label.text().replace("\r\n", "\n").toStdString());
}

struct Row {
    std::string text, detail;
};

const std::string kSuccess = "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";
const std::string kFiFolder =
    "/tmp/fifty-first-files/profile-fixes/final-fitting-offices/defined-fields/official-filings/fine-figures/";

std::vector<Row> Rows() {
    std::string longest;
    while (longest.size() < kMaxProjectName) longest += "A_PROJECT_NAME_OF_THE_LONGEST_KIND_";
    longest.resize(kMaxProjectName);
    // Marks after their letters (drawn as one glyph with it), Japanese with
    // a character outside the BMP.
    const std::string marks = "/home/user/U\u0308berpru\u0308fung/Entwu\u0308rfe/Scha\u0308ltpla\u0308ne/";
    const std::string japanese = "/home/user/ドキュメント/プロジェクト/回路設計/\U00020BB7野/";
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

}  // namespace
