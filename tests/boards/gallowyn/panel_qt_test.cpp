// The Gallowyn panel shown by the Qt front end: a tick through Qt, HSMC-C
// switched to GPIO mode, the GPIO Expansion dialog opened, a card chosen and
// OK pressed; screenshots of the dialog and
// of the panel in GPIO mode for a look (the panel as it opens: kit/
// panel_screenshots_qt_test.cpp).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "boards/gallowyn/UI_GALLOWYN.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtTestSupport.h"
#include "support_qt/QtWindows.h"

namespace {

using testing_support::ScreenshotPath;

// Picks the entry showing `text` as a user would. setCurrentIndex alone does not emit `activated`,
// which Qt sends for a user's choice, so the signal is emitted by hand, and events are processed
// before the caller looks at the result. A missing text ends Choose through ASSERT_GE, but the
// calling test goes on. `combo` is used at once and must not be null.
void Choose(QComboBox* combo, const QString& text) {
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    QApplication::processEvents();
}

TEST(GallowynQt, PanelAndGpioDialogInTheRealFrontEnd) {
    // The host opens on the Gallowyn's panel by itself.
    testing_support::QtHostedBoard program;
    program.fe.SyncNow();
    QApplication::processEvents();

    auto* panel = program.Panel<TFormGallowyn>();
    ASSERT_NE(panel, nullptr);
    QWidget* window = program.fe.WidgetFor(program.host.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Velmora Gallowyn V1.1.0");
    EXPECT_EQ(window->size(), QSize(833, 750));
    // A control's name is its widget's object name.
    EXPECT_EQ(window->findChild<QWidget*>("EditProjectName"), program.fe.WidgetFor(panel->EditProjectName));
    EXPECT_EQ(window->findChild<QCheckBox*>("CheckBoxDDR3"), program.fe.WidgetFor(panel->CheckBoxDDR3));
    EXPECT_EQ(window->findChild<QWidget*>("ShapeGpio0"), program.fe.WidgetFor(panel->ShapeGpio0));

    auto* ddr3 = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxDDR3));
    ASSERT_NE(ddr3, nullptr);
    // A point near the left edge hits the tick box itself. The default point, the widget's centre,
    // can fall outside the box and its label when the control is wide, and the click would then do
    // nothing.
    QTest::mouseClick(ddr3, Qt::LeftButton, {}, QPoint(8, ddr3->height() / 2));
    QApplication::processEvents();
    // The click toggles, so this also relies on the box starting unticked.
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    EXPECT_TRUE(program.fe.WidgetFor(panel->ShapeDDR3)->isVisible());
    // The arrays count ports from 0: index 1 is HSMC-B and index 4 is HSMC-E.
    Choose(qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ComboBoxHSMC[1])), "DVI - FullHD TX/RX");
    Choose(qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ComboBoxHSMC[4])),
           QString::fromStdString(BoardName(DAUGHTER_HSMC_DEFAULT_1V8)));
    EXPECT_TRUE(program.fe.WidgetFor(panel->ShapeHSMC[1])->isVisible());

    // GPIO mode makes ButtonGpio visible, which the click further down depends on.
    Choose(qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ComboBoxHsmcGpio)), "GPIO");
    EXPECT_TRUE(panel->ButtonGpio->Visible());
    program.fe.SyncNow();

    const QString pomret = QString::fromStdString(BoardName(DAUGHTER_POMRET_GPIO));
    bool dialogSeen = false;
    // A std::function rather than `auto`, because the lambda names itself to rearm the timer. It
    // looks through the top-level windows at 20 ms intervals until the dialog is visible, then
    // picks the card, takes the screenshot and presses OK.
    std::function<void()> answer = [&] {
        QWidget* modal = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "GPIO Expansion") modal = w;
        if (!modal) return QTimer::singleShot(20, answer);
        dialogSeen = true;
        auto* combo0 = qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->FormGPIO()->ComboBoxGpio0));
        Choose(combo0, pomret);
        program.fe.SyncNow();
        QApplication::processEvents();
        modal->grab().save(ScreenshotPath("gallowyn-gpio-dialog.png"));
        QTest::mouseClick(qobject_cast<QPushButton*>(program.fe.WidgetFor(panel->FormGPIO()->ButtonOk)),
                          Qt::LeftButton);
    };
    // The timer is armed before the click: a modal dialog runs its own event loop inside the
    // click's handler, so the click may not return until `answer`, fired from that loop, has
    // pressed OK.
    QTimer::singleShot(20, answer);
    QTest::mouseClick(qobject_cast<QPushButton*>(program.fe.WidgetFor(panel->ButtonGpio)), Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_TRUE(dialogSeen);
    // Just the GPIO 0 list was used, yet GPIO 1 is expected to hold the same card, and the label
    // to name it twice.
    EXPECT_EQ(panel->FormGPIO()->Gpio1Card(), DAUGHTER_POMRET_GPIO);
    EXPECT_EQ(panel->LabelGPIO->Caption(), "GPIO 0:" + pomret.toStdString() + "\r\nGPIO 1:" + pomret.toStdString());
    program.fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("gallowyn-panel-gpio.png")));
}

TEST(GallowynQt, TheGpioDialogIsModalOverThePanel) {
    testing_support::QtHostedBoard program;
    program.fe.SyncNow();
    QApplication::processEvents();
    auto* panel = program.Panel<TFormGallowyn>();
    ASSERT_NE(panel, nullptr);
    Choose(qobject_cast<QComboBox*>(program.fe.WidgetFor(panel->ComboBoxHsmcGpio)), "GPIO");
    program.fe.SyncNow();
    auto* ddr3 = qobject_cast<QCheckBox*>(program.fe.WidgetFor(panel->CheckBoxDDR3));
    auto* gpio = qobject_cast<QPushButton*>(program.fe.WidgetFor(panel->ButtonGpio));
    ASSERT_TRUE(ddr3 && gpio);
    // Remembered instead of assumed, so the check below holds whatever the box's start state is.
    const bool ticked = panel->CheckBoxDDR3->Checked();

    QObject context;
    bool seen = false;
    // Set up before the click that opens the dialog, since that click may not return while the
    // dialog is up. `seen` shows that the checks inside ran; without it, a dialog that never
    // opened would pass.
    testing_support::WhenShown(&context, "GPIO Expansion", [&](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        // The transient parent ties the dialog to the panel's window, so that the window system
        // can keep it in front.
        EXPECT_EQ(dialog->windowHandle()->transientParent(), program.fe.WidgetFor(program.host.get())->windowHandle());
        // A click on a box of the panel behind changes nothing; a second click on the button opens nothing.
        testing_support::ClickThroughWindow(ddr3, QPoint(8, ddr3->height() / 2));
        testing_support::ClickThroughWindow(gpio, gpio->rect().center());
        EXPECT_EQ(panel->CheckBoxDDR3->Checked(), ticked);
        EXPECT_EQ(testing_support::VisibleWindows("GPIO Expansion"), 1);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);  // its Cancel button
    });
    testing_support::CloseLeftOpenAfter(&context, "GPIO Expansion", "Cancel");
    testing_support::ClickThroughWindow(gpio, gpio->rect().center());
    QTest::qWait(100);
    EXPECT_TRUE(seen);
    EXPECT_EQ(testing_support::VisibleWindows("GPIO Expansion"), 0);
}

}  // namespace
