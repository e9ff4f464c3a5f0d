// The Tindrel panel through the forms layer: first start, GPIO mode and the
// DDR2 socket, the board type, the board's own checks and the cards that
// Generate refuses.
#include "boards/tindrel/TindrelFixture.h"

using namespace tindrel_test;

// Entry 0 of a Tarvel combo means no card, so at first start the TARVEL-A outline is hidden, and
// the GPIO combos stay out of sight while their mode is off.
TEST_F(TindrelPanelTest, FirstStartFromDefaults) {
    Start();
    EXPECT_EQ(panel->ComboBoxBoard->ItemCount(), 5);
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "TINDREL 150");
    EXPECT_EQ(panel->EditProjectName->Text(), "TINDREL");
    EXPECT_TRUE(panel->CheckBoxOSC->Checked());
    EXPECT_TRUE(panel->CheckBoxTemp->Checked());
    EXPECT_FALSE(panel->CheckBoxGPIO->Checked());
    EXPECT_FALSE(panel->CheckBoxDDR2->Checked());
    for (auto* c : panel->ComboBoxTarvel) EXPECT_EQ(c->ItemIndex(), 0);
    EXPECT_FALSE(panel->ComboBoxGPIO_0->Visible());
    EXPECT_FALSE(panel->ComboBoxGPIO_1->Visible());
    EXPECT_FALSE(panel->LabelGPIO->Visible());
    EXPECT_EQ(panel->LabelTarvel[0]->Caption(), "TARVEL-A");
    // Card 5 ("Tarvel Default") stays in the Tarvel list.
    EXPECT_GE(TarvelEntry(DAUGHTER_TARVEL_DEFAULT), 1);
    EXPECT_TRUE(panel->ShapeLED->Visible());
    EXPECT_FALSE(panel->ShapeTarvel[0]->Visible());
}

// GPIO mode and TARVEL-A share one place on the panel. Ticking the box hides the Tarvel card and
// its prefix but does not lose them, and a second click brings both back. The record follows the
// mode: the side that is not in use is written as card 0.
TEST_F(TindrelPanelTest, GpioModeTakesTarvelASlotAndGivesItBack) {
    Start();
    const uint8_t card = TarvelCardWithMap();
    ChooseTarvel(0, card);
    user.Type(panel->EditTarvel[0], "TA_");
    user.Click(panel->CheckBoxGPIO);
    EXPECT_EQ(panel->LabelTarvel[0]->Caption(), "GPIO-1");
    EXPECT_TRUE(panel->ComboBoxGPIO_0->Visible());
    EXPECT_TRUE(panel->ComboBoxGPIO_1->Visible());
    EXPECT_FALSE(panel->ComboBoxTarvel[0]->Visible());
    EXPECT_FALSE(panel->ShapeTarvel[0]->Visible());
    // An 80-pin card on GPIO-0 takes GPIO-1 too.
    const uint8_t g80 = GpioCardOfType(CONNECTOR_GPIO80);
    // The card is chosen once before and once after the prefix is typed, so the checks below see
    // GPIO-1 after a choice made with "P_" already in place.
    ChooseGpio(0, g80);
    user.Type(panel->EditGPIO_0, "P_");
    ChooseGpio(0, g80);
    // The partner header mirrors GPIO-0: same entry, same prefix, and locked so that the two
    // halves of the card cannot differ.
    EXPECT_EQ(panel->ComboBoxGPIO_1->ItemIndex(), GpioEntry(g80));
    EXPECT_FALSE(panel->ComboBoxGPIO_1->Enabled());
    EXPECT_EQ(panel->EditGPIO_1->Text(), "P_");
    EXPECT_TRUE(panel->ShapeGPIO_0->Visible());
    TINDREL_CONFIG r{};
    panel->ControlsToConfig(r);
    // TARVEL-A still remembers its card here, yet the record must not name it, or both uses of the
    // same place would be stored together.
    EXPECT_EQ(r.nTarvelDaughterId[0], 0);
    EXPECT_EQ(r.nGpioDaughterId[1], static_cast<int8_t>(g80));

    user.Click(panel->CheckBoxGPIO);
    EXPECT_EQ(panel->LabelTarvel[0]->Caption(), "TARVEL-A");
    EXPECT_EQ(panel->ComboBoxTarvel[0]->ItemIndex(), TarvelEntry(card));
    EXPECT_EQ(panel->EditTarvel[0]->Text(), "TA_");
    // The record is reused without clearing, so ControlsToConfig itself must write the 0 over the
    // old GPIO card and put the Tarvel card back.
    panel->ControlsToConfig(r);
    EXPECT_EQ(r.nGpioDaughterId[0], 0);
    EXPECT_EQ(r.nTarvelDaughterId[0], static_cast<int8_t>(card));
}

// Unlike GPIO mode, which gives TARVEL-A its card back, the DDR2 socket empties the TARVEL-B combo
// and prefix at once and locks the combo.
TEST_F(TindrelPanelTest, Ddr2TakesTarvelB) {
    Start();
    ChooseTarvel(1, TarvelCardWithMap());
    user.Type(panel->EditTarvel[1], "TB_");
    user.Click(panel->CheckBoxDDR2);
    EXPECT_EQ(panel->ComboBoxTarvel[1]->ItemIndex(), 0);
    EXPECT_EQ(panel->EditTarvel[1]->Text(), "");
    EXPECT_FALSE(panel->ComboBoxTarvel[1]->Enabled());
    EXPECT_TRUE(panel->ShapeDDR2->Visible());
    EXPECT_FALSE(panel->ShapeTarvel[1]->Visible());
    // The .qsf is read only after a successful run. Its name comes from the default project name,
    // TINDREL.
    ASSERT_TRUE(Generate());
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/TINDREL.qsf");
    EXPECT_NE(qsf.find("-to mem_"), std::string::npos);
}

TEST_F(TindrelPanelTest, LoadedRecordsAndTheBoardType) {
    TINDREL_CONFIG c = DefaultRecord();
    // The type is the index in the board list: 0 is "TINDREL 150", 2 is "TINDREL 340C2" and 3 is
    // "TINDREL 340C3". With five entries the valid range is 0 to 4.
    c.nBoardType = 3;
    c.bGPIO = 1;
    const uint8_t g80 = GpioCardOfType(CONNECTOR_GPIO80);
    c.nGpioDaughterId[GPIO_1] = static_cast<int8_t>(g80);  // on one header only
    Start();
    Load(WriteCfg("a.cfg", RecordBytes(c)));
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "TINDREL 340C3");
    // A load writes a longer caption than a click on the box, which gives "GPIO-1".
    EXPECT_EQ(panel->LabelTarvel[0]->Caption(), "GPIO-1 Header");
    // GPIO-0 is the chooser: the card is taken off GPIO-1.
    EXPECT_EQ(panel->ComboBoxGPIO_0->ItemIndex(), 0);
    EXPECT_EQ(panel->ComboBoxGPIO_1->ItemIndex(), 0);
    EXPECT_EQ(panel->EditGPIO_1->Text(), "");
    EXPECT_TRUE(panel->ComboBoxGPIO_0->Enabled());
    // On GPIO-0 alone it takes both headers.
    c.nGpioDaughterId[GPIO_0] = static_cast<int8_t>(g80);
    // The same card moves to the other header, so the two loads differ only in which header names
    // it.
    c.nGpioDaughterId[GPIO_1] = 0;
    Load(WriteCfg("a0.cfg", RecordBytes(c)));
    EXPECT_EQ(panel->ComboBoxGPIO_1->ItemIndex(), GpioEntry(g80));
    EXPECT_FALSE(panel->ComboBoxGPIO_1->Enabled());

    // A board type outside the list shows, and is stored back as, the first.
    c.nBoardType = 9;
    c.bGPIO = 0;
    Load(WriteCfg("b.cfg", RecordBytes(c)));
    EXPECT_EQ(panel->ComboBoxBoard->ItemIndex(), 0);
    TINDREL_CONFIG r{};
    panel->ControlsToConfig(r);
    EXPECT_EQ(r.nBoardType, 0);

    // Short and foreign files leave everything as it was, silently.
    Load(WriteCfg("short.cfg", RecordBytes(c).substr(0, 900)));
    TINDREL_CONFIG foreign = c;
    foreign.BoardId = MAINBOARD_FENNICK;
    Load(WriteCfg("foreign.cfg", RecordBytes(foreign)));
    user.AnswerFileDialog("");
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_FALSE(panel->CheckBoxGPIO->Checked());

    // The destructor's save point writes default.cfg, read at the next start.
    user.Choose(panel->ComboBoxBoard, 2);
    // Destroying the host ends the panel too, so the panel pointer must not be used again before
    // the next Start().
    host.reset();
    const std::string saved = testing_support::ReadFile(DefaultCfg());
    // The size is asserted first because the next line indexes into the text. Byte 1 holds the
    // board type, here 2 from the entry just chosen.
    ASSERT_EQ(saved.size(), 924u);
    EXPECT_EQ(saved[1], 2);
    Start();
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "TINDREL 340C2");
}

// The cases run in order on one panel, and each builds on what the earlier ones left, so they
// cannot be reordered or run alone. CheckSetting reports just the first problem it meets, which is
// why every case expects a single box.
TEST_F(TindrelPanelTest, ChecksAndTheirMessages) {
    Start();
    const uint8_t t = TarvelCardWithMap();
    struct Case {
        const char* what;
        // Changes only what differs from the state the previous case left.
        std::function<void()> set;
        const char* message;
    };
    const uint8_t g40 = GpioCardOfType(CONNECTOR_GPIO40);
    const Case cases[] = {
        {"Tarvel A and C",
         [&] {
             // Both slots get the same card while their prefixes are still equal, which is the
             // clash.
             ChooseTarvel(0, t);
             ChooseTarvel(2, t);
         },
         "TARVEL-A and TARVEL-C cannot have the same prefix name when both connect to the same type of daughter "
         "boards."},
        {"GPIO pair of 40-pin cards, empty name",
         [&] {
             // Two problems at once, an empty name and a GPIO clash. The message expected is the
             // clash, so that check comes before the one on the name. The next case takes the
             // GPIO-1 card off and the name is reported.
             user.Type(panel->EditProjectName, "");
             user.Click(panel->CheckBoxGPIO);
             ChooseGpio(0, g40);
             ChooseGpio(1, g40);
         },
         "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of daughter boards."},
        {"empty name alone", [&] { user.Choose(panel->ComboBoxGPIO_1, 0); }, "Project Name cannot be empty."},
        // In GPIO mode TARVEL-A is not compared: only C and D are.
        {"Tarvel C and D",
         [&] {
             // TARVEL-C still holds its card from the first case, so giving TARVEL-D the same one
             // is enough. The name is filled in first to get past the previous message.
             user.Type(panel->EditProjectName, "P");
             ChooseTarvel(3, t);
         },
         "TARVEL-C and TARVEL-D cannot have the same prefix name when both connect to the same type of daughter "
         "boards."},
        {"a prefix that cannot start a port name", [&] { user.Type(panel->EditTarvel[3], "1x"); },
         "Prefix Name \"1x\" of TARVEL-D cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.set();
        // Boxes shown while the case was being set up must not count.
        user.boxes.clear();
        EXPECT_FALSE(panel->CheckSetting());
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_EQ(BoxTexts()[0], k.message);
    }
    // "D_" differs from the prefix of TARVEL-C and can start a port name, so nothing is left to
    // refuse.
    user.Type(panel->EditTarvel[3], "D_");
    EXPECT_TRUE(panel->CheckSetting());
}

// The card can be picked from the list but has no pin map, so the refusal comes at Generate, in
// two boxes: first the reason with the slot's name, then the general failure.
TEST_F(TindrelPanelTest, TarvelDefaultIsRefusedAtGenerate) {
    Start();
    ChooseTarvel(2, DAUGHTER_TARVEL_DEFAULT);
    EXPECT_FALSE(Generate());
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[0], NoPinMapMessage("TARVEL-C", DAUGHTER_TARVEL_DEFAULT));
    EXPECT_EQ(BoxTexts()[1], "Failed to generate Quartus project: TINDREL.qpf.");
}

// The panel gets a known card and prefix on TARVEL-C before the load. Without them, "left as it
// was" could not be told from "reset to entry 0".
TEST_F(TindrelPanelTest, LoadedCardsOutsideTheListAndOnTheSocketsConnector) {
    Start();
    const uint8_t t = TarvelCardWithMap();
    ChooseTarvel(2, t);
    user.Type(panel->EditTarvel[2], "C_");
    const uint8_t g40 = GpioCardOfType(CONNECTOR_GPIO40);
    // A negative entry means the list lacks the card. The test depends on that, so it stops here
    // if a 40-pin GPIO card is ever listed.
    ASSERT_LT(TarvelEntry(g40), 0);
    TINDREL_CONFIG c = DefaultRecord();
    c.nTarvelDaughterId[2] = static_cast<int8_t>(g40);
    SetFieldText(c.szTarvelPrefixName[2], "X_");
    c.bDDR2 = 1;
    c.nTarvelDaughterId[1] = static_cast<int8_t>(t);
    SetFieldText(c.szTarvelPrefixName[1], "B_");
    Load(WriteCfg("c.cfg", RecordBytes(c)));
    // A card the Tarvel list lacks leaves TARVEL-C's combo and prefix as they were.
    EXPECT_EQ(panel->ComboBoxTarvel[2]->ItemIndex(), TarvelEntry(t));
    EXPECT_EQ(panel->EditTarvel[2]->Text(), "C_");
    // The socket holds TARVEL-B: the record's card there is not shown, nor kept.
    EXPECT_EQ(panel->ComboBoxTarvel[1]->ItemIndex(), 0);
    EXPECT_EQ(panel->EditTarvel[1]->Text(), "");
    EXPECT_FALSE(panel->ComboBoxTarvel[1]->Enabled());
    TINDREL_CONFIG r{};
    panel->ControlsToConfig(r);
    // Storing the panel back drops the card and "B_" that the file gave for TARVEL-B, because the
    // socket has priority over the record.
    EXPECT_EQ(r.nTarvelDaughterId[1], 0);
    EXPECT_EQ(FieldText(r.szTarvelPrefixName[1]), "");
    // Unticking the socket frees the combo, which shows that the lock came from the socket and not
    // from the loaded card.
    user.Click(panel->CheckBoxDDR2);
    EXPECT_TRUE(panel->ComboBoxTarvel[1]->Enabled());
}
