// The Tindrel panel shown by the Qt front end, in
// the host as the program opens it, in GPIO mode with the DDR2 socket ticked
// and a card chosen through Qt; a screenshot for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_TINDREL.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

class PanelsQt : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    app::QtFrontEnd fe;
    std::unique_ptr<TFormMain> host;
    QWidget* window = nullptr;

    void Open(uint8_t boardId) {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        host->OpenBoardForm(boardId);
        fe.SyncNow();
        QApplication::processEvents();
        window = fe.WidgetFor(host.get());
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        platform::SetExeFolder("");
    }
};

TEST_F(PanelsQt, Tindrel) {
    Open(MAINBOARD_TINDREL);
    auto* panel = dynamic_cast<TFormTindrel*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(791, 727));
    for (forms::TCheckBox* box : {panel->CheckBoxGPIO, panel->CheckBoxDDR2}) {
        auto* q = qobject_cast<QCheckBox*>(fe.WidgetFor(box));
        ASSERT_NE(q, nullptr);
        q->click();
        QApplication::processEvents();
        EXPECT_TRUE(box->Checked());
    }
    EXPECT_EQ(panel->LabelTarvel[0]->Caption(), "GPIO-1");
    auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(panel->ComboBoxTarvel[2]));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QApplication::processEvents();
    EXPECT_TRUE(panel->ShapeTarvel[2]->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("tindrel-panel.png")));
}

}  // namespace
