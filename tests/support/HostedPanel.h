#pragma once
// A board panel as the program shows it, for headless panel tests: a host in
// a fresh program folder opened on the board, driven by a scripted user.
// A board's fixture derives from it with its panel class:
//   class FennickPanelTest : public testing_support::HostedPanel<TFormFennick> {...};
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/PanelUser.h"
#include "support/TestSupport.h"

namespace testing_support {

// A settings record's bytes, as a .cfg file holds them.
template <class R>
std::string RecordBytes(const R& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Each control's hint and whether the user sees it.
inline std::vector<std::pair<std::string, bool>> HintsOf(std::initializer_list<const forms::TControl*> controls) {
    std::vector<std::pair<std::string, bool>> hints;
    for (const forms::TControl* c : controls) hints.emplace_back(c->Hint(), c->ShowHint());
    return hints;
}

template <class TPanel, class TTest = ::testing::Test>
class HostedPanel : public TTest {
protected:
    testing_support::PanelUser user;
    TempDir dir;
    std::unique_ptr<TFormMain> host;
    TPanel* panel = nullptr;

    void SetUp() override { platform::SetExeFolder(dir.path()); }
    void TearDown() override {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        forms::Application().ResetTerminated();
        platform::SetExeFolder("");
    }
    // Starts the program and shows the board's panel.
    void Open(uint8_t boardId) {
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        if (!host->ShowsBoard(boardId)) host->OpenBoardForm(boardId);
        panel = dynamic_cast<TPanel*>(host->BoardForm());
        ASSERT_NE(panel, nullptr);
    }
    std::string DefaultCfg() const { return dir.path() + "default.cfg"; }
    std::string WriteCfg(const std::string& name, const std::string& bytes) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(platform::WriteWholeFile(path, bytes));
        return path;
    }
    // Load Setting... with the open dialog answering `path`.
    void Load(const std::string& path) {
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonLoad);
    }
    // Presses Generate with the save dialog answering `qpf` (in the temp
    // folder). Over the project of an earlier Generate the user agrees to
    // replace it; that question (tested on its own) is left out of the boxes
    // the tests compare.
    bool Generate(const std::string& qpf) {
        const std::string path = dir.path() + qpf;
        platform::ForceDirectories(platform::ExtractFilePath(path));
        const bool replacing = platform::FileExists(path);
        const size_t before = user.boxes.size();
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonGen);
        if (replacing)
            for (auto it = user.boxes.begin() + static_cast<std::ptrdiff_t>(before); it != user.boxes.end(); ++it)
                if (it->type == platform::MsgType::Confirmation &&
                    it->text.rfind("The project " + platform::FileStem(path) + " already exists in this folder", 0) ==
                        0) {
                    user.boxes.erase(it);
                    break;
                }
        return panel->LastGenerateSucceeded();
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> v;
        for (const auto& b : user.boxes) v.push_back(b.text);
        return v;
    }
};

}  // namespace testing_support
