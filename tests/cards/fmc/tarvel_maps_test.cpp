#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "cards/FmcTarvelMaps.h"
#include "cards/HsmcMediaCardMaps.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "support/MapChecks.h"

using testing_support::ExpectMapInvariants;
using testing_support::PinAt;
using testing_support::Summarize;

namespace {

constexpr int kTarvel = 180;
constexpr uint8_t kLvttl = 8, k2V5 = 6;

std::set<int> EmptyPositions(const TConnector& c) {
    std::set<int> out;
    for (int p = 1; p <= c.PinCount(); ++p)
        if (!PinAt(c, p)) out.insert(p);
    return out;
}

}  // namespace

TEST(TarvelMaps, CountsAndInvariants) {
    struct Case {
        const char* what;
        void (*load)(TConnector&);
        int pins, in, out, inout, i2c;
    };
    const Case cases[] = {
        {"15 HDMI", LoadTarvelHdmiPins, 129, -1, -1, -1, 2},
        {"16 Sevrin", LoadTarvelSevrinPins, 137, 0, 0, 137, 0},
        {"20 Loopback", LoadTarvelLoopbackPins, 77, 32, 39, 6, 0},
    };
    for (const Case& k : cases) {
        TConnector c("", "", CONNECTOR_NONE, -1);
        k.load(c);
        auto s = Summarize(c);
        EXPECT_EQ(s.pins, k.pins) << k.what;
        if (k.in >= 0) {
            EXPECT_EQ(s.in, k.in) << k.what;
            EXPECT_EQ(s.out, k.out) << k.what;
            EXPECT_EQ(s.inout, k.inout) << k.what;
        }
        EXPECT_EQ(s.i2c, k.i2c) << k.what;
        ExpectMapInvariants(c, kTarvel, k.what);
    }
}

TEST(TarvelMaps, HdmiEmptySlotsStandardsAndI2c) {
    TConnector c("", "", CONNECTOR_NONE, -1);
    LoadTarvelHdmiPins(c);
    const std::set<int> empty = {1,  2,  7,   8,   13,  14,  19,  20,  25,  26,  31,  32,  37,  38,  43,  44,  47,
                                 49, 50, 51,  55,  56,  61,  62,  67,  68,  73,  74,  79,  80,  85,  86,  91,  92,
                                 97, 98, 103, 104, 109, 110, 115, 116, 121, 122, 124, 125, 126, 127, 128, 129, 130};
    EXPECT_EQ(EmptyPositions(c), empty);
    for (int p = 1; p <= kTarvel; ++p) {
        const TPin* pin = PinAt(c, p);
        if (!pin) continue;
        EXPECT_EQ(pin->GetIOStandard(), kLvttl) << p;
        EXPECT_EQ(pin->GetI2cPin(), p == 131 || p == 132) << p;
    }
    EXPECT_EQ(PinAt(c, 131)->GetName(), "HDMI_SDA");
    EXPECT_EQ(PinAt(c, 132)->GetName(), "HDMI_SCL");
    // Bus members far apart, and the interleaved runs at the top.
    EXPECT_EQ(PinAt(c, 99)->GetName(), "HDMI_RX_HPD_N[0]");
    EXPECT_EQ(PinAt(c, 22)->GetName(), "HDMI_RX_HPD_N[1]");
    EXPECT_EQ(PinAt(c, 22)->GetDirection(), DIRECTION_OUTPUT);
    EXPECT_EQ(PinAt(c, 24)->GetDirection(), DIRECTION_INOUT);
    EXPECT_EQ(PinAt(c, 143)->GetName(), "HDMI_TX_INT_N");
    EXPECT_EQ(PinAt(c, 143)->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(PinAt(c, 157)->GetName(), "HDMI_TX_DSD_L[0]");
    EXPECT_EQ(PinAt(c, 174)->GetName(), "HDMI_TX_BD[0]");
    EXPECT_EQ(PinAt(c, 180)->GetName(), "HDMI_TX_CEC");
}

TEST(TarvelMaps, SevrinPositions) {
    TConnector c("", "", CONNECTOR_NONE, -1);
    LoadTarvelSevrinPins(c);
    std::set<int> empty = {122, 127, 128};
    for (int p = 1; p <= 115; p += 6) empty.insert({p, p + 1});
    EXPECT_EQ(EmptyPositions(c), empty);
    const std::pair<int, const char*> at[] = {
        {3, "TARVEL_CLKOUT_n[0]"}, {65, "TARVEL_CLKOUT_p[1]"}, {123, "TARVEL_CLKOUT_2"},
        {124, "TARVEL_CLKIN_2"},   {161, "TARVEL_TX_n[25]"},   {177, "TARVEL_TX_n[29]"},
        {178, "TARVEL_RX_n[29]"},  {179, "TARVEL_TX_p[29]"},   {180, "TARVEL_RX_p[29]"},
    };
    for (auto [p, name] : at) EXPECT_EQ(PinAt(c, p)->GetName(), name) << p;
}

// The loopback card is the DVI card at the same position numbers, with its
// I2C pair fixed at 2.5 V whatever the DVI map is given.
TEST(TarvelMaps, LoopbackIsTheDviCardAtTheSamePositions) {
    TConnector loop("", "", CONNECTOR_NONE, -1), dvi("", "", CONNECTOR_NONE, -1);
    LoadTarvelLoopbackPins(loop);
    LoadHsmcDviPins(dvi, 3);
    ASSERT_EQ(dvi.PinCount(), 160);
    for (int p = 1; p <= kTarvel; ++p) {
        const TPin* l = PinAt(loop, p);
        const TPin* d = p <= 160 ? PinAt(dvi, p) : nullptr;
        ASSERT_EQ(l == nullptr, d == nullptr) << p;
        if (!l) continue;
        EXPECT_EQ(l->GetName(), d->GetName()) << p;
        EXPECT_EQ(l->GetDirection(), d->GetDirection()) << p;
        EXPECT_EQ(l->GetI2cPin(), 0) << p;
        EXPECT_EQ(l->GetIOStandard(), p <= 34 ? k2V5 : d->GetIOStandard()) << p;
        if (p <= 34) {
            EXPECT_EQ(d->GetIOStandard(), 3) << p;  // the DVI map's own pair follows its argument
        }
    }
    EXPECT_EQ(PinAt(loop, 33)->GetName(), "DVI_HSMC_SDA");
    EXPECT_EQ(PinAt(loop, 41)->GetName(), "DVI_RX_D[0]");
    EXPECT_EQ(PinAt(loop, 157)->GetName(), "DVI_TX_DDCSCL");
    for (int p = 158; p <= kTarvel; ++p) EXPECT_EQ(PinAt(loop, p), nullptr) << p;
}

// On a Tarvel master every position either takes the card's pin or is
// switched off; nothing is left to be decided by a card that is gone.
TEST(TarvelMaps, LaidOnATarvelMasterPositionByPosition) {
    for (uint8_t id : {uint8_t(DAUGHTER_HDMI), uint8_t(DAUGHTER_SEVRIN_TARVEL), uint8_t(DAUGHTER_TARVEL_LOOPBACK)}) {
        TConnector master("TARVEL", "", CONNECTOR_TARVEL, -1);
        for (int p = 1; p <= kTarvel; ++p)
            master.AddPin(
                std::make_unique<TPin>("", "L" + std::to_string(p), DIRECTION_BY_DAUGHTER, IOSTD_BY_DAUGHTER, 0.0f));
        TDaughterBoard d;
        ASSERT_TRUE(d.BuildCard(id, MAINBOARD_GALLOWYN, 0, 8, ""));
        ASSERT_TRUE(d.UpdateMasterConnector(&master, "T_"));
        for (int p = 1; p <= kTarvel; ++p) {
            const TPin* m = PinAt(master, p);
            const TPin* card = PinAt(d, p);
            if (card) {
                EXPECT_EQ(m->GetName(), "T_" + card->GetName()) << int(id) << " at " << p;
                EXPECT_EQ(m->GetLocation(), "L" + std::to_string(p));
                EXPECT_EQ(m->GetDirection(), card->GetDirection());
            } else {
                EXPECT_EQ(m->GetDirection(), DIRECTION_NONE) << int(id) << " at " << p;
            }
        }
        if (id == DAUGHTER_TARVEL_LOOPBACK) {
            EXPECT_EQ(PinAt(master, 41)->GetName(), "T_DVI_RX_D[0]");
            EXPECT_EQ(PinAt(master, 157)->GetName(), "T_DVI_TX_DDCSCL");
        }
    }
}
