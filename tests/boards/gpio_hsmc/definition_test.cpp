// The definitions of the family's boards: devices, groups by flag, the
// Skellan's bank IO standards, the connectors with their fixed positions,
// the Wendaro's record copy and fan group.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boards/gpio_hsmc/GpioHsmcFixture.h"
#include "boards/kit/CardRules.h"
#include "platform/Assert.h"
#include "settings/ConfigBase.h"

using namespace gpio_hsmc;

namespace {

// Names come back in connector order, so comparing the whole list checks which groups exist and
// also the order in which they stand.
std::vector<std::string> ConnectorNames(const TMainBoard& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// Returns the first connector with exactly this name, or nullptr. Callers that dereference the
// result at once rely on the group being there.
const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

// Searches the connectors in order and returns the first pin of that name. Positions without a pin
// are null and must be skipped before the name is read.
const TPin* PinNamed(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        for (int k = 0; k < b.GetConnector(i)->PinCount(); ++k)
            if (const TPin* p = b.GetConnector(i)->GetPin(k); p && p->GetName() == name) return p;
    return nullptr;
}

// Empty positions are left out, so an index into the result is not a connector position. On an
// HSMC connector whose first 32 positions are empty, element 0 is the pin at position 33 or later.
std::vector<std::string> PinNames(const TConnector& c) {
    std::vector<std::string> v;
    for (int k = 0; k < c.PinCount(); ++k)
        if (const TPin* p = c.GetPin(k)) v.push_back(p->GetName());
    return v;
}

// Counts positions that have a pin object. It does not read the location text, so a pin with an
// empty location counts too.
int PinsWithLocation(const TConnector& c) {
    int n = 0;
    for (int k = 0; k < c.PinCount(); ++k) n += c.GetPin(k) ? 1 : 0;
    return n;
}

// Zeroes the record from byte 136, the first flag byte in the fixture's Defaults, to its end. What
// lies before, the board id and size among it, stays, so the builders still accept the record. The
// argument is a copy, and the caller's record is not changed.
template <class R>
R Cleared(R c) {
    std::memset(reinterpret_cast<uint8_t*>(&c) + 136, 0, sizeof c - 136);
    return c;
}

}  // namespace

TEST(GpioHsmcDefinitions, DevicesAndClearedRecords) {
    const SKELLAN_CONFIG s = Cleared(SkellanDefaults());
    const RESSIK_CONFIG r = Cleared(RessikDefaults());
    const WENDARO_CONFIG w = Cleared(WendaroDefaults());
    // One model per board, in the same order as the rows of `expected`, which the loop pairs by
    // index. The Wendaro's row shows that its fan group does not depend on a flag.
    TMainBoard models[3];
    BuildSkellanBoard(&models[0], &s);
    BuildRessikBoard(&models[1], &r);
    BuildWendaroBoard(&models[2], &w);
    const struct {
        uint8_t id;
        const char *device, *family;
        int pinCount;
        std::vector<std::string> groups;  // with every flag clear and no card
    } expected[] = {
        {MAINBOARD_SKELLAN, "EP4CE115F29C7", "Cyclone IV E", 780, {}},
        // The Ressik's device has no pin-count filter.
        {MAINBOARD_RESSIK, "EP4CE40F29C7", "Cyclone IV E", 0, {}},
        {MAINBOARD_WENDARO, "EP4CGX150DF31C7", "Cyclone IV GX", 896, {"Fan Control"}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TMainBoard& b = models[i];
        EXPECT_EQ(b.GetMainBoardId(), expected[i].id);
        EXPECT_EQ(b.GetDevice(), expected[i].device);
        EXPECT_EQ(b.GetFamily(), expected[i].family);
        EXPECT_EQ(b.GetPackage(), "FBGA");
        EXPECT_EQ(b.GetDeviceFilterPinCount(), expected[i].pinCount);
        EXPECT_EQ(b.GetSpeedGrade(), 7);
        EXPECT_EQ(ConnectorNames(b), expected[i].groups);
    }
    // The Wendaro's model keeps the record's bytes for its blocks.
    EXPECT_EQ(std::memcmp(models[2].m_WendaroConfig.data(), &w, sizeof w), 0);
}

// G and H: the IO standards of the Skellan's pins in the GPIO and the HSMC
// banks, by voltage while the bank is in use, else 3.3-V LVTTL.
TEST(GpioHsmcDefinitions, SkellanBankPinsFollowTheBankVoltages) {
    // Voltage entries run 0 to 3 for 3.3, 2.5, 1.8 and 1.5 V. Going by the rows, HSMC entry 1
    // gives H = 8 without a card and 6 with one, while entry 2 gives 3 even without a card. `i2c`
    // is the whole group name: it gains "HSMC " when an HSMC card is set, and its trailing space
    // counts because Group compares exactly.
    struct Case {
        const char* what;
        int32_t gpioVoltage;
        int8_t gpioCard;
        int32_t hsmcVoltage;
        int8_t hsmcCard;
        uint8_t G, H;
        const char* i2c;
    } cases[] = {
        {"defaults, no cards", 0, 0, 1, 0, 8, 8, "I2C for Audio Tv-Decoder "},
        {"an HSMC card at 2.5 V", 0, 0, 1, DAUGHTER_HSMC_DEFAULT, 8, 6, "I2C for Audio Tv-Decoder HSMC "},
        {"a GPIO card at 3.3 V", 0, DAUGHTER_OVREK, 1, 0, 8, 8, "I2C for Audio Tv-Decoder "},
        {"GPIO 1.5 V with its card", 3, DAUGHTER_GPIO_DEFAULT_1V5, 1, 0, 0, 8, "I2C for Audio Tv-Decoder "},
        {"HSMC 1.8 V without a card", 0, 0, 2, 0, 8, 3, "I2C for Audio Tv-Decoder "},
        {"GPIO 2.5 V, HSMC 3.3 V with a card", 1, DAUGHTER_GPIO_DEFAULT_2V5, 0, DAUGHTER_HSMC_LOOPBACK, 6, 8,
         "I2C for Audio Tv-Decoder HSMC "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SKELLAN_CONFIG c = SkellanDefaults();
        c.nGpioVoltage = k.gpioVoltage;
        c.nGpioDaughterId = k.gpioCard;
        c.nHsmcVoltage = k.hsmcVoltage;
        c.nHSMCDaughterId = k.hsmcCard;
        TMainBoard b;
        BuildSkellanBoard(&b, &c);
        // Fixed pins stand beside those that follow G or H. Some buses are split between banks:
        // HEX0[2] stays at 6 while HEX0[3] follows H, HEX3 changes from H to G between bits 1 and
        // 2, and HEX7[6] stays at 8 while HEX7[5] follows G.
        const std::map<std::string, uint8_t> expected = {
            {"CLOCK_50", 8},  {"CLOCK3_50", k.G}, {"SMA_CLKIN", 8}, {"SMA_CLKOUT", k.G}, {"KEY[3]", k.H},
            {"SW[17]", k.H},  {"HEX0[2]", 6},     {"HEX0[3]", k.H}, {"HEX2[6]", k.H},    {"HEX3[1]", k.H},
            {"HEX3[2]", k.G}, {"HEX6[0]", k.G},   {"HEX7[5]", k.G}, {"HEX7[6]", 8},      {"LEDR[0]", 6},
        };
        for (const auto& [name, standard] : expected) {
            const TPin* p = PinNamed(b, name);
            ASSERT_NE(p, nullptr) << name;
            EXPECT_EQ(p->GetIOStandard(), standard) << name;
        }
        EXPECT_NE(Group(b, k.i2c), nullptr) << k.i2c;
        // A connector group exists just when a card is set; the voltage alone does not create it.
        EXPECT_EQ(Group(b, "GPIO") != nullptr, k.gpioCard != 0);
        EXPECT_EQ(Group(b, "HSMC") != nullptr, k.hsmcCard != 0);
    }
}

// ENETCLK_25 is shared by the two Ethernet ports. With port 1 alone it leads that group; with both
// ports on it leads Ethernet 0, and Ethernet 1 starts with its own data pin. The TV decoder flag
// likewise brings a second group, the I2C one named after its users.
TEST(GpioHsmcDefinitions, SkellanGroupsThatDependOnSeveralFlags) {
    SKELLAN_CONFIG c = Cleared(SkellanDefaults());
    c.nHsmcVoltage = 1;
    c.bEthernet1 = 1;
    TMainBoard b;
    BuildSkellanBoard(&b, &c);
    EXPECT_EQ(ConnectorNames(b), std::vector<std::string>{"Ethernet 1"});
    const auto pins = PinNames(*b.GetConnector(0));
    // An ASSERT, because the lines below index into the list and would read past the end of a
    // shorter one.
    ASSERT_EQ(pins.size(), 23u);
    EXPECT_EQ(pins[0], "ENETCLK_25");
    EXPECT_EQ(pins[1], "ENET1_TX_DATA[0]");
    EXPECT_EQ(pins[2], "ENET1_RX_DATA[0]");
    EXPECT_EQ(pins.back(), "ENET1_LINK100");

    c.bEthernet0 = 1;
    c.bTvDecode = 1;
    // A fresh model is built from the changed record, so groups of the first build cannot mix into
    // the list.
    TMainBoard both;
    BuildSkellanBoard(&both, &c);
    EXPECT_EQ(ConnectorNames(both),
              (std::vector<std::string>{"I2C for Tv-Decoder ", "Ethernet 0", "Ethernet 1", "TV Decoder"}));
    EXPECT_EQ(PinNames(*Group(both, "Ethernet 0"))[0], "ENETCLK_25");
    EXPECT_EQ(PinNames(*Group(both, "Ethernet 1"))[0], "ENET1_TX_DATA[0]");
}

TEST(GpioHsmcDefinitions, RessikClocksVgaAndAudio) {
    RESSIK_CONFIG c = Cleared(RessikDefaults());
    c.bOSC = c.bVGA = c.bAudio = 1;
    TMainBoard b;
    BuildRessikBoard(&b, &c);
    EXPECT_EQ(ConnectorNames(b), (std::vector<std::string>{"CLOCK", "VGA", "Audio", "I2C for Audio"}));
    // The periods fit nanoseconds: 1000 / 50 = 20 for the 50 MHz clocks, and 1000 / 27 = 37.04,
    // held as the whole number 37, for the 27 MHz one.
    const std::pair<const char*, int> periods[] = {{"CLOCK_50", 20}, {"CLOCK2_50", 20}, {"CLOCK_27", 37}};
    for (const auto& [name, period] : periods) {
        EXPECT_EQ(PinNamed(b, name)->GetClockPeriod(), period) << name;
        EXPECT_EQ(PinNamed(b, name)->IsClock(), 1) << name;
    }
    EXPECT_EQ(PinNames(*Group(b, "VGA")).size(), 35u);
    // This pin exists in the model but has no location, so the lookup must find it and the text
    // must be empty.
    EXPECT_EQ(PinNamed(b, "VGA_B[1]")->GetLocation(), "");
}

// The masters: their positions, the positions with a pin, and HSMC
// position 40, which stays an input with its fixed standard under a card.
TEST(GpioHsmcDefinitions, ConnectorsAndTheFixedClockInput) {
    // `build` is a plain function pointer, so the lambdas below must not capture anything; each
    // makes its own record. `hsmcPins` is the number of HSMC positions that have a pin.
    // IOSTD_BY_DAUGHTER as the standard marks a board that leaves position 40 to the card.
    struct Case {
        const char* board;
        void (*build)(TMainBoard*);
        int hsmcPins;
        uint8_t position40Standard;
    } cases[] = {
        {"Skellan at HSMC 1.8 V",
         [](TMainBoard* b) {
             SKELLAN_CONFIG c = SkellanDefaults();
             c.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
             c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
             // Entry 2 is 1.8 V, so position 40 is expected at standard 3, the value H has at that
             // voltage in the bank test above.
             c.nHsmcVoltage = 2;
             BuildSkellanBoard(b, &c);
         },
         82, 3},
        {"Ressik",
         [](TMainBoard* b) {
             RESSIK_CONFIG c = RessikDefaults();
             c.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
             c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
             BuildRessikBoard(b, &c);
         },
         84, IOSTD_BY_DAUGHTER},
        {"Wendaro",
         [](TMainBoard* b) {
             WENDARO_CONFIG c = WendaroDefaults();
             c.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
             c.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
             BuildWendaroBoard(b, &c);
         },
         84, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.board);
        TMainBoard b;
        k.build(&b);
        // The connectors are found by master id, not by name. Their descriptions are made of the
        // connector's name, " connect to " and the card's name.
        const TConnector* gpio = b.FindMasterConnector(MASTER_GPIO_0);
        const TConnector* hsmc = b.FindMasterConnector(MASTER_HSMC_A);
        ASSERT_TRUE(gpio && hsmc);
        EXPECT_EQ(gpio->GetName(), "GPIO");
        EXPECT_EQ(gpio->GetDescription(), "GPIO connect to GPIO Default");
        EXPECT_EQ(gpio->PinCount(), 40);
        EXPECT_EQ(PinsWithLocation(*gpio), 36);
        EXPECT_EQ(hsmc->GetDescription(), "HSMC connect to " + ::BoardName(DAUGHTER_HSMC_DEFAULT));
        EXPECT_EQ(hsmc->PinCount(), 160);
        EXPECT_EQ(PinsWithLocation(*hsmc), k.hsmcPins);
        // Pin indexes start at 0 and positions at 1: the loop covers positions 1 to 32, the
        // failure message prints p + 1, and index 39 below is position 40.
        for (int p = 0; p < 32; ++p) EXPECT_EQ(hsmc->GetPin(p), nullptr) << p + 1;
        const TPin* p40 = hsmc->GetPin(39);
        ASSERT_NE(p40, nullptr);
        EXPECT_EQ(p40->GetIOStandard(), k.position40Standard);
        EXPECT_EQ(p40->GetDirection(),
                  k.position40Standard == IOSTD_BY_DAUGHTER ? DIRECTION_BY_DAUGHTER : DIRECTION_INPUT);
        // The Ressik stops here, as it has no fixed direction or standard for a card to leave
        // alone.
        if (k.position40Standard == IOSTD_BY_DAUGHTER) continue;
        // A card's pin there takes its name and keeps the board's direction and standard.
        ASSERT_TRUE(AttachHsmcKeepingFixedPins(&b, MASTER_HSMC_A, DAUGHTER_HSMC_DEFAULT, "H_", 6));
        // rfind with start 0 can match just at the beginning, so this is a starts-with test. `p40`
        // was fetched before the card was attached, so the checks also require the attach to
        // change the pin in place.
        EXPECT_EQ(p40->GetName().rfind("H_", 0), 0u);
        EXPECT_EQ(p40->GetDirection(), DIRECTION_INPUT);
        EXPECT_EQ(p40->GetIOStandard(), k.position40Standard);
    }
}

// A `pcie` of 0 means the case has no PCIe group to count. Soft IP alone gives 3 pins and hard IP
// 7; both together still give 7, not 10. Either memory flag alone is enough to bring in the shared
// bus.
TEST(GpioHsmcDefinitions, WendaroSharedBusPcieAndFan) {
    struct Case {
        const char* what;
        void (*set)(WENDARO_CONFIG&);
        std::vector<std::string> groups;
        size_t pcie;
    } cases[] = {
        {"Flash",
         [](WENDARO_CONFIG& c) { c.bFlash = 1; },
         {"Flash", "Data and Address bus shared by Flash & SSRAM", "Fan Control"},
         0},
        {"SSRAM",
         [](WENDARO_CONFIG& c) { c.bSSRAM = 1; },
         {"SSRAM", "Data and Address bus shared by Flash & SSRAM", "Fan Control"},
         0},
        {"PCIe soft IP", [](WENDARO_CONFIG& c) { c.bPCIeSoftIP = 1; }, {"PCIe", "Fan Control"}, 3},
        {"PCIe hard IP", [](WENDARO_CONFIG& c) { c.bPCIeHardIP = 1; }, {"PCIe", "Fan Control"}, 7},
        {"both PCIe items", [](WENDARO_CONFIG& c) { c.bPCIeHardIP = c.bPCIeSoftIP = 1; }, {"PCIe", "Fan Control"}, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WENDARO_CONFIG c = Cleared(WendaroDefaults());
        k.set(c);
        TMainBoard b;
        BuildWendaroBoard(&b, &c);
        EXPECT_EQ(ConnectorNames(b), k.groups);
        if (k.pcie) {
            EXPECT_EQ(Group(b, "PCIe")->PinCount(), static_cast<int>(k.pcie));
        }
        if (const TConnector* bus = Group(b, "Data and Address bus shared by Flash & SSRAM")) {
            const auto pins = PinNames(*bus);
            // Address bits start at 1, so FS_ADDR[1] to FS_ADDR[26] fill indexes 0 to 25. The data
            // bits start at index 26, which leaves 58 - 26 = 32 places.
            ASSERT_EQ(pins.size(), 58u);
            EXPECT_EQ(pins[0], "FS_ADDR[1]");
            EXPECT_EQ(pins[25], "FS_ADDR[26]");
            EXPECT_EQ(pins[26], "FS_DQ[0]");
        }
    }
    WENDARO_CONFIG all = WendaroDefaults();
    all.nHSMCDaughterId = DAUGHTER_HSMC_DEFAULT;
    TMainBoard b;
    BuildWendaroBoard(&b, &all);
    // With the default flags set and a card on the HSMC connector, the fan group still comes last.
    EXPECT_EQ(ConnectorNames(b).back(), "Fan Control");
    // Transmit and receive pins alternate bit by bit instead of forming two runs; the first four
    // names are enough to show it.
    const auto enet = PinNames(*Group(b, "Ethernet"));
    EXPECT_EQ(std::vector<std::string>(enet.begin(), enet.begin() + 4),
              (std::vector<std::string>{"ENET_TX_DATA[0]", "ENET_RX_DATA[0]", "ENET_TX_DATA[1]", "ENET_RX_DATA[1]"}));
    EXPECT_EQ(PinNamed(b, "CLOCK3_50")->GetComment(), "BANK 3A");
}

TEST(GpioHsmcDefinitions, RecordsOfAnotherIdOrSizeStop) {
    // Makes a failed assertion throw, so the test can catch it. The handler outlives this test,
    // which is why the last line resets it.
    platform::ThrowOnAssert();
    SKELLAN_CONFIG s = SkellanDefaults();
    // Each record breaks one condition and keeps the other, so the reported condition shows which
    // check stopped the build. Here the id is right and the size is wrong; the other two have the
    // right size and another board's id.
    s.Size = 431;
    RESSIK_CONFIG r = RessikDefaults();
    r.BoardId = MAINBOARD_SKELLAN;
    WENDARO_CONFIG w = WendaroDefaults();
    w.BoardId = MAINBOARD_RESSIK;
    const struct {
        // A std::function, because these lambdas capture the records above, which a plain function
        // pointer could not hold.
        std::function<void(TMainBoard*)> build;
        const char *file, *condition;
    } cases[] = {
        {[&](TMainBoard* b) { BuildSkellanBoard(b, &s); }, "CONFIG_SKELLAN", "Config.Size == sizeof(SKELLAN_CONFIG)"},
        {[&](TMainBoard* b) { BuildRessikBoard(b, &r); }, "CONFIG_RESSIK", "Config.BoardId == MAINBOARD_RESSIK"},
        {[&](TMainBoard* b) { BuildWendaroBoard(b, &w); }, "CONFIG_WENDARO", "Config.BoardId == MAINBOARD_WENDARO"},
    };
    for (const auto& k : cases) {
        TMainBoard b;
        try {
            k.build(&b);
            // Reached just when the build returned without throwing, that is, when a bad record
            // was accepted.
            ADD_FAILURE() << k.file;
        } catch (const platform::AssertionFailure& e) {
            EXPECT_EQ(e.file, k.file);
            // The condition is compared as text, so rewording the assertion in a builder means
            // changing the table here too.
            EXPECT_EQ(e.condition, k.condition);
        }
    }
    platform::SetAssertHandler(nullptr);
}
