// Every card of every list of a board on every slot that offers it, alone
// and with the card on every slot that offers it at once (distinct
// prefixes): the model keeps the board's invariants and the project is
// written. The slots are the ones the panel frame runs (its slot rows, or a
// panel's GPIO header pair); a row of the table below names what a board
// adds: the boxes ticked first, how verilator reads the projects, and a
// check of its own on each model.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "boards/brenvik/UI_BRENVIK.h"
#include "boards/calvenna/UI_CALVENNA.h"
#include "boards/cendrow/UI_CENDROW.h"
#include "boards/drevalt/UI_DREVALT.h"
#include "boards/fennick/UI_FENNICK.h"
#include "boards/frisande/UI_FRISANDE.h"
#include "boards/kit/MasterIndexes.h"
#include "boards/lavenrod/UI_LAVENROD.h"
#include "boards/orvale/UI_ORVALE.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "support/KitFixture.h"
#include "support/ModelChecks.h"

using namespace kit_test;
using namespace testing_support;

namespace {

// One card slot as a user drives it: the card combo, its prefix edit, the
// voltage combo whose entry chooses the card list (none for a fixed list),
// and the card the slot carries now.
struct SweepSlot {
    forms::TComboBox* combo;
    forms::TEdit* prefix;
    forms::TComboBox* voltage;
    std::function<uint8_t()> card;
};

// The slots the frame runs over the panel's slot rows (Slots() is the
// frame's own; a subclass may name it).
template <class Panel>
struct FrameSlots : Panel {
    static std::vector<SweepSlot> Of(TBoardPanelBase& base) {
        const Panel& panel = dynamic_cast<const Panel&>(base);
        std::vector<SweepSlot> slots;
        for (const panelkit::TSlotUse& s : (panel.*&FrameSlots::Slots)())
            slots.push_back(
                {s.combo, s.prefix, s.voltagePort ? s.voltagePort->voltage : nullptr, [&s] { return s.Card(); }});
        return slots;
    }
};

// The two headers of a panel's GPIO pair (its member Gpio).
template <class Panel>
std::vector<SweepSlot> GpioPairSlots(TBoardPanelBase& base) {
    const panelkit::TGpioHeaders& pair = dynamic_cast<Panel&>(base).Gpio;
    std::vector<SweepSlot> slots;
    for (int h = 0; h < 2; ++h)
        slots.push_back({pair.slot[h].combo, pair.slot[h].prefix, nullptr, [&pair, h] { return pair.Card(h); }});
    return slots;
}

// Boxes a board's sweep ticks before its first card.
template <class Panel, forms::TCheckBox* Panel::*... boxes>
void Tick(forms::ScriptedUser& user, TBoardPanelBase& base) {
    Panel& panel = dynamic_cast<Panel&>(base);
    (user.Click(panel.*boxes), ...);
}

enum class Lint { None, EveryProject, OncePerCard };

// A board's own check on each model: true when it found what it checks.
using ModelCheck = bool (*)(const TMainBoard& board, int voltageEntry);

// Drevalt: a card pin at HSMC position 40 is an input at the IO standard of
// the voltage entry.
bool Position40FollowsTheVoltage(const TMainBoard& board, int voltageEntry) {
    static const char* const standards[] = {"3.3-V LVTTL", "2.5 V", "1.8 V", "1.5 V"};
    const TConnector* hsmc = board.FindMasterConnector(MASTER_HSMC_A);
    EXPECT_NE(hsmc, nullptr);
    const TPin* p40 = hsmc ? hsmc->GetPin(39) : nullptr;
    EXPECT_NE(p40, nullptr);
    if (!p40 || p40->GetName().empty()) return false;
    EXPECT_EQ(p40->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(p40->GetIOStandardText(), standards[voltageEntry]);
    return true;
}

struct SweepRow {
    uint8_t board;
    std::vector<SweepSlot> (*slots)(TBoardPanelBase&);
    void (*prepare)(forms::ScriptedUser&, TBoardPanelBase&);
    Lint lint;
    // A slot alone takes its prefix too, not only beside the others.
    bool prefixAlone;
    // How many projects the sweep writes and verilator reads, as the
    // board's lists stand.
    int projects;
    int lints;
    ModelCheck check = nullptr;
};

void NoBoxes(forms::ScriptedUser&, TBoardPanelBase&) {}

// Brenvik: 19 cards, alone on each of four HSMC ports and on all four.
// Calvenna: 19 HSMC cards alone on each of two ports and on both, 7 FMC
// cards (two of one name) alone on each of four ports and on all four, the
// DDR3 socket on.
// Cendrow: 25 cards with a pin map, on port A, on port B and on both.
// Drevalt: the cards of its four voltages' lists, 28 of them distinct.
// Fennick and Orvale: 9 and 5 cards, on each connector and on both.
// Lavenrod: 9 on the GPIO header, 25 in the voltages' HSMC lists (22 distinct).
const SweepRow kRows[] = {
    {MAINBOARD_BRENVIK, FrameSlots<TFormBrenvik>::Of, Tick<TFormBrenvik, &TFormBrenvik::CheckBoxDDR2>, Lint::None, true,
     19 * 5, 0},
    {MAINBOARD_CALVENNA, FrameSlots<TFormCalvenna>::Of, Tick<TFormCalvenna, &TFormCalvenna::CheckBoxDDR3>,
     Lint::EveryProject, false, 19 * 3 + 7 * 5, 19 * 3 + 7 * 5},
    {MAINBOARD_CENDROW, FrameSlots<TFormCendrow>::Of,
     Tick<TFormCendrow, &TFormCendrow::CheckBoxDDR2, &TFormCendrow::CheckBoxPciBus>, Lint::EveryProject, false, 25 * 3,
     25 * 3},
    {MAINBOARD_DREVALT, FrameSlots<TFormDrevalt>::Of, NoBoxes, Lint::OncePerCard, false, 4 + 25 + 1 + 1, 28,
     Position40FollowsTheVoltage},
    {MAINBOARD_FENNICK, GpioPairSlots<TFormFennick>, NoBoxes, Lint::EveryProject, false, 9 * 3, 9 * 3},
    {MAINBOARD_FRISANDE, FrameSlots<TFormFrisande>::Of, NoBoxes, Lint::EveryProject, false, 9, 9},
    {MAINBOARD_LAVENROD, FrameSlots<TFormLavenrod>::Of, NoBoxes, Lint::OncePerCard, false, 9 + 25, 9 + 22},
    {MAINBOARD_ORVALE, FrameSlots<TFormOrvale>::Of,
     Tick<TFormOrvale, &TFormOrvale::CheckBoxDDR2, &TFormOrvale::CheckBoxGpio>, Lint::EveryProject, false, 5 * 3,
     5 * 3},
};

const SweepRow& RowOf(int board) {
    for (const SweepRow& r : kRows)
        if (r.board == board) return r;
    throw std::logic_error("no sweep row for board " + std::to_string(board));
}

std::vector<int> SweptBoards() {
    std::vector<int> ids;
    for (const SweepRow& r : kRows) ids.push_back(r.board);
    return ids;
}

class CardSweep : public KitPanelTest {
protected:
    std::vector<SweepSlot> slots;
    std::set<std::string> linted;
    int projects = 0, lints = 0, checked = 0;

    const SweepRow& Row() const { return RowOf(GetParam()); }

    // Slot k at entry entries[k] with prefixes[k] (entry 0, "None", with no
    // prefix for a slot without a card).
    void Show(const std::vector<int>& entries, const std::vector<std::string>& prefixes) {
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (slots[k].combo->ItemIndex() != entries[k]) user.Choose(slots[k].combo, entries[k]);
            if (slots[k].prefix->Text() != prefixes[k]) user.Type(slots[k].prefix, prefixes[k]);
        }
    }

    // The shown choice through the model and Generate; `cardName` names the
    // project's card for the lint rule.
    void GenerateShown(const std::string& cardName, int voltageEntry) {
        TMainBoard board;
        ASSERT_EQ(panel->BuildModel(&board), "");
        ExpectModelInvariants(board);
        if (Row().check && Row().check(board, voltageEntry)) ++checked;
        user.ClearRecord();
        const std::string folder = dir.path() + "sweep/";
        ASSERT_TRUE(platform::ForceDirectories(folder));
        user.AnswerFileDialog(folder + "S.qpf");
        user.Click(panel->ButtonGen);
        ASSERT_TRUE(panel->LastGenerateSucceeded()) << ::testing::PrintToString(BoxTexts());
        ++projects;
        const bool lint =
            Row().lint == Lint::EveryProject || (Row().lint == Lint::OncePerCard && linted.insert(cardName).second);
        if (!lint) return;
        ++lints;
        const ToolResult r = LintProject(folder, "S");
        EXPECT_TRUE(r.ok) << r.output;
    }

    // A card without a pin map stays in its list; Generate refuses it.
    void ExpectRefused(const std::string& cardName) {
        SCOPED_TRACE(cardName + " has no pin map");
        TMainBoard board;
        EXPECT_NE(panel->BuildModel(&board), "");
    }
};

TEST_P(CardSweep, EveryListedCardGeneratesOnEverySlotAloneAndBesideItself) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    const SweepRow& row = Row();
    slots = row.slots(*panel);
    ASSERT_FALSE(slots.empty());
    row.prepare(user, *panel);
    const std::size_t n = slots.size();
    const auto slotPrefix = [](std::size_t k) { return "S" + std::to_string(k) + "_"; };

    // Each slot alone, at every voltage entry of a voltage port.
    for (std::size_t k = 0; k < n; ++k) {
        SweepSlot& s = slots[k];
        const int voltageShown = s.voltage ? s.voltage->ItemIndex() : 0;
        const int voltages = s.voltage ? s.voltage->ItemCount() : 1;
        for (int v = 0; v < voltages; ++v) {
            if (s.voltage) user.Choose(s.voltage, v);
            for (int e = 1; e < s.combo->ItemCount(); ++e) {
                std::vector<int> entries(n, 0);
                std::vector<std::string> prefixes(n);
                entries[k] = e;
                if (row.prefixAlone) prefixes[k] = slotPrefix(k);
                Show(entries, prefixes);
                const std::string card = s.combo->Items()[e];
                SCOPED_TRACE(card + " alone on slot " + std::to_string(k) + ", voltage entry " + std::to_string(v));
                if (!HasCardMap(s.card())) {
                    ExpectRefused(card);
                    continue;
                }
                GenerateShown(card, v);
                if (HasFatalFailure()) return;
            }
        }
        if (s.voltage) user.Choose(s.voltage, voltageShown);
    }

    // Each card on every slot whose list holds it, where two or more do. Two
    // cards of one name are told apart by their order in the lists.
    const auto nthOfName = [](const std::vector<std::string>& items, int e) {
        return static_cast<int>(std::count(items.begin() + 1, items.begin() + e, items[e]));
    };
    std::set<std::pair<std::string, int>> cards;
    for (const SweepSlot& s : slots)
        for (int e = 1; e < s.combo->ItemCount(); ++e)
            cards.insert({s.combo->Items()[e], nthOfName(s.combo->Items(), e)});
    for (const auto& [card, nth] : cards) {
        std::vector<int> entries(n, 0);
        std::vector<std::string> prefixes(n);
        int holders = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const auto& items = slots[k].combo->Items();
            for (int e = 1; e < static_cast<int>(items.size()) && !entries[k]; ++e)
                if (items[e] == card && nthOfName(items, e) == nth) {
                    entries[k] = e;
                    prefixes[k] = slotPrefix(k);
                    ++holders;
                }
        }
        if (holders < 2) continue;
        Show(entries, prefixes);
        SCOPED_TRACE(card + " on " + std::to_string(holders) + " slots");
        bool mapped = true;
        for (const SweepSlot& s : slots) mapped = mapped && (s.combo->ItemIndex() == 0 || HasCardMap(s.card()));
        if (!mapped) continue;
        int voltage = 0;
        for (const SweepSlot& s : slots)
            if (s.voltage) voltage = s.voltage->ItemIndex();
        GenerateShown(card, voltage);
        if (HasFatalFailure()) return;
    }

    EXPECT_EQ(projects, row.projects);
    EXPECT_EQ(lints, row.lints);
    if (row.check) {
        EXPECT_GT(checked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, CardSweep, ::testing::ValuesIn(SweptBoards()), BoardParamName);

}  // namespace
