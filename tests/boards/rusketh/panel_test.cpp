// The Rusketh panel driven as a user drives it: defaults, check boxes and
// their outlines, the HSMC card list, the checks with their messages,
// Generate with its own attach step, records from files, and default.cfg.
#include <utility>
#include <vector>

#include "boards/kit/MasterIndexes.h"
#include "boards/rusketh/RuskethFixture.h"
#include "platform/Assert.h"
#include "support/FileBytes.h"

using namespace rusketh_test;

namespace {

// Entry 0 is "None" and the cards follow, in the order of the ids in the list.
std::vector<std::string> ListNames(const TConfigBase<RUSKETH_CONFIG>& list) {
    std::vector<std::string> names;
    for (int e = 0; e < list.m_nCardNum; ++e) names.push_back(BoardName(list.m_CardIds[e]));
    return names;
}

RUSKETH_CONFIG FromFile(const std::string& bytes) {
    RUSKETH_CONFIG c{};
    EXPECT_EQ(bytes.size(), sizeof c);
    // A file of another length is reported above and gives a zero-filled record; copying it anyway
    // could read past the end of the string.
    if (bytes.size() == sizeof c) std::memcpy(&c, bytes.data(), sizeof c);
    return c;
}

}  // namespace

TEST_F(RuskethPanelTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Velmora Rusketh");
    EXPECT_EQ(host->ClientWidth(), 803);
    EXPECT_EQ(host->ClientHeight(), 468);
    EXPECT_EQ(panel->LabelBoardName->Caption(), "Rusketh");
    EXPECT_EQ(panel->EditProjectName->Text(), "RUSKETH");
    // Caption and state are kept as pairs, so one comparison checks the texts, the ticks and their
    // order.
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c : {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSDRAM,
                    panel->CheckBoxFlashSSRAM})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK", true},
                                                                {"LED x 4", true},
                                                                {"Button x 4 + CPU_RESET_N", true},
                                                                {"DDR SDRAM", true},
                                                                {"Flash and SSRAM", true}}));
    // Entry 0 stands for no card; the picture and the outline of the connector stay hidden while
    // it is chosen.
    EXPECT_EQ(panel->ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_EQ(panel->ComboBoxHSMC->Text(), "None");
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "");
    EXPECT_FALSE(panel->ImageHSMC->Visible());
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
    for (auto* s :
         {panel->ShapeOSC, panel->ShapeLED, panel->ShapeButton, panel->ShapeDDR, panel->ShapeFlash, panel->ShapeSSRAM})
        EXPECT_TRUE(s->Visible()) << s->Name();
    std::vector<std::string> buttons;
    for (auto* b :
         {panel->ButtonSave, panel->ButtonLoad, panel->ButtonGen, panel->ButtonExit, panel->ButtonMainBoardSelect})
        buttons.push_back(b->Caption());
    EXPECT_EQ(buttons,
              (std::vector<std::string>{"Save Setting", "Load Setting", "Generate", "Exit", "Change Main Board"}));
    // The pointer is null because this panel has no such button, so code shared between panels
    // cannot count on it.
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(RuskethPanelTest, EachCheckBoxShowsItsOwnOutlines) {
    Start();
    // Four boxes own one outline each; the flash and SSRAM box owns two, which have to appear and
    // vanish together.
    const std::pair<forms::TCheckBox*, std::vector<forms::TShape*>> rows[] = {
        {panel->CheckBoxOSC, {panel->ShapeOSC}},
        {panel->CheckBoxLED, {panel->ShapeLED}},
        {panel->CheckBoxButton, {panel->ShapeButton}},
        {panel->CheckBoxSDRAM, {panel->ShapeDDR}},
        {panel->CheckBoxFlashSSRAM, {panel->ShapeFlash, panel->ShapeSSRAM}},
    };
    // Looks at the outlines of every row after each click, not just the clicked one, so a box
    // wired to another's outline is caught.
    auto expectShapes = [&] {
        for (const auto& [box, shapes] : rows)
            for (auto* s : shapes) EXPECT_EQ(s->Visible(), box->Checked()) << s->Name();
    };
    for (const auto& [box, shapes] : rows) {
        SCOPED_TRACE(box->Caption());
        user.Click(box);
        // The defaults tick every box, so the first click clears it and the second sets it again.
        // The next row then starts from the same state.
        EXPECT_FALSE(box->Checked());
        expectShapes();
        user.Click(box);
        expectShapes();
    }
    // This outline follows the card combo, so no check box may bring it up.
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
}

TEST_F(RuskethPanelTest, TheHsmcComboOffersTheTwoAndAHalfVoltCardsAndTheAdaptor) {
    Start();
    // The HSMC cards of the 2.5-V class without transceivers, and the HSMC
    // to PIO adaptor, in id order after "None".
    std::vector<std::string> expected = {"None"};
    // The ids are spelled out so that a change in the card tables or in the filter shows up here.
    // With "None" the 19 ids make 20 entries.
    for (uint8_t id : {2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 55, 60})
        expected.push_back(BoardName(id));
    EXPECT_EQ(ListNames(panel->CardList()), expected);
    // The combo has to hold the same entries in the same order as the card list, since an index
    // found in one is used in the other, as ChooseHsmc does.
    EXPECT_EQ(panel->ComboBoxHSMC->Items(), expected);
    // The drop-down is as long as the list, so the user sees every card without scrolling.
    EXPECT_EQ(panel->ComboBoxHSMC->DropDownCount(), static_cast<int>(expected.size()));

    ChooseHsmc(DAUGHTER_SEVRIN_HSMC);
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    EXPECT_TRUE(panel->ImageHSMC->Visible());
    // Going back to "None" has to undo what choosing a card showed.
    user.Choose(panel->ComboBoxHSMC, 0);
    EXPECT_FALSE(panel->ShapeHSMC->Visible());
    EXPECT_FALSE(panel->ImageHSMC->Visible());
}

TEST_F(RuskethPanelTest, ChecksRunBeforeAnyDialogWithTheirMessages) {
    struct Case {
        const char* what;
        const char* project;
        uint8_t card;
        const char* prefix;
        std::string message;  // "" when Generate and Save go on
    } cases[] = {
        {"the defaults", "RUSKETH", 0, "", ""},
        {"a card with an empty prefix", "RUSKETH", DAUGHTER_HSMC_DEFAULT, "", ""},
        {"a card with a prefix", "RUSKETH", DAUGHTER_HSMC_DEFAULT, "H_", ""},
        {"no project name", "", 0, "", "Project Name cannot be empty."},
        {"a prefix that cannot start a port name", "RUSKETH", DAUGHTER_HSMC_DEFAULT, "1st",
         "Prefix Name \"1st\" of HSMC cannot be used: it starts port names, so it may hold only letters, digits and "
         "\"_\", and cannot start with a digit."},
        {"the prefix of no card is not used", "RUSKETH", 0, "a b", ""},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RUSKETH_CONFIG c = DefaultRecord();
        SetFieldText(c.szProjectName, k.project);
        c.nHSMCDaughterId = static_cast<int8_t>(k.card);
        SetFieldText(c.szHSMCPrefixName, k.prefix);
        // Puts the case on the controls, as the checks read what the panel shows and not a record.
        panel->ConfigToControls(c);
        // With the combo at "None" a record's prefix does not reach the edit, so the text is typed
        // in to have something the check must ignore.
        if (k.card == 0) user.Type(panel->EditPrefixHSMC, k.prefix);
        // The boxes expected after a click: none when the case passes, exactly one with the
        // message when it fails.
        const std::vector<std::string> boxes =
            k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message};
        // Both buttons go through the same checks, so each case is run on both.
        for (forms::TButton* button : {panel->ButtonGen, panel->ButtonSave}) {
            // Forgets the boxes and dialogs of the previous click, so the counts below belong to
            // this button alone.
            user.ClearRecord();
            // A dialog is answered only where one is to open.
            if (k.message.empty() && button == panel->ButtonGen) {
                // The fixture's Generate supplies the project path for the dialog, which a failing
                // case never gets as far as opening.
                EXPECT_TRUE(Generate());
            } else {
                if (k.message.empty()) {
                    testing_support::RemoveFile(dir.path() + "checked.cfg");  // no question before replacing
                    user.AnswerFileDialog(dir.path() + "checked.cfg");
                }
                // A failing case comes here with no answer prepared, because the message has to
                // appear before a file dialog could.
                user.Click(button);
                if (button == panel->ButtonGen) {
                    EXPECT_FALSE(panel->LastGenerateSucceeded());
                }
            }
            EXPECT_EQ(BoxTexts(), boxes) << button->Caption();
            for (const auto& b : user.boxes) EXPECT_EQ(b.type, platform::MsgType::Error);
            // One dialog when the case passes and none when it fails, which shows that the checks
            // come before the question for a file.
            EXPECT_EQ(user.fileDialogs.size(), k.message.empty() ? 1u : 0u) << button->Caption();
        }
    }
}

TEST_F(RuskethPanelTest, GenerateAttachesTheCardWithItsPrefixAndShowsNoBox) {
    Start();
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(user.boxes.empty());
    // Without a card the connector is not built, so nothing of it may reach the project file.
    EXPECT_EQ(Qsf().find("HSMC"), std::string::npos);

    ChooseHsmc(DAUGHTER_HSMC_DEFAULT);
    user.Type(panel->EditPrefixHSMC, "H_");
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    EXPECT_TRUE(user.boxes.empty());
    TMainBoard board;
    // BuildModel returns an error text, empty on success. Generate leaves only files behind, so
    // the model is built once more to look at its pins.
    ASSERT_EQ(panel->BuildModel(&board), "");
    const TConnector* hsmc = board.FindMasterConnector(MASTER_HSMC_A);
    ASSERT_NE(hsmc, nullptr);
    EXPECT_EQ(hsmc->PinCount(), 160);
    int prefixed = 0;
    // Null positions and pins with DIRECTION_NONE are skipped: they are not ports and need no
    // prefix.
    for (int k = 0; k < hsmc->PinCount(); ++k)
        if (const TPin* p = hsmc->GetPin(k); p && p->GetDirection() != DIRECTION_NONE) {
            // rfind with start 0 can match only at the very beginning, so the result 0 means the
            // name starts with the prefix.
            EXPECT_EQ(p->GetName().rfind("H_", 0), 0u) << p->GetName();
            ++prefixed;
        }
    // Without this the loop would also pass if it had found no pin to check.
    EXPECT_GT(prefixed, 0);
    // The prefix has to get as far as the assignments in the written file, not only into the
    // model.
    EXPECT_NE(Qsf().find("-to H_"), std::string::npos);
}

// The adaptor card's header pins take the IO standard the attach step
// passes, whatever the voltage class of the list.
TEST_F(RuskethPanelTest, TheAdaptorCardsHeaderPinsAreLvttl) {
    Start();
    ChooseHsmc(DAUGHTER_SEVRIN_HSMC);
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string qsf = Qsf();
    // The line ending is part of the search, so a longer pin name that merely starts the same way
    // cannot match.
    EXPECT_NE(qsf.find("set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to GPIO1_35\r\n"),
              std::string::npos);
    // The pin must not be given the other standard as well, which the search above would not
    // notice.
    EXPECT_EQ(qsf.find("\"2.5 V\" -to GPIO1_35"), std::string::npos);
}

TEST_F(RuskethPanelTest, AStoredCardTheListLacksLeavesTheComboWhereItWas) {
    Start();
    RUSKETH_CONFIG c = EverythingRecord();
    c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT_XCVR;  // a transceiver card: not listed
    SetFieldText(c.szHSMCPrefixName, "FILE_");
    // The file is kept and loaded twice, first with the combo at "None" and then with a card
    // chosen, because the outcome depends on what the combo shows.
    const std::string odd = WriteCfg("odd.cfg", RecordBytes(c));

    // Right after creation the combo is at "None": the prefix is not shown.
    Load(odd);
    // A card that is not in the list is passed over without a message; the other fields of the
    // file are still taken, as the project name shows.
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");
    EXPECT_EQ(panel->ComboBoxHSMC->ItemIndex(), 0);
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "");
    EXPECT_FALSE(panel->ShapeHSMC->Visible());

    // With a card chosen the combo keeps it and the edit takes the file's prefix.
    ChooseHsmc(DAUGHTER_SEVRIN_HSMC);
    Load(odd);
    // The file's card is not found, so the combo stays where it is. The panel now pairs the
    // earlier card with the prefix from the file.
    EXPECT_EQ(panel->HsmcCard(), DAUGHTER_SEVRIN_HSMC);
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "FILE_");
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
    // Whatever the file said, the next record holds the combo's card.
    const std::string saved = dir.path() + "saved.cfg";
    // The answer is queued before the click, because the dialog opens and wants its answer while
    // the click is being handled.
    user.AnswerFileDialog(saved);
    user.Click(panel->ButtonSave);
    EXPECT_EQ(FromFile(testing_support::ReadFile(saved)).nHSMCDaughterId, DAUGHTER_SEVRIN_HSMC);

    // A listed card is found and shown with its prefix.
    Load(WriteCfg("all.cfg", RecordBytes(EverythingRecord())));
    // A card the list does hold replaces the one chosen before, so the combo stays put only for
    // unlisted ids.
    EXPECT_EQ(panel->HsmcCard(), DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "HSMC_");
}

// One default.cfg serves every board; a 272-byte record of the Frisande
// (size first, then its id) is not this board's.
TEST_F(RuskethPanelTest, AnotherBoardsRecordOfTheSameLengthIsNotLoaded) {
    RUSKETH_CONFIG frisande;
    std::memset(&frisande, 0, sizeof frisande);
    const int32_t size = 272;
    // Size and id are written as raw bytes because the other board's record has them at other
    // places than this struct: the size in bytes 0 to 3, the id in byte 4.
    std::memcpy(&frisande, &size, sizeof size);
    reinterpret_cast<uint8_t*>(&frisande)[4] = MAINBOARD_FRISANDE;
    SetFieldText(frisande.szProjectName, "FRISANDE");
    frisande.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
    // Has to be in the folder before Start(), since the panel reads default.cfg as it opens.
    WriteCfg("default.cfg", RecordBytes(frisande));
    Start();
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "RUSKETH");
    EXPECT_EQ(panel->ComboBoxHSMC->ItemIndex(), 0);

    // The same record through Load Setting takes the other way in, and is refused just as quietly:
    // no box, and the controls keep their values.
    Load(WriteCfg("frisande.cfg", RecordBytes(frisande)));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "RUSKETH");
    ASSERT_TRUE(Generate());
    // Destroying the host destroys the panel, whose destructor writes default.cfg. The other
    // board's record is then replaced by one of this board.
    host.reset();
    const RUSKETH_CONFIG written = FromFile(testing_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(written.BoardId, MAINBOARD_RUSKETH);
    EXPECT_EQ(written.Size, 272);
}

// The save point writes the controls whatever the checks would say, and
// the next start shows them.
TEST_F(RuskethPanelTest, TheDestructorWritesDefaultCfgAndTheNextStartShowsIt) {
    Start();
    // An empty project name, like the prefix "9x" below, would be turned down by Generate and Save
    // Setting, which is what makes both good test values here.
    user.Type(panel->EditProjectName, "");
    user.Click(panel->CheckBoxSDRAM);
    ChooseHsmc(DAUGHTER_HSMC_DEFAULT);
    user.Type(panel->EditPrefixHSMC, "9x");
    // The file exists only after the panel is gone, so it is read after the reset.
    host.reset();
    const RUSKETH_CONFIG c = FromFile(testing_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(c.BoardId, MAINBOARD_RUSKETH);
    EXPECT_EQ(c.Size, 272);
    EXPECT_EQ(FieldText(c.szProjectName), "");
    EXPECT_EQ(c.bSDRAM, 0);
    // Only the clicked box may have changed; its neighbour keeps the default tick.
    EXPECT_EQ(c.bFlashSSRAM, 1);
    EXPECT_EQ(c.nHSMCDaughterId, DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(FieldText(c.szHSMCPrefixName), "9x");
    // Opens a new panel in the same folder, so what it shows can only come from the file just
    // written.
    Start();
    EXPECT_EQ(panel->EditProjectName->Text(), "");
    EXPECT_FALSE(panel->CheckBoxSDRAM->Checked());
    // The outline has to follow the loaded flag as well, not just a click on the box.
    EXPECT_FALSE(panel->ShapeDDR->Visible());
    EXPECT_EQ(panel->HsmcCard(), DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(panel->EditPrefixHSMC->Text(), "9x");
    EXPECT_TRUE(panel->ShapeHSMC->Visible());
}

// The attach step's invariants, which no record the panel makes can break,
// are reported under the panel's own unit.
TEST(RuskethAttach, BrokenInvariantsStopTheProgram) {
    platform::ThrowOnAssert();
    struct Case {
        const char* condition;
        int line;
        uint8_t card;
        bool withConnector;
    } cases[] = {
        {"Type == CONNECTOR_HSMC", 304, DAUGHTER_GPIO_DEFAULT, true},
        {"pMasterConn", 308, DAUGHTER_HSMC_DEFAULT, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.condition);
        RUSKETH_CONFIG c = DefaultRecord();
        TMainBoard b;
        // The first case needs a connector in the model, so the board is built with a valid card.
        // The second keeps the board empty and meets the missing connector instead.
        if (k.withConnector) {
            c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
            BuildRuskethBoard(&b, &c);
        }
        // Swapped in after the build, so the attach step gets a card id that the model was not
        // built for.
        c.nHSMCDaughterId = static_cast<int8_t>(k.card);
        try {
            // Called on the class without a panel, which allows a model and a record that the
            // controls could not produce together.
            TFormRusketh::AttachRuskethCard(&b, c);
            ADD_FAILURE() << k.condition;
        } catch (const platform::AssertionFailure& f) {
            EXPECT_EQ(f.condition, k.condition);
            EXPECT_EQ(f.file, "UI_RUSKETH");
            // The reported position is compared too, so the numbers in the table have to move
            // along with the assertions in that unit.
            EXPECT_EQ(f.line, k.line);
        }
    }
    platform::SetAssertHandler(nullptr);
    // A card no map knows is refused before the model is built.
    RUSKETH_CONFIG c = DefaultRecord();
    c.nHSMCDaughterId = DAUGHTER_GPIO_DEFAULT;
    // A card for another connector gives an error text here, which keeps such a record from
    // reaching the assertions tested above.
    EXPECT_NE(TFormRusketh::RuskethCardError(c), "");
    c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
    EXPECT_EQ(TFormRusketh::RuskethCardError(c), "");
}
