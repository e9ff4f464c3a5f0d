// The board kit's fixture.
#include "support/KitFixture.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "tools/PanelDriver.h"

namespace fs = std::filesystem;

namespace kit_test {

std::vector<int> PanelBoardIds() {
    const std::vector<uint8_t> ids = panel_driver::PanelBoardIds();
    return {ids.begin(), ids.end()};
}

std::string BoardParamName(const ::testing::TestParamInfo<int>& info) { return "Board" + std::to_string(info.param); }

// The folder must end in '/', because the project name is appended to it directly; otherwise the
// top level would not be recognised and left out of the controllers.
testing_support::ToolResult LintProject(const std::string& folder, const std::string& project) {
    std::vector<std::string> controllers;
    // Controllers may lie in a folder of their own below the project's.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().extension() == ".v" && e.path() != fs::path(folder + project + ".v"))
            controllers.push_back(e.path().string());
    return testing_support::VerilatorLint(folder + project + ".v", project, controllers);
}

bool OffersCards(const forms::TComboBox* combo) {
    static const std::set<std::string> cardNames = [] {
        std::set<std::string> names;
        // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
        // The set is built once, on the first call.
        for (int id = 1; id < 256; ++id)
            if (DaughterConnectorType(static_cast<uint8_t>(id)) != 0) names.insert(BoardName(static_cast<uint8_t>(id)));
        return names;
    }();
    for (const std::string& item : combo->Items())
        if (cardNames.count(item)) return true;
    return false;
}

// Boxes come first because ticking them may enable the combos and edits filled afterwards.
void FillEverything(forms::ScriptedUser& user, TBoardPanelBase& panel) {
    // A tick can enable or show further boxes: go round until nothing changes.
    for (bool ticked = true; ticked;) {
        ticked = false;
        for (forms::TCheckBox* box : ControlsOf<forms::TCheckBox>(&panel))
            if (box->CanTakeInput() && !box->Checked()) {
                user.Click(box);
                // Only a box that stayed ticked asks for another round, so one that refuses the
                // click cannot keep the loop going.
                ticked = ticked || box->Checked();
            }
    }
    // Combos that offer no card keep their choice.
    for (forms::TComboBox* combo : ControlsOf<forms::TComboBox>(&panel))
        if (combo->CanTakeInput() && OffersCards(combo)) user.Choose(combo, combo->ItemCount() - 1);
    int n = 0;
    // The counter moves only for edits typed into, so the prefixes are K0_, K1_ and so on, each
    // different. The project name is left as it is.
    for (forms::TEdit* edit : ControlsOf<forms::TEdit>(&panel))
        if (edit != panel.EditProjectName && edit->CanTakeInput()) user.Type(edit, platform::Format("K%d_", n++));
}

void KitPanelTest::SetUp() {
    platform::SetExeFolder(dir.path());
    forms::Application().ResetTerminated();
}

void KitPanelTest::TearDown() {
    End();
    forms::Application().SetMainForm(nullptr);
    forms::Application().ResetTerminated();
    platform::SetExeFolder("");
}

// The host becomes the main form before it shows. If it already shows this board, the form is not
// opened a second time. The assertion leaves only this function, so a test would go on with a null
// panel.
void KitPanelTest::Start() {
    host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    if (!host->ShowsBoard(BoardId())) host->OpenBoardForm(BoardId());
    panel = dynamic_cast<TBoardPanelBase*>(host->BoardForm());
    ASSERT_NE(panel, nullptr) << "board " << int(BoardId());
}

// The panel pointer came from the host, so it is cleared before the host goes. A test may call
// Start again after this, in the same program folder, to see what the earlier run left there.
void KitPanelTest::End() {
    panel = nullptr;
    host.reset();
    forms::Application().SetMainForm(nullptr);
    forms::Application().ResetTerminated();
}

// Give each save in a test a new name, as an existing file brings a question before it is
// replaced.
std::string KitPanelTest::SavedRecord(const std::string& name) {
    user.AnswerFileDialog(dir.path() + name);
    user.Click(panel->ButtonSave);
    return testing_support::ReadFile(dir.path() + name);
}

// Directory iteration has no fixed order, so the sort is what lets two listings be compared.
// Folders end in '/': a file a.v in sub gives "sub/" and "sub/a.v".
std::vector<std::string> KitPanelTest::FolderTree() const {
    std::vector<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        v.push_back(fs::relative(e.path(), dir.path()).generic_string() + (e.is_directory() ? "/" : ""));
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string> KitPanelTest::BoxTexts() const {
    std::vector<std::string> v;
    for (const auto& b : user.boxes) v.push_back(b.text);
    return v;
}

}  // namespace kit_test
