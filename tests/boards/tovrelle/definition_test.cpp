// The Tovrelle's definition on its own: which groups a record gives, the
// pins that stand out, and the record copy the .sdc reads.
#include "boards/kit/TemplateSdcBlocks.h"
#include "boards/tovrelle/CONFIG_TOVRELLE.h"
#include "support/BatchBoardChecks.h"

using namespace batch_boards;

// The record gains settings step by step, and each step builds into a fresh board, so a board
// shows only what the record held at that moment.
TEST(TovrelleDefinition, GroupsFollowTheirFlagsAndTheI2cGroupEitherOfTwo) {
    TOVRELLE_CONFIG r = AllOff(TovrelleDefaults());
    TMainBoard none;
    BuildTovrelleBoard(&none, &r);
    EXPECT_EQ(none.GetConnectorCount(), 0);
    // The board keeps a copy of the whole record, compared byte by byte.
    EXPECT_EQ(std::memcmp(none.m_TovrelleConfig.data(), &r, sizeof r), 0);

    r.bVideoIn = 1;
    TMainBoard video;
    BuildTovrelleBoard(&video, &r);
    // Video-In alone must bring the I2C group with it, although Audio is off and has no group of
    // its own.
    EXPECT_NE(Group(video, "I2C for Audio and Video-In"), nullptr);
    EXPECT_NE(Group(video, "Video-In"), nullptr);
    EXPECT_EQ(Group(video, "Audio"), nullptr);
    EXPECT_EQ(TovrelleBlocks().SdcBoardClocks(video), templatesdc::kTvClock);
    EXPECT_EQ(TovrelleBlocks().SdcJtagClock(video), templatesdc::kJtagClock);

    r.nGpioDaughterId = DAUGHTER_OVREK;
    TMainBoard gpio;
    BuildTovrelleBoard(&gpio, &r);
    const TConnector* header = Group(gpio, "GPIO");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetIndex(), 16);
    EXPECT_EQ(header->PinCount(), 40);
    // PinCount counts positions and Pins only the filled ones, so 4 of the 40 positions are null.
    // Indexes start at 0: GetPin(39) is the last position.
    EXPECT_EQ(Pins(header), 36);
    EXPECT_EQ(header->GetPin(0)->GetLocation(), "AA26");
    EXPECT_EQ(header->GetPin(39)->GetLocation(), "AF28");
}

TEST(TovrelleDefinition, ClocksHpsAndTheOneAndAHalfVoltPins) {
    TOVRELLE_CONFIG r = TovrelleEverything();
    TMainBoard b;
    BuildTovrelleBoard(&b, &r);
    EXPECT_EQ(b.m_Device, "5CSEMA6F31C6");
    const TConnector* clock = Group(b, "CLOCK");
    ASSERT_NE(clock, nullptr);
    const std::pair<const char*, uint8_t> clocks[] = {
        {"CLOCK_50", 0}, {"CLOCK2_50", 0}, {"CLOCK3_50", 8}, {"CLOCK4_50", 8}};
    for (const auto& [name, standard] : clocks) {
        const TPin* p = PinNamed(clock, name);
        ASSERT_NE(p, nullptr) << name;
        // These clocks carry a period and leave the frequency text empty.
        EXPECT_EQ(p->GetClockPeriod(), 20);
        EXPECT_EQ(p->GetFrequency(), "");
        EXPECT_EQ(p->GetIOStandard(), standard) << name;
    }
    // The standard belongs to the pin, not the group: two segments of the same digit differ.
    EXPECT_EQ(PinNamed(Group(b, "SEG7"), "HEX0[0]")->GetIOStandard(), 0);
    EXPECT_EQ(PinNamed(Group(b, "SEG7"), "HEX0[1]")->GetIOStandard(), 8);
    EXPECT_EQ(PinNamed(Group(b, "SW"), "SW[9]")->GetIOStandard(), 0);
    EXPECT_EQ(PinNamed(Group(b, "KEY"), "KEY[3]")->GetIOStandard(), 0);

    const TConnector* hps = Group(b, "HPS");
    ASSERT_NE(hps, nullptr);
    EXPECT_EQ(Pins(hps), 134);
    // Pins are used here without a null test, so the group may have no empty positions.
    for (int k = 0; k < hps->PinCount(); ++k) {
        const TPin* p = hps->GetPin(k);
        EXPECT_EQ(p->GetLocation(), "") << p->GetName();
        const std::string& n = p->GetName();
        const bool ddr3 = n.rfind("HPS_DDR3_", 0) == 0;
        const bool diff = n.rfind("HPS_DDR3_CK_", 0) == 0 || n.rfind("HPS_DDR3_DQS_", 0) == 0;
        // The differential names also begin with "HPS_DDR3_", so they must be tested first. A name
        // starting "HPS_DDR3_CK_" gives 12, other DDR3 names 29, and "HPS_USB_STP" 8.
        EXPECT_EQ(p->GetIOStandard(), diff ? 12 : ddr3 ? 29 : 8) << n;
    }
    // The first and last names pin down the order of the group.
    EXPECT_EQ(hps->GetPin(0)->GetName(), "HPS_CONV_USB_N");
    EXPECT_EQ(hps->GetPin(hps->PinCount() - 1)->GetName(), "HPS_USB_STP");
}
