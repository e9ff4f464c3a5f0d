// The Skellan's bank voltages: the card lists and cards they select, the IO
// standards of Generate, the jumper pictures and the warning after a
// successful Generate; records with voltages from files.
#include "boards/gpio_hsmc/GpioHsmcFixture.h"

using namespace gpio_hsmc;

namespace {

const char* const kJp6 =
    "You have changed the default voltage level of GPIO expansion header. \nPlease remember to change the shunt "
    "position on JP6 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper setting "
    "of voltage level.";
const char* const kJp7 =
    "You have changed the default voltage level of HSMC interface. \nPlease remember to change the shunt position "
    "on JP7 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper setting of voltage "
    "level.";
const char* const kJp6AndJp7 =
    "You have changed the default voltage level of GPIO and HSMC interface. \nPlease remember to change the shunt "
    "position on JP6 and JP7 accordingly.\n\nWanring:\nThe hardware could be damaged permanently without proper "
    "setting of voltage level.";

std::string IoStandardLine(const std::string& standard, const std::string& pin) {
    return "set_instance_assignment -name IO_STANDARD \"" + standard + "\" -to " + pin + "\r\n";
}

}  // namespace

TEST_F(SkellanTest, JumpersShowTheVoltageOfEachBank) {
    Start();
    auto shown = [&] {
        std::vector<std::string> v;
        for (const char* bank : {"Gpio", "Hsmc"})
            for (const char* volts : {"3V3", "2V5", "1V8", "1V5"})
                if (Find(std::string("Shape") + bank + volts)->Visible()) v.push_back(std::string(bank) + volts);
        return v;
    };
    EXPECT_EQ(Combo("GpioVol")->Items(), (std::vector<std::string>{"3.3 V (Default)", "2.5 V", "1.8 V", "1.5 V"}));
    EXPECT_EQ(Combo("HsmcVol")->Items(), (std::vector<std::string>{"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Gpio3V3", "Hsmc2V5"}));
    EXPECT_TRUE(Find("ShapeVol")->Visible());
    ChooseVoltage("Gpio", 3);
    ChooseVoltage("Hsmc", 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Gpio1V5", "Hsmc3V3"}));
}

// Away from 3.3 V the header carries the GPIO Default card of its voltage
// with the edit's prefix; the card chosen at 3.3 V comes back with it. The
// HSMC card stays whatever the GPIO voltage does.
TEST_F(SkellanTest, GpioVoltageSelectsTheGpioDefaultCardOfThatVoltage) {
    struct Case {
        int entry;
        uint8_t card;
        const char* standard;
    } cases[] = {{1, DAUGHTER_GPIO_DEFAULT_2V5, "2.5 V"},
                 {2, DAUGHTER_GPIO_DEFAULT_1V8, "1.8 V"},
                 {3, DAUGHTER_GPIO_DEFAULT_1V5, "1.5 V"}};
    Start();
    ChooseCard("Gpio", DAUGHTER_OVREK);
    user.Type(Prefix("Gpio"), "G_");
    ChooseCard("HSMC", DAUGHTER_HSMC_DEFAULT);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.standard);
        ChooseVoltage("Gpio", k.entry);
        EXPECT_FALSE(Combo("Gpio")->Enabled());
        EXPECT_EQ(Combo("Gpio")->Text(), "None");
        EXPECT_FALSE(panel->ImageGpio->Visible());
        EXPECT_FALSE(Find("ShapeGpio")->Visible());
        EXPECT_EQ(Combo("HSMC")->Text(), ::BoardName(DAUGHTER_HSMC_DEFAULT));
        user.ClearRecord();
        ASSERT_TRUE(Generate());
        const std::string qsf = Qsf();
        EXPECT_NE(qsf.find(IoStandardLine(k.standard, "G_GPIO[35]")), std::string::npos);
        // The bank's own pins follow its voltage.
        EXPECT_NE(qsf.find(IoStandardLine(k.standard, "CLOCK3_50")), std::string::npos);
        ASSERT_EQ(user.boxes.size(), 2u);
        EXPECT_EQ(user.boxes[1].type, platform::MsgType::Warning);
        EXPECT_EQ(user.boxes[1].text, kJp6);
        // The Verilog port names the card: the .htm table names it too.
        EXPECT_NE(testing_support::ReadFile(dir.path() + "out/P.htm").find(::BoardName(k.card)), std::string::npos);
    }
    ChooseVoltage("Gpio", 0);
    EXPECT_TRUE(Combo("Gpio")->Enabled());
    EXPECT_EQ(Combo("Gpio")->Text(), ::BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(Prefix("Gpio")->Text(), "G_");
    user.ClearRecord();
    ASSERT_TRUE(Generate());
    EXPECT_EQ(user.boxes.size(), 1u);  // the success box alone at the default voltages
}

TEST_F(SkellanTest, HsmcVoltageRefillsItsListAndSetsTheCardsStandard) {
    struct Case {
        int entry;
        uint8_t voltageClass;
        const char* standard;
    } cases[] = {{0, VOLTAGE_3V3, "3.3-V LVTTL"}, {2, VOLTAGE_1V8, "1.8 V"}, {3, VOLTAGE_1V5, "1.5 V"}};
    Start();
    ChooseCard("HSMC", DAUGHTER_HSMC_LOOPBACK);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.standard);
        ChooseVoltage("Hsmc", k.entry);
        EXPECT_EQ(Combo("HSMC")->Text(), "None");
        const auto& list = panel->HsmcList(k.entry);
        std::vector<std::string> names;
        uint8_t ids[256];
        const int n = BuildCardIdList(CONNECTOR_HSMC, false, k.voltageClass, ids);
        for (int i = 0; i < n; ++i) names.push_back(::BoardName(ids[i]));
        EXPECT_EQ(Combo("HSMC")->Items(), names);
        ASSERT_GT(list.m_nCardNum, 1);
        user.Choose(Combo("HSMC"), 1);
        user.Type(Prefix("HSMC"), "V_");
        user.ClearRecord();
        ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
        EXPECT_NE(Qsf().find("\" -to V_"), std::string::npos);
        EXPECT_NE(Qsf().find(IoStandardLine(k.standard, "KEY[0]")), std::string::npos);
        ASSERT_EQ(user.boxes.size(), 2u);
        EXPECT_EQ(user.boxes[1].text, kJp7);
    }
    ChooseVoltage("Gpio", 2);
    EXPECT_NE(Combo("HSMC")->ItemIndex(), 0);  // the GPIO voltage leaves the HSMC card
    user.ClearRecord();
    ASSERT_TRUE(Generate());
    EXPECT_EQ(BoxTexts().back(), kJp6AndJp7);
}

TEST_F(SkellanTest, RecordsWithVoltagesFromFiles) {
    Start();
    const int e18 = 2;
    uint8_t ids[256];
    ASSERT_GT(BuildCardIdList(CONNECTOR_HSMC, false, VOLTAGE_1V8, ids), 1);
    const uint8_t card18 = ids[1];

    SKELLAN_CONFIG c = SkellanDefaults();
    c.nHsmcVoltage = e18;
    c.nHSMCDaughterId = static_cast<int8_t>(card18);
    SetFieldText(c.szHSMCPrefixName, "H18_");
    // A GPIO voltage away from the default stores no card, but its prefix
    // is the GPIO Default card's and stays in the edit.
    c.nGpioVoltage = 1;
    SetFieldText(c.szGpioPrefixName, "G25_");
    LoadRecord(c);
    EXPECT_EQ(Combo("HsmcVol")->Text(), "1.8 V");
    EXPECT_EQ(Combo("HSMC")->Text(), ::BoardName(card18));
    EXPECT_EQ(Prefix("HSMC")->Text(), "H18_");
    EXPECT_EQ(Combo("GpioVol")->Text(), "2.5 V");
    EXPECT_EQ(Combo("Gpio")->Text(), "None");
    EXPECT_FALSE(Combo("Gpio")->Enabled());
    EXPECT_EQ(Prefix("Gpio")->Text(), "G25_");
    ASSERT_TRUE(Generate());
    EXPECT_NE(Qsf().find(IoStandardLine("2.5 V", "G25_GPIO[0]")), std::string::npos);

    // Voltage entries outside the lists select the first entry.
    c.nGpioVoltage = 7;
    c.nHsmcVoltage = -1;
    c.nHSMCDaughterId = 0;
    LoadRecord(c);
    EXPECT_EQ(Combo("GpioVol")->ItemIndex(), 0);
    EXPECT_EQ(Combo("HsmcVol")->ItemIndex(), 0);
    EXPECT_TRUE(Combo("Gpio")->Enabled());
    EXPECT_TRUE(Find("ShapeGpio3V3")->Visible());
    EXPECT_TRUE(Find("ShapeHsmc3V3")->Visible());
    user.Click(panel->ButtonExit);
    const std::string saved = testing_support::ReadFile(DefaultCfg());
    ASSERT_EQ(saved.size(), sizeof(SKELLAN_CONFIG));
    SKELLAN_CONFIG s;
    std::memcpy(&s, saved.data(), sizeof s);
    EXPECT_EQ(s.nGpioVoltage, 0);
    EXPECT_EQ(s.nHsmcVoltage, 0);
}
