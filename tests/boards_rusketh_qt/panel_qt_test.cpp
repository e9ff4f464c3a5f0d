// The Rusketh panel shown by the Qt front end in the host as the program
// opens it: a tick and a card chosen through Qt, and a screenshot for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_RUSKETH.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

// Works one check box and one combo through Qt and compares the form controls, the Qt shape and
// the panel's card id with what was chosen. The host opens the board and a sync and an event pass
// run before widgets are looked up. The SDRAM box is clicked twice, so the later steps and the
// picture start from its opening state.
TEST(RuskethQt, PanelInTheHost) {
    testing_support::TempDir dir;
    app::QtFrontEnd fe;
    platform::SetExeFolder(dir.path());
    forms::Application().ResetTerminated();
    auto host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    host->OpenBoardForm(MAINBOARD_RUSKETH);
    fe.SyncNow();
    QApplication::processEvents();
    QWidget* window = fe.WidgetFor(host.get());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<TFormRusketh*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(803, 468));

    auto* sdram = qobject_cast<QCheckBox*>(fe.WidgetFor(panel->CheckBoxSDRAM));
    ASSERT_NE(sdram, nullptr);
    sdram->click();
    QApplication::processEvents();
    // The box starts ticked, so the first click clears it, and its shape must disappear with it.
    EXPECT_FALSE(panel->CheckBoxSDRAM->Checked());
    EXPECT_FALSE(fe.WidgetFor(panel->ShapeDDR)->isVisible());
    // The second click puts the tick back before the card is chosen.
    sdram->click();
    QApplication::processEvents();

    auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(panel->ComboBoxHSMC));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // Qt sends activated for a user's choice, not for an index set from code, so the test emits
    // it.
    emit combo->activated(1);
    QApplication::processEvents();
    // Ties entry 1 to the HSMC Default card; a change in the list's order would need a new index
    // here.
    EXPECT_EQ(panel->HsmcCard(), DAUGHTER_HSMC_DEFAULT);
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("rusketh-panel.png")));

    // The host is destroyed before the main form pointer is cleared and the program folder is set
    // again.
    host.reset();
    forms::Application().SetMainForm(nullptr);
    platform::SetExeFolder("");
}

}  // namespace
