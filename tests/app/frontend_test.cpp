// The real Qt front end on the offscreen platform: the host with a panel,
// clicks through Qt, the selector from message 1025, Exit, screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/QtFrontEnd.h"
#include "forms/Application.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/TestPanel.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"
#include "support_qt/QtWindows.h"

namespace {

using testing_support::ScreenshotPath;

// Returns the first descendant whose text equals `text` exactly, visible or not, and null where
// none does, so the caller has to check before clicking.
QPushButton* FindButton(QWidget* window, const QString& text) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

TEST(FrontEndTest, FiltersMatchEitherLetterCase) {
    // A description that shows its pattern shows the full list once.
    EXPECT_EQ(app::QtFilters("Board Configuration Files (*.cfg)|*.CFG"),
              QStringList{"Board Configuration Files (*.cfg *.CFG)"});
    EXPECT_EQ(app::QtFilters("Quartus Project File (*.qpf)|*.QPF"), QStringList{"Quartus Project File (*.qpf *.QPF)"});
    // Descriptions and patterns alternate between the bars: "A" takes "*.x;*.Y", and each pattern
    // yields its lower and then its upper case form, giving "*.x *.X *.y *.Y". "*.*" has no
    // letters, so it stays single.
    EXPECT_EQ(app::QtFilters("A|*.x;*.Y|B|*.*"), (QStringList{"A (*.x *.X *.y *.Y)", "B (*.*)"}));
}

// One host and one panel serve the whole test, so the steps build on each other and their order
// matters: Exit has to come last because it terminates the application.
TEST(FrontEndTest, HostsAPanelAndTakesTheUsersClicks) {
    testing_support::TempDir dir;
    platform::SetExeFolder(dir.path());
    forms::Application().ResetTerminated();
    // Registered before the host is built, so that the host gets this panel for the board. Its 640
    // by 360 is the size the window is checked for below.
    OverrideBoardPanel(MAINBOARD_GALLOWYN, [](forms::TForm* owner) {
        return std::make_unique<TFormTestPanel>(owner, MAINBOARD_GALLOWYN, 640, 360);
    });
    // Declared before the host, so it outlives the host even when an assertion leaves the test
    // early.
    app::QtFrontEnd fe;
    auto host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    fe.SyncNow();
    QApplication::processEvents();

    auto* panel = dynamic_cast<TFormTestPanel*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    QWidget* window = fe.WidgetFor(host.get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Quorrel");
    EXPECT_EQ(window->size(), QSize(640, 360));
    // The panel is a child inside the host's window, not a top-level window of its own.
    EXPECT_EQ(fe.WidgetFor(panel)->window(), window);

    // A click on the check box through Qt ticks it in the model and shows its outline.
    auto* check = qobject_cast<QCheckBox*>(fe.WidgetFor(panel->CheckBoxLed));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(fe.WidgetFor(panel->ShapeLed)->isVisible());
    // Aimed near the left edge, since a check box reacts only on its indicator and label, which
    // the centre of a wide one can miss.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(panel->CheckBoxLed->Checked());
    EXPECT_TRUE(panel->ShapeLed->Visible());
    EXPECT_TRUE(fe.WidgetFor(panel->ShapeLed)->isVisible());

    // Typing and choosing a card.
    auto* edit = qobject_cast<QLineEdit*>(fe.WidgetFor(panel->EditProjectName));
    QTest::keyClicks(edit, "_2");
    EXPECT_EQ(panel->EditProjectName->Text(), "test_project_2");
    auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(panel->ComboBoxCard));
    ASSERT_NE(combo, nullptr);
    const int dvi = combo->findText("DVI - FullHD TX/RX");
    // findText gives -1 for a missing entry; index 0 is refused as well.
    ASSERT_GT(dvi, 0);
    combo->setCurrentIndex(dvi);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself.
    emit combo->activated(dvi);
    QApplication::processEvents();
    EXPECT_EQ(panel->ImageCard->Picture(), "DVI_80_BITMAP");
    EXPECT_TRUE(fe.WidgetFor(panel->ImageCard)->isVisible());

    const QString shot = ScreenshotPath("host-with-test-panel.png");
    ASSERT_TRUE(window->grab().save(shot));
    EXPECT_GT(testing_support::FileSize(shot.toStdString()), 1000);

    // Change Main Board: the selector opens after the click handler, modally; Cancel keeps the panel.
    bool selectorSeen = false;
    // Looks for the selector and, until it is visible, queues itself again every 20 ms. The timers
    // hold copies, but those refer back to this variable, so it must stay alive while one is
    // pending.
    std::function<void()> answer = [&] {
        QWidget* modal = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "FPGA Main Board Selector") modal = w;
        if (!modal) return QTimer::singleShot(20, answer);  // not open yet
        selectorSeen = true;
        modal->grab().save(ScreenshotPath("board-selector.png"));
        if (QPushButton* cancel = FindButton(modal, "Cancel")) QTest::mouseClick(cancel, Qt::LeftButton);
    };
    // Armed before the click, because a modal window's own loop may hold up the code after it; the
    // timer still fires inside that loop.
    QTimer::singleShot(20, answer);
    QTest::mouseClick(qobject_cast<QPushButton*>(fe.WidgetFor(panel->ButtonMainBoardSelect)), Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return selectorSeen; }, testing_support::kLeftOpenMs);
    EXPECT_TRUE(selectorSeen);
    EXPECT_EQ(host->BoardForm(), panel);

    // Exit: the panel's close handler stores default.cfg and the program ends.
    QTest::mouseClick(qobject_cast<QPushButton*>(fe.WidgetFor(panel->ButtonExit)), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(forms::Application().Terminated());
    EXPECT_TRUE(platform::FileExists(dir.path() + "default.cfg"));
    // The host goes while the front end still exists; the overrides and the application's state
    // are shared by the process, so they are reset for later tests.
    host.reset();
    ClearBoardPanelOverrides();
    forms::Application().ResetTerminated();
    platform::SetExeFolder("");
}

}  // namespace
