#pragma once
// Every board panel the panel table builds, hosted as the program hosts it:
// a TFormMain in a fresh program folder, driven by a scripted user. The
// tests know a panel only through the frame (TBoardPanelBase) and the
// forms' control tree, so a board joins them by its row in the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "forms/StdCtrls.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/UnitMain.h"
#include "support/PanelUser.h"
#include "support/TestSupport.h"
#include "support/ToolChecks.h"

namespace kit_test {

// The ids of the boards whose panel this build makes on the panel frame.
std::vector<int> PanelBoardIds();
std::string BoardParamName(const ::testing::TestParamInfo<int>& info);

// The controls of one kind below `root`, in tree order.
template <class T>
void CollectControls(const forms::TWinControl* root, std::vector<T*>& found) {
    for (forms::TControl* c : root->Children()) {
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        if (auto* w = dynamic_cast<forms::TWinControl*>(c)) CollectControls(w, found);
    }
}
template <class T>
std::vector<T*> ControlsOf(const forms::TWinControl* root) {
    std::vector<T*> found;
    CollectControls(root, found);
    return found;
}

// verilator on <folder><project>.v with every other .v of the folder and
// its subfolders (the controllers the project exports beside its top level).
testing_support::ToolResult LintProject(const std::string& folder, const std::string& project);

// True when one of the combo's entries names a daughter card.
bool OffersCards(const forms::TComboBox* combo);

// Through the user's hands: ticks every reachable check box, puts the last
// entry in every reachable card combo and a prefix of its own in every other
// reachable edit, so that the record holds as much as the panel can.
void FillEverything(forms::ScriptedUser& user, TBoardPanelBase& panel);

// SetDefaults and the default.cfg save are roles the frame keeps to itself;
// a test reaches them through a pointer to member, as a subclass may.
struct FrameRoles : TBoardPanelBase {
    static void Defaults(TBoardPanelBase& p) { (p.*&FrameRoles::DefaultsToRecord)(); }
    static void SaveDefault(TBoardPanelBase& p) { (p.*&FrameRoles::SaveDefaultRecord)(); }
    static void Show(TBoardPanelBase& p) { (p.*&FrameRoles::RecordToControls)(); }
    static void Keep(TBoardPanelBase& p) { (p.*&FrameRoles::ControlsToRecord)(); }
    static bool BatchBeeps(TBoardPanelBase& p) { return (p.*&FrameRoles::BatchPlan)().beep; }
};

class KitPanelTest : public ::testing::TestWithParam<int> {
protected:
    testing_support::PanelUser user;
    testing_support::TempDir dir;
    std::unique_ptr<TFormMain> host;
    TBoardPanelBase* panel = nullptr;

    void SetUp() override;
    void TearDown() override;
    uint8_t BoardId() const { return static_cast<uint8_t>(GetParam()); }
    const TPanelVariants& Variants() const { return panel->Variants(); }
    // Starts the program and opens this board's panel.
    void Start();
    // Ends the program without closing the panel.
    void End();
    std::string DefaultCfg() const { return dir.path() + "default.cfg"; }
    // The record of the controls, as Save Setting writes it to `name`.
    std::string SavedRecord(const std::string& name);
    // Every file and folder under the program folder, relative, sorted.
    std::vector<std::string> FolderTree() const;
    std::vector<std::string> BoxTexts() const;
};

}  // namespace kit_test
