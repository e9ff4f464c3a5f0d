// The windows of the real Qt front end as a desktop keeps them, on the
// offscreen platform: where the first-start selector appears, no paints while
// nothing changes, a window the window manager moved stays there, the
// selector is modal over the panel and takes the keyboard, the settings save
// dialog and the project dialog ask before they replace a file, boxes are
// centred on the form that raised them, and a panel larger than the screen
// is shown in a window inside the work area whose every control can be
// scrolled into view (ScreenFitTest, run on several screen sizes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/gallowyn/UI_GALLOWYN.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/ProjectDialog.h"
#include "forms/Application.h"
#include "generate/ProjectName.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "settings/SettingsDialogs.h"
#include "shell/BoardPanels.h"
#include "shell/TestPanel.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtWindows.h"

namespace {

using namespace testing_support;

const QString kSelector = "FPGA Main Board Selector";

QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

struct StartCase {
    const char* name;
    std::function<bool(uint8_t)> enabled;
    uint8_t afterDown;  // the board Down then Return opens; 0 for none
};

// The enabled sets of the selector tests that start into the selector (every
// set without the Gallowyn, which the host would open at once).
const StartCase kStartCases[] = {
    // Preselected: the Brenvik (the host's board when it has none); Down: the Morvast.
    {"EveryBoardButTheGallowyn", [](uint8_t id) { return IsKnownMainBoard(id) && id != MAINBOARD_GALLOWYN; },
     MAINBOARD_MORVAST},
    {"Cendrow", [](uint8_t id) { return id == MAINBOARD_CENDROW; }, MAINBOARD_CENDROW},
    {"CendrowAndAmbrevel", [](uint8_t id) { return id == MAINBOARD_CENDROW || id == MAINBOARD_AMBREVEL; },
     MAINBOARD_AMBREVEL},
    {"None", [](uint8_t) { return false; }, 0},
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
    }
    void TearDown() override {
        OverrideEnabledBoards({});
        ClearBoardPanelOverrides();
        forms::Application().ResetTerminated();
        platform::SetExeFolder("");
    }
    TempDir dir;
    QObject context;  // takes pending timers with it
};

TEST_F(WindowTest, FirstStartSelectorLiesOnTheScreenRestsAndTakesTheKeyboard) {
    bool first = true;
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.name);
        OverrideEnabledBoards(c.enabled);
        app::QtFrontEnd fe;
        bool seen = false;
        QElapsedTimer returned;
        QObject round;  // this case's timers
        WhenShown(&round, kSelector, [&](QWidget* selector) {
            seen = true;
            EXPECT_TRUE(AvailableArea().contains(selector->frameGeometry()))
                << selector->frameGeometry().x() << "," << selector->frameGeometry().y();
            if (first) {
                EXPECT_EQ(IdlePaints(), "");
                first = false;
            }
            auto* list = selector->findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            // Cancel is disabled at first start: Escape leaves the selector open.
            QTest::keyClick(list, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(selector->isVisible());
            const int row = list->currentRow();
            QTest::keyClick(list, Qt::Key_Down);
            fe.SyncNow();
            EXPECT_EQ(list->currentRow(), list->count() ? std::min(row + 1, list->count() - 1) : -1);
            returned.start();
            QTest::keyClick(list, Qt::Key_Return);
        });
        CloseLeftOpenAfter(&round, kSelector, "OK");
        auto host = std::make_unique<TFormMain>();  // returns once the selector has answered
        EXPECT_TRUE(seen);
        EXPECT_LT(returned.elapsed(), kLeftOpenMs) << "Return did not choose";
        EXPECT_EQ(VisibleWindows(kSelector), 0);
        if (c.afterDown) {
            EXPECT_EQ(host->m_MainBoardId, c.afterDown);
            EXPECT_NE(host->BoardForm(), nullptr);
        } else {
            EXPECT_EQ(host->BoardForm(), nullptr);
        }
    }
}

TEST_F(WindowTest, AnIdlePanelIsNotPaintedAndAMovedWindowStays) {
    QtHostedBoard program;  // the Gallowyn's panel, with its drawn voltage hint
    program.fe.SyncNow();
    QWidget* window = program.window = program.fe.WidgetFor(program.host.get());
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(IdlePaints(), "");

    // The window manager moves the window: the model takes its place (the
    // frame's, as Left and Top of a form are).
    window->windowHandle()->setPosition(123, 77);
    // The checks below judge where it went.
    (void)QTest::qWaitFor([&] { return window->geometry().topLeft() == QPoint(123, 77); }, kLeftOpenMs);
    EXPECT_EQ(window->geometry().topLeft(), QPoint(123, 77));
    EXPECT_EQ(QPoint(program.host->Left(), program.host->Top()), window->frameGeometry().topLeft());
    // A change of the model later leaves the window where it is, and rests again.
    auto* panel = program.Panel<TFormGallowyn>();
    ASSERT_NE(panel, nullptr);
    auto* box = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxDDR3));
    ClickThroughWindow(box, QPoint(8, box->height() / 2));
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    EXPECT_EQ(window->geometry().topLeft(), QPoint(123, 77));
    EXPECT_EQ(IdlePaints(), "");
    // The model's own moves still reach the window.
    program.host->SetLeft(40);
    program.fe.SyncNow();
    EXPECT_EQ(window->frameGeometry().left(), 40);
}

TEST_F(WindowTest, TheSelectorOfChangeMainBoardIsModalOverThePanel) {
    OverrideBoardPanel(MAINBOARD_GALLOWYN, [](forms::TForm* owner) {
        return std::make_unique<TFormTestPanel>(owner, MAINBOARD_GALLOWYN, 640, 360);
    });
    QtHostedBoard program(MAINBOARD_GALLOWYN);
    auto* panel = program.Panel<TFormTestPanel>();
    ASSERT_NE(panel, nullptr);
    auto* change = qobject_cast<QPushButton*>(program.fe.WidgetFor(panel->ButtonMainBoardSelect));
    auto* led = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxLed));
    ASSERT_TRUE(change && led);

    bool seen = false;
    WhenShown(&context, kSelector, [&](QWidget* selector) {
        seen = true;
        EXPECT_EQ(QApplication::activeModalWidget(), selector);
        EXPECT_EQ(selector->windowHandle()->transientParent(), program.window->windowHandle());
        EXPECT_EQ(IdlePaints(), "");
        // Clicks on the panel behind reach nothing: no tick, no second selector.
        ClickThroughWindow(led, QPoint(8, led->height() / 2));
        ClickThroughWindow(change, change->rect().center());
        QTest::qWait(50);
        EXPECT_FALSE(panel->CheckBoxLed->Checked());
        EXPECT_FALSE(forms::Application().HasPendingMessages());
        EXPECT_EQ(VisibleWindows(kSelector), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), selector);
        // Cancel is enabled here: Escape cancels.
        QTest::keyClick(selector->findChild<QListWidget*>(), Qt::Key_Escape);
    });
    CloseLeftOpenAfter(&context, kSelector, "Cancel");
    ClickThroughWindow(change, change->rect().center());
    QTest::qWait(100);
    EXPECT_TRUE(seen);
    EXPECT_EQ(VisibleWindows(kSelector), 0);
    EXPECT_EQ(program.host->BoardForm(), panel);
    // With the selector gone the panel takes clicks again.
    ClickThroughWindow(led, QPoint(8, led->height() / 2));
    EXPECT_TRUE(panel->CheckBoxLed->Checked());
}

TEST_F(WindowTest, TheSettingsSaveDialogProposesACfgAndAsksBeforeReplacing) {
    app::QtFrontEnd fe;
    ASSERT_TRUE(platform::ForceDirectories(dir.path() + "out/"));
    const std::string qpf = dir.path() + "out/demo.qpf";
    ASSERT_TRUE(platform::WriteWholeFile(qpf, "PROJECT"));
    // The panel's save dialog as Generate leaves it: the project file chosen.
    forms::TSaveDialog dialog;
    dialog.FileName = qpf;
    std::string lastDir = dir.path() + "out/", chosen;

    bool asked = false;
    QFileDialog* seen = nullptr;
    std::function<void()> act = [&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return QTimer::singleShot(20, &context, act);
        seen = fd;
        EXPECT_EQ(fd->nameFilters(), QStringList{"Board Configuration Files (*.cfg *.CFG)"});
        EXPECT_EQ(fd->directory().absolutePath() + "/", QString::fromStdString(lastDir));
        auto* name = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "demo.cfg");
        // The user types the project file's name: the dialog asks; No keeps the dialog open.
        QTimer::singleShot(50, &context, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text().contains("already exists");
            // Return and Escape say No to a question that replaces a file.
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
            box->button(QMessageBox::No)->click();
        });
        name->setText("demo.qpf");
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);  // its Save button
        EXPECT_TRUE(fd->isVisible());
        fd->reject();
    };
    QTimer::singleShot(20, &context, act);
    EXPECT_FALSE(RunSettingsDialog(dialog, lastDir, chosen));
    EXPECT_NE(seen, nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(testing_support::ReadFile(qpf), "PROJECT");
}

TEST_F(WindowTest, TheProjectDialogAsksBeforeItReplacesAProjectAndNoGoesBackToIt) {
    app::QtFrontEnd fe;
    const std::string folder = dir.path() + "CodeGenerated/X/demo/";
    ASSERT_TRUE(platform::ForceDirectories(folder));
    ASSERT_TRUE(platform::WriteWholeFile(folder + "demo.qpf", "PROJECT"));
    forms::TSaveDialog dialog;

    int asked = 0;
    QString question;
    bool overTheDialog = false;
    bool openAfterNo = false;
    std::function<void()> act = [&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return QTimer::singleShot(20, &context, act);
        auto* name = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "demo.qpf");
        // The question is answered No first, then Yes.
        auto* answerer = new QTimer(&context);
        answerer->setInterval(20);
        QObject::connect(answerer, &QTimer::timeout, &context, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++asked;
            question = box->text();
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
            overTheDialog = qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr;
            box->button(asked == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
        });
        answerer->start();
        // The user keeps the proposed name and presses Save: No keeps the
        // dialog open; Save again and Yes choose the file.
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        openAfterNo = fd->isVisible();
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        answerer->stop();
        if (fd->isVisible()) fd->reject();
    };
    QTimer::singleShot(20, &context, act);
    // The question of a project that writes its .qpf alone.
    auto asking = [](const std::string& qpf) {
        return ProjectFilesQuestion(
            qpf, platform::PathExists(qpf) ? std::vector<std::string>{qpf} : std::vector<std::string>{});
    };
    platform::TFolderTrail made;
    EXPECT_EQ(AskQuartusProjectFile(&dialog, "X", "demo", 0, asking, &made), folder + "demo.qpf");
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(question.toStdString(),
              "The project demo already exists in this folder.\r\nGenerating it again "
              "replaces its files, your changes to them included.\r\nDo you want to replace it?");
    EXPECT_TRUE(overTheDialog) << "the question is not over the dialog";
    EXPECT_EQ(testing_support::ReadFile(folder + "demo.qpf"), "PROJECT");
}

// A typed folder that does not exist is refused in the dialog: one box
// over it, and the dialog stays for another choice.
TEST_F(WindowTest, TheProjectDialogRefusesAFolderThatDoesNotExistAndStays) {
    app::QtFrontEnd fe;
    forms::TSaveDialog dialog;
    const std::string typed = dir.path() + "nowhere/demo.qpf";
    int boxes = 0;
    QString told;
    bool overTheDialog = false, openAfterBox = false;
    std::function<void()> act = [&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return QTimer::singleShot(20, &context, act);
        auto* name = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        auto* answerer = new QTimer(&context);
        answerer->setInterval(20);
        QObject::connect(answerer, &QTimer::timeout, &context, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++boxes;
            told = box->text();
            overTheDialog = qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr;
            box->button(QMessageBox::Ok)->click();
        });
        answerer->start();
        name->setText(QString::fromStdString(typed));
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);  // its Save button
        openAfterBox = fd->isVisible();
        answerer->stop();
        fd->reject();
    };
    QTimer::singleShot(20, &context, act);
    auto asking = [](const std::string&) { return std::string(); };
    platform::TFolderTrail made;
    EXPECT_EQ(AskQuartusProjectFile(&dialog, "X", "demo", 0, asking, &made), "");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(told.toStdString(), "The folder \"" + dir.path() + "nowhere\" does not exist.");
    EXPECT_TRUE(overTheDialog) << "the box is not over the dialog";
    EXPECT_TRUE(openAfterBox) << "the dialog closed";
    EXPECT_FALSE(platform::PathExists(dir.path() + "nowhere"));
}

TEST_F(WindowTest, ABoxAfterAFileDialogIsCentredOnThePanelThatRaisedIt) {
    QtHostedBoard program(MAINBOARD_GALLOWYN);
    auto* panel = program.Panel<TFormGallowyn>();
    ASSERT_NE(panel, nullptr);
    program.window->move(40, 30);  // off the screen's centre, where a box without parent would go
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.window->pos() == QPoint(40, 30); }, kLeftOpenMs));
    QRect box, window;
    QWidget* parent = nullptr;
    WhenShown(&context, "Error", [&](QWidget* w) {
        box = w->frameGeometry();
        window = program.window->frameGeometry();
        parent = w->parentWidget();
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    // The load dialog cancelled, once it is open: "Failed to load setting".
    std::function<void()> cancel = [&] {
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd) return QTimer::singleShot(20, &context, cancel);
        fd->reject();
    };
    QTimer::singleShot(20, &context, cancel);
    CloseLeftOpenAfter(&context, "Error", "OK");
    program.Click(panel->ButtonLoad);
    (void)QTest::qWaitFor([&] { return parent != nullptr; }, kLeftOpenMs);
    EXPECT_EQ(parent, program.window);
    const QPoint offset = box.center() - window.center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

// Every control a user acts on, among the visible ones.
void InputControls(const forms::TWinControl* w, std::vector<const forms::TControl*>& out) {
    for (const forms::TControl* c : w->Children()) {
        if (!c->Visible()) continue;
        if (dynamic_cast<const forms::TButton*>(c) || dynamic_cast<const forms::TEdit*>(c) ||
            dynamic_cast<const forms::TComboBox*>(c) || dynamic_cast<const forms::TCheckBox*>(c))
            out.push_back(c);
        if (auto* child = dynamic_cast<const forms::TWinControl*>(c)) InputControls(child, out);
    }
}

// The right and bottom edges of what a form's visible controls take, in its
// client area; a hosted form is background, its controls count.
QSize ControlsReach(const forms::TWinControl* w, QPoint at = {}) {
    QSize reach;
    for (const forms::TControl* c : w->Children()) {
        if (!c->Visible()) continue;
        const QPoint p = at + QPoint(c->Left(), c->Top());
        if (auto* hosted = dynamic_cast<const forms::TForm*>(c))
            reach = reach.expandedTo(ControlsReach(hosted, p));
        else
            reach = reach.expandedTo(QSize(p.x() + c->Width(), p.y() + c->Height()));
    }
    return reach;
}

// Runs on every screen size the test program is given (see tests.cmake).
TEST(ScreenFitTest, TheHostsFrameLiesInTheWorkAreaAndEveryControlCanBeScrolledIntoView) {
    const QRect area = AvailableArea();
    for (uint8_t id : {MAINBOARD_GALLOWYN, MAINBOARD_MALVORO}) {
        SCOPED_TRACE(testing::Message() << "board " << int(id) << " on " << area.width() << "x" << area.height());
        QtHostedBoard program(id);
        QTest::qWait(50);
        QWidget* window = program.window;
        ASSERT_NE(window, nullptr);
        const forms::TForm* panel = program.host->BoardForm();
        ASSERT_NE(panel, nullptr);
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // The forms layer keeps the panel's geometry: client size = panel size.
        EXPECT_EQ(program.host->ClientWidth(), panel->Width());
        EXPECT_EQ(program.host->ClientHeight(), panel->Height());

        auto* scroll = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(scroll, nullptr);
        const QSize panelSize(panel->Width(), panel->Height());
        const QMargins margins(window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
                               frame.right() - window->geometry().right(),
                               frame.bottom() - window->geometry().bottom());
        const bool fits =
            QRect(QPoint(0, 0), panelSize.grownBy(margins)).size().boundedTo(area.size()) == panelSize.grownBy(margins);
        // A panel that fits is shown whole, without scroll bars.
        EXPECT_EQ(scroll->viewport()->size() == panelSize, fits);
        if (fits) {
            EXPECT_EQ(window->size(), panelSize);
        }
        // A scroll bar shows only where a control lies beyond the view; a
        // blank edge is cut off.
        const QSize reach = ControlsReach(program.host.get());
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), reach.height() > scroll->viewport()->height())
            << "controls reach " << reach.height() << " in a view " << scroll->viewport()->height() << " high";
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), reach.width() > scroll->viewport()->width())
            << "controls reach " << reach.width() << " in a view " << scroll->viewport()->width() << " wide";

        std::vector<const forms::TControl*> controls;
        InputControls(panel, controls);
        ASSERT_GT(controls.size(), 10u);
        for (const forms::TControl* c : controls) {
            QWidget* w = program.fe.WidgetFor(c);
            ASSERT_NE(w, nullptr) << c->Name();
            ScrollIntoView(w);
            const QRect seen(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(seen))
                << c->Name() << " at " << seen.x() << "," << seen.y() << " in " << scroll->viewport()->width() << "x"
                << scroll->viewport()->height();
        }
        // The lowest check box, scrolled to, takes a click through the window.
        const forms::TCheckBox* lowest = nullptr;
        for (const forms::TControl* c : controls)
            if (auto* b = dynamic_cast<const forms::TCheckBox*>(c); b && b->Enabled())
                if (!lowest || program.fe.WidgetFor(b)->mapTo(window, QPoint(0, 0)).y() >
                                   program.fe.WidgetFor(lowest)->mapTo(window, QPoint(0, 0)).y())
                    lowest = b;
        ASSERT_NE(lowest, nullptr);
        const bool was = lowest->Checked();
        QWidget* box = program.fe.WidgetFor(lowest);
        ClickThroughWindow(box, QPoint(8, box->height() / 2));
        EXPECT_NE(lowest->Checked(), was) << lowest->Name();
    }
}

}  // namespace

// A failure's file and reason are shown in the box itself, under its text,
// without a click; Ctrl+C with nothing selected copies both.
TEST(QtMessageBox, ADetailIsShownUnderTheTextOfTheSameBox) {
    app::QtFrontEnd fe;
    QObject context;
    QString text, informative, detailed;
    int boxes = 0;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return QTimer::singleShot(20, &context, answer);
        ++boxes;
        text = box->text();
        informative = box->informativeText();
        detailed = box->detailedText();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), informative.isEmpty() ? text : text + "\n" + informative);
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(20, &context, answer);
    platform::ShowError("Failed to write file.", "Cannot write file \"/p/default.cfg\". No space left on device");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(text, "Failed to write file.");
    EXPECT_EQ(informative, "Cannot write file \"/p/default.cfg\". No space left on device");
    EXPECT_EQ(detailed, "");

    QTimer::singleShot(20, &context, answer);
    platform::ShowError("Project Name cannot be empty.");
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(informative, "");
}

// How a box's label lays out its text, as it paints it: its widest line,
// and a line that ends in a hyphen where the text goes on (a word that
// reads as hyphenated), if any.
struct LaidOut {
    int widest = 0;
    QString hyphenated;
};

LaidOut LaidOutIn(QLabel& label) {
    label.grab();  // painted at its width
    LaidOut laid;
    const auto* document = label.findChild<QTextDocument*>();
    if (!document) {
        ADD_FAILURE() << "the label shows no document";
        return laid;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            laid.widest = std::max(laid.widest, static_cast<int>(std::ceil(line.naturalTextWidth())));
            const QString shown = block.text().mid(line.textStart(), line.textLength()).trimmed();
            if (shown.endsWith('-') && line.textStart() + line.textLength() < block.length() - 1)
                laid.hyphenated = shown;
        }
    }
    return laid;
}

// A box with a path longer than the screen is wide, of several lines or of
// one paragraph, or with a project name of 127 characters: its frame lies
// inside the work area and the text wraps, nothing of it cut off, after a
// separator or inside the long name, never after a hyphen. Runs on every
// screen size, as the host's test.
TEST(ScreenFitTest, ABoxWithALongPathWrapsItAndLiesInsideTheWorkArea) {
    app::QtFrontEnd fe;
    QObject context;
    const std::string deep = "/home/some-one/" + std::string(12, 'x') + "/" + [] {
        std::string levels;
        for (int i = 0; i < 12; ++i) levels += "a-rather-deep-folder-" + std::to_string(i) + "/";
        return levels;
    }() + "CodeGenerated/GALLOWYN/A_PROJECT_WITH_A_VERY_LONG_NAME_INDEED/";
    std::string longest;
    while (longest.size() < kMaxProjectName) longest += "A_PROJECT_NAME_OF_THE_LONGEST_KIND_";
    longest.resize(kMaxProjectName);
    const std::string success = "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";
    struct Row {
        std::string text;
        bool pathWiderThanScreen;
    };
    const Row rows[] = {
        {success + deep, true},
        {"See " + deep + "A_PROJECT_WITH_A_VERY_LONG_NAME_INDEED.htm for the pins.", true},
        {success + "/home/some-one/my-projects/CodeGenerated/GALLOWYN/" + longest + "/", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        QRect frame, label;
        int needed = 0, unbroken = 0;
        LaidOut laid;
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return QTimer::singleShot(20, &context, answer);
            QTest::qWait(50);
            auto* l = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(l, nullptr);
            frame = box->frameGeometry();
            label = QRect(l->mapTo(box, QPoint(0, 0)), l->size());
            needed = l->heightForWidth(l->width());
            unbroken = l->fontMetrics().horizontalAdvance(QString::fromStdString(deep));
            laid = LaidOutIn(*l);
            EXPECT_EQ(box->text().toStdString(), row.text);
            box->button(QMessageBox::Ok)->click();
        };
        QTimer::singleShot(20, &context, answer);
        platform::ShowInformation(row.text);
        if (row.pathWiderThanScreen) {
            ASSERT_GT(unbroken, AvailableArea().width()) << "the path fits on one line: no test";
        }
        EXPECT_TRUE(AvailableArea().contains(frame));
        EXPECT_LE(needed, label.height()) << "the text is cut";
        EXPECT_LE(label.right(), frame.width());
        EXPECT_LE(laid.widest, label.width()) << "a line runs past the box";
        EXPECT_EQ(laid.hyphenated.toStdString(), "") << "a line breaks at a hyphen";
    }
}
