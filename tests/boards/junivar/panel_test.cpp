// The Junivar panel driven as a user drives it: first start and card lists,
// the two GPIO Default headers, the prefix checks, the 80-pin pair, files of
// other boards, the boxes after Generate and a batch.
#include <algorithm>

#include "boards/kit/Reminders.h"
#include "support/BatchBoardChecks.h"
#include "support/FileBytes.h"

using namespace batch_boards;
using testing_support::ReadFile;
using testing_support::RecordBytes;

namespace {

const char* const kGpioMessage =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

class JunivarPanelTest : public PanelTest<TFormJunivar> {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Open(MAINBOARD_JUNIVAR);
    }
    forms::TComboBox* Combo(int n) const { return Find<forms::TComboBox>("ComboBoxGpio" + std::to_string(n)); }
    forms::TEdit* Prefix(int n) const { return Find<forms::TEdit>("EditPrefixGpio" + std::to_string(n)); }
    void Choose(int header, uint8_t card) {
        const int e = Entry(Combo(header), card);
        ASSERT_GE(e, 0) << int(card);
        user.Choose(Combo(header), e);
    }
};

}  // namespace

TEST_F(JunivarPanelTest, FirstStartShowsTheDefaultsAndBothHeadersListTheGpioCards) {
    EXPECT_EQ(SavedRecord(), RecordBytes(JunivarDefaults()));
    EXPECT_EQ(panel->Color(), kPanelColour);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Combo(n)->Items(), Names({0, 1, 11, 12, 13, 54, 61, 62, 65, 66, 73}));
        EXPECT_EQ(Combo(n)->ItemIndex(), 0);
        EXPECT_EQ(Prefix(n)->Text(), "");
        EXPECT_FALSE(Find("ShapeGpio" + std::to_string(n))->Visible());
    }
    for (const char* shape : {"OSC", "LED", "Button", "VGA", "SdCard", "Seg7", "Switch", "PS2", "SDRAM"})
        EXPECT_TRUE(Find(std::string("Shape") + shape)->Visible()) << shape;
    // Unticking microSD Card hides its outline and clears offset 144.
    user.Click(Find<forms::TCheckBox>("CheckBoxSdCard"));
    EXPECT_FALSE(Find("ShapeSdCard")->Visible());
    EXPECT_EQ(SavedRecord()[144], 0);
}

// Both headers on GPIO Default without prefixes is the one setting in which
// equal cards with equal (empty) prefixes pass: the headers are named by the
// buses GPIO_0 and GPIO_1. Any prefix makes it an ordinary pair of cards.
TEST_F(JunivarPanelTest, PrefixChecksAndTheDefaultGpioSetting) {
    const uint8_t D = DAUGHTER_GPIO_DEFAULT, O = DAUGHTER_OVREK;
    struct Case {
        const char* what;
        uint8_t card0;
        const char* prefix0;
        uint8_t card1;
        const char* prefix1;
        std::string message;            // empty: generated
        std::vector<std::string> pins;  // pins the .qsf then names
    } cases[] = {
        {"GPIO Default twice without prefixes", D, "", D, "", "", {"-to GPIO_0[0]", "-to GPIO_1[35]"}},
        {"GPIO Default twice, one prefix", D, "A_", D, "", "", {"-to A_GPIO[0]", "-to GPIO[35]"}},
        {"GPIO Default twice, one prefix twice", D, "A_", D, "A_", kGpioMessage, {}},
        {"one 40-pin card twice without prefixes", O, "", O, "", kGpioMessage, {}},
        // Prefixes that differ only in case give one port name.
        {"prefixes differing in case only", O, "a_", O, "A_", kGpioMessage, {}},
        {"a prefix that cannot start a port name",
         O,
         "1cam_",
         0,
         "",
         "Prefix Name \"1cam_\" of GPIO-0 cannot be used: it starts port names, so it may hold only letters, "
         "digits and \"_\", and cannot start with a digit.",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(0, c.card0);
        Choose(1, c.card1);
        user.Type(Prefix(0), c.prefix0);
        user.Type(Prefix(1), c.prefix1);
        user.ClearRecord();
        const bool generated = GenerateP();
        EXPECT_EQ(generated, c.message.empty()) << ::testing::PrintToString(BoxTexts());
        if (!c.message.empty()) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
        }
        for (const std::string& pin : c.pins) EXPECT_NE(Qsf().find(pin), std::string::npos) << pin;
        testing_support::RemoveFile(dir.path() + "out/P.qsf");
    }
}

TEST_F(JunivarPanelTest, TheEightyPinCardOnGpio1TakesBothHeadersAndIsGeneratedAsThePair) {
    user.Type(Prefix(1), "ADA_");
    Choose(1, DAUGHTER_POMRET_GPIO);
    EXPECT_EQ(Combo(0)->ItemIndex(), Entry(Combo(0), DAUGHTER_POMRET_GPIO));
    EXPECT_FALSE(Combo(0)->Enabled());
    EXPECT_FALSE(Prefix(0)->Enabled());
    EXPECT_EQ(Prefix(0)->Text(), "ADA_");
    const std::string saved = SavedRecord();
    EXPECT_EQ(uint8_t(saved[145]), DAUGHTER_POMRET_GPIO);
    EXPECT_EQ(uint8_t(saved[146]), DAUGHTER_POMRET_GPIO);
    user.Type(Prefix(1), "LATER_");  // the pair's prefix: the locked edit follows
    EXPECT_EQ(Prefix(0)->Text(), "LATER_");
    ASSERT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
    EXPECT_NE(Qsf().find("# GPIO_0_1, GPIO_0_1 connect to " + BoardName(DAUGHTER_POMRET_GPIO)), std::string::npos);
    EXPECT_EQ(Qsf().find("# GPIO_0,"), std::string::npos);
    EXPECT_NE(Qsf().find("-to LATER_"), std::string::npos);
    EXPECT_EQ(Qsf().find("-to ADA_"), std::string::npos);
}

// Files are taken only with this board's id and size; a cancelled or
// refused load says nothing.
TEST_F(JunivarPanelTest, OnlyAJunivarRecordLoadsAndNothingIsShownOtherwise) {
    JUNIVAR_CONFIG own = JunivarDefaults();
    own.bSdCard = 0;
    JUNIVAR_CONFIG spindra = own;
    spindra.BoardId = MAINBOARD_SPINDRA;
    SetFieldText(spindra.szProjectName, "foreign");
    user.Type(panel->EditProjectName, "kept");
    Load(WriteCfg("spindra.cfg", RecordBytes(spindra)));
    Load(WriteCfg("short.cfg", RecordBytes(own).substr(0, 403)));
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_EQ(panel->EditProjectName->Text(), "kept");
    EXPECT_TRUE(Find<forms::TCheckBox>("CheckBoxSdCard")->Checked());
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    Load(WriteCfg("own.cfg", RecordBytes(own)));
    EXPECT_EQ(panel->EditProjectName->Text(), "JUNIVAR");
    EXPECT_FALSE(Find<forms::TCheckBox>("CheckBoxSdCard")->Checked());
    // GPIO-0 decides the pair of a loaded record: the 80-pin card written on
    // GPIO-1 alone is taken off it.
    own.nGpioDaughterId[1] = DAUGHTER_POMRET_GPIO;
    SetFieldText(own.szGpioPrefixName[1], "ADA_");
    Load(WriteCfg("half.cfg", RecordBytes(own)));
    EXPECT_EQ(Combo(0)->ItemIndex(), 0);
    EXPECT_EQ(Combo(1)->ItemIndex(), 0);
    EXPECT_EQ(Prefix(1)->Text(), "");
    EXPECT_TRUE(Combo(0)->Enabled());
    EXPECT_TRUE(Combo(1)->Enabled());
}

TEST_F(JunivarPanelTest, GenerateShowsTheSuccessBoxAlone) {
    ASSERT_TRUE(GenerateP());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{SuccessText(dir.path() + "out/")});
}

// The batch steps both headers together; the controls show the user's
// choice again afterwards and nothing is shown.
TEST_F(JunivarPanelTest, BatchRestoresTheUsersChoiceAndShowsNoBox) {
    user.Type(panel->EditProjectName, "mine");
    Choose(0, DAUGHTER_OVREK);
    user.Type(Prefix(0), "CAM_");
    user.HoldLeftControl(true);
    user.ClearRecord();
    ASSERT_TRUE(Generate("out/mine.qpf"));
    EXPECT_EQ(user.beeps, 1);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(panel->EditProjectName->Text(), "mine");
    EXPECT_EQ(Combo(0)->ItemIndex(), Entry(Combo(0), DAUGHTER_OVREK));
    EXPECT_EQ(Combo(1)->ItemIndex(), 0);
    EXPECT_EQ(Prefix(0)->Text(), "CAM_");
    EXPECT_EQ(Prefix(1)->Text(), "");
    // The project name of the default-card step: prefixes on both headers.
    const std::string v = ReadFile(dir.path() + "out/JUNIVAR_GPIO_GPIO_Default/JUNIVAR_GPIO_GPIO_Default.v");
    EXPECT_NE(v.find("GPIO_0_GPIO"), std::string::npos);
    EXPECT_NE(v.find("GPIO_1_GPIO"), std::string::npos);
}
