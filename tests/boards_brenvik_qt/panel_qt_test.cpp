// The Brenvik panel shown by the Qt front end in the host: node 2 chosen
// through Qt shows node 2's name; a screenshot with a card on HSMC-B.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "app/QtFrontEnd.h"
#include "boards/UI_BRENVIK.h"
#include "forms/Application.h"
#include "model/DaughterBoard.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"
#include "support_qt/QtTestSupport.h"

namespace {

// Pick plays a user's choice on the Qt combo behind a form combo, and the test then reads the
// result from the panel object, not from the widget. The front end exists before the host form,
// and a sync and an event pass come before the first widget lookup. The main form and program
// folder are set outside the test's locals, so the test sets both again at the end.
void Pick(app::QtFrontEnd& fe, forms::TComboBox* combo, int i) {
    auto* q = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
    ASSERT_NE(q, nullptr);
    q->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's own choice, so it
    // is emitted by hand.
    emit q->activated(i);
    QApplication::processEvents();
}

TEST(BrenvikQt, PanelShowsTheChosenNode) {
    testing_support::TempDir dir;
    app::QtFrontEnd fe;
    platform::SetExeFolder(dir.path());
    forms::Application().ResetTerminated();
    auto host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    host->OpenBoardForm(MAINBOARD_BRENVIK);
    fe.SyncNow();
    QApplication::processEvents();
    QWidget* window = fe.WidgetFor(host.get());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<TFormBrenvik*>(host->BoardForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->size(), QSize(789, 723));
    // Entries count from 0, so index 1 is the second node, whose project name starts with F2.
    Pick(fe, panel->ComboBoxFPGA, 1);
    EXPECT_EQ(panel->CurrentNode(), 1);
    EXPECT_EQ(panel->EditProjectName->Text(), "F2_MORVAST");
    const auto& list = panel->CardList();
    // The card's place is looked up in the panel's own list, so the combo's entries must keep the
    // order of that list.
    Pick(fe, panel->ComboBoxHSMC[1], FindCardEntry(list.m_CardIds, list.m_nCardNum, DAUGHTER_HSMC_DEFAULT));
    EXPECT_TRUE(panel->ShapeHSMC[1]->Visible());
    fe.SyncNow();
    ASSERT_TRUE(window->grab().save(testing_support::ScreenshotPath("brenvik-panel.png")));
    host.reset();
    forms::Application().SetMainForm(nullptr);
    platform::SetExeFolder("");
}

}  // namespace
