// The board selector: its list, selection and picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "forms/ScriptedUser.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Resources.h"
#include "shell/BoardPanels.h"
#include "shell/UI_Selector.h"
#include "support/TestSupport.h"

namespace {

// Gives each test a scripted user and a plain form to own the selector. TearDown resets the global
// board and picture overrides but not the assert handler, so a test that sets one has to remove it
// itself.
class SelectorTest : public ::testing::Test {
protected:
    forms::ScriptedUser user;
    forms::TForm owner;
    void TearDown() override {
        OverrideEnabledBoards({});
        platform::ClearResourceOverrides();
    }
    // Only the first m_nBoardNum entries of the array are in use, so the copy stops there.
    static std::vector<int> Ids(const TFormBoardSelector& s) {
        return std::vector<int>(s.m_BoardIdList, s.m_BoardIdList + s.m_nBoardNum);
    }
};

TEST_F(SelectorTest, ThisBuildListsTheGallowynOnly) {
    // The expectations below hold only for a build that enables just this board, so another
    // configuration skips the test and does not fail it.
    if (testing_support::ConfiguredEnabledBoards() != std::vector<int>{MAINBOARD_GALLOWYN})
        GTEST_SKIP() << "this build enables another set of boards";
    TFormBoardSelector s(&owner);
    EXPECT_EQ(s.ListBoxMainBoard->Items(), std::vector<std::string>{"Gallowyn FPGA Board"});
    EXPECT_EQ(s.ListBoxMainBoard->ItemIndex(), 0);
    EXPECT_EQ(s.ImageBoard->Picture(), "GALLOWYN_400_BITMAP");
    s.SelectBoardId(MAINBOARD_BRENVIK);  // not listed: the first line stays
    EXPECT_EQ(s.GetSelectedBoardId(), MAINBOARD_GALLOWYN);
    EXPECT_EQ(s.ClientWidth(), 770);
    EXPECT_EQ(s.ClientHeight(), 342);
    EXPECT_FALSE(s.HasSystemMenu());
}

TEST_F(SelectorTest, EveryBoardEnabledListsTheFirst32InIdOrder) {
    // Enables each board that the model knows, which is more than the list can take. The list
    // stops at 32 lines.
    OverrideEnabledBoards(IsKnownMainBoard);
    TFormBoardSelector s(&owner);
    std::vector<int> expected;
    for (int id = 1; id <= 32; ++id) expected.push_back(id);
    EXPECT_EQ(Ids(s), expected);
    EXPECT_EQ(s.ListBoxMainBoard->ItemCount(), 32);
    EXPECT_EQ(s.ListBoxMainBoard->Items()[17], "Pastovin II FPGA Board");
    EXPECT_EQ(s.ListBoxMainBoard->Items()[25], "Pravelle");
}

TEST_F(SelectorTest, OnlyTheEnabledBoardsOfTheTable) {
    OverrideEnabledBoards([](uint8_t id) { return id == MAINBOARD_CENDROW; });
    EXPECT_EQ(TFormBoardSelector(&owner).ListBoxMainBoard->Items(), std::vector<std::string>{"Cendrow FPGA Board"});
    OverrideEnabledBoards([](uint8_t id) { return id == MAINBOARD_CENDROW || id == MAINBOARD_AMBREVEL; });
    // The predicate decides only which boards appear. Their order is that of the ids.
    EXPECT_EQ(TFormBoardSelector(&owner).ListBoxMainBoard->Items(),
              (std::vector<std::string>{"Cendrow FPGA Board", "Ambrevel FPGA Board"}));
    OverrideEnabledBoards([](uint8_t id) { return id == 60; });  // no entry for it
    platform::ThrowOnAssert();
    try {
        // The constructor fills the list and so meets the id without an entry. It throws, and the
        // next line is reached only if it did not.
        TFormBoardSelector bad(&owner);
        ADD_FAILURE();
    } catch (const platform::AssertionFailure& e) {
        EXPECT_EQ(e.condition, "0");
        EXPECT_EQ(e.file, "UI_Selector");
        EXPECT_EQ(e.line, 260);
    }
    // Without this the throwing handler would stay in force for later tests, as TearDown leaves it
    // alone.
    platform::SetAssertHandler(nullptr);
}

TEST_F(SelectorTest, NoEnabledBoardSelectsNothingAndYieldsZero) {
    OverrideEnabledBoards([](uint8_t) { return false; });
    TFormBoardSelector s(&owner);
    EXPECT_EQ(s.m_nBoardNum, 0);
    EXPECT_EQ(s.ListBoxMainBoard->ItemIndex(), -1);
    EXPECT_EQ(s.ImageBoard->Picture(), "");
    user.OnModal([&](forms::TForm&) { user.Click(s.ButtonOK); });
    EXPECT_EQ(s.ShowModal(), forms::mrOk);
    // OK on an empty list still returns mrOk, so a caller cannot take that result as proof of a
    // choice. The id is then 0, one that the host's OpenBoardForm stops on.
    EXPECT_EQ(s.GetSelectedBoardId(), 0);
}

TEST_F(SelectorTest, TheUsersChoiceYieldsItsBoardId) {
    OverrideEnabledBoards(IsKnownMainBoard);
    struct Case {
        const char* caption;
        int id;
        bool doubleClick;
    } cases[] = {{"Ostrivo FPGA Board", 15, false}, {"Holvenne FPGA Board", 20, true}, {"Pravelle", 26, false}};
    for (const Case& c : cases) {
        TFormBoardSelector s(&owner);
        // Begins on a board that is none of the expected ones, so the id read at the end must come
        // from the user's click.
        s.SelectBoardId(MAINBOARD_BRENVIK);
        EXPECT_EQ(s.GetSelectedBoardId(), MAINBOARD_BRENVIK);
        user.OnModal([&](forms::TForm&) {
            const auto& items = s.ListBoxMainBoard->Items();
            // Looks the line up by its caption, so the test doesn't depend on positions. A caption
            // that is not listed would give the item count, one past the last line.
            const int line = int(std::find(items.begin(), items.end(), c.caption) - items.begin());
            user.ClickItem(s.ListBoxMainBoard, line);
            // A double click on the line ends the dialog with mrOk, just as the OK button does.
            if (c.doubleClick)
                user.DoubleClick(s.ListBoxMainBoard);
            else
                user.Click(s.ButtonOK);
        });
        EXPECT_EQ(s.ShowModal(), forms::mrOk) << c.caption;
        EXPECT_EQ(s.GetSelectedBoardId(), c.id) << c.caption;
    }
    TFormBoardSelector s(&owner);
    user.OnModal([&](forms::TForm&) { user.Click(s.ButtonCancel); });
    EXPECT_EQ(s.ShowModal(), forms::mrCancel);
}

TEST_F(SelectorTest, ClickingALineShowsItsPictureCentred) {
    OverrideEnabledBoards(IsKnownMainBoard);
    // Fixed sizes make the positions below predictable. They are set before the selector is built,
    // because its constructor already shows the first board's picture.
    platform::SetResourceOverride("VORNEL_400_BITMAP",
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"219\"/>");
    platform::SetResourceOverride("QUASSET_400_BITMAP",
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"101\"/>");
    TFormBoardSelector s(&owner);
    EXPECT_EQ(s.ImageBoard->Picture(), "VORNEL_400_BITMAP");
    // The expected values fit an area of 400 by 219 at (8, 50), which the first picture fills
    // exactly. The second, 300 by 101, moves right by (400 - 300) / 2 = 50 to 58 and down by (219
    // - 101) / 2 = 59 to 109.
    EXPECT_EQ(s.ImageBoard->Left(), 8);
    EXPECT_EQ(s.ImageBoard->Top(), 50);
    // No modal loop runs in this test, so the form is shown before the click on its list.
    s.Show();
    user.ClickItem(s.ListBoxMainBoard, 1);
    EXPECT_EQ(s.ImageBoard->Picture(), "QUASSET_400_BITMAP");
    EXPECT_EQ(s.ImageBoard->Left(), 58);
    EXPECT_EQ(s.ImageBoard->Top(), 109);
}

TEST_F(SelectorTest, EveryBoardPictureOfTheListIsCompiledIn) {
    // A set, so a picture shared by several boards is counted once.
    std::set<std::string> missing;
    for (int id = 0; id <= 101; ++id) {
        const char *caption, *picture;
        // Ids without an entry are passed over. Caption and picture have no value until
        // SelectorEntry returns true.
        if (!SelectorEntry(uint8_t(id), caption, picture)) continue;
        int w, h;
        if (!forms::PictureSize(picture, w, h)) missing.insert(picture);
    }
    // The message is evaluated only when the check fails, that is when the set has an element, so
    // begin() is not dereferenced on an empty set.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << *missing.begin();
}

}  // namespace
