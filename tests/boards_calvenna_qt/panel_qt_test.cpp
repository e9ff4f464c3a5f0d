// The Calvenna panel shown by the Qt front end in the host as the program
// opens it: a tick and a card chosen through Qt, every port with a card,
// and a screenshot for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_CALVENNA.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

// Drives the panel through its Qt widgets and checks the form controls behind them, so both
// directions between the two layers are exercised. The host opens the board first, then a sync and
// an event pass run before widgets are looked up. After the DDR3 tick, the choose lambda fills the
// HSMC and FMC combos, and the window is grabbed last so the picture holds all the choices.
TEST(CalvennaQt, PanelInTheHost) {
    testing_support::TempDir dir;
    app::QtFrontEnd fe;
    platform::SetExeFolder(dir.path());
    forms::Application().ResetTerminated();
    auto host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    host->OpenBoardForm(MAINBOARD_CALVENNA);
    fe.SyncNow();
    QApplication::processEvents();
    QWidget* window = fe.WidgetFor(host.get());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<TFormCalvenna*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(831, 736));

    auto* ddr3 = qobject_cast<QCheckBox*>(fe.WidgetFor(panel->CheckBoxDDR3));
    ASSERT_NE(ddr3, nullptr);
    // click() toggles the box, so the expected tick below also requires that DDR3 starts unticked.
    ddr3->click();
    QApplication::processEvents();
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    EXPECT_TRUE(fe.WidgetFor(panel->ShapeDDR3)->isVisible());

    auto choose = [&](forms::TComboBox* c, int entry) {
        auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(c));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(entry);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the lambda sends
        // it itself.
        emit combo->activated(entry);
        QApplication::processEvents();
    };
    for (auto* c : panel->ComboBoxHSMC) choose(c, 1);
    // The remainder spreads three entries over the ports: p = 0, 1, 2, 3 choose 1, 2, 3, 1. Entry
    // 0 is never chosen, so no port is left without a card.
    for (int p = 0; p < TFormCalvenna::kFmcPorts; ++p) choose(panel->ComboBoxFMC[p], 1 + p % 3);
    for (auto* s : panel->ShapeFMC) EXPECT_TRUE(s->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("calvenna-panel.png")));

    // The host goes while the front end still lives, and before the main form pointer is cleared.
    host.reset();
    forms::Application().SetMainForm(nullptr);
    platform::SetExeFolder("");
}

}  // namespace
