// The Malvoro panel shown by the Qt front end in the host as the program
// opens it, with cards and clock-chip entries chosen through Qt.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <string>

#include "boards/malvoro/UI_MALVORO.h"
#include "model/DaughterBoard.h"
#include "support_qt/QtHostedBoard.h"

namespace {

using testing_support::QtHostedBoard;

// The click goes through the Qt widget, not the form's own check box, so it tests the path a real
// click takes. A failed ASSERT_NE leaves only this helper; the calling test goes on with the box
// unticked.
void Tick(QtHostedBoard& qt, forms::TCheckBox* box) {
    auto* q = qobject_cast<QCheckBox*>(qt.fe.WidgetFor(box));
    ASSERT_NE(q, nullptr);
    q->click();
    QApplication::processEvents();
}

// The entry showing `text`.
int EntryOf(const forms::TComboBox* combo, const std::string& text) {
    const auto& items = combo->Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    // Marks the test as failed without stopping it; the 0 only gives the caller an index to go on
    // with.
    ADD_FAILURE() << text;
    return 0;
}

TEST(MalvoroPanelQt, ShowsThePanelWithCardsAndClockChips) {
    QtHostedBoard qt(MAINBOARD_MALVORO);
    auto* panel = qt.Panel<TFormMalvoro>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(qt.window, nullptr);
    EXPECT_EQ(qt.window->size(), QSize(panel->ClientWidth(), panel->ClientHeight()));
    // Both clock chips are ticked before any clock is chosen, because their combos stay disabled
    // while the chip's box is clear.
    Tick(qt, panel->CheckBoxExtCdcmPLL);
    Tick(qt, panel->CheckBoxExtLmkPLL);
    Tick(qt, panel->CheckBoxDDR3);
    EXPECT_TRUE(panel->ComboBoxPLL_FMCA->Enabled());
    qt.Choose(panel->ComboBoxPLL_FMCA, EntryOf(panel->ComboBoxPLL_FMCA, "150.0"));
    qt.Choose(panel->ComboBoxPLL_FMCD, EntryOf(panel->ComboBoxPLL_FMCD, "150.0"));
    qt.Choose(panel->ComboBoxPLL_Lmk[1], EntryOf(panel->ComboBoxPLL_Lmk[1], "322.265625"));
    qt.Choose(panel->ComboBoxGpio, EntryOf(panel->ComboBoxGpio, BoardName(DAUGHTER_GPIO_DEFAULT)));
    // Indexed by port, A to D. The SDI card has to sit on port A or D: the list shared by B and C
    // does not offer it, and EntryOf would fail.
    const uint8_t cards[TFormMalvoro::kFmcPorts] = {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_HDMI_FMC, DAUGHTER_NET_FMC,
                                                    DAUGHTER_SDI_FMC};
    for (int p = 0; p < TFormMalvoro::kFmcPorts; ++p)
        qt.Choose(panel->m_pComboFmc[p], EntryOf(panel->m_pComboFmc[p], BoardName(cards[p])));
    EXPECT_EQ(panel->ComboBoxPLL_FMCA->Text(), "150.0");
    for (forms::TShape* s : panel->ShapeFmc) EXPECT_TRUE(s->Visible());
    EXPECT_TRUE(panel->ShapeDDR3->Visible());
}

}  // namespace
