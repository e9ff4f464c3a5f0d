// The Marrick, Spindra and Ketterin panels driven as a user drives them:
// first start, the card lists, the boxes after Generate with the HPS
// reminder, default.cfg at close, files of other boards, the prefix checks
// and what the 40-pin-only lists do with an 80-pin card read from a file.
#include "generate/ProjectName.h"
#include "model/DaughterBoard.h"
#include "support/GpioFamilyFixture.h"

using namespace gpio_family;
using testing_support::ReadFile;

namespace {

const char* const kGpioMessage =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";
const char* const kHpsReminder =
    "===== HPS System warning =====\r\n"
    "To prevent any errors while compiling your Quartus project, \r\n"
    "please add the Altera HPS IP to your design.\r\n";

class SocPanelTest : public GpioFamilyTest {
protected:
    bool Marrick() const { return GetParam() == MAINBOARD_MARRICK; }
};

// Whether the top-level module has a 36-bit port named `name`.
bool HasBus36(const std::string& v, const std::string& name) {
    const std::string head = "[35:0]\t\t" + name;
    for (size_t at = v.find(head); at != std::string::npos; at = v.find(head, at + 1)) {
        const char next = v[at + head.size()];
        if (next == ',' || next == '\r') return true;
    }
    return false;
}

}  // namespace

TEST_P(SocPanelTest, FirstStartTicksEveryGroupButHpsInThePanelsOwnColour) {
    Start();
    EXPECT_EQ(panel->Color(), kPanelColour);
    EXPECT_EQ(panel->EditProjectName->Text(), Board().folder);
    EXPECT_EQ(panel->EditProjectName->MaxLength(), 127);
    for (const FlagInfo& f : Board().flags) {
        EXPECT_EQ(Find<forms::TCheckBox>("CheckBox" + f.control)->Checked(), f.control != "HPS") << f.control;
        for (const std::string& s : f.shapes) EXPECT_EQ(Find("Shape" + s)->Visible(), f.control != "HPS") << s;
    }
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Combo(n)->Text(), "None");
        EXPECT_EQ(Prefix(n)->Text(), "");
        EXPECT_FALSE(Find("ShapeGpio" + std::to_string(n))->Visible());
        EXPECT_FALSE(Find<forms::TImage>("ImageGpio" + std::to_string(n))->Visible());
    }
    // The layout's dotted lines stay as drawn.
    EXPECT_TRUE(Find("ShapeTarvel23")->Visible());
    if (Marrick()) {
        EXPECT_TRUE(Find("ShapeEPCQ")->Visible());
    }
    EXPECT_EQ(panel->FindChild("ImageAltera") != nullptr, GetParam() != MAINBOARD_KETTERIN);
    EXPECT_EQ(SavedRecord(), DefaultRecord(Board()));
}

// The Marrick lists the 80-pin cards too; the twins list the 40-pin cards
// only, exactly these.
TEST_P(SocPanelTest, TheCardListsOfBothHeaders) {
    Start();
    std::vector<uint8_t> ids;
    if (Marrick()) {
        for (int id = 0; id <= 75; ++id) {
            const uint8_t t = DaughterConnectorType(uint8_t(id));
            if (id == 0 || ((t == CONNECTOR_GPIO40 || t == CONNECTOR_GPIO80) && IsDaughterListed(uint8_t(id)) &&
                            !DaughterNeedsTransceiver(uint8_t(id))))
                ids.push_back(uint8_t(id));
        }
        EXPECT_NE(std::find(ids.begin(), ids.end(), DAUGHTER_POMRET_GPIO), ids.end());
    } else {
        ids = {0, 1, 12, 13, 54, 61, 62, 65, 66, 73};
    }
    std::vector<std::string> names;
    for (uint8_t id : ids) names.push_back(BoardName(id));
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Combo(n)->Items(), names);
        EXPECT_EQ(Combo(n)->DropDownCount(), int(names.size()));
    }
}

TEST_P(SocPanelTest, EachBoxDrivesItsOwnOutlinesAndFlag) {
    Start();
    for (const FlagInfo& f : Board().flags) {
        SCOPED_TRACE(f.control);
        user.Click(Find<forms::TCheckBox>("CheckBox" + f.control));
        for (const FlagInfo& g : Board().flags)
            for (const std::string& s : g.shapes) EXPECT_EQ(Find("Shape" + s)->Visible(), (&g == &f) != g.ticked) << s;
        std::string expected = DefaultRecord(Board());
        expected[f.offset] = !f.ticked;
        EXPECT_EQ(SavedRecord(), expected);
        user.Click(Find<forms::TCheckBox>("CheckBox" + f.control));
    }
}

// The HPS reminder follows the success box while HPS is ticked at that
// moment; a failed generation shows its failure box alone.
TEST_P(SocPanelTest, TheHpsReminderFollowsTheSuccessBox) {
    Start();
    user.HoldLeftControl(true);  // no batch on these panels
    ASSERT_TRUE(Generate("plain"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/")});
    EXPECT_EQ(user.beeps, 0);
    user.HoldLeftControl(false);

    user.Click(Find<forms::TCheckBox>("CheckBoxHPS"));
    user.ClearRecord();
    ASSERT_TRUE(Generate("hps"));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/"), kHpsReminder}));
    ASSERT_EQ(user.boxes.size(), 2u);
    EXPECT_EQ(user.boxes[1].type, platform::MsgType::Information);

    // A folder where the .qsf should be makes the writers fail.
    platform::ForceDirectories(dir.path() + "out/broken.qsf/");
    user.ClearRecord();
    EXPECT_FALSE(Generate("broken"));
    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(user.boxes.back().text, "Failed to generate Quartus project: broken.qpf.");
    for (const std::string& t : BoxTexts()) EXPECT_NE(t, kHpsReminder);

    user.CancelFileDialog();
    user.ClearRecord();
    user.Click(panel->ButtonGen);
    EXPECT_TRUE(user.boxes.empty());
}

// default.cfg is written when the panel closes (Exit), from the controls
// as they are, an empty project name included; the next start shows it.
TEST_P(SocPanelTest, ExitWritesDefaultCfgWhichTheNextStartShows) {
    Start();
    user.Click(Find<forms::TCheckBox>("CheckBoxHPS"));
    ChooseCard(1, DAUGHTER_OVREK);
    user.Type(Prefix(1), "CAM_");
    user.Type(panel->EditProjectName, "");
    user.AnswerFileDialog(dir.path() + "never.cfg");
    user.Click(panel->ButtonSave);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Project Name cannot be empty."});
    EXPECT_FALSE(platform::FileExists(dir.path() + "never.cfg"));
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));

    user.Click(panel->ButtonExit);
    std::string expected = WithHeaders(Board(), DefaultRecord(Board()), 0, "", DAUGHTER_OVREK, "CAM_");
    std::memset(&expected[8], 0, 128);
    for (const FlagInfo& f : Board().flags)
        if (f.control == "HPS") expected[f.offset] = 1;
    EXPECT_EQ(ReadFile(DefaultCfg()), expected);

    host.reset();
    Start();
    EXPECT_TRUE(Find<forms::TCheckBox>("CheckBoxHPS")->Checked());
    EXPECT_EQ(Combo(1)->ItemIndex(), Entry(DAUGHTER_OVREK));
    EXPECT_EQ(Prefix(1)->Text(), "CAM_");
    EXPECT_EQ(panel->EditProjectName->Text(), "");
}

// Only a record of this board loads: another board's of the same size
// (the Marrick's 408 bytes are also the Tovrelle's, the twins' 404 each
// other's) and a short file leave the panel as it was, silently.
TEST_P(SocPanelTest, OnlyThisBoardsRecordLoads) {
    Start();
    user.Type(panel->EditProjectName, "kept");
    std::string foreign = DefaultRecord(Board());
    foreign[0] = static_cast<char>(
        Marrick() ? MAINBOARD_TOVRELLE : (GetParam() == MAINBOARD_SPINDRA ? MAINBOARD_KETTERIN : MAINBOARD_SPINDRA));
    LoadRecord(foreign);
    LoadRecord(DefaultRecord(Board()).substr(0, Board().size - 1));
    EXPECT_EQ(panel->EditProjectName->Text(), "kept");
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());

    // A prefix filling its whole field is read within it.
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), DAUGHTER_OVREK, std::string(128, 'A'), 0, ""));
    EXPECT_EQ(panel->EditProjectName->Text(), Board().folder);
    EXPECT_EQ(Prefix(0)->Text(), std::string(127, 'A'));
}

TEST_P(SocPanelTest, PrefixChecksAndTheNamesOfGpioDefault) {
    const uint8_t D = DAUGHTER_GPIO_DEFAULT, O = DAUGHTER_OVREK;
    struct Case {
        const char* what;
        uint8_t card0;
        const char* prefix0;
        uint8_t card1;
        const char* prefix1;
        std::string message;             // empty: Generate goes on
        std::vector<std::string> names;  // port names the .v declares
    } cases[] = {
        {"GPIO Default on both, no prefixes", D, "", D, "", "", {"GPIO_0", "GPIO_1"}},
        {"GPIO Default on both, one prefix", D, "A_", D, "", "", {"A_GPIO", "GPIO"}},
        {"GPIO Default on one header", 0, "", D, "", "", {"GPIO"}},
        {"one 40-pin card twice, one prefix", O, "C_", O, "C_", kGpioMessage, {}},
        {"one 40-pin card twice, no prefixes", O, "", O, "", kGpioMessage, {}},
        // Prefixes that differ only in case give one port name.
        {"prefixes differing in case only", D, "g_", D, "G_", kGpioMessage, {}},
        {"a prefix that cannot start a port name",
         O,
         "1cam_",
         0,
         "",
         "Prefix Name \"1cam_\" of GPIO-0 cannot be used: it starts port names, so it may hold only letters, "
         "digits and \"_\", and cannot start with a digit.",
         {}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), c.card0, c.prefix0, c.card1, c.prefix1));
        user.ClearRecord();
        if (c.message.empty()) {
            ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
            const std::string v = ReadFile(dir.path() + "out/P.v");
            for (const std::string& n : c.names) EXPECT_TRUE(HasBus36(v, n)) << n;
        } else {
            user.Click(panel->ButtonGen);
            EXPECT_TRUE(user.fileDialogs.empty());
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
        }
    }
    // A project name must be a Verilog identifier: blanks are not one.
    LoadRecord(DefaultRecord(Board()));
    user.Type(panel->EditProjectName, "   ");
    user.ClearRecord();
    user.Click(panel->ButtonGen);
    EXPECT_TRUE(user.fileDialogs.empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{ProjectNameError("   ")});
}

// A card on GPIO-1 alone is attached to master 17 with GPIO-1's prefix;
// the twins name each header "GPIO" in its description.
TEST_P(SocPanelTest, ACardOnGpio1Alone) {
    Start();
    ChooseCard(1, DAUGHTER_OVREK);
    user.Type(Prefix(1), "CAM_");
    TMainBoard board;
    ASSERT_EQ(panel->BuildModel(&board), "");
    const TConnector* c = board.FindMasterConnector(MASTER_GPIO_1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetName(), "GPIO_1");
    EXPECT_EQ(c->GetDescription(), (Marrick() ? "GPIO_1 connect to " : "GPIO connect to ") + BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(board.FindMasterConnector(MASTER_GPIO_0), nullptr);
    int named = 0;
    for (int k = 0; k < c->PinCount(); ++k)
        if (c->GetPin(k) && IsUsedDirection(c->GetPin(k)->GetDirection()))
            named += c->GetPin(k)->GetName().rfind("CAM_", 0) == 0 ? 1 : -1000;
    EXPECT_GT(named, 0);
}

// The twins list no 80-pin card: one in a file leaves the combo where it
// was, so neither header is locked and nothing is paired.
TEST_P(SocPanelTest, AnEightyPinCardFromAFileIsNotListedOnTheTwins) {
    if (Marrick()) GTEST_SKIP() << "the Marrick lists it";
    Start();
    ChooseCard(0, DAUGHTER_OVREK);
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), DAUGHTER_POMRET_GPIO, "P_", DAUGHTER_POMRET_GPIO, "P_"));
    EXPECT_EQ(Combo(0)->ItemIndex(), Entry(DAUGHTER_OVREK));
    EXPECT_EQ(Prefix(0)->Text(), "P_");
    EXPECT_EQ(Combo(1)->ItemIndex(), 0);
    EXPECT_EQ(Prefix(1)->Text(), "");
    EXPECT_TRUE(Combo(0)->Enabled());
    EXPECT_TRUE(Combo(1)->Enabled());
}

// The Marrick's pair: chosen on GPIO-1, generated once on GPIO_0_1 with the
// prefix GPIO-1 shows.
TEST_P(SocPanelTest, TheMarricksEightyPinPair) {
    if (!Marrick()) GTEST_SKIP() << "the twins list no 80-pin card";
    Start();
    user.Type(Prefix(1), "A_");
    ChooseCard(1, DAUGHTER_POMRET_GPIO);
    EXPECT_FALSE(Combo(0)->Enabled());
    EXPECT_EQ(Prefix(0)->Text(), "A_");
    user.Type(Prefix(1), "B_");
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string qsf = ReadFile(dir.path() + "out/P.qsf");
    EXPECT_NE(qsf.find("# GPIO_0_1, GPIO_0_1 connect to " + BoardName(DAUGHTER_POMRET_GPIO)), std::string::npos);
    EXPECT_NE(qsf.find("-to B_"), std::string::npos);
    EXPECT_EQ(qsf.find("-to A_"), std::string::npos);
    EXPECT_EQ(qsf.find("# GPIO_0,"), std::string::npos);
    EXPECT_EQ(qsf.find("# GPIO_1,"), std::string::npos);

    // Read from a file, GPIO-0 is the chooser: on GPIO-0 alone the card
    // takes both headers and is generated with the prefix it brought; on
    // GPIO-1 alone it is taken off.
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), DAUGHTER_POMRET_GPIO, "F_", 0, ""));
    EXPECT_EQ(Combo(1)->ItemIndex(), Entry(DAUGHTER_POMRET_GPIO));
    EXPECT_FALSE(Combo(1)->Enabled());
    ASSERT_TRUE(Generate("file")) << ::testing::PrintToString(BoxTexts());
    EXPECT_NE(ReadFile(dir.path() + "out/file.qsf").find("-to F_"), std::string::npos);
    LoadRecord(WithHeaders(Board(), DefaultRecord(Board()), 0, "", DAUGHTER_POMRET_GPIO, "F_"));
    EXPECT_EQ(Combo(0)->ItemIndex(), 0);
    EXPECT_EQ(Combo(1)->ItemIndex(), 0);
    EXPECT_EQ(Prefix(1)->Text(), "");
    EXPECT_TRUE(Combo(0)->Enabled() && Combo(1)->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Boards, SocPanelTest,
                         ::testing::Values(MAINBOARD_MARRICK, MAINBOARD_SPINDRA, MAINBOARD_KETTERIN), FamilyName);
