// The Fennick panel driven as a user drives it: defaults, check boxes and
// their outlines, the card list of both headers, the prefix checks with their
// messages, settings files from this board and from elsewhere, and Generate.
#include <utility>

#include "boards/fennick/FennickFixture.h"

using namespace fennick_test;

namespace {

// Exercises the panel through its controls and compares what the user would see: texts, outlines,
// message boxes, file dialogs and written files. Each test calls Start first, which opens the
// panel, then acts through the scripted user, whose record of boxes and dialogs shows what the
// program asked or reported. The tests with tables of cases keep one panel open for all rows, so
// each row sets every field it depends on and clears that record before the step under test. The
// text here is shared by the three rows that expect the same refusal.
const char* const kSamePrefix =
    "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards.";

}  // namespace

TEST_F(FennickPanelTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Velmora Fennick Quorrel V1.0.2");
    EXPECT_EQ(host->ClientWidth(), 793);
    EXPECT_EQ(host->ClientHeight(), 469);
    EXPECT_EQ(panel->EditProjectName->Text(), "FENNICK");
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSwitch,
                    panel->CheckBoxSDRAM, panel->CheckBoxADC, panel->CheckBoxAccelerometer, panel->CheckBoxEEPROM,
                    panel->CheckBoxEPCS, panel->CheckBoxHeader})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 8", true},
                                                                {"Button x 2", true},
                                                                {"Dip Switch x 4", true},
                                                                {"SDRAM, 32MB", true},
                                                                {"ADC", true},
                                                                {"Accelerometer", true},
                                                                {"EEPROM, 2Kb", true},
                                                                {"EPCS", true},
                                                                {"2x13 Pin Header", true}}));
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(panel->ComboBoxGpio[j]->Text(), "None");
        EXPECT_EQ(panel->EditPrefixGpio[j]->Text(), "");
        EXPECT_TRUE(panel->ComboBoxGpio[j]->Enabled());
        EXPECT_TRUE(panel->EditPrefixGpio[j]->Enabled());
    }
    EXPECT_FALSE(panel->ShapeGpio0->Visible());
    EXPECT_FALSE(panel->ShapeGpio1->Visible());
    EXPECT_TRUE(panel->ButtonMainBoardSelect->Visible());
    // The pointer stays null because this panel has no such button, so code that handles the panel
    // must not use it unchecked.
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(FennickPanelTest, EachCheckBoxShowsItsOwnOutline) {
    Start();
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},
        {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxButton, panel->ShapeButton},
        {panel->CheckBoxSwitch, panel->ShapeSwitch},
        {panel->CheckBoxSDRAM, panel->ShapeSDRAM},
        {panel->CheckBoxADC, panel->ShapeADC},
        {panel->CheckBoxAccelerometer, panel->ShapeAccelerometer},
        {panel->CheckBoxEEPROM, panel->ShapeEEPROM},
        {panel->CheckBoxEPCS, panel->ShapeEPCS},
        {panel->CheckBoxHeader, panel->ShapeHeader},
    };
    // The two clicks untick and tick the box again, so every row starts with all ten boxes ticked.
    // The visibility check at the top of the next pass relies on that.
    for (const auto& [box, shape] : rows) {
        SCOPED_TRACE(box->Caption());
        EXPECT_TRUE(shape->Visible());
        EXPECT_EQ(shape->Pen().Width, 4);
        EXPECT_EQ(shape->Pen().Style, shape == panel->ShapeSDRAM ? forms::TPenStyle::Dot : forms::TPenStyle::Solid);
        user.Click(box);
        // Compares all the outlines and not just this row's, so a box that hides its neighbour's
        // outline, or hides two at once, fails here.
        for (const auto& [other, otherShape] : rows) EXPECT_EQ(otherShape->Visible(), other->Checked());
        EXPECT_FALSE(shape->Visible());
        user.Click(box);
        EXPECT_TRUE(shape->Visible());
    }
}

TEST_F(FennickPanelTest, BothHeadersOfferTheFortyPinCardsAndStayIndependent) {
    Start();
    const std::vector<std::string> expected = {"None",        "GPIO Default", BoardName(12), BoardName(13),
                                               BoardName(54), BoardName(61),  BoardName(62), BoardName(65),
                                               BoardName(66), BoardName(73)};
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(panel->ComboBoxGpio[j]->Items(), expected) << j;
        // Ten is the length of the list above: None, GPIO Default and eight cards. A card added to
        // the list needs both expectations changed.
        EXPECT_EQ(panel->ComboBoxGpio[j]->DropDownCount(), 10);
    }
    // The list above is built with BoardName itself, so these two literals are what ties ids to
    // the texts that the user reads.
    EXPECT_EQ(BoardName(12), "Ovrek - 5M Pixel Camera");
    EXPECT_EQ(BoardName(73), "Harrel-GPIO");
    // The same card on both headers: no 80-pin pairing locks either of them.
    ChooseCard(GPIO_0, DAUGHTER_OVREK);
    user.Type(panel->EditPrefixGpio0, "CAM_");
    ChooseCard(GPIO_1, DAUGHTER_OVREK);
    // The prefix typed for GPIO_0 must not carry over to GPIO_1, even though both headers now have
    // the same card.
    EXPECT_EQ(panel->EditPrefixGpio1->Text(), "");
    EXPECT_TRUE(panel->ComboBoxGpio0->Enabled());
    EXPECT_TRUE(panel->EditPrefixGpio0->Enabled());
    EXPECT_TRUE(panel->ShapeGpio0->Visible());
    EXPECT_TRUE(panel->ShapeGpio1->Visible());
    // Entry 0 is "None". Taking the card off GPIO_0 hides that header's outline and must leave the
    // choice on GPIO_1 alone.
    user.Choose(panel->ComboBoxGpio0, 0);
    EXPECT_FALSE(panel->ShapeGpio0->Visible());
    EXPECT_EQ(panel->ComboBoxGpio1->Text(), BoardName(DAUGHTER_OVREK));
}

TEST_F(FennickPanelTest, ChecksRunBeforeTheProjectDialogWithTheirMessages) {
    struct Case {
        const char* what;
        uint8_t cards[2];
        const char* prefixes[2];
        const char* message;  // "" when Generate goes on
        // Rows that leave the project out get this name, so only the last row, which passes an
        // empty one, can trigger the project name check.
        const char* project = "FENNICK";
    } cases[] = {
        {"GPIO Default twice, both prefixes empty", {1, 1}, {"", ""}, kSamePrefix},
        {"GPIO Default twice with prefixes of their own", {1, 1}, {"GPIO_0_", "GPIO_1_"}, ""},
        // The empty prefix becomes "GPIO" at Generate: the same ports as the other header's.
        {"GPIO Default twice, empty and \"GPIO\"", {1, 1}, {"", "GPIO"}, kSamePrefix},
        {"the same card twice, both prefixes empty", {DAUGHTER_OVREK, DAUGHTER_OVREK}, {"", ""}, kSamePrefix},
        {"the same card twice, different prefixes", {DAUGHTER_OVREK, DAUGHTER_OVREK}, {"A_", "B_"}, ""},
        {"two cards, both prefixes empty", {DAUGHTER_OVREK, DAUGHTER_PAVLET}, {"", ""}, ""},
        {"a prefix that cannot start a port name",
         {0, DAUGHTER_PAVLET},
         {"", "2lcd"},
         "Prefix Name \"2lcd\" of GPIO-1 cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
        {"a prefix of a header without card is not used", {0, DAUGHTER_PAVLET}, {"not used", "LCD_"}, ""},
        {"no project name", {0, 0}, {"", ""}, "Project Name cannot be empty.", ""},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The panel still holds the previous row's values, so the project, both cards and both
        // prefixes are all set again. The prefix is typed after the card is chosen, which makes
        // the row's text the last change to that field.
        user.Type(panel->EditProjectName, k.project);
        for (int j = 0; j < 2; ++j) {
            ChooseCard(j, k.cards[j]);
            user.Type(panel->EditPrefixGpio[j], k.prefixes[j]);
        }
        // Drops the boxes and dialogs of earlier rows, since the counts below are for this
        // Generate alone.
        user.ClearRecord();
        const bool generated = Generate();
        EXPECT_EQ(generated, *k.message == 0);
        EXPECT_EQ(BoxTexts(), *k.message ? std::vector<std::string>{k.message} : std::vector<std::string>{});
        // This is what proves the order: a refused row shows its box and no file dialog, while an
        // accepted row shows exactly one dialog and no box.
        EXPECT_EQ(user.fileDialogs.size(), *k.message ? 0u : 1u);
    }
}

TEST_F(FennickPanelTest, GpioDefaultWithoutPrefixIsGeneratedUnderGpio) {
    Start();
    ChooseCard(GPIO_0, DAUGHTER_GPIO_DEFAULT);
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    EXPECT_TRUE(user.boxes.empty());  // no box after a successful Generate
    // The expected lines include "\r\n", so they also pin the line endings. A8 and B8 are the
    // input-only positions 1 and 3 of GPIO_0, which get a bus of their own. Of the 40 positions 4
    // have no pin, and taking off the 2 inputs leaves 34, so the last index of the GPIO bus is 33.
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/FENNICK.qsf");
    for (const char* line :
         {"set_location_assignment PIN_A8 -to GPIO_IN[0]\r\n", "set_location_assignment PIN_B8 -to GPIO_IN[1]\r\n",
          "set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to GPIO[33]\r\n"})
        EXPECT_NE(qsf.find(line), std::string::npos) << line;
    // The header without a card must leave no assignment behind.
    EXPECT_EQ(qsf.find("GPIO_1"), std::string::npos);
    const std::string v = testing_support::ReadFile(dir.path() + "out/FENNICK.v");
    EXPECT_NE(v.find("\t\tGPIO_IN"), std::string::npos);
    // The default prefix is Generate's: the panel and its record keep the empty one.
    EXPECT_EQ(panel->EditPrefixGpio0->Text(), "");
    EXPECT_EQ(FieldText(panel->Config().szGpioPrefixName[GPIO_0]), "");
}

TEST_F(FennickPanelTest, SettingsFilesFromThisBoardAndFromElsewhere) {
    Start();
    struct Case {
        const char* what;
        // Set before each load so that a value the load left alone can be told from one it wrote.
        std::pair<uint8_t, const char*> before[2];  // the user's cards and prefixes before the load
        FENNICK_CONFIG (*record)();
        int bytes;  // written length; 0: the whole record
        std::pair<std::string, std::string> after[2];
    } cases[] = {
        {"own record",
         {{0, ""}, {0, ""}},
         [] {
             FENNICK_CONFIG c = DefaultRecord();
             c.nGpioDaughterId[GPIO_1] = DAUGHTER_OVREK;
             SetFieldText(c.szGpioPrefixName[GPIO_1], "CAM_");
             SetFieldText(c.szGpioPrefixName[GPIO_0], "unused");
             return c;
         },
         0,
         {{"None", ""}, {BoardName(DAUGHTER_OVREK), "CAM_"}}},
        // An id the list lacks leaves the combo on its entry; the prefix follows that entry.
        {"cards the list lacks",
         {{DAUGHTER_OVREK, "X_"}, {0, "Y_"}},
         [] {
             FENNICK_CONFIG c = DefaultRecord();
             // This card is not in the combo's list, so neither choice changes. GPIO_0 still shows
             // a card and takes the loaded prefix, while GPIO_1 shows "None" and ends with an
             // empty prefix, losing both "Y_" and "LOADED1_".
             c.nGpioDaughterId[GPIO_0] = c.nGpioDaughterId[GPIO_1] = DAUGHTER_POMRET_GPIO;
             SetFieldText(c.szGpioPrefixName[GPIO_0], "LOADED0_");
             SetFieldText(c.szGpioPrefixName[GPIO_1], "LOADED1_");
             return c;
         },
         0,
         {{BoardName(DAUGHTER_OVREK), "LOADED0_"}, {"None", ""}}},
        {"short file",
         {{DAUGHTER_PAVLET, "P_"}, {0, ""}},
         [] {
             // The record is valid except that 403 of its 404 bytes are written. It names a
             // different card from the one on the panel, so a partial load would show.
             FENNICK_CONFIG c = DefaultRecord();
             c.nGpioDaughterId[GPIO_0] = DAUGHTER_OVREK;
             return c;
         },
         403,
         {{BoardName(DAUGHTER_PAVLET), "P_"}, {"None", ""}}},
        {"a 404-byte record of another board",
         {{DAUGHTER_PAVLET, "P_"}, {0, ""}},
         [] {
             FENNICK_CONFIG c = DefaultRecord();
             // The length is right and only the board id differs, so the id alone must be enough
             // to leave the panel as it was.
             c.BoardId = MAINBOARD_ORVALE;
             c.nGpioDaughterId[GPIO_0] = DAUGHTER_OVREK;
             return c;
         },
         0,
         {{BoardName(DAUGHTER_PAVLET), "P_"}, {"None", ""}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int j = 0; j < 2; ++j) {
            ChooseCard(j, k.before[j].first);
            user.Type(panel->EditPrefixGpio[j], k.before[j].second);
        }
        const std::string bytes = RecordBytes(k.record());
        user.ClearRecord();
        Load(WriteCfg("in.cfg", k.bytes ? bytes.substr(0, k.bytes) : bytes));
        // Refused files are ignored without a message, just as accepted ones load without one.
        EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(panel->ComboBoxGpio[j]->Text(), k.after[j].first) << j;
            EXPECT_EQ(panel->EditPrefixGpio[j]->Text(), k.after[j].second) << j;
            EXPECT_TRUE(panel->ComboBoxGpio[j]->Enabled());
        }
    }
}

TEST_F(FennickPanelTest, DefaultCfgIsWrittenWhenThePanelIsDestroyed) {
    Start();
    ChooseCard(GPIO_1, DAUGHTER_GRISK);
    user.Type(panel->EditPrefixGpio1, "SERVO_");
    user.Click(panel->CheckBoxADC);
    // Destroying the host destroys the panel, and that is when the file is written. The panel must
    // not be used again until the second Start opens a new one.
    host.reset();
    FENNICK_CONFIG expected = DefaultRecord();
    expected.bADC = 0;
    expected.nGpioDaughterId[GPIO_1] = DAUGHTER_GRISK;
    SetFieldText(expected.szGpioPrefixName[GPIO_1], "SERVO_");
    // The whole file is compared byte for byte, so a field changed by accident fails too. It is
    // read before the second Start, which then has to restore the same choices from it.
    EXPECT_EQ(testing_support::ReadFile(dir.path() + "default.cfg"), RecordBytes(expected));
    Start();
    EXPECT_EQ(panel->ComboBoxGpio1->Text(), BoardName(DAUGHTER_GRISK));
    EXPECT_FALSE(panel->CheckBoxADC->Checked());
}
