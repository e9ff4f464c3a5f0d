// The Frisande and Lavenrod panels shown by the Qt front end, each in the
// host as the program opens it, with a card chosen through Qt; a
// screenshot of each for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_FRISANDE.h"
#include "boards/UI_LAVENROD.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::ScreenshotPath;

class SettingsClassPanelsQt : public ::testing::Test {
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
    // Picks `card` in `combo` as a person would.
    void Pick(forms::TComboBox* combo, const std::string& text) {
        auto* q = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
        ASSERT_NE(q, nullptr);
        const int i = q->findText(QString::fromStdString(text));
        ASSERT_GE(i, 0) << text;
        q->setCurrentIndex(i);
        emit q->activated(i);
        QApplication::processEvents();
    }
    void TearDown() override {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        platform::SetExeFolder("");
    }
};

TEST_F(SettingsClassPanelsQt, Frisande) {
    Open(MAINBOARD_FRISANDE);
    auto* panel = dynamic_cast<TFormFrisande*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    Pick(panel->ComboBoxGpio, BoardName(DAUGHTER_OVREK));
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("frisande-panel.png")));
}

TEST_F(SettingsClassPanelsQt, Lavenrod) {
    Open(MAINBOARD_LAVENROD);
    auto* panel = dynamic_cast<TFormLavenrod*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    Pick(panel->ComboBoxGpio, BoardName(DAUGHTER_OVREK));
    Pick(panel->ComboBoxHsmcVol, "3.3 V");
    Pick(panel->ComboBoxHsmc, BoardName(57));
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    EXPECT_TRUE(panel->ShapeHsmc3V3->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("lavenrod-panel.png")));
}

}  // namespace
