// The two panels that are layout only: the Ambrevel's (its controls, bound
// to nothing) and the Nimbrel's (an empty form). Each is built and shown by
// the host as any panel is; nothing the user does on it opens, writes or
// changes anything but the control itself, and the host closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "boards/ambrevel/UI_AMBREVEL.h"
#include "boards/nimbrel/UI_NIMBREL.h"
#include "forms/Application.h"
#include "support/HostFixture.h"
#include "support/KitFixture.h"
#include "support/ToolChecks.h"

namespace fs = std::filesystem;
using kit_test::ControlsOf;

namespace {

class LayoutPanelTest : public testing_support::HostTest {
protected:
    // Every file under the program folder with its size, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> v;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            v.push_back(e.path().filename().string() + (e.is_directory() ? "/" : ":" + std::to_string(e.file_size())));
        std::sort(v.begin(), v.end());
        return v;
    }
    // Closing the host's own window ends the program and the panel with it.
    void CloseHost(forms::TForm* panel) {
        EXPECT_EQ(host->BoardForm(), panel);
        host->Close();
        EXPECT_TRUE(forms::Application().Terminated());
        host.reset();
    }
};

TEST_F(LayoutPanelTest, AmbrevelShowsItsLayoutAndNoControlDoesAnything) {
    auto* panel = dynamic_cast<TFormAmbrevel*>(Open(MAINBOARD_AMBREVEL));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dynamic_cast<TBoardPanelBase*>(panel), nullptr);
    EXPECT_EQ(host->ClientWidth(), 833);
    EXPECT_EQ(host->ClientHeight(), 742);
    EXPECT_EQ(panel->Caption(), "Velmora Ambrevel Quorrel V0.1");

    std::vector<std::string> buttons, groups;
    for (forms::TButton* b : ControlsOf<forms::TButton>(panel)) buttons.push_back(b->Caption());
    for (forms::TGroupBox* g : ControlsOf<forms::TGroupBox>(panel)) groups.push_back(g->Caption());
    std::sort(buttons.begin(), buttons.end());
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Change Main Board", "Default Setting", "Exit", "Generate...",
                                                 "Load Setting...", "Save Setting..."}));
    EXPECT_EQ(groups, (std::vector<std::string>{"GPIO Expansion", "HSMC Expansion", "Programmable PLL",
                                                "System Configuration"}));
    EXPECT_TRUE(panel->ButtonExit->Default());
    const auto boxes = ControlsOf<forms::TCheckBox>(panel);
    EXPECT_EQ(boxes.size(), 24u);
    const auto combos = ControlsOf<forms::TComboBox>(panel);
    EXPECT_EQ(combos.size(), 1u + 2u + 2u + 3u);  // board type, two GPIO, two HSMC, three PLL
    for (forms::TComboBox* c : combos) EXPECT_EQ(c->ItemCount(), 0);
    EXPECT_EQ(ControlsOf<forms::TEdit>(panel).size(), 1u + 4u);

    const auto before = Files();
    for (forms::TCheckBox* c : boxes) {
        user.Click(c);
        EXPECT_TRUE(c->Checked()) << c->Caption();
    }
    for (forms::TEdit* e : ControlsOf<forms::TEdit>(panel)) user.Type(e, "typed");
    for (forms::TButton* b : ControlsOf<forms::TButton>(panel)) user.Click(b);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_TRUE(user.fileDialogs.empty());
    EXPECT_EQ(user.modalForms, 0);
    EXPECT_FALSE(forms::Application().Terminated());
    EXPECT_EQ(host->BoardForm(), panel);
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_AMBREVEL);
    for (forms::TCheckBox* c : boxes) EXPECT_TRUE(c->Checked()) << c->Caption();
    EXPECT_EQ(Files(), before);
    CloseHost(panel);
}

TEST_F(LayoutPanelTest, NimbrelIsAnEmptyFormOfItsSize) {
    forms::TForm* panel = Open(MAINBOARD_NIMBREL);
    ASSERT_NE(dynamic_cast<TFormNimbrel*>(panel), nullptr);
    EXPECT_EQ(panel->Name(), "FormNimbrel");
    EXPECT_EQ(panel->Caption(), "FormNimbrel");
    EXPECT_TRUE(panel->Children().empty());
    EXPECT_EQ(host->ClientWidth(), 870);
    EXPECT_EQ(host->ClientHeight(), 640);
    EXPECT_EQ(Files(), std::vector<std::string>{});
    CloseHost(panel);
}

// quorrel-gen opens the panel as the host would and finds nothing to generate.
TEST(LayoutPanelTool, QuorrelGenReachesThePanelAndGeneratesNothing) {
    for (int id : {MAINBOARD_AMBREVEL, MAINBOARD_NIMBREL}) {
        testing_support::TempDir out;
        const testing_support::ToolRun run = testing_support::RunTestTool(
            "quorrel-gen", "--board " + std::to_string(id) + " " + out.path() + "X.qpf", true);
        EXPECT_EQ(run.status, 1) << id;
        EXPECT_EQ(run.out, "quorrel-gen: board " + std::to_string(id) + " has no settings panel in this build\n");
        EXPECT_TRUE(testing_support::FilesIn(out.path()).empty());
    }
}

}  // namespace
