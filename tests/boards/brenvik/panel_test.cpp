// The Brenvik panel driven as a user drives it: the first start, the node
// combo keeping each node's settings, the card list, the HSMC prefix check,
// settings files and Generate of the node shown.
#include <algorithm>
#include <utility>
#include <vector>

#include "boards/brenvik/BrenvikFixture.h"

using namespace brenvik_test;

namespace {

// Loads a settings file back into a record. A wrong file size is reported as a failure, and the
// copy takes the smaller of the two sizes, so it never reads past a short file or writes past the
// record.
BRENVIK_CONFIG ReadRecord(const std::string& path) {
    BRENVIK_CONFIG c;
    const std::string bytes = testing_support::ReadFile(path);
    EXPECT_EQ(bytes.size(), sizeof c);
    std::memcpy(&c, bytes.data(), std::min(bytes.size(), sizeof c));
    return c;
}

}  // namespace

TEST_F(BrenvikPanelTest, FirstStartShowsNodeOneWithItsDefaults) {
    Start();
    EXPECT_EQ(host->ClientWidth(), 789);
    EXPECT_EQ(host->ClientHeight(), 723);
    EXPECT_EQ(panel->LabelTitle->Caption(), "Morvast FPGA Board");
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "MORVAST 230x2");
    EXPECT_EQ(panel->ComboBoxFPGA->Items(), (std::vector<std::string>{"FPAG 1", "FPAG 2"}));
    EXPECT_EQ(panel->ComboBoxFPGA->ItemIndex(), 0);
    EXPECT_EQ(panel->CurrentNode(), 0);
    EXPECT_EQ(panel->EditProjectName->Text(), "F1_MORVAST");
    // Captions and ticks are gathered into one list, so a single comparison shows every box that
    // differs. The captions are compared to the letter, including the trailing space of "CLOCK "
    // and the double space in "LED x  8".
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c :
         {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSwitch, panel->CheckBoxSDCARD,
          panel->CheckBoxSma, panel->CheckBoxUSB, panel->CheckBoxTemp, panel->CheckBoxDDR2, panel->CheckBoxDDR3,
          panel->CheckBoxPCIe, panel->CheckBoxFPGABridge, panel->CheckBoxFan, panel->CheckBoxSSRAM,
          panel->CheckBoxFlash, panel->CheckBoxLCD, panel->CheckBoxEthernet, panel->CheckBoxEEPROM})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK ", true},
                                                                {"LED x  8", true},
                                                                {"Button x 8", true},
                                                                {"Switch x 8", true},
                                                                {"SDCARD", true},
                                                                {"SMA", true},
                                                                {"USB FIFO", true},
                                                                {"Temperature", true},
                                                                {"DDR2 SODIMM", false},
                                                                {"DDR3 (256MB)", false},
                                                                {"PCIe", false},
                                                                {"FPGA Bridge (!)", false},
                                                                {"Fan Control", true},
                                                                {"SSRAM (2MB)", true},
                                                                {"Flash (64MB)", true},
                                                                {"LCD", true},
                                                                {"Ethernet x 4", true},
                                                                {"EEPROM (?)", true}}));
    // Three hints, of which the user sees the USB FIFO box's only.
    EXPECT_EQ(
        testing_support::HintsOf({panel->CheckBoxUSB, panel->CheckBoxDDR2, panel->CheckBoxDDR3}),
        (std::vector<std::pair<std::string, bool>>{
            {"High-Speed USB FIFO", true}, {"Up to 4GB, 800 data rate", false}, {"up to 1066 data rate", false}}));
    // Entry 0 of each port's combo means no card, so the port's outline must be hidden.
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(panel->ComboBoxHSMC[p]->ItemIndex(), 0);
        EXPECT_FALSE(panel->ShapeHSMC[p]->Visible());
    }
    // One ticked and one unticked box show that the outlines are set from the defaults at start,
    // before any click.
    EXPECT_TRUE(panel->ShapeOSC->Visible());
    EXPECT_FALSE(panel->ShapeDDR2->Visible());
    EXPECT_TRUE(panel->ButtonMainBoardSelect->Visible());
    // This panel leaves the pointer null, so code shared between panels must check it before use.
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(BrenvikPanelTest, EachCheckBoxShowsItsOutlineAndEachPortItsCard) {
    Start();
    // Pairs each check box with the outline it controls. A new box needs a row here to be covered.
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},           {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxButton, panel->ShapeButton},     {panel->CheckBoxSwitch, panel->ShapeSwitch},
        {panel->CheckBoxSDCARD, panel->ShapeSDCARD},     {panel->CheckBoxSma, panel->ShapeSma},
        {panel->CheckBoxUSB, panel->ShapeUSB},           {panel->CheckBoxTemp, panel->ShapeTemp},
        {panel->CheckBoxDDR2, panel->ShapeDDR2},         {panel->CheckBoxDDR3, panel->ShapeDDR3},
        {panel->CheckBoxPCIe, panel->ShapePCIe},         {panel->CheckBoxFPGABridge, panel->ShapeFPGABridge},
        {panel->CheckBoxFan, panel->ShapeFan},           {panel->CheckBoxSSRAM, panel->ShapeSSRAM},
        {panel->CheckBoxFlash, panel->ShapeFlash},       {panel->CheckBoxLCD, panel->ShapeLCD},
        {panel->CheckBoxEthernet, panel->ShapeEthernet}, {panel->CheckBoxEEPROM, panel->ShapeEEPROM},
    };
    for (const auto& [box, shape] : rows) {
        SCOPED_TRACE(box->Caption());
        // Checked before and after one click, so the outline is compared in both states: CLOCK
        // goes from ticked to unticked, DDR2 SODIMM the other way.
        EXPECT_EQ(shape->Visible(), box->Checked());
        user.Click(box);
        EXPECT_EQ(shape->Visible(), box->Checked());
    }
    for (int p = 0; p < 4; ++p) {
        ChooseCard(p, DAUGHTER_HSMC_DEFAULT);
        EXPECT_TRUE(panel->ShapeHSMC[p]->Visible());
        EXPECT_FALSE(panel->ImageHSMC[p]->Picture().empty());
        // Going back to entry 0 must hide the outline again. Each port is emptied before the next
        // one is tried.
        user.Choose(panel->ComboBoxHSMC[p], 0);
        EXPECT_FALSE(panel->ShapeHSMC[p]->Visible());
    }
}

TEST_F(BrenvikPanelTest, TheCardListOffersHsmcCardsWithoutTransceivers) {
    Start();
    const auto& list = panel->CardList();
    // At least one card must follow the "no card" entry, or the loop over the cards at the end
    // would pass without checking anything.
    ASSERT_GT(list.m_nCardNum, 1);
    EXPECT_EQ(list.m_CardIds[0], 0);
    for (int p = 0; p < 4; ++p) {
        // Stops the test when the sizes differ, because the loop below indexes the combo's items
        // by the list's count.
        ASSERT_EQ(panel->ComboBoxHSMC[p]->Items().size(), static_cast<size_t>(list.m_nCardNum));
        // The drop-down is as long as the list, so all entries show without scrolling.
        EXPECT_EQ(panel->ComboBoxHSMC[p]->DropDownCount(), list.m_nCardNum);
        // Item e of the combo must name card e of the list. Code that turns a card id into a combo
        // index through the list depends on both having the same order.
        for (int e = 0; e < list.m_nCardNum; ++e)
            EXPECT_EQ(panel->ComboBoxHSMC[p]->Items()[e], BoardName(list.m_CardIds[e]));
    }
    // Starts at 1 because entry 0 holds id 0, which is no card. The casts to int make a failure
    // print the id as a number and not as a character.
    for (int e = 1; e < list.m_nCardNum; ++e) {
        EXPECT_TRUE(CardFits(list.m_CardIds[e], {CONNECTOR_HSMC})) << int(list.m_CardIds[e]);
        EXPECT_FALSE(DaughterNeedsTransceiver(list.m_CardIds[e])) << int(list.m_CardIds[e]);
    }
}

// Goes from node 0 to 1, back to 0 and to 1 again. Each change has to store the controls into the
// block of the node being left before it fills them from the other block; in the reverse order the
// edits would be lost or land in the wrong node.
TEST_F(BrenvikPanelTest, EachNodeKeepsItsOwnSettings) {
    Start();
    ChooseNode(1);
    EXPECT_EQ(panel->CurrentNode(), 1);
    EXPECT_EQ(panel->EditProjectName->Text(), "F2_MORVAST");
    // Edits a check box, a card and a prefix while node 1 is shown, so each kind of control takes
    // part in the round trip.
    user.Click(panel->CheckBoxDDR2);
    ChooseCard(3, DAUGHTER_HSMC_DEFAULT, "N2_");
    ChooseNode(0);
    EXPECT_EQ(panel->EditProjectName->Text(), "F1_MORVAST");
    // Node 0 must show its own values, not what was just set for node 1.
    EXPECT_FALSE(panel->CheckBoxDDR2->Checked());
    EXPECT_EQ(panel->ComboBoxHSMC[3]->ItemIndex(), 0);
    EXPECT_EQ(panel->EditHSMC[3]->Text(), "");
    ChooseNode(1);
    // The edits come back, and the port's outline is shown again along with its card.
    EXPECT_TRUE(panel->CheckBoxDDR2->Checked());
    EXPECT_EQ(panel->EditHSMC[3]->Text(), "N2_");
    EXPECT_TRUE(panel->ShapeHSMC[3]->Visible());
}

// The handler reads the combo: a change event for the node already shown
// (a second choice of the same entry) leaves it shown.
TEST_F(BrenvikPanelTest, TheNodeFollowsTheComboNotTheNumberOfChanges) {
    Start();
    ChooseNode(1);
    // Calls the handler without changing the combo. A handler that merely flipped between the
    // nodes would go from 1 to 0 here and show F1_MORVAST.
    panel->ComboBoxFPGAChange(panel->ComboBoxFPGA);
    EXPECT_EQ(panel->CurrentNode(), 1);
    EXPECT_EQ(panel->EditProjectName->Text(), "F2_MORVAST");
    // The same from the other side, where a flip would wrongly lead to node 1.
    ChooseNode(0);
    panel->ComboBoxFPGAChange(panel->ComboBoxFPGA);
    EXPECT_EQ(panel->CurrentNode(), 0);
    EXPECT_EQ(panel->EditProjectName->Text(), "F1_MORVAST");
}

TEST_F(BrenvikPanelTest, GenerateWritesTheShownNodeOnly) {
    Start();
    ChooseNode(1);
    // The name, the PCIe tick and the card are all set with node 1 shown, so none of them may
    // reach block 0.
    user.Type(panel->EditProjectName, "second");
    user.Click(panel->CheckBoxPCIe);
    ChooseCard(1, DAUGHTER_HSMC_DEFAULT, "B_");
    ASSERT_TRUE(Generate("out/second.qpf")) << ::testing::PrintToString(BoxTexts());
    EXPECT_TRUE(user.boxes.empty());  // no box after a successful Generate
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/second.qsf");
    // The PCIe pin and the card's prefix in the settings file prove that node 1's block was
    // generated, since node 0 has neither.
    EXPECT_NE(qsf.find("PCIE_REFCLKI_p"), std::string::npos);
    EXPECT_NE(qsf.find("B_"), std::string::npos);
    // Read after Generate, the record must hold the edits in block 1 and the untouched defaults in
    // block 0.
    EXPECT_EQ(panel->Config().F[0].bPCIe, 0);
    EXPECT_EQ(panel->Config().F[1].bPCIe, 1);
    EXPECT_EQ(FieldText(panel->Config().F[1].szProjectName), "second");
    EXPECT_EQ(FieldText(panel->Config().F[0].szProjectName), "F1_MORVAST");
}

TEST_F(BrenvikPanelTest, SamePrefixOnTwoPortsWithTheSameCardIsRefused) {
    // Ports B and D are used, which are not neighbours, so a check that compared only adjacent
    // ports would miss them. The last row has a single card: its prefix "1X" would start port
    // names with a digit, which Verilog does not allow.
    struct Case {
        uint8_t cardB, cardD;
        const char *prefixB, *prefixD;
        const char* message;  // "" when Generate goes through
    } cases[] = {
        {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT, "X_", "X_",
         "HSMC-B and HSMC-D cannot have the same prefix name when both connect to the same type of daughter boards."},
        // Prefixes that differ only in case give one port name.
        {DAUGHTER_HSMC_DEFAULT, DAUGHTER_HSMC_DEFAULT, "X_", "x_",
         "HSMC-B and HSMC-D cannot have the same prefix name when both connect to the same type of daughter boards."},
        // Two cards pass the check; the ports their maps share end the request later.
        {DAUGHTER_HSMC_DEFAULT, DAUGHTER_VASKIN, "X_", "X_",
         "Pin name \"X_CLKOUT0\" is used by more than one pin: on HSMC-B and on HSMC-D. Give the card on HSMC-D a "
         "prefix name of its own."},
        {DAUGHTER_HSMC_DEFAULT, DAUGHTER_VASKIN, "X_", "Y_", ""},
        {DAUGHTER_HSMC_DEFAULT, 0, "1X", "", "HSMC-B"},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.prefixD);
        // Drops the boxes of the previous row, so that boxes[0] belongs to this one. The panel
        // itself stays open, which is why each row sets both ports, even to card 0.
        user.ClearRecord();
        ChooseCard(1, k.cardB, k.prefixB);
        ChooseCard(3, k.cardD, k.prefixD);
        const bool ok = Generate();
        // The first character of an empty message is 0, so success is expected exactly when the
        // row names no message.
        EXPECT_EQ(ok, *k.message == 0) << ::testing::PrintToString(BoxTexts());
        if (*k.message) {
            // Needed before boxes[0] is read; a refusal without any box ends the test here.
            ASSERT_GE(user.boxes.size(), 1u);
            // A search, not a comparison, so a row may give only the part that matters, such as
            // the port's name.
            EXPECT_NE(user.boxes[0].text.find(k.message), std::string::npos) << user.boxes[0].text;
        }
    }
}

TEST_F(BrenvikPanelTest, SettingsFilesKeepBothNodesAndRefuseOtherBoards) {
    Start();
    BRENVIK_CONFIG c = EverythingRecord();
    c.nBoardType = 9;                 // beyond the one device entry
    c.F[0].bMax2 = c.F[1].bMax2 = 1;  // no control; must be 0
    // The record is accepted without a box although two of its fields are out of range: loading
    // corrects them instead of refusing the file.
    Load(WriteCfg("all.cfg", RecordBytes(c)));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");
    EXPECT_EQ(panel->ComboBoxHSMC[2]->ItemIndex(), Entry(DAUGHTER_VASKIN));
    EXPECT_EQ(panel->EditHSMC[0]->Text(), "HA_");
    // Both blocks are corrected at load, not only the one being shown.
    EXPECT_EQ(panel->Config().F[0].bMax2, 0);
    EXPECT_EQ(panel->Config().F[1].bMax2, 0);
    ChooseNode(1);
    EXPECT_EQ(panel->EditProjectName->Text(), "node2");
    EXPECT_EQ(panel->EditHSMC[2]->Text(), "HC_");
    // Generates node 2 from the loaded record, which also shows that the corrected fields do not
    // stop it.
    ASSERT_TRUE(Generate("out/node2.qpf")) << ::testing::PrintToString(BoxTexts());

    const std::string saved = dir.path() + "saved.cfg";
    // The answer has to be queued first, because the dialog opens during the click on Save.
    user.AnswerFileDialog(saved);
    user.Click(panel->ButtonSave);
    const BRENVIK_CONFIG back = ReadRecord(saved);
    // The 9 that was loaded is written back as 0, so the correction reaches the saved file.
    EXPECT_EQ(back.nBoardType, 0);
    // The Size field covers the whole record with both nodes. ReadRecord has already compared the
    // file's length with the structure.
    EXPECT_EQ(back.Size, 1336);
    // Node 2 was on display when saving, yet node 1's block must be in the file as well.
    EXPECT_EQ(FieldText(back.F[0].szProjectName), "everything");
    EXPECT_EQ(back.F[1].nHSMCDaughterId[1], DAUGHTER_VASKIN);

    // A short file, another board's record, a cancelled dialog: nothing changes.
    for (const std::string& bytes : {RecordBytes(c).substr(0, 600), std::string(1336, '\x0c'), std::string()}) {
        user.ClearRecord();
        // The empty string stands for the cancelled dialog, for which no file is written. The 1336
        // equal bytes have the right length, so only their content can get them refused, while the
        // 600-byte record fails by its length.
        if (bytes.empty()) {
            user.CancelFileDialog();
            user.Click(panel->ButtonLoad);
        } else {
            Load(WriteCfg("bad.cfg", bytes));
        }
        // Comparing the whole list demands exactly one box, and cancelling gives the same one as a
        // bad file.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(panel->EditProjectName->Text(), "node2");
    }
}

TEST_F(BrenvikPanelTest, ClosingStoresTheShownNodeInDefaultCfg) {
    Start();
    ChooseNode(1);
    user.Type(panel->EditProjectName, "kept");
    // Destroying the host closes the panel, and closing writes default.cfg. The panel must not be
    // used after this, so the checks read only the file.
    host.reset();
    const BRENVIK_CONFIG c = ReadRecord(DefaultCfg());
    // No node change or Generate followed the typing, so closing itself has to collect the shown
    // node's controls.
    EXPECT_EQ(FieldText(c.F[1].szProjectName), "kept");
    EXPECT_EQ(FieldText(c.F[0].szProjectName), "F1_MORVAST");
    EXPECT_EQ(c.BoardId, MAINBOARD_BRENVIK);
}

// default.cfg may set the flag no control sets: it is cleared as the file is
// read, so a Generate goes through.
TEST_F(BrenvikPanelTest, DefaultCfgIsTakenWithTheFlagWithoutControlCleared) {
    BRENVIK_CONFIG c = EverythingRecord();
    c.F[0].bMax2 = c.F[1].bMax2 = 1;
    // Must be written before Start, because the panel reads default.cfg as it opens.
    WriteCfg("default.cfg", RecordBytes(c));
    Start();
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");
    EXPECT_EQ(panel->Config().F[0].bMax2, 0);
    EXPECT_EQ(panel->Config().F[1].bMax2, 0);
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
}

// A card a port's list lacks (a transceiver card) leaves the port's combo
// and prefix as the node shown before had them.
TEST_F(BrenvikPanelTest, ACardTheListLacksLeavesThePortAsItWas) {
    BRENVIK_CONFIG c = EverythingRecord();
    // Only node 1's first port gets the card that the list leaves out; its prefix "Q_" must not
    // appear either.
    c.F[1].nHSMCDaughterId[0] = DAUGHTER_HSMC_DEFAULT_XCVR;
    SetFieldText(c.F[1].szHSMCPrefixName[0], "Q_");
    WriteCfg("default.cfg", RecordBytes(c));
    Start();
    ChooseNode(1);
    EXPECT_EQ(panel->EditProjectName->Text(), "node2");
    // Node 0 was shown first with this card and "HA_". The lookup for node 1 finds no entry, so
    // both controls keep those values.
    EXPECT_EQ(panel->ComboBoxHSMC[0]->ItemIndex(), Entry(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(panel->EditHSMC[0]->Text(), "HA_");
    // The third port shows that the other ports are still filled: it held node 0's DAUGHTER_VASKIN
    // and must now show node 1's card and prefix.
    EXPECT_EQ(panel->ComboBoxHSMC[2]->ItemIndex(), Entry(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(panel->EditHSMC[2]->Text(), "HC_");
}
