// A build that enables several boards, as the build's table may: the host
// starts in the selector, which lists them in ascending id order, and the
// user goes from board to board through it with the real panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boards/fennick/UI_FENNICK.h"
#include "boards/nimbrel/UI_NIMBREL.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/MainBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/UI_Selector.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace {

class EnabledBoardsTest : public ::testing::Test {
protected:
    forms::ScriptedUser user;
    testing_support::TempDir dir;
    std::unique_ptr<TFormMain> host;
    // What the selector showed each time it was opened.
    struct Seen {
        std::vector<std::string> items;
        std::vector<int> ids;
        int preselected;
        bool cancelEnabled;
    };
    std::vector<Seen> seen;

    void SetUp() override {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
    }
    void TearDown() override {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        forms::Application().ResetTerminated();
        OverrideEnabledBoards({});
        platform::SetExeFolder("");
    }
    // The next selector: recorded, then `line` chosen by a double click.
    void ChooseInSelector(const std::string& line) {
        user.OnModal([this, line](forms::TForm& f) {
            auto* s = dynamic_cast<TFormBoardSelector*>(&f);
            ASSERT_NE(s, nullptr);
            seen.push_back({s->ListBoxMainBoard->Items(),
                            std::vector<int>(s->m_BoardIdList, s->m_BoardIdList + s->m_nBoardNum),
                            s->GetSelectedBoardId(), s->ButtonCancel->Enabled()});
            const auto& items = s->ListBoxMainBoard->Items();
            const auto at = std::find(items.begin(), items.end(), line);
            ASSERT_NE(at, items.end()) << line;
            user.ClickItem(s->ListBoxMainBoard, static_cast<int>(at - items.begin()));
            user.DoubleClick(s->ListBoxMainBoard);
        });
    }
};

TEST_F(EnabledBoardsTest, SeveralBoardsAreListedInIdOrderAndOpenTheirPanels) {
    const std::set<int> enabled = {101, 17, 10, 3, 1};
    OverrideEnabledBoards([&](uint8_t id) { return enabled.count(id) > 0; });
    const std::vector<std::string> lines = {"Vornel FPGA Board", "Lumbrin FPGA Board", "Fennick FPGA Board",
                                            "Nimbrel FPGA Board", "Ambrevel FPGA Board"};

    // Without the Gallowyn the host starts in the selector, which cannot be cancelled.
    ChooseInSelector("Fennick FPGA Board");
    host = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host.get());
    host->Show();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].items, lines);
    EXPECT_EQ(seen[0].ids, (std::vector<int>{1, 3, 10, 17, 101}));
    EXPECT_EQ(seen[0].preselected, 1);  // the Brenvik the host asks for is not listed
    EXPECT_FALSE(seen[0].cancelEnabled);
    auto* fennick = dynamic_cast<TFormFennick*>(host->BoardForm());
    ASSERT_NE(fennick, nullptr);
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_FENNICK);

    // From the Fennick's Change Main Board to the Nimbrel.
    ChooseInSelector("Nimbrel FPGA Board");
    user.Click(fennick->ButtonMainBoardSelect);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].items, lines);
    EXPECT_EQ(seen[1].preselected, MAINBOARD_FENNICK);
    EXPECT_TRUE(seen[1].cancelEnabled);
    EXPECT_NE(dynamic_cast<TFormNimbrel*>(host->BoardForm()), nullptr);
    EXPECT_EQ(host->ClientWidth(), 870);
    EXPECT_EQ(host->ClientHeight(), 640);
    // The Fennick saved its settings when the host let it go.
    EXPECT_TRUE(platform::FileExists(dir.path() + "default.cfg"));
}

}  // namespace
