// The Orvale and Cendrow panels shown by the Qt front end, each in the host
// as the program opens it, with a tick and a card chosen through Qt; a
// screenshot of each for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_CENDROW.h"
#include "boards/UI_ORVALE.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

class Ddr2TarvelPanelsQt : public ::testing::Test {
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
    void Tick(forms::TCheckBox* box) {
        auto* w = qobject_cast<QCheckBox*>(fe.WidgetFor(box));
        ASSERT_NE(w, nullptr);
        w->click();
        QApplication::processEvents();
    }
    void ChooseCard(forms::TComboBox* combo, uint8_t card) {
        auto* w = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
        ASSERT_NE(w, nullptr);
        const int i = w->findText(QString::fromStdString(BoardName(card)));
        ASSERT_GE(i, 0);
        w->setCurrentIndex(i);
        emit w->activated(i);
        QApplication::processEvents();
    }
    void TearDown() override {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        platform::SetExeFolder("");
    }
};

TEST_F(Ddr2TarvelPanelsQt, Orvale) {
    Open(MAINBOARD_ORVALE);
    auto* panel = dynamic_cast<TFormOrvale*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(810, 475));
    Tick(panel->CheckBoxDDR2);
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    EXPECT_TRUE(fe.WidgetFor(panel->ShapeDDR2)->isVisible());
    ChooseCard(panel->ComboBoxTarvel23, DAUGHTER_HDMI);
    ChooseCard(panel->ComboBoxTarvel1, DAUGHTER_DVI);
    EXPECT_TRUE(panel->ShapeTarvel23->Visible());
    EXPECT_TRUE(panel->ShapeTarvel1->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("orvale-panel.png")));
}

TEST_F(Ddr2TarvelPanelsQt, Cendrow) {
    Open(MAINBOARD_CENDROW);
    auto* panel = dynamic_cast<TFormCendrow*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(806, 474));
    Tick(panel->CheckBoxDDR2);
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    ChooseCard(panel->ComboBoxPortA, DAUGHTER_NET);
    ChooseCard(panel->ComboBoxPortB, 21);
    EXPECT_EQ(panel->ComboBoxPortB->Text(), BoardName(21));
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("cendrow-panel.png")));
}

}  // namespace
