// The four panels of the two-header family driven as a user drives them:
// first start, check boxes and outlines, the card lists, the 80-pin pair
// chosen and loaded, the prefix checks.
#include <algorithm>

#include "model/DaughterBoard.h"
#include "support/GpioFamilyFixture.h"

using namespace gpio_family;
using testing_support::ReadFile;

namespace {

const char* const kGpioMessage =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace

TEST_P(GpioFamilyTest, FirstStartTicksEveryBoxAndLeavesBothHeadersEmpty) {
    Start();
    EXPECT_EQ(panel->EditProjectName->Text(), Board().folder);
    for (const FlagInfo& f : Board().flags) {
        EXPECT_TRUE(Find<forms::TCheckBox>("CheckBox" + f.control)->Checked()) << f.control;
        for (const std::string& s : f.shapes) EXPECT_TRUE(Find("Shape" + s)->Visible()) << s;
    }
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Combo(n)->Text(), "None");
        EXPECT_EQ(Prefix(n)->Text(), "");
        EXPECT_TRUE(Combo(n)->Enabled());
        EXPECT_FALSE(Find("ShapeGpio" + std::to_string(n))->Visible());
    }
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    EXPECT_EQ(SavedRecord(), DefaultRecord(Board()));
}

TEST_P(GpioFamilyTest, BothHeadersListNoneThenEveryListedFortyAndEightyPinCardWithoutTransceivers) {
    Start();
    std::vector<std::string> expected = {"None"};
    for (int id = 1; id <= 75; ++id) {
        const uint8_t t = DaughterConnectorType(uint8_t(id));
        if ((t == CONNECTOR_GPIO40 || t == CONNECTOR_GPIO80) && IsDaughterListed(uint8_t(id)) &&
            !DaughterNeedsTransceiver(uint8_t(id)))
            expected.push_back(BoardName(uint8_t(id)));
    }
    EXPECT_EQ(Combo(0)->Items(), expected);
    EXPECT_EQ(Combo(1)->Items(), expected);
    EXPECT_EQ(Combo(0)->DropDownCount(), int(expected.size()));
    EXPECT_GT(Entry(DAUGHTER_GPIO_DEFAULT), 0);
    EXPECT_GT(Entry(DAUGHTER_POMRET_GPIO), 0);
}

TEST_P(GpioFamilyTest, EachBoxHidesItsOwnOutlinesAndClearsItsFlag) {
    Start();
    for (const FlagInfo& f : Board().flags) {
        SCOPED_TRACE(f.control);
        user.Click(Find<forms::TCheckBox>("CheckBox" + f.control));
        for (const FlagInfo& g : Board().flags)
            for (const std::string& s : g.shapes) EXPECT_EQ(Find("Shape" + s)->Visible(), &g != &f) << s;
        std::string expected = DefaultRecord(Board());
        expected[f.offset] = 0;
        EXPECT_EQ(SavedRecord(), expected);
        user.Click(Find<forms::TCheckBox>("CheckBox" + f.control));
    }
}

TEST_P(GpioFamilyTest, AnEightyPinCardChosenOnEitherHeaderTakesBothUntilAFortyPinCardFreesThem) {
    Start();
    for (int chooser : {0, 1}) {
        SCOPED_TRACE(chooser);
        const int other = 1 - chooser;
        user.Type(Prefix(chooser), "ADA_");
        ChooseCard(chooser, DAUGHTER_POMRET_GPIO);
        EXPECT_EQ(Combo(other)->ItemIndex(), Entry(DAUGHTER_POMRET_GPIO));
        EXPECT_EQ(Prefix(other)->Text(), "ADA_");
        EXPECT_FALSE(Combo(other)->Enabled());
        EXPECT_FALSE(Prefix(other)->Enabled());
        EXPECT_TRUE(Find("ShapeGpio" + std::to_string(other))->Visible());
        user.Type(Prefix(chooser), "LATER_");  // the pair's prefix: the locked edit follows
        EXPECT_EQ(Prefix(other)->Text(), "LATER_");

        ChooseCard(chooser, DAUGHTER_GPIO_DEFAULT);
        EXPECT_EQ(Combo(other)->Text(), "None");
        EXPECT_EQ(Prefix(other)->Text(), "");
        EXPECT_TRUE(Combo(other)->Enabled());
        EXPECT_TRUE(Prefix(other)->Enabled());
        ChooseCard(chooser, DAUGHTER_NONE);
    }
}

// Generate attaches the pair with GPIO-0's prefix: chosen on GPIO-1, the
// card takes the prefix GPIO-1 shows, typed before the choice or after it.
TEST_P(GpioFamilyTest, ThePairIsGeneratedOnceWithGpio0sPrefix) {
    Start();
    user.Type(Prefix(1), "A_");
    ChooseCard(1, DAUGHTER_POMRET_GPIO);
    user.Type(Prefix(1), "B_");
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string qsf = ReadFile(dir.path() + "out/P.qsf");
    EXPECT_NE(qsf.find("# GPIO_0_1, GPIO_0_1 connect to " + BoardName(DAUGHTER_POMRET_GPIO)), std::string::npos);
    EXPECT_NE(qsf.find("-to B_"), std::string::npos);
    EXPECT_EQ(qsf.find("-to A_"), std::string::npos);
    EXPECT_EQ(qsf.find("# GPIO_0,"), std::string::npos);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
}

// A record from a file: each header by the selection rule, then the pair
// with GPIO-0 as the chooser: its 80-pin card takes both headers, while one
// on GPIO-1 alone is taken off GPIO-1 and GPIO-0 keeps its own card.
TEST_P(GpioFamilyTest, ALoadedRecordIsPairedWithGpio0AsTheChooser) {
    const uint8_t P = DAUGHTER_POMRET_GPIO, D = DAUGHTER_GPIO_DEFAULT, O = DAUGHTER_OVREK;
    struct Case {
        const char* what;
        uint8_t card0, card1;
        const char *shown0, *shown1;  // prefixes shown
        uint8_t after0, after1;
        int locked;  // the header locked, -1 none
    } cases[] = {
        {"the pair as written", P, P, "P0_", "P0_", P, P, 1},
        {"80-pin card on GPIO-0 alone", P, 0, "P0_", "P0_", P, P, 1},
        {"80-pin card on GPIO-1 alone", 0, P, "", "", 0, 0, -1},
        {"80-pin card on GPIO-1 beside a 40-pin card", D, P, "P0_", "", D, 0, -1},
        {"80-pin card on GPIO-0 beside a 40-pin card", P, D, "P0_", "P0_", P, P, 1},
        {"two 40-pin cards", D, O, "P0_", "P1_", D, O, -1},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), c.card0, "P0_", c.card1, "P1_"));
        EXPECT_EQ(Combo(0)->ItemIndex(), Entry(c.after0));
        EXPECT_EQ(Combo(1)->ItemIndex(), Entry(c.after1));
        EXPECT_EQ(Prefix(0)->Text(), c.shown0);
        EXPECT_EQ(Prefix(1)->Text(), c.shown1);
        for (int n = 0; n < 2; ++n) EXPECT_EQ(Combo(n)->Enabled(), c.locked != n) << n;
    }
    // The pair read from GPIO-0 alone is generated as the pair; a card left
    // on GPIO-1 alone reaches no file.
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), P, "ADA_", 0, ""));
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    std::string qsf = ReadFile(dir.path() + "out/P.qsf");
    EXPECT_NE(qsf.find("# GPIO_0_1, "), std::string::npos);
    EXPECT_NE(qsf.find("-to ADA_"), std::string::npos);
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), 0, "", P, "ADA_"));
    ASSERT_TRUE(Generate("one")) << ::testing::PrintToString(BoxTexts());
    qsf = ReadFile(dir.path() + "out/one.qsf");
    EXPECT_EQ(qsf.find("# GPIO_"), std::string::npos);
    EXPECT_EQ(qsf.find("-to ADA_"), std::string::npos);
}

TEST_P(GpioFamilyTest, ALoadedCardOutsideTheListLeavesItsComboAndTheEntryDecidesThePrefix) {
    Start();
    ChooseCard(0, DAUGHTER_OVREK);
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), DAUGHTER_HSMC_DEFAULT, "NEW0_", 100, "NEW1_"));
    EXPECT_EQ(Combo(0)->ItemIndex(), Entry(DAUGHTER_OVREK));
    EXPECT_EQ(Prefix(0)->Text(), "NEW0_");
    EXPECT_EQ(Combo(1)->ItemIndex(), 0);
    EXPECT_EQ(Prefix(1)->Text(), "");
    // The next save writes the combos' cards, not the loaded ids.
    const std::string saved = SavedRecord();
    EXPECT_EQ(uint8_t(saved[Board().cardsAt]), DAUGHTER_OVREK);
    EXPECT_EQ(uint8_t(saved[Board().cardsAt + 1]), 0);
}

// A file written elsewhere may fill a prefix to its field's end: it is read
// within the field and cut to what the edit holds.
TEST_P(GpioFamilyTest, APrefixFillingItsWholeFieldIsReadWithinIt) {
    Start();
    LoadRecord(
        WithHeaders(Board(), DefaultRecord(Board()), DAUGHTER_OVREK, std::string(128, 'A'), DAUGHTER_PAVLET, "B_"));
    EXPECT_EQ(Prefix(0)->Text(), std::string(127, 'A'));
    EXPECT_EQ(Prefix(1)->Text(), "B_");
}

// A record of another board is refused, however alike its size (the
// Lumbrin's and the Pellavo's are both 416 bytes); a cancelled dialog says
// nothing either.
TEST_P(GpioFamilyTest, AnotherBoardsRecordIsNotLoaded) {
    Start();
    user.Type(panel->EditProjectName, "kept");
    for (int other : {1, 2, 3, 4}) {
        if (other == GetParam()) continue;
        std::string foreign = DefaultRecord(Board());
        foreign[0] = static_cast<char>(other);
        LoadRecord(foreign);
        EXPECT_EQ(panel->EditProjectName->Text(), "kept") << other;
    }
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
}

TEST_P(GpioFamilyTest, PrefixChecksStopGenerateBeforeTheProjectDialog) {
    const uint8_t P = DAUGHTER_POMRET_GPIO, D = DAUGHTER_GPIO_DEFAULT, O = DAUGHTER_OVREK;
    struct Case {
        const char* what;
        uint8_t card0;
        const char* prefix0;
        uint8_t card1;
        const char* prefix1;
        std::string message;  // empty: Generate goes on
    } cases[] = {
        {"one 40-pin card twice, one prefix", D, "G_", D, "G_", kGpioMessage},
        {"one 40-pin card twice, no prefixes", D, "", D, "", kGpioMessage},
        {"one 40-pin card twice, two prefixes", D, "G0_", D, "G1_", ""},
        {"two cards, one prefix", D, "G_", O, "G_", ""},
        {"the pair", P, "ADA_", P, "ADA_", ""},
        {"a prefix that cannot start a port name", O, "1cam_", 0, "",
         "Prefix Name \"1cam_\" of GPIO-0 cannot be used: it starts port names, so it may hold only letters, "
         "digits and \"_\", and cannot start with a digit."},
        {"a header without a card keeps any prefix", 0, "", D, "", ""},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), c.card0, c.prefix0, c.card1, c.prefix1));
        user.Type(Prefix(0), c.prefix0);  // a header without a card shows no prefix once loaded
        user.ClearRecord();
        // The project dialog is answered only where it must come.
        if (c.message.empty()) {
            EXPECT_TRUE(Generate());
        } else {
            user.Click(panel->ButtonGen);
            EXPECT_FALSE(panel->LastGenerateSucceeded());
        }
        EXPECT_EQ(user.fileDialogs.size(), c.message.empty() ? 1u : 0u);
        EXPECT_EQ(BoxTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
    user.Type(panel->EditProjectName, "");
    user.ClearRecord();
    user.Click(panel->ButtonGen);
    EXPECT_TRUE(user.fileDialogs.empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Project Name cannot be empty."});
}

INSTANTIATE_TEST_SUITE_P(Boards, GpioFamilyTest, ::testing::Values(1, 2, 3, 4), FamilyName);
