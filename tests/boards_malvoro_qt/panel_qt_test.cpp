// The Malvoro panel shown by the Qt front end in the host as the program
// opens it, with cards and clock-chip entries chosen through Qt; a
// screenshot for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_MALVORO.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

// Hosts the Malvoro panel for a test and offers Pick and Tick, which act on the Qt widgets behind
// the form's combos and check boxes. SetUp builds the host, opens the board and syncs before it
// looks up the panel and window, and TearDown takes the host down again. The test ticks the clock
// chips before it picks their frequencies, then fills the card connectors and grabs the window.
class MalvoroPanelQt : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    app::QtFrontEnd fe;
    std::unique_ptr<TFormMain> host;
    TFormMalvoro* panel = nullptr;
    QWidget* window = nullptr;

    void SetUp() override {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        host->OpenBoardForm(MAINBOARD_MALVORO);
        fe.SyncNow();
        QApplication::processEvents();
        // The cast gives null if another form is open. SetUp does not stop on that, so a test must
        // check panel and window before use.
        panel = dynamic_cast<TFormMalvoro*>(host->BoardForm());
        window = fe.WidgetFor(host.get());
    }
    void TearDown() override {
        // The front end is a member and outlives this reset, so the host's forms go while it still
        // exists.
        host.reset();
        forms::Application().SetMainForm(nullptr);
        platform::SetExeFolder("");
    }
    void Pick(forms::TComboBox* combo, const std::string& text) {
        auto* q = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
        ASSERT_NE(q, nullptr);
        // An exact lookup by visible text; a missing entry gives -1, and the check below then
        // prints the text that was sought.
        const int i = q->findText(QString::fromStdString(text));
        ASSERT_GE(i, 0) << text;
        q->setCurrentIndex(i);
        // Needed besides setCurrentIndex, which does not emit activated by itself.
        emit q->activated(i);
        QApplication::processEvents();
    }
    void Tick(forms::TCheckBox* box) {
        auto* q = qobject_cast<QCheckBox*>(fe.WidgetFor(box));
        ASSERT_NE(q, nullptr);
        q->click();
        QApplication::processEvents();
    }
};

TEST_F(MalvoroPanelQt, ShowsThePanelWithCardsAndClockChips) {
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(window, nullptr);
    // Compares with the panel's own client size instead of fixed numbers, so the check follows a
    // change of the form's layout.
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    Tick(panel->CheckBoxExtCdcmPLL);
    Tick(panel->CheckBoxExtLmkPLL);
    Tick(panel->CheckBoxDDR3);
    // Checked on its own because Pick sets the index from code, which Qt allows on a disabled
    // combo too.
    EXPECT_TRUE(panel->ComboBoxPLL_FMCA->Enabled());
    Pick(panel->ComboBoxPLL_FMCA, "150.0");
    Pick(panel->ComboBoxPLL_FMCD, "150.0");
    Pick(panel->ComboBoxPLL_Lmk[1], "322.265625");
    Pick(panel->ComboBoxGpio, BoardName(DAUGHTER_GPIO_DEFAULT));
    // Each of the four FMC connectors gets a different card, and the loop below expects a visible
    // shape for each one.
    Pick(panel->m_pComboFmc[0], BoardName(DAUGHTER_FMC_HPC_ALTERA));
    Pick(panel->m_pComboFmc[1], BoardName(DAUGHTER_HDMI_FMC));
    Pick(panel->m_pComboFmc[2], BoardName(DAUGHTER_NET_FMC));
    Pick(panel->m_pComboFmc[3], BoardName(DAUGHTER_SDI_FMC));
    EXPECT_EQ(panel->ComboBoxPLL_FMCA->Text(), "150.0");
    for (forms::TShape* s : panel->ShapeFmc) EXPECT_TRUE(s->Visible());
    EXPECT_TRUE(panel->ShapeDDR3->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(testing_support::ScreenshotPath("malvoro-panel.png")));
}

}  // namespace
