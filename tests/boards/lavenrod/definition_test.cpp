// The Lavenrod's board definition: device, groups in their order by flag,
// the shared I2C group, the HPS pins without locations, and the two
// master connectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/lavenrod/CONFIG_LAVENROD.h"
#include "boards/lavenrod/LavenrodFixture.h"

using namespace lavenrod_test;

namespace {

// Builds the board from a copy of the record and returns the group names in the order they were
// built, so a test can check presence and order in one comparison.
std::vector<std::string> Groups(Record c) {
    TConfigLavenrod settings;
    settings.m_Config = c;
    TMainBoard b;
    BuildLavenrodBoard(&b, &settings);
    std::vector<std::string> names;
    for (int i = 0; i < b.GetConnectorCount(); ++i) names.push_back(b.GetConnector(i)->GetName());
    return names;
}

// The connector's own PinCount gives its positions, and a position without a pin is null. This
// counts only the filled ones: the GPIO header has 40 positions but 36 pins.
int PinCount(const TConnector& c) {
    int n = 0;
    for (int k = 0; k < c.PinCount(); ++k) n += c.GetPin(k) != nullptr;
    return n;
}

}  // namespace

TEST(LavenrodDefinition, DeviceAndGroupsInOrder) {
    TConfigLavenrod settings;
    settings.m_Config = DefaultRecord();
    // DefaultRecord leaves HPS off, so it is ticked here to get all 14 groups.
    settings.m_Config.bHps = 1;
    TMainBoard b;
    BuildLavenrodBoard(&b, &settings);
    EXPECT_EQ(b.m_pConfigBoard, &settings);
    EXPECT_EQ(b.GetMainBoardId(), MAINBOARD_LAVENROD);
    EXPECT_EQ(b.GetFamily(), "Cyclone V");
    EXPECT_EQ(b.GetDevice(), "5CSXFC6D6F31C6");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 896);
    EXPECT_EQ(b.GetSpeedGrade(), 0);
    EXPECT_EQ(b.GetSpeedGradeText(), "6");
    std::vector<std::string> names;
    std::vector<int> counts;
    for (int i = 0; i < b.GetConnectorCount(); ++i) {
        names.push_back(b.GetConnector(i)->GetName());
        counts.push_back(PinCount(*b.GetConnector(i)));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CLOCK", "KEY", "SW", "LED", "Seg7", "SDRAM", "Video-In", "VGA", "Audio",
                                               "PS2", "ADC", "I2C for Audio and Video-In", "HPS", "IR"}));
    // Read in step with the names above: KEY has 4 pins, SW has 10 and HPS, at index 12, has 135.
    EXPECT_EQ(counts, (std::vector<int>{4, 4, 10, 10, 42, 39, 12, 29, 6, 4, 4, 2, 135, 2}));
    const TConnector& clock = *b.GetConnector(0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(clock.GetPin(k)->GetFrequency(), "50.000000 MHz");
        EXPECT_EQ(clock.GetPin(k)->IsClock(), 1);
        // Only the third clock pin, index 2, differs in its I/O standard.
        EXPECT_EQ(clock.GetPin(k)->GetIOStandard(), k == 2 ? 6 : 8);
    }
    // Index 12 is HPS in the name list above; a group added before it would shift this index.
    const TConnector& hps = *b.GetConnector(12);
    int sstl = 0, diff = 0, v15 = 0;
    for (int k = 0; k < hps.PinCount(); ++k) {
        const TPin* p = hps.GetPin(k);
        EXPECT_EQ(p->GetLocation(), "") << p->GetName();
        sstl += p->GetIOStandardText() == "SSTL-15 Class I";
        diff += p->GetIOStandardText() == "Differential 1.5-V SSTL Class I";
        v15 += p->GetIOStandardText() == "1.5 V";
    }
    // The sum is 61. With the 10 differential pins and the single 1.5 V pin, 72 of the 135 HPS
    // pins are covered; the standards of the other 63 are not checked here.
    EXPECT_EQ(sstl, 15 + 3 + 1 + 1 + 1 + 4 + 32 + 3 + 1);
    EXPECT_EQ(diff, 2 + 8);
    EXPECT_EQ(v15, 1);
}

TEST(LavenrodDefinition, TheSharedI2cGroupFollowsAudioOrVideoIn) {
    struct Case {
        uint8_t audio, video;
        std::vector<std::string> groups;
    } cases[] = {
        {0, 0, {}},
        {0, 1, {"Video-In", "I2C for Audio and Video-In"}},
        {1, 0, {"Audio", "I2C for Audio and Video-In"}},
        {1, 1, {"Video-In", "Audio", "I2C for Audio and Video-In"}},
    };
    for (const Case& k : cases) {
        Record c = NothingTicked();
        c.bAudio = k.audio;
        c.bVideoIn = k.video;
        // The shared group appears once when either box is ticked, also once when both are, and
        // comes after the groups that need it.
        EXPECT_EQ(Groups(c), k.groups) << int(k.audio) << int(k.video);
    }
}

TEST(LavenrodDefinition, MastersHoldTheirPinsWhereTheBoardHasThem) {
    TConfigLavenrod settings;
    settings.m_Config = NothingTicked();
    settings.m_Config.nGpioDaughterId = DAUGHTER_OVREK;
    settings.m_Config.nHsmcDaughterId = DAUGHTER_HSMC_DEFAULT;
    TMainBoard b;
    BuildLavenrodBoard(&b, &settings);
    // With no box ticked only the two masters are built, so GPIO is connector 0 and HSMC is
    // connector 1.
    ASSERT_EQ(b.GetConnectorCount(), 2);
    const TConnector& gpio = *b.GetConnector(0);
    EXPECT_EQ(gpio.GetDescription(), "GPIO connect to " + BoardName(DAUGHTER_OVREK));
    EXPECT_EQ(gpio.GetIndex(), 16);
    ASSERT_EQ(gpio.PinCount(), 40);
    EXPECT_EQ(PinCount(gpio), 36);
    // Header pins are numbered from 1 and GetPin from 0, hence p - 1. These four empty positions
    // explain 40 - 4 = 36 pins.
    for (int p : {11, 12, 29, 30}) EXPECT_EQ(gpio.GetPin(p - 1), nullptr) << p;
    const TConnector& hsmc = *b.GetConnector(1);
    EXPECT_EQ(hsmc.GetName(), "HSMC");
    EXPECT_EQ(hsmc.GetDescription(), "HSMC connect to " + BoardName(DAUGHTER_HSMC_DEFAULT));
    EXPECT_EQ(hsmc.GetType(), CONNECTOR_HSMC);
    EXPECT_EQ(hsmc.GetIndex(), 8);
    ASSERT_EQ(hsmc.PinCount(), 160);
    EXPECT_EQ(PinCount(hsmc), 84);
    for (int p = 1; p <= 32; ++p) EXPECT_EQ(hsmc.GetPin(p - 1), nullptr) << p;
    // GetPin(32) is HSMC pin 33, the first after the empty run of 1 to 32.
    EXPECT_EQ(hsmc.GetPin(32)->GetLocation(), "AE29");
    EXPECT_EQ(hsmc.GetPin(157)->GetLocation(), "G15");
    for (int p = 0; p < 160; ++p)
        if (const TPin* pin = hsmc.GetPin(p)) {
            EXPECT_EQ(pin->GetIOStandard(), IOSTD_BY_DAUGHTER);
            EXPECT_EQ(pin->GetDirection(), DIRECTION_BY_DAUGHTER);
        }
    // A card id with the top bit set builds no master.
    settings.m_Config.nGpioDaughterId = -12;
    // As bytes, -12 is 0xF4 and -2 is 0xFE, so both have the top bit set. No group is ticked
    // either, so a count of zero shows that neither master was built.
    settings.m_Config.nHsmcDaughterId = -2;
    TMainBoard none;
    BuildLavenrodBoard(&none, &settings);
    EXPECT_EQ(none.GetConnectorCount(), 0);
}
