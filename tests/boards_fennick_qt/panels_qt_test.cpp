// The Fennick, Ambrevel and Nimbrel panels shown by the Qt front end, each in
// the host as the program opens it: the Fennick with a tick and a card chosen
// through Qt; a screenshot of each for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_FENNICK.h"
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

TEST_F(PanelsQt, Fennick) {
    Open(MAINBOARD_FENNICK);
    auto* panel = dynamic_cast<TFormFennick*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(793, 469));
    auto* adc = qobject_cast<QCheckBox*>(fe.WidgetFor(panel->CheckBoxADC));
    ASSERT_NE(adc, nullptr);
    adc->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel->CheckBoxADC->Checked());
    EXPECT_FALSE(fe.WidgetFor(panel->ShapeADC)->isVisible());
    auto* combo = qobject_cast<QComboBox*>(fe.WidgetFor(panel->ComboBoxGpio1));
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(QString::fromStdString(BoardName(DAUGHTER_GRISK)));
    ASSERT_GE(i, 0);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    QApplication::processEvents();
    EXPECT_TRUE(panel->ShapeGpio1->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("fennick-panel.png")));
}

TEST_F(PanelsQt, Ambrevel) {
    Open(MAINBOARD_AMBREVEL);
    EXPECT_EQ(window->size(), QSize(833, 742));
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("ambrevel-panel.png")));
}

TEST_F(PanelsQt, Nimbrel) {
    Open(MAINBOARD_NIMBREL);
    EXPECT_EQ(window->size(), QSize(870, 640));
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(ScreenshotPath("nimbrel-panel.png")));
}

}  // namespace
