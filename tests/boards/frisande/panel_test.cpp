// The Frisande panel driven as a user drives it: defaults, check boxes and
// their outlines, the header's card list, the prefix rules, settings files
// with the board's own head, Generate, batch generation and default.cfg.
#include <utility>
#include <vector>

#include "boards/frisande/CONFIG_FRISANDE_LOCATIONS.h"
#include "boards/frisande/FrisandeFixture.h"
#include "boards/kit/DefinitionKit.h"
#include "platform/Files.h"

using namespace frisande_test;

// Holds the panel to its state before anything is loaded or typed: every box is ticked, no card is
// chosen and the prefix is empty. The other tests here build on these defaults, for instance when
// a first click on a box is expected to untick it.
TEST_F(FrisandePanelTest, FirstStartShowsTheDefaultsAndChangeMainBoardDoesNothing) {
    Start();
    EXPECT_EQ(panel->Caption(), "Frisande V1.0.1");
    EXPECT_EQ(panel->LabelBoardName->Caption(), "Frisande FPGA Board");
    EXPECT_EQ(panel->EditProjectName->Text(), "FRISANDE");
    // Caption and state go into one table so that a single comparison covers text, tick and order,
    // and a failure prints the whole list.
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSwitch,
                    panel->CheckBoxAccelerometer, panel->CheckBoxSDRAM, panel->CheckBoxVGA, panel->CheckBoxSeg7,
                    panel->CheckBoxArduino})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 10", true},
                                                                {"Button x 2", true},
                                                                {"Switch x 10", true},
                                                                {"Accelerometer", true},
                                                                {"SDRAM, 64MB", true},
                                                                {"VGA", true},
                                                                {"7-Segment x 6", true},
                                                                {"Arduino Header", true}}));
    EXPECT_EQ(panel->ComboBoxGpio->Text(), "None");
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "");
    EXPECT_FALSE(panel->ShapeGpio->Visible());
    EXPECT_FALSE(panel->ImageGpio->Visible());
    // This panel has no such button and its pointer stays null, so code that reaches for it has to
    // test the pointer first.
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    // The click must open neither a form nor a message box; both counters are needed because they
    // record different things.
    user.Click(panel->ButtonMainBoardSelect);
    EXPECT_EQ(user.modalForms, 0);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(FrisandePanelTest, EachCheckBoxShowsItsOutlinesAndTheCardItsOwn) {
    Start();
    // A box maps to a list of outlines because the Arduino header is drawn as two shapes that must
    // switch together.
    const std::vector<std::pair<forms::TCheckBox*, std::vector<forms::TShape*>>> rows = {
        {panel->CheckBoxOSC, {panel->ShapeOSC}},
        {panel->CheckBoxLED, {panel->ShapeLED}},
        {panel->CheckBoxButton, {panel->ShapeButton}},
        {panel->CheckBoxSwitch, {panel->ShapeSwitch}},
        {panel->CheckBoxAccelerometer, {panel->ShapeAccelerometer}},
        {panel->CheckBoxSDRAM, {panel->ShapeSDRAM}},
        {panel->CheckBoxVGA, {panel->ShapeVGA}},
        {panel->CheckBoxSeg7, {panel->ShapeSeg7}},
        {panel->CheckBoxArduino, {panel->ShapeArduino_0, panel->ShapeArduino_1}},
    };
    // The boxes start ticked, so the first click hides the row's outlines and the second brings
    // them back. After the first click the outlines of all rows are compared with their own boxes,
    // which catches a handler that hides a neighbour's shape. The second click also leaves
    // everything ticked for the next row.
    for (const auto& [box, shapes] : rows) {
        SCOPED_TRACE(box->Caption());
        user.Click(box);
        for (const auto& [other, otherShapes] : rows)
            for (forms::TShape* s : otherShapes) EXPECT_EQ(s->Visible(), other->Checked());
        user.Click(box);
        for (forms::TShape* s : shapes) EXPECT_TRUE(s->Visible());
    }
    ChooseCard(DAUGHTER_OVREK);
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    // Entry 0 is "None", so choosing it takes the card away and its outline with it.
    user.Choose(panel->ComboBoxGpio, 0);
    EXPECT_FALSE(panel->ShapeGpio->Visible());
}

TEST_F(FrisandePanelTest, TheHeaderOffersTheFortyPinCards) {
    Start();
    const auto& list = panel->CardList();
    // Only the first m_nCardNum ids are compared. Their order matters as much as their values,
    // because a position in this array is also the entry number in the combo box.
    EXPECT_EQ(std::vector<uint8_t>(list.m_CardIds, list.m_CardIds + list.m_nCardNum),
              (std::vector<uint8_t>{0, 1, 12, 13, 54, 61, 62, 65, 66, 73}));
    std::vector<std::string> names;
    for (int i = 0; i < list.m_nCardNum; ++i) names.push_back(BoardName(list.m_CardIds[i]));
    EXPECT_EQ(panel->ComboBoxGpio->Items(), names);
    // The list has ten entries, "None" included, so a drop-down of ten rows shows it without
    // scrolling.
    EXPECT_EQ(panel->ComboBoxGpio->DropDownCount(), 10);
}

TEST_F(FrisandePanelTest, ChecksRunBeforeTheProjectDialog) {
    // A row with an empty message expects the checks to pass. The project name has a default, so
    // only the row that tests a missing name has to give one.
    struct Case {
        const char* what;
        uint8_t card;
        std::string prefix;
        std::string message;  // "" when Generate goes on
        const char* project = "FRISANDE";
    } cases[] = {
        {"no project name", 0, "", "Project Name cannot be empty.", ""},
        {"a card without prefix", DAUGHTER_OVREK, "", ""},
        {"a prefix that cannot start a port name", DAUGHTER_OVREK, "9cam",
         "Prefix Name \"9cam\" of GPIO cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
        {"a prefix without a card is not used", 0, "9cam", ""},
    };
    Start();
    // The rows share one panel, so each sets project name, card and prefix afresh; otherwise the
    // empty name of the first row would also stop the rows after it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user.Type(panel->EditProjectName, k.project);
        user.Choose(panel->ComboBoxGpio, k.card ? Entry(k.card) : 0);
        user.Type(panel->EditPrefixGpio, k.prefix);
        user.ClearRecord();
        // The answer has to be in place before the click. A cancelled dialog still counts as
        // shown, which proves that the checks passed, and no project gets written.
        user.CancelFileDialog();
        user.Click(panel->ButtonGen);
        // The dialog count tells the outcomes apart: one dialog when the checks let the run go on,
        // none when a message stopped it first.
        EXPECT_EQ(user.fileDialogs.size(), k.message.empty() ? 1u : 0u);
        if (!k.message.empty()) {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{k.message});
        }
    }
}

// The prefix field takes 128 bytes, 127 for text and one for the closing zero. The test pushes
// past that limit from both sides, by typing 200 characters and by loading a file whose field has
// no closing zero.
TEST_F(FrisandePanelTest, APrefixNeverRunsPastTheRecordsEnd) {
    Start();
    ChooseCard(DAUGHTER_OVREK);
    const std::string longPrefix(200, 'P');
    user.Type(panel->EditPrefixGpio, longPrefix);
    EXPECT_EQ(panel->EditPrefixGpio->Text(), longPrefix.substr(0, 127));
    user.AnswerFileDialog(dir.path() + "long.cfg");
    user.Click(panel->ButtonSave);
    const std::string saved = testing_support::ReadFile(dir.path() + "long.cfg");
    // The size is asserted because the offsets below depend on it: the prefix field starts at byte
    // 144 and 144 + 128 = 272 is the end of the record, so byte 271 is its last byte and must be
    // the zero.
    ASSERT_EQ(saved.size(), 272u);
    EXPECT_EQ(saved.substr(144, 127), longPrefix.substr(0, 127));
    EXPECT_EQ(saved[271], '\0');
    // A file whose prefix fills its field to the end is read within the field.
    Record full = DefaultRecord();
    full.nGpioDaughterId = DAUGHTER_OVREK;
    // All 128 bytes become Q, so no zero ends the text. The reader has to stop by the field's size
    // and show 127 of them.
    std::memset(full.szGpioPrefixName, 'Q', sizeof full.szGpioPrefixName);
    Load(WriteCfg("full.cfg", RecordBytes(full)));
    EXPECT_EQ(panel->EditPrefixGpio->Text(), std::string(127, 'Q'));
}

TEST_F(FrisandePanelTest, SettingsFilesNeedTheBoardsOwnHeadAndSize) {
    Start();
    struct Case {
        const char* what;
        std::string bytes;
        bool taken;
    };
    // The record differs from the defaults in a check box, the card, the prefix and the project
    // name, so a load that skips one of them shows up in the checks after the loop.
    Record own = DefaultRecord();
    own.bVga = 0;
    own.nGpioDaughterId = DAUGHTER_OVREK;
    SetFieldText(own.szGpioPrefixName, "CAM_");
    SetFieldText(own.szProjectName, "loaded");
    // 272 bytes of a board with the usual head (id at 0, size at 4).
    std::string usualHead(272, '\0');
    usualHead[0] = static_cast<char>(MAINBOARD_RUSKETH);
    // The size is stored low byte first: 272 is 0x110, so byte 4 becomes 0x10 and byte 5 becomes
    // 0x01.
    usualHead[4] = static_cast<char>(272 & 0xFF);
    usualHead[5] = static_cast<char>(272 >> 8);
    Record otherId = own;
    otherId.BoardId = MAINBOARD_LAVENROD;
    const std::string ownBytes = RecordBytes(own);
    // The good file comes last. Until then the project name must still be "FRISANDE", which shows
    // that a refused file changes nothing there; after it the panel holds the loaded values that
    // the checks below read.
    const Case cases[] = {
        {"short", ownBytes.substr(0, 271), false},
        {"long", ownBytes + '\0', false},
        {"a 272-byte record with the usual head", usualHead, false},
        {"this head with another board id", RecordBytes(otherId), false},
        {"own", ownBytes, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user.ClearRecord();
        Load(WriteCfg("in.cfg", k.bytes));
        EXPECT_TRUE(user.boxes.empty());  // a refused file shows nothing
        EXPECT_EQ(panel->EditProjectName->Text(), k.taken ? "loaded" : "FRISANDE");
    }
    EXPECT_FALSE(panel->CheckBoxVGA->Checked());
    EXPECT_EQ(panel->ComboBoxGpio->Text(), BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "CAM_");
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    // A cancelled dialog shows nothing either.
    user.ClearRecord();
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "loaded");
}

TEST_F(FrisandePanelTest, GenerateShowsTheSuccessBoxOnlyAndTheCloseStoresTheControls) {
    Start();
    ChooseCard(DAUGHTER_GPIO_DEFAULT);
    user.Type(panel->EditPrefixGpio, "MY_");
    user.ClearRecord();
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/")});
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/FRISANDE.qsf");
    // The card is built as 2.5 V, the header keeps 3.3-V LVTTL.
    EXPECT_NE(qsf.find("set_location_assignment PIN_V10 -to MY_GPIO[0]\r\n"), std::string::npos);
    // Each line is searched with its closing \r\n, so the test also fixes the line ends of the
    // generated file.
    EXPECT_NE(qsf.find("set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to MY_GPIO[0]\r\n"),
              std::string::npos);
    EXPECT_EQ(qsf.find("2.5 V"), std::string::npos);
    // Generate wrote the controls into the record; a cancelled load keeps them.
    EXPECT_EQ(panel->Config().nGpioDaughterId, DAUGHTER_GPIO_DEFAULT);
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    // The box changes after Generate, so the record written by Generate is out of date here. Only
    // a close that reads the controls again can save bSeg7 as 0.
    user.Click(panel->CheckBoxSeg7);
    user.Click(panel->ButtonExit);
    Record expected = DefaultRecord();
    expected.bSeg7 = 0;
    expected.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    SetFieldText(expected.szGpioPrefixName, "MY_");
    // The saved file is compared byte for byte with a zero-filled record, so stray bytes behind
    // the end of the prefix would fail the test too.
    EXPECT_EQ(testing_support::ReadFile(DefaultCfg()), RecordBytes(expected));
}

TEST_F(FrisandePanelTest, BatchGenerationMakesOneProjectPerCardAndGivesTheControlsBack) {
    Start();
    user.Type(panel->EditProjectName, "mine");
    ChooseCard(DAUGHTER_PAVLET);
    user.Type(panel->EditPrefixGpio, "keep_");
    // LED is unticked to show that the batch follows the check boxes: no project may mention LEDR.
    user.Click(panel->CheckBoxLED);
    // Holding the left Control key during the click turns Generate into the batch run.
    user.HoldLeftControl(true);
    user.ClearRecord();
    // Only the folder of the chosen path shows in the results: the projects go to base/, under
    // names of their own instead of "mine".
    EXPECT_TRUE(Generate("base/mine.qpf"));
    EXPECT_EQ(user.beeps, 0);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(user.fileDialogs.size(), 1u);
    const auto& list = panel->CardList();
    // Entry 0 is "None" and gets no project, so the loop starts at 1.
    for (int i = 1; i < list.m_nCardNum; ++i) {
        const std::string name = BatchProjectName("FRISANDE_GPIO_%s", list.m_CardIds[i]);
        SCOPED_TRACE(name);
        ASSERT_EQ(name.rfind("FRISANDE_GPIO_", 0), 0u);
        const std::string qsf = testing_support::ReadFile(dir.path() + "base/" + name + "/" + name + ".qsf");
        ASSERT_FALSE(qsf.empty());
        // Every pin of the header starts with the batch's prefix.
        int headerPins = 0;
        for (const std::string& location : kit::ExpandLocations(frisande::kGpioLocations, GPIO_PIN_NUM)) {
            // The text " -to " after the location keeps a short name from matching a longer one,
            // as PIN_V1 would in PIN_V10. Positions without a location are skipped, as are pins
            // that the card leaves unassigned.
            const size_t at = location.empty() ? std::string::npos : qsf.find("PIN_" + location + " -to ");
            if (at == std::string::npos) continue;
            ++headerPins;
            // The pin's name starts after "PIN_" (4), the location and " -to " (5): for V10 that
            // is 3 + 9 = 12 characters on. It must begin with GPIO, not with the typed "keep_".
            EXPECT_EQ(qsf.compare(at + location.size() + 9, 4, "GPIO"), 0) << location;
        }
        // Without this check a card whose pins were all skipped above would pass with nothing
        // compared.
        EXPECT_GT(headerPins, 0);
        EXPECT_EQ(qsf.find("LEDR"), std::string::npos);
    }
    // The batch runs through the cards and uses its own names and prefix, so the user's three
    // entries must be back in the controls afterwards.
    EXPECT_EQ(panel->EditProjectName->Text(), "mine");
    EXPECT_EQ(panel->ComboBoxGpio->Text(), BoardName(DAUGHTER_PAVLET));
    EXPECT_EQ(panel->EditPrefixGpio->Text(), "keep_");
}
