// An 80-pin card chosen on GPIO-1 spans both headers and locks GPIO-0, whose
// prefix is the pair's: what the user types into GPIO-1's open edit must
// reach the locked edit, the checks (whose refusal names the open header),
// the generated ports and default.cfg, on every panel with the header pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/tindrel/UI_TINDREL.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace {

struct PairPanel {
    uint8_t boardId;
    const char* board;
    // Shows the headers where a mode of the panel hides them.
    void (*showHeaders)(TBoardPanelBase& panel, forms::ScriptedUser& user);
    const char* combo[2];
    const char* edit[2];
};

void PrintTo(const PairPanel& p, std::ostream* os) { *os << p.board; }

constexpr const char* kCombos[2] = {"ComboBoxGpio0", "ComboBoxGpio1"};
constexpr const char* kEdits[2] = {"EditPrefixGpio0", "EditPrefixGpio1"};

void TindrelGpioMode(TBoardPanelBase& panel, forms::ScriptedUser& user) {
    auto& tindrel = dynamic_cast<TFormTindrel&>(panel);
    if (!tindrel.GpioMode()) user.Click(tindrel.CheckBoxGPIO);
}

const PairPanel kPanels[] = {
    {MAINBOARD_VORNEL, "Vornel", nullptr, {kCombos[0], kCombos[1]}, {kEdits[0], kEdits[1]}},
    {MAINBOARD_PELLAVO, "Pellavo", nullptr, {kCombos[0], kCombos[1]}, {kEdits[0], kEdits[1]}},
    {MAINBOARD_JUNIVAR, "Junivar", nullptr, {kCombos[0], kCombos[1]}, {kEdits[0], kEdits[1]}},
    {MAINBOARD_MORVAST, "Morvast", nullptr, {kCombos[0], kCombos[1]}, {kEdits[0], kEdits[1]}},
    {MAINBOARD_TINDREL, "Tindrel", TindrelGpioMode, {"ComboBoxGPIO_0", "ComboBoxGPIO_1"}, {"EditGPIO_0", "EditGPIO_1"}},
};

class GpioPairPrefix : public testing_support::HostedPanel<TBoardPanelBase, ::testing::TestWithParam<PairPanel>> {
protected:
    template <class T>
    T* Find(const char* name) const {
        auto* c = dynamic_cast<T*>(panel->FindChild(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    forms::TComboBox* Combo(int n) const { return Find<forms::TComboBox>(GetParam().combo[n]); }
    forms::TEdit* Edit(int n) const { return Find<forms::TEdit>(GetParam().edit[n]); }
    void Start() {
        Open(GetParam().boardId);
        if (GetParam().showHeaders) GetParam().showHeaders(*panel, user);
    }
    // Exit, which saves default.cfg on every panel, and a new start.
    void Restart() {
        user.Click(panel->ButtonExit);
        host.reset();
        forms::Application().SetMainForm(nullptr);
        forms::Application().ResetTerminated();
        Open(GetParam().boardId);
    }
    // Typed into the open edit of header `open`, a prefix that cannot start
    // port names reaches the locked edit and is refused before the project
    // dialog, with a message naming the header whose edit the user typed in.
    void ExpectBadPrefixesRefused(int open) {
        const struct {
            const char* prefix;
            const char* rest;
        } bad[] = {
            {"1bad",
             " cannot be used: it starts port names, so it may hold only letters, digits and \"_\", and cannot start "
             "with a digit."},
            {"module",
             " cannot be used: it can become a port name, so it cannot be a reserved word of Verilog or "
             "SystemVerilog."},
        };
        ASSERT_TRUE(Edit(open)->Enabled());
        ASSERT_FALSE(Edit(1 - open)->Enabled());
        for (const auto& b : bad) {
            user.boxes.clear();
            user.Type(Edit(open), b.prefix);
            EXPECT_EQ(Edit(1 - open)->Text(), b.prefix);
            const size_t dialogs = user.fileDialogs.size();
            user.Click(panel->ButtonGen);
            EXPECT_EQ(user.fileDialogs.size(), dialogs) << "refused before the project dialog";
            const std::string header = open ? "GPIO-1" : "GPIO-0";
            EXPECT_EQ(BoxTexts(),
                      std::vector<std::string>{"Prefix Name \"" + std::string(b.prefix) + "\" of " + header + b.rest});
        }
    }
    std::string Qsf(const std::string& name) { return testing_support::ReadFile(dir.path() + "out/" + name + ".qsf"); }
};

TEST_P(GpioPairPrefix, APrefixTypedIntoTheOpenHeaderIsThePairs) {
    Start();
    user.Type(Edit(0), "old_");
    const auto& items = Combo(1)->Items();
    const auto pomret = std::find(items.begin(), items.end(), BoardName(DAUGHTER_POMRET_GPIO));
    ASSERT_NE(pomret, items.end());
    user.Choose(Combo(1), static_cast<int>(pomret - items.begin()));
    ExpectBadPrefixesRefused(1);
    user.Type(Edit(1), "zz_");
    EXPECT_EQ(Edit(0)->Text(), "zz_");
    ASSERT_TRUE(Generate("out/typed.qpf")) << ::testing::PrintToString(BoxTexts());
    std::string qsf = Qsf("typed");
    EXPECT_NE(qsf.find("# GPIO_0_1, "), std::string::npos);
    EXPECT_NE(qsf.find("-to zz_"), std::string::npos);
    EXPECT_EQ(qsf.find("-to old_"), std::string::npos);

    // default.cfg keeps it; shown again, GPIO-0 chooses and GPIO-1 follows.
    Restart();
    for (int n = 0; n < 2; ++n) EXPECT_EQ(Edit(n)->Text(), "zz_") << n;
    ASSERT_TRUE(Edit(0)->Enabled());
    ExpectBadPrefixesRefused(0);
    user.Type(Edit(0), "yy_");
    EXPECT_EQ(Edit(1)->Text(), "yy_");
    ASSERT_TRUE(Generate("out/again.qpf")) << ::testing::PrintToString(BoxTexts());
    EXPECT_NE(Qsf("again").find("-to yy_"), std::string::npos);

    // Apart again, each header keeps its own prefix.
    user.Choose(Combo(0), "None");
    user.Type(Edit(1), "one_");
    user.Type(Edit(0), "two_");
    EXPECT_EQ(Edit(1)->Text(), "one_");
}

INSTANTIATE_TEST_SUITE_P(Panels, GpioPairPrefix, ::testing::ValuesIn(kPanels),
                         [](const ::testing::TestParamInfo<PairPanel>& info) { return std::string(info.param.board); });

}  // namespace
