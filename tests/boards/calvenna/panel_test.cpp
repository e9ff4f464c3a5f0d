// The Calvenna panel driven as a user drives it: defaults, check boxes and
// their outlines, the card lists, the prefix checks with their messages,
// Generate with its default prefixes and reminder, settings files from this
// board and from elsewhere, and default.cfg.
#include <utility>

#include "boards/calvenna/CalvennaFixture.h"
#include "boards/kit/Reminders.h"
#include "settings/ConfigBase.h"

using namespace calvenna_test;

namespace {

// Box texts are compared whole, so this must match the panel's wording to the letter, the final
// stop included.
const char* const kSameHsmc =
    "HSMC-A and HSMC-B cannot have the same prefix name when both connect to the same type of daughter boards.";

// The ports are named in their order on the panel, lower letter first: SameFmc('B', 'D') starts
// "FMC-B and FMC-D cannot have".
std::string SameFmc(char a, char b) {
    return std::string("FMC-") + a + " and FMC-" + b +
           " cannot have the same prefix name when both connect to the same type of daughter boards.";
}

// Walks the first m_nCardNum ids in list order, so name e stands where item e of a combo must
// stand and whole vectors can be compared.
std::vector<std::string> ListNames(const TConfigBase<CALVENNA_CONFIG>& list) {
    std::vector<std::string> names;
    for (int e = 0; e < list.m_nCardNum; ++e) names.push_back(BoardName(list.m_CardIds[e]));
    return names;
}

}  // namespace

// Expects a start without saved settings: any value kept from an earlier run would show up here as
// a changed default.
TEST_F(CalvennaPanelTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Velmora Calvenna V1.0.0");
    EXPECT_EQ(host->ClientWidth(), 831);
    EXPECT_EQ(host->ClientHeight(), 736);
    EXPECT_EQ(panel->Color(), kPanelColour);
    EXPECT_EQ(panel->EditProjectName->Text(), "CALVENNA");
    // Captions and states are gathered into one vector so that a failure prints them all together.
    // The captions are exact, down to the trailing space of "CLOCK " and the two spaces in "LED x
    // 8".
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxSeg7, panel->CheckBoxButton,
                    panel->CheckBoxSwitch, panel->CheckBoxSma, panel->CheckBoxTemp, panel->CheckBoxDDR3,
                    panel->CheckBoxFan, panel->CheckBoxSSRAM, panel->CheckBoxFlash})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK ", true},
                                                                {"LED x  8", true},
                                                                {"7-Segment x 4", true},
                                                                {"Button x 4", true},
                                                                {"Slide Switch x 8", true},
                                                                {"SMA", true},
                                                                {"Temperature", true},
                                                                {"DDR3 SODIMM", false},
                                                                {"Fan Control", true},
                                                                {"SSRAM (2MB)", true},
                                                                {"Flash (64MB)", true}}));
    EXPECT_EQ(panel->CheckBoxDDR3->Hint(), "Up to 4GB, 800 data rate");
    // The prefix fields stay empty although ports have default prefixes: those are filled in at
    // Generate and never shown here.
    for (int p = 0; p < TFormCalvenna::kHsmcPorts; ++p) {
        EXPECT_EQ(panel->ComboBoxHSMC[p]->ItemIndex(), 0);
        EXPECT_EQ(panel->EditHSMC[p]->Text(), "");
        EXPECT_FALSE(panel->ShapeHSMC[p]->Visible());
    }
    for (int p = 0; p < TFormCalvenna::kFmcPorts; ++p) {
        EXPECT_EQ(panel->ComboBoxFMC[p]->ItemIndex(), 0);
        EXPECT_EQ(panel->EditFMC[p]->Text(), "");
        EXPECT_FALSE(panel->ShapeFMC[p]->Visible());
    }
    // An outline follows its check box, and DDR3 is the one box that starts unticked, so its
    // outline is the one hidden here.
    EXPECT_FALSE(panel->ShapeDDR3->Visible());
    for (auto* s : {panel->ShapeOSC, panel->ShapeLED, panel->ShapeSeg7, panel->ShapeButton, panel->ShapeSwitch,
                    panel->ShapeSma, panel->ShapeTemp, panel->ShapeFan, panel->ShapeSSRAM, panel->ShapeFlash})
        EXPECT_TRUE(s->Visible());
    EXPECT_TRUE(panel->ButtonMainBoardSelect->Visible());
    EXPECT_TRUE(panel->ButtonDefaultSetting->Visible());
    EXPECT_TRUE(user.boxes.empty());
}

// Clicks each box twice, there and back, so every row starts from the default state and a failure
// in one row does not disturb the next.
TEST_F(CalvennaPanelTest, EachCheckBoxShowsItsOwnOutline) {
    Start();
    // Each box is paired with the outline it controls; the loops below rely on this pairing alone,
    // so a new check box needs a row here to be covered.
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},       {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxSeg7, panel->ShapeSeg7},     {panel->CheckBoxButton, panel->ShapeButton},
        {panel->CheckBoxSwitch, panel->ShapeSwitch}, {panel->CheckBoxSma, panel->ShapeSma},
        {panel->CheckBoxTemp, panel->ShapeTemp},     {panel->CheckBoxDDR3, panel->ShapeDDR3},
        {panel->CheckBoxFan, panel->ShapeFan},       {panel->CheckBoxSSRAM, panel->ShapeSSRAM},
        {panel->CheckBoxFlash, panel->ShapeFlash},
    };
    for (const auto& [box, shape] : rows) {
        SCOPED_TRACE(box->Caption());
        const bool was = box->Checked();
        EXPECT_EQ(shape->Visible(), was);
        user.Click(box);
        // All rows are compared after the click, not just the clicked one. A handler tied to the
        // wrong outline would fail twice: its own shape stays and another one moves.
        for (const auto& [other, otherShape] : rows) EXPECT_EQ(otherShape->Visible(), other->Checked());
        EXPECT_EQ(shape->Visible(), !was);
        user.Click(box);
        EXPECT_EQ(shape->Visible(), was);
    }
}

// Checks the lists by their content first, then that each port's combo holds the same list, then
// that the outline follows the chosen card.
TEST_F(CalvennaPanelTest, PortsOfferTheirListsAndShowTheirOutlines) {
    Start();
    // HSMC: the 2.5-V cards without transceivers; FMC: the HPC and LPC cards
    // without transceivers.
    const std::vector<std::string> hsmc = ListNames(panel->HsmcCardList());
    const std::vector<std::string> fmc = ListNames(panel->FmcCardList());
    // The tests below index entries 0 and 1, so a list that is too short must end the test here
    // instead of being read past its end.
    ASSERT_GT(hsmc.size(), 2u);
    ASSERT_GT(fmc.size(), 2u);
    EXPECT_EQ(hsmc[0], "None");
    EXPECT_EQ(hsmc[1], BoardName(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(fmc[0], "None");
    // Entry() gives a card's position in the list, negative when the list lacks it. Position 0 is
    // "None", which is why an offered card must come out above 0.
    EXPECT_LT(Entry(panel->HsmcCardList(), DAUGHTER_HSMC_DEFAULT_XCVR), 0);
    for (uint8_t id : {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_FMC_HPC_ALTERA_VELMORA, DAUGHTER_FMC_LPC_ALTERA})
        EXPECT_GT(Entry(panel->FmcCardList(), id), 0) << int(id);
    EXPECT_LT(Entry(panel->FmcCardList(), DAUGHTER_FMC_HPC_ALTERA_XCVR), 0);
    for (auto* c : panel->ComboBoxHSMC) {
        EXPECT_EQ(c->Items(), hsmc);
        EXPECT_EQ(c->DropDownCount(), static_cast<int>(hsmc.size()));
    }
    for (auto* c : panel->ComboBoxFMC) {
        EXPECT_EQ(c->Items(), fmc);
        EXPECT_EQ(c->DropDownCount(), static_cast<int>(fmc.size()));
    }
    // Only the second port gets a card. The first port's outline must stay hidden, which shows
    // that each combo drives the outline of its own index.
    ChooseHsmc(1, DAUGHTER_HSMC_DEFAULT);
    EXPECT_FALSE(panel->ShapeHSMC[0]->Visible());
    EXPECT_TRUE(panel->ShapeHSMC[1]->Visible());
    // Each port is set and then put back to "None" before the next one, so both directions of the
    // change are seen on every FMC port.
    for (int p = 0; p < TFormCalvenna::kFmcPorts; ++p) {
        ChooseFmc(p, DAUGHTER_FMC_HPC_ALTERA);
        EXPECT_TRUE(panel->ShapeFMC[p]->Visible()) << p;
        user.Choose(panel->ComboBoxFMC[p], 0);
        EXPECT_FALSE(panel->ShapeFMC[p]->Visible()) << p;
    }
}

// Loads one record per row, presses Generate and compares the boxes and file dialogs that came up.
// A row with a message must stop before the project dialog; a row without one must reach it.
TEST_F(CalvennaPanelTest, ChecksRunBeforeTheProjectDialogWithTheirMessages) {
    struct Case {
        const char* what;
        // Card ids per port, 0 for no card. A row's {} leaves all of them 0, so that kind of port
        // takes no part in the comparison.
        uint8_t hsmc[2];
        const char* hsmcPrefix[2];
        uint8_t fmc[4];
        const char* fmcPrefix[4];
        std::string message;  // "" when Generate goes on
        // Rows that leave this out get "CALVENNA"; the last row passes "" to reach the project
        // name check.
        const char* project = "CALVENNA";
    } cases[] = {
        // The default prefixes are filled in before the comparison: "HSMA_" and "HSMB_".
        {"HSMC Default twice, both prefixes empty", {2, 2}, {"", ""}, {}, {"", "", "", ""}, ""},
        {"HSMC Default twice, \"HSMA_\" typed on A", {2, 2}, {"HSMA_", ""}, {}, {"", "", "", ""}, ""},
        {"HSMC Default twice, \"HSMB_\" typed on A: B's default gives the same ports",
         {2, 2},
         {"HSMB_", ""},
         {},
         {"", "", "", ""},
         kSameHsmc},
        {"HSMC Default twice, the same prefix", {2, 2}, {"X_", "X_"}, {}, {"", "", "", ""}, kSameHsmc},
        {"the same FMC card on B and D, both empty",
         {},
         {"", ""},
         {0, DAUGHTER_FMC_HPC_ALTERA, 0, DAUGHTER_FMC_HPC_ALTERA},
         {"", "", "", ""},
         SameFmc('B', 'D')},
        {"the HPC and LPC maps of one kind, one prefix",
         {},
         {"", ""},
         {0, 0, DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_FMC_LPC_ALTERA},
         {"", "", "F_", "F_"},
         SameFmc('C', 'D')},
        {"a map and its Velmora form, both empty",
         {},
         {"", ""},
         {DAUGHTER_FMC_HPC_ALTERA_VELMORA, DAUGHTER_FMC_HPC_ALTERA, 0, 0},
         {"", "", "", ""},
         SameFmc('A', 'B')},
        {"the same FMC card with prefixes of their own",
         {},
         {"", ""},
         {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_FMC_HPC_ALTERA, 0, 0},
         {"A_", "B_", "", ""},
         ""},
        {"different FMC maps, both empty",
         {},
         {"", ""},
         {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_HDMI_FMC, 0, 0},
         {"", "", "", ""},
         ""},
        {"an FMC prefix that cannot start a port name",
         {},
         {"", ""},
         {0, 0, DAUGHTER_FMC_HPC_ALTERA, 0},
         {"", "", "9x", ""},
         "Prefix Name \"9x\" of FMC-C cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
        {"a prefix of a port without card is not used", {0, 0}, {"a b", ""}, {}, {"", "", "", "x y"}, ""},
        {"no project name", {}, {"", ""}, {}, {"", "", "", ""}, "Project Name cannot be empty.", ""},
    };
    // One panel serves all rows. That works because each row loads a complete record, so no card
    // or prefix is left over from the row before.
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The default record leaves DDR3 unticked, so a row that generates shows no reminder and
        // its list of boxes must be empty.
        CALVENNA_CONFIG c = DefaultRecord();
        SetFieldText(c.szProjectName, k.project);
        for (int p = 0; p < 2; ++p) {
            // The record keeps card ids as signed bytes, while the table holds them unsigned like
            // the DAUGHTER_ constants.
            c.nHSMCDaughterId[p] = static_cast<int8_t>(k.hsmc[p]);
            SetFieldText(c.szHSMCPrefixName[p], k.hsmcPrefix[p]);
        }
        for (int p = 0; p < 4; ++p) {
            c.nFMCDaughterId[p] = static_cast<int8_t>(k.fmc[p]);
            SetFieldText(c.szFMCPrefixName[p], k.fmcPrefix[p]);
        }
        panel->ConfigToControls(c);
        // Drops the boxes and dialogs of the previous row; without it the counts below would add
        // up from row to row.
        user.ClearRecord();
        const bool generated = Generate();
        EXPECT_EQ(generated, k.message.empty());
        EXPECT_EQ(BoxTexts(), k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message});
        // The dialog count proves the order: with a message it is 0, so the check stopped Generate
        // before asking for a project; without one it is 1.
        EXPECT_EQ(user.fileDialogs.size(), k.message.empty() ? 1u : 0u);
    }
}

// The default prefixes must reach the generated files but neither the edit fields nor a saved
// record, so a later load shows what the user typed.
TEST_F(CalvennaPanelTest, GenerateFillsTheDefaultPrefixesForTheRequestOnly) {
    Start();
    // The same card on both ports with both prefixes empty would clash if compared as typed.
    // Filled in, they become "HSMA_" and "HSMB_", so Generate goes on.
    ChooseHsmc(0, DAUGHTER_HSMC_DEFAULT);
    ChooseHsmc(1, DAUGHTER_HSMC_DEFAULT);
    ChooseFmc(2, DAUGHTER_FMC_HPC_ALTERA);
    user.Type(panel->EditFMC[2], "FC_");
    // On failure the texts of the boxes are printed, which names the check that stopped Generate.
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    EXPECT_TRUE(user.boxes.empty());  // no success box, no reminder without the socket
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/CALVENNA.qsf");
    // The searched text runs to the line end, so a longer port name that merely starts the same
    // way does not match.
    for (const char* line :
         {"set_location_assignment PIN_D22 -to HSMA_CLKIN0\r\n", "set_location_assignment PIN_C22 -to HSMB_CLKIN0\r\n",
          "set_location_assignment PIN_AG37 -to FMCD_CLK\r\n"})
        EXPECT_NE(qsf.find(line), std::string::npos) << line;
    EXPECT_NE(qsf.find("-to FC_"), std::string::npos);
    EXPECT_EQ(qsf.find("FMAB_CLK"), std::string::npos);
    EXPECT_EQ(panel->EditHSMC[0]->Text(), "");
    // Creates an empty file just to get a path for the save dialog. Save Setting must replace its
    // content, which the size check below confirms.
    const std::string saved = WriteCfg("unused.cfg", "");
    user.AnswerFileDialog(saved);
    user.Click(panel->ButtonSave);
    CALVENNA_CONFIG c;
    const std::string bytes = testing_support::ReadFile(saved);
    // Must hold before the memcpy, which would otherwise read past the end of a shorter file.
    ASSERT_EQ(bytes.size(), sizeof c);
    std::memcpy(&c, bytes.data(), sizeof c);
    EXPECT_EQ(FieldText(c.szHSMCPrefixName[0]), "");
    EXPECT_EQ(FieldText(c.szHSMCPrefixName[1]), "");
    // A record of plain defaults would have empty HSMC prefixes too. The card and "FC_" show that
    // the saved record really came from the controls.
    EXPECT_EQ(c.nHSMCDaughterId[1], DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(FieldText(c.szFMCPrefixName[2]), "FC_");
}

// DDR3 starts unticked, so a single click ticks it. The box list is cleared afterwards so that
// only what Generate shows is counted.
TEST_F(CalvennaPanelTest, TheDdr3ReminderIsTheOnlyBoxAfterGenerate) {
    Start();
    user.Click(panel->CheckBoxDDR3);
    user.ClearRecord();
    ASSERT_TRUE(Generate());
    ASSERT_EQ(user.boxes.size(), 1u);
    // Compared byte for byte: the space after "dialog." and the empty line at the end belong to
    // the text.
    EXPECT_EQ(user.boxes[0].text,
              "===== DDR3 Quorrel warning =====\r\n"
              "Please add the DDR3 Controller IP to your Quartus project, follow by\r\n"
              "the steps below to prevent any errors from occurring during compilation.\r\n"
              "\r\n"
              "1). Create correct pin assignment for DDR3.\r\n"
              "2). Setup correct parameters in DDR3 controller dialog. \r\n"
              "3). Execute TCL files, generated by DDR3 IP, under your Quartus project.\r\n"
              "\r\n");
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/CALVENNA.qsf");
    // Ticking the socket must also bring its pins into the project, not just the reminder.
    EXPECT_NE(qsf.find("set_location_assignment PIN_J32 -to mem_oct_rdn\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("mem_dq[0]"), std::string::npos);
}

// One panel goes through all the files, and each step is judged against what the previous one
// left. The steps cannot be reordered without changing the expected values.
TEST_F(CalvennaPanelTest, SettingsFilesOfThisBoardOfAnotherAndBroken) {
    Start();
    // A file of this board with cards; then one whose card bytes no list
    // holds: those combos stay as they were, their prefixes the file's.
    CALVENNA_CONFIG c = EverythingRecord();
    Load(WriteCfg("all.cfg", RecordBytes(c)));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    EXPECT_EQ(panel->HsmcCard(0), DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(panel->FmcCard(3), DAUGHTER_NET_FMC);
    EXPECT_EQ(panel->EditFMC[3]->Text(), "FMCD_");
    // Neither 127 nor -3 is a card in the lists, so HSMC-A and FMC-D must keep the cards of the
    // first file. The rest of the record is unchanged.
    c.nHSMCDaughterId[0] = 127;
    c.nFMCDaughterId[3] = -3;
    Load(WriteCfg("odd.cfg", RecordBytes(c)));
    EXPECT_EQ(panel->HsmcCard(0), DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(panel->FmcCard(3), DAUGHTER_NET_FMC);
    EXPECT_EQ(panel->EditFMC[3]->Text(), "FMCD_");
    EXPECT_TRUE(panel->ShapeFMC[3]->Visible());
    // FMC-C has a valid card byte in the same file; an unknown card on one port does not clear the
    // others.
    EXPECT_EQ(panel->FmcCard(2), DAUGHTER_HDMI_FMC);

    // A short file and a cancelled dialog leave everything as it was.
    Load(WriteCfg("short.cfg", RecordBytes(c).substr(0, 923)));
    // The file just loaded was cut to 923 bytes, one short of a record. The cancelled dialog gives
    // the same message, hence two equal texts below.
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Failed to load setting", "Failed to load setting"}));
    EXPECT_EQ(panel->FmcCard(2), DAUGHTER_HDMI_FMC);

    // Another board's record of 924 bytes is not this board's: not loaded.
    user.ClearRecord();
    // Starts from a good record and changes the board id, so size and layout fit and the id is
    // what gets it refused. The name "OTHER" would appear in the edit field if it were loaded
    // after all.
    CALVENNA_CONFIG other = DefaultRecord();
    other.BoardId = MAINBOARD_TINDREL;
    SetFieldText(other.szProjectName, "OTHER");
    Load(WriteCfg("other.cfg", RecordBytes(other)));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Failed to load setting"}));
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");

    // Default Setting: the defaults, the lists kept.
    user.Click(panel->ButtonDefaultSetting);
    // The panel still held "everything", a ticked DDR3 and chosen cards, so each of these checks
    // sees a real change back to the default.
    EXPECT_EQ(panel->EditProjectName->Text(), "CALVENNA");
    EXPECT_FALSE(panel->CheckBoxDDR3->Checked());
    for (auto* combo : panel->ComboBoxFMC) {
        EXPECT_EQ(combo->ItemIndex(), 0);
        EXPECT_EQ(combo->Items(), ListNames(panel->FmcCardList()));
    }
}

// Runs two sessions in the same folder: the first leaves its settings in default.cfg when it
// closes, the second must start from them.
TEST_F(CalvennaPanelTest, ClosingWritesDefaultCfgAndTheNextStartShowsIt) {
    Start();
    ChooseFmc(1, DAUGHTER_FMC_HPC_ALTERA);
    user.Type(panel->EditFMC[1], "FB_");
    // The fan box starts ticked, so this click clears it and bFan must be saved as 0.
    user.Click(panel->CheckBoxFan);
    // Destroying the host closes the program, and that is when the file is written. The controls
    // are not touched again until the second Start() has opened a new panel.
    host.reset();
    const std::string bytes = testing_support::ReadFile(DefaultCfg());
    ASSERT_EQ(bytes.size(), sizeof(CALVENNA_CONFIG));
    CALVENNA_CONFIG c;
    std::memcpy(&c, bytes.data(), sizeof c);
    EXPECT_EQ(c.BoardId, MAINBOARD_CALVENNA);
    EXPECT_EQ(c.Size, 924);
    EXPECT_EQ(c.bFan, 0);
    EXPECT_EQ(c.nFMCDaughterId[1], DAUGHTER_FMC_HPC_ALTERA);
    Start();
    // All three values differ from the first-start defaults (ticked, empty, hidden), so a start
    // that ignored the file could not pass.
    EXPECT_FALSE(panel->CheckBoxFan->Checked());
    EXPECT_EQ(panel->EditFMC[1]->Text(), "FB_");
    EXPECT_TRUE(panel->ShapeFMC[1]->Visible());
}

// DDR3 is ticked so that a finished Generate would show its reminder; the absence of any box then
// means something.
TEST_F(CalvennaPanelTest, ACancelledProjectDialogEndsGenerateSilently) {
    Start();
    user.Click(panel->CheckBoxDDR3);
    user.ClearRecord();
    // The answer is set before the click because the dialog opens and closes within it.
    user.CancelFileDialog();
    user.Click(panel->ButtonGen);
    EXPECT_FALSE(panel->LastGenerateSucceeded());
    // One dialog shows that the checks passed and the cancel ended Generate, not a refused
    // setting.
    EXPECT_EQ(user.fileDialogs.size(), 1u);
    EXPECT_TRUE(user.boxes.empty());  // no reminder without a project
}
