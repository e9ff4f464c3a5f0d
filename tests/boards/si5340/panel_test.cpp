// The Sorrevan and Gorrivent panels through the forms layer: the first
// start, the clock-chip combos that remember the user's entry, the
// oscillator warning with its answers, Select All and Default Setting, the
// boxes after Generate, the record a file or a generation leaves.
#include <string>
#include <vector>

#include "boards/si5340/Si5340Fixture.h"
#include "platform/Files.h"

using namespace si5340_test;
using testing_support::ReadFile;

namespace {

// Builds the text the panel is expected to show, with a naming the ports on the first chip and b
// those on the second. An empty argument drops its line, and the question always follows. The
// result is compared character for character, so the wording must stay as the panel has it.
std::string Warning(const std::string& a, const std::string& b) {
    std::string s;
    if (!a.empty())
        s += a + " interface is enabled, but the associated programmable oscillator SI5338A is not enalbed.\r\n";
    if (!b.empty())
        s += b + " interface is enabled, but the associated programmable oscillator SI5338B is not enabled.\r\n";
    return s + "Do you want to continued?";
}

}  // namespace

TEST_F(SorrevanPanelTest, FirstStartShowsTheDefaultsWithEveryChipComboOff) {
    Start();
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "I2 1150K: 10AX115N3F45I2SG");
    EXPECT_EQ(panel->ComboBoxBoard->Items().back(), "I2  900K: 10AX090N3F45I2SG");
    EXPECT_EQ(panel->EditProjectName->Text(), "SORREVAN");
    EXPECT_EQ(panel->Color(), kPanelColour);
    for (const char* on : {"CheckBoxOSC", "CheckBoxLED", "CheckBoxSeg7", "CheckBoxButton", "CheckBoxSwitch",
                           "CheckBoxTemp", "CheckBoxPower", "CheckBoxFan", "CheckBoxFlash"})
        EXPECT_TRUE(Box(on)->Checked()) << on;
    for (const char* off : {"CheckBoxSma", "CheckBoxDDR3_0", "CheckBoxQdrA", "CheckBoxQsfpD", "CheckBoxPCIe",
                            "CheckBoxPceiClk", "CheckBoxRs422"})
        EXPECT_FALSE(Box(off)->Checked()) << off;
    // The order of these combos is relied on by index throughout: 0 to 3 are QSFP A to D, 4 is
    // DDR3, 5 is QDRII+ and 6 is the PCIe reference clock.
    ASSERT_EQ(panel->PllComboBoxes.size(), 7u);
    for (forms::TComboBox* c : panel->PllComboBoxes) {
        EXPECT_EQ(c->Text(), "Not Use") << c->Name();
        EXPECT_FALSE(c->Enabled()) << c->Name();
        // The list opens at its full length, without scrolling.
        EXPECT_EQ(c->DropDownCount(), c->ItemCount());
    }
    EXPECT_EQ(Combo(0)->Items(), (std::vector<std::string>{"Not Use", "100.00000", "125.00000", "156.25000",
                                                           "250.00000", "312.50000", "322.26500", "644.53125"}));
    EXPECT_EQ(Combo(4)->Items(), (std::vector<std::string>{"Not Use", "200.00000", "233.33300", "266.66700"}));
    EXPECT_EQ(Combo(5)->Items(),
              (std::vector<std::string>{"Not Use", "225.00000", "233.33300", "250.00000", "275.00000"}));
    EXPECT_EQ(Combo(6)->Items(), (std::vector<std::string>{"Not Use", "100.00000"}));
    // The drawing of a clock chip stays hidden until an interface that uses the chip is ticked.
    EXPECT_FALSE(panel->Shape("Si5340A")->Visible());
    EXPECT_FALSE(panel->Shape("Si5340B")->Visible());
    EXPECT_TRUE(panel->Shape("BracketLED")->Visible());
}

// The entry the user chose comes back with its interface; while the
// interface is off the record holds "Not Use".
TEST_F(SorrevanPanelTest, AChipComboRemembersItsEntryWhileItsInterfaceIsOff) {
    Start();
    Tick("CheckBoxDDR3_1");
    EXPECT_TRUE(Combo(4)->Enabled());
    EXPECT_EQ(Combo(4)->Text(), "Not Use");
    EXPECT_TRUE(panel->Shape("Si5340B")->Visible());
    // Entry 2 is 233.33300. The steps below expect it to survive each untick.
    user.Choose(Combo(4), 2);
    Tick("CheckBoxDDR3_1");
    EXPECT_FALSE(Combo(4)->Enabled());
    EXPECT_EQ(Combo(4)->Text(), "Not Use");
    // The record follows what the combo shows, so it holds 0 here although the panel still
    // remembers entry 2.
    EXPECT_EQ(Saved().nSi5340BFreqSel[0], 0);
    Tick("CheckBoxDDR3_0");  // the other socket serves the same output
    EXPECT_EQ(Combo(4)->Text(), "233.33300");
    // Both sockets are off for a moment between these two ticks, and the remembered entry must
    // last through that as well.
    Tick("CheckBoxDDR3_0");
    Tick("CheckBoxDDR3_1");
    EXPECT_EQ(Combo(4)->Text(), "233.33300");
    const SORREVAN_CONFIG saved = Saved();
    EXPECT_EQ(saved.nSi5340BFreqSel[0], 2);
    EXPECT_EQ(saved.bDdr3[0], 0);
    EXPECT_EQ(saved.bDdr3[1], 1);

    // Generate attaches the DDR3 map to socket B only, named DDR3B_.
    ASSERT_TRUE(Generate("out/SORREVAN.qpf")) << ::testing::PrintToString(BoxTexts());
    const std::string v = ReadFile(dir.path() + "out/SORREVAN.v");
    EXPECT_NE(v.find("DDR3B_"), std::string::npos);
    EXPECT_EQ(v.find("DDR3A_"), std::string::npos);
    EXPECT_NE(v.find("DDR3B_REFCLK_p"), std::string::npos);
}

// One box for both chips; No ends the request before the project dialog,
// Yes goes on with the output as a plain input.
TEST_F(SorrevanPanelTest, OscillatorWarningAskedBeforeTheProjectDialog) {
    Start();
    Tick("CheckBoxQsfpB");
    Tick("CheckBoxDDR3_0");
    // The answer is queued before the click, because the box opens while the click is being
    // handled.
    user.AnswerBox(platform::MsgResult::No);
    user.Click(panel->ButtonGen);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Warning("QSFPB", "DDR3")});
    EXPECT_EQ(user.boxes[0].type, platform::MsgType::Warning);
    EXPECT_TRUE(user.fileDialogs.empty());
    EXPECT_FALSE(panel->LastGenerateSucceeded());
    // A refused request leaves no trace: no file dialog, no successful generation and no saved
    // default settings.
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));

    // Only the recorded boxes and dialogs are cleared. QSFPB and DDR3 stay ticked from the first
    // half, and the ticks below add to them.
    user.ClearRecord();
    Tick("CheckBoxQdrA");
    Tick("CheckBoxPceiClk");
    Tick("CheckBoxQsfpD");
    // Entry 3 is 156.25 MHz. It takes QSFPB out of the warning, so only QSFPD is left for the
    // first chip, while the second chip's three groups are joined with slashes.
    user.Choose(Combo(1), 3);
    user.AnswerBox(platform::MsgResult::Yes);
    ASSERT_TRUE(Generate("out/SORREVAN.qpf"));
    EXPECT_EQ(BoxTexts().at(0), Warning("QSFPD", "DDR3/QDRII/On-Board PCIe ref clock"));
    const std::string sdc = ReadFile(dir.path() + "out/SORREVAN.sdc");
    EXPECT_NE(sdc.find("156.250000 MHz"), std::string::npos);
    // The port without an entry is generated, but it gets no clock constraint, since its frequency
    // would be zero.
    EXPECT_EQ(sdc.find("QSFPD_REFCLK_p"), std::string::npos) << "a reference clock without a frequency";
    EXPECT_EQ(sdc.find("\"0.000000 MHz\""), std::string::npos);
}

// The memory and transceiver reminders come before the success box.
TEST_F(SorrevanPanelTest, RemindersBeforeTheSuccessBox) {
    Start();
    ASSERT_TRUE(Generate("out/SORREVAN.qpf"));
    EXPECT_EQ(BoxTexts().size(), 1u) << "the default record needs no reminder";
    user.ClearRecord();
    for (const char* b : {"CheckBoxDDR3_0", "CheckBoxQdrB", "CheckBoxPCIe", "CheckBoxQsfpA", "CheckBoxQsfpC"}) Tick(b);
    // Combos 0, 2, 4 and 5 belong to QSFP A, QSFP C, DDR3 and QDRII+. Each ticked interface that
    // depends on a chip output now has a frequency, so no oscillator warning comes first.
    // CheckBoxPCIe has no combo to set.
    for (int c : {0, 2, 4, 5}) user.Choose(Combo(c), 1);
    ASSERT_TRUE(Generate("out/SORREVAN.qpf"));
    const auto texts = BoxTexts();
    // Two boxes in all: the memory and transceiver reminders share the first, and the success text
    // is the second.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("===== DDR3-SDRAM/QDRII+ SRAM Quorrel warning =====\r\n", 0), 0u);
    EXPECT_NE(texts[0].find("===== PCIe/QSFP+  Transceiver Quorrel warning =====\r\n"), std::string::npos);
    EXPECT_EQ(texts[1], testing_support::SuccessText(dir.path() + "out/"));
}

TEST_F(SorrevanPanelTest, SelectAllAndDefaultSetting) {
    Start();
    user.Click(panel->ButtonButtonDefaultAllSetting);
    for (forms::TCheckBox* b : panel->CheckBoxes) EXPECT_TRUE(b->Checked()) << b->Name();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Combo(c)->Text(), "644.53125");
    EXPECT_EQ(Combo(4)->Text(), "266.66700");
    // Select All takes the last entry for the other outputs, but for QDRII+ it takes entry 3, 250,
    // and not the last one, 275.
    EXPECT_EQ(Combo(5)->Text(), "250.00000");
    EXPECT_EQ(Combo(6)->Text(), "100.00000");
    // Called directly, the check returns true and opens no box when nothing is missing.
    EXPECT_TRUE(panel->CheckOscillators());  // every interface has its frequency
    EXPECT_TRUE(user.boxes.empty());

    user.Click(panel->ButtonDefaultSetting);
    // The records are compared as bytes, so fields without a control are covered too.
    EXPECT_EQ(RecordBytes(panel->Config()), RecordBytes(SorrevanDefault()));
    // Select All had left 644.53125 on this output. Seeing "Not Use" after the tick shows that
    // Default Setting resets the remembered entries as well as the visible ones.
    Tick("CheckBoxQsfpA");
    EXPECT_EQ(Combo(0)->Text(), "Not Use") << "the remembered entries come from the defaults";
}

// Settled rule: a variant beyond the list shows the first; the next save
// and Generate use it.
TEST_F(SorrevanPanelTest, AFilesVariantBeyondTheListShowsTheFirst) {
    Start();
    SORREVAN_CONFIG c = SorrevanDefault();
    c.nBoardType = 9;
    c.nSi5340AFreqSel[1] = 12;  // beyond the combo
    // The port is on, so its combo is enabled and would show the entry if 12 were accepted.
    c.bQsfp[1] = 1;
    Load(WriteCfg("odd.cfg", RecordBytes(c)));
    // Values out of range are replaced silently; loading the file reports nothing.
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->ComboBoxBoard->ItemIndex(), 0);
    EXPECT_EQ(Combo(1)->Text(), "Not Use");
    const SORREVAN_CONFIG saved = Saved();
    EXPECT_EQ(saved.nBoardType, 0);
    EXPECT_EQ(saved.nSi5340AFreqSel[1], 0);

    // Index 3 is the last variant, the 900K one. The DEVICE line below must carry the part name
    // that follows the colon in the list.
    user.Choose(panel->ComboBoxBoard, 3);
    // QSFPB is on and its entry fell back to "Not Use", so Generate asks the oscillator question
    // and needs this answer.
    user.AnswerBox(platform::MsgResult::Yes);
    ASSERT_TRUE(Generate("out/SORREVAN.qpf"));
    EXPECT_NE(ReadFile(dir.path() + "out/SORREVAN.qsf").find("set_global_assignment -name DEVICE 10AX090N3F45I2SG\r\n"),
              std::string::npos);
}

// Generate writes the controls into the settings object's record; a load
// cancelled afterwards leaves it, and Exit stores the controls.
TEST_F(SorrevanPanelTest, GenerateWritesTheRecordAndExitSavesTheControls) {
    Start();
    user.Type(panel->EditProjectName, "FIRST");
    ASSERT_TRUE(Generate("out/FIRST.qpf"));
    EXPECT_EQ(FieldText(panel->Config().szProjectName), "FIRST");
    user.ClearRecord();
    // The cancel is queued for the dialog that the Load click opens.
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Failed to load setting"});
    // This tick changes the control only, after the record was last written. Finding it in the
    // saved file shows that Exit reads the controls and not the older record.
    Tick("CheckBoxSma");
    user.Click(panel->ButtonExit);
    SORREVAN_CONFIG expected = SorrevanDefault();
    SetFieldText(expected.szProjectName, "FIRST");
    expected.bSma = 1;
    EXPECT_EQ(ReadFile(DefaultCfg()), RecordBytes(expected));
}

// The button opens no modal form, and the host keeps the same panel.
TEST_F(SorrevanPanelTest, ChangeMainBoardDoesNothing) {
    Start();
    user.Click(panel->ButtonMainBoardSelect);
    EXPECT_EQ(user.modalForms, 0);
    EXPECT_EQ(host->BoardForm(), panel);
}

TEST_F(GorriventPanelTest, FirstStartAndTheQdrCombo) {
    Start();
    // This board has no variant list, so the pointer is null here. Code shared by both panels has
    // to test it before use.
    EXPECT_EQ(panel->ComboBoxBoard, nullptr);
    EXPECT_EQ(panel->EditProjectName->Text(), "Gorrivent");
    EXPECT_EQ(panel->CheckBoxes.size(), 21u);
    // The four QSFP outputs come first and the single QDRII+ output is at index 4, where the
    // Sorrevan has its DDR3 combo.
    ASSERT_EQ(panel->PllComboBoxes.size(), 5u);
    EXPECT_EQ(Combo(4)->Name(), "ComboBoxSi5340B_QDRII");
    EXPECT_EQ(Combo(4)->Items(), (std::vector<std::string>{"Not Use", "225.00000", "250.00000", "275.00000"}));
    for (forms::TComboBox* c : panel->PllComboBoxes) EXPECT_FALSE(c->Enabled());
    // One tick of a QDRII+ box enables the shared combo and shows the drawing of chip B only.
    Tick("CheckBoxQdrF");
    EXPECT_TRUE(Combo(4)->Enabled());
    EXPECT_TRUE(panel->Shape("Si5340B")->Visible());
    EXPECT_FALSE(panel->Shape("Si5340A")->Visible());
}

TEST_F(GorriventPanelTest, WarningYesGeneratesThePortWithoutTheChip) {
    Start();
    Tick("CheckBoxQsfpA");
    Tick("CheckBoxQsfpC");
    Tick("CheckBoxQdrE");
    // The three ticked interfaces have no entry, so Generate will ask. The ports of the first chip
    // are joined with a slash in the expected text.
    user.AnswerBox(platform::MsgResult::Yes);
    ASSERT_TRUE(Generate("out/Gorrivent.qpf"));
    EXPECT_EQ(BoxTexts().at(0), Warning("QSFPA/QSFPC", "QDRII"));
    const std::string v = ReadFile(dir.path() + "out/Gorrivent.v");
    // After Yes the port still reaches the top-level Verilog, but neither the controller instance
    // nor its folder is produced.
    EXPECT_NE(v.find("QSFPA_REFCLK_p"), std::string::npos);
    EXPECT_EQ(v.find("si5340a_controller"), std::string::npos);
    EXPECT_FALSE(platform::DirectoryExists(dir.path() + "out/si5340_controller"));
}

// Select All: every box, 644.53125 and 275; no warning, both reminders.
TEST_F(GorriventPanelTest, SelectAllGeneratesWithoutAWarning) {
    Start();
    user.Click(panel->ButtonButtonDefaultAllSetting);
    EXPECT_EQ(Combo(3)->Text(), "644.53125");
    EXPECT_EQ(Combo(4)->Text(), "275.00000");
    ASSERT_TRUE(Generate("out/Gorrivent.qpf")) << ::testing::PrintToString(BoxTexts());
    const auto texts = BoxTexts();
    // The reminder box and the success box are the only two, so a full selection passes the
    // oscillator check without a question.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("===== QDRII+ SRAM Quorrel warning =====\r\n", 0), 0u);
    EXPECT_NE(texts[0].find("===== PCIe/QSFP+  Transceiver Quorrel warning =====\r\n"), std::string::npos);
    // With both chips in use, the export through the panel gives the same twelve files as the
    // direct call in the settings class.
    EXPECT_EQ(testing_support::FilesIn(dir.path() + "out/si5340_controller/").size(), 12u);
}

// The controlless byte: a file's value is kept and generated, saved again,
// and cleared by Default Setting and Select All.
TEST_F(GorriventPanelTest, TheHiddenLtmByteFollowsTheFile) {
    Start();
    GORRIVENT_CONFIG c = GorriventDefault();
    // No check box shows this byte, so it lives in the record alone. Reading the controls back
    // into the record must leave it untouched.
    c.bLtm4677 = 1;
    Load(WriteCfg("ltm.cfg", RecordBytes(c)));
    EXPECT_EQ(Saved().bLtm4677, 1);
    ASSERT_TRUE(Generate("out/Gorrivent.qpf"));
    EXPECT_NE(ReadFile(dir.path() + "out/Gorrivent.v").find("LTM4677_SDA"), std::string::npos);
    user.Click(panel->ButtonButtonDefaultAllSetting);
    EXPECT_EQ(panel->Config().bLtm4677, 0);
    // The file is loaded again to set the byte back to 1. Otherwise the check after Default
    // Setting would pass on the zero left by Select All.
    Load(WriteCfg("ltm.cfg", RecordBytes(c)));
    user.Click(panel->ButtonDefaultSetting);
    EXPECT_EQ(Saved().bLtm4677, 0);
}

// The one box left is the success text, so the header adds neither a reminder nor an oscillator
// question.
TEST_F(GorriventPanelTest, OnlyTheGpioHeaderNeedsNoReminder) {
    Start();
    Tick("CheckBoxGPIO");
    ASSERT_TRUE(Generate("out/Gorrivent.qpf"));
    EXPECT_EQ(BoxTexts().size(), 1u);
}
