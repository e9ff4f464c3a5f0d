// The Wendaro's own panel rules: its remembered card entries, the PCIe
// reminder, the record copy its blocks read; and the Ressik's Default
// Setting button.
#include "boards/gpio_hsmc/GpioHsmcFixture.h"

using namespace gpio_hsmc;

// After a load, each combo shows its remembered card: the GPIO one follows
// the user's choices, the HSMC one only records that were shown; a record's
// card the list lacks leaves the remembered one.
TEST_F(WendaroTest, LoadedRecordsShowTheRememberedCards) {
    WENDARO_CONFIG c = WendaroDefaults();
    c.nGpioDaughterId = DAUGHTER_PAVLET;
    c.nHSMCDaughterId = DAUGHTER_HSMC_LOOPBACK;
    ASSERT_TRUE(platform::WriteWholeFile(DefaultCfg(), RecordBytes(c)));
    Start();
    EXPECT_EQ(panel->RememberedGpioCard(), DAUGHTER_PAVLET);
    EXPECT_EQ(panel->RememberedHsmcCard(), DAUGHTER_HSMC_LOOPBACK);

    ChooseCard("Gpio", DAUGHTER_OVREK);
    ChooseCard("HSMC", DAUGHTER_HSMC_DEFAULT);
    WENDARO_CONFIG unlisted = WendaroDefaults();
    unlisted.nGpioDaughterId = DAUGHTER_HSMC_DEFAULT;  // not a GPIO card
    unlisted.nHSMCDaughterId = DAUGHTER_GPIO_DEFAULT;  // not an HSMC card
    LoadRecord(unlisted);
    EXPECT_EQ(Combo("Gpio")->Text(), ::BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(Combo("HSMC")->Text(), ::BoardName(DAUGHTER_HSMC_LOOPBACK));
    EXPECT_TRUE(Combo("Gpio")->Enabled());
    EXPECT_TRUE(Combo("HSMC")->Enabled());
    EXPECT_TRUE(Find("ShapeHSMC")->Visible());

    LoadRecord(WendaroDefaults());
    EXPECT_EQ(Combo("Gpio")->Text(), "None");
    EXPECT_EQ(Combo("HSMC")->Text(), "None");
    EXPECT_EQ(panel->RememberedHsmcCard(), 0);
}

TEST_F(WendaroTest, PcieItemsAddTheirReminderBeforeTheSuccessBox) {
    const std::string reminder =
        "===== PCIe  Transceiver Quorrel warning =====\r\n"
        "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
        "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
        "Transceiver IP to your design.\r\n";
    Start();
    for (const char* item : {"CheckBoxPCIeSoftIP", "CheckBoxPCIeHardIP"}) {
        SCOPED_TRACE(item);
        auto* box = Find<forms::TCheckBox>(item);
        user.Click(box);
        EXPECT_TRUE(Find(std::string("Shape") + (item + 8))->Visible());
        user.ClearRecord();
        ASSERT_TRUE(Generate());
        ASSERT_EQ(user.boxes.size(), 2u);
        EXPECT_EQ(user.boxes[0].text, reminder);
        EXPECT_EQ(user.boxes[0].type, platform::MsgType::Information);
        EXPECT_EQ(user.boxes[1].text, testing_support::SuccessText(dir.path() + "out/"));
        user.Click(box);
    }
}

// Generate's copy of the record, default prefix included, is what the
// board's blocks read: the model keeps it, the .qsf holds the block's lines
// for the pins the model has, the top level ends with the fan.
TEST_F(WendaroTest, GeneratesBlocksReadTheRecordCopy) {
    Start();
    ChooseCard("HSMC", DAUGHTER_HSMC_LOOPBACK);
    TMainBoard board;
    ASSERT_EQ(panel->BuildModel(&board), "");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(board.m_WendaroConfig.data()) + 293), "HSMC_");
    EXPECT_EQ(board.m_WendaroConfig[292], DAUGHTER_HSMC_LOOPBACK);
    ASSERT_TRUE(Generate());
    const std::string qsf = Qsf();
    EXPECT_NE(qsf.find("CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION"), std::string::npos);  // AE7: DRAM_DQ[4]
    EXPECT_NE(qsf.find("set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n"), std::string::npos);
    const std::string v = testing_support::ReadFile(dir.path() + "out/P.v");
    EXPECT_NE(v.find("assign FAN_CTRL = 1'bz; // turn on FAN"), std::string::npos);
}

TEST_F(RessikTest, DefaultSettingRestoresTheDefaults) {
    Start();
    user.Type(panel->EditProjectName, "other");
    user.Click(Find<forms::TCheckBox>("CheckBoxLCD"));
    user.Click(Find<forms::TCheckBox>("CheckBoxOSC"));
    ChooseCard("HSMC", DAUGHTER_HSMC_DEFAULT);
    user.Type(Prefix("HSMC"), "H_");
    user.Click(panel->ButtonDefaultSetting);
    EXPECT_EQ(panel->EditProjectName->Text(), "RESSIK");
    EXPECT_FALSE(Find<forms::TCheckBox>("CheckBoxLCD")->Checked());
    EXPECT_TRUE(Find<forms::TCheckBox>("CheckBoxOSC")->Checked());
    EXPECT_EQ(Combo("HSMC")->Text(), "None");
    EXPECT_EQ(Prefix("HSMC")->Text(), "");
    EXPECT_FALSE(Find("ShapeHSMC")->Visible());
    EXPECT_FALSE(Find("ShapeLCD")->Visible());
    EXPECT_TRUE(user.boxes.empty());
}
