// The two Si5340 boards' definitions: which groups a record builds and in
// which order, the chips' groups and pins that their controllers need, the
// reference clocks, the device variants and the memory sockets.
#include <algorithm>
#include <string>
#include <vector>

#include "boards/kit/MasterIndexes.h"

#include "boards/gorrivent/CONFIG_GORRIVENT.h"
#include "boards/si5340/Si5340Fixture.h"
#include "boards/sorrevan/CONFIG_SORREVAN.h"
#include "model/Connector.h"
#include "model/Pin.h"
#include "support/ModelChecks.h"

using namespace si5340_test;

namespace {

// Zero-filled but for the head: no group ticked, no chip in use.
template <class R>
R Empty(uint8_t boardId) {
    R c{};
    c.BoardId = boardId;
    c.Size = sizeof c;
    return c;
}

std::vector<std::string> Groups(const TMainBoard& b) {
    std::vector<std::string> v;
    for (int i = 0; i < b.GetConnectorCount(); ++i) v.push_back(b.GetConnector(i)->GetName());
    return v;
}

// Gathers the pins of every connector with that name, so groups sharing a name end up in one list.
// An unknown name gives an empty list, the same as a group without pins.
std::vector<std::string> PinNames(const TMainBoard& b, const std::string& group) {
    std::vector<std::string> v;
    for (int i = 0; i < b.GetConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        if (c->GetName() != group) continue;
        for (int p = 0; p < c->PinCount(); ++p)
            if (c->GetPin(p)) v.push_back(c->GetPin(p)->GetName());
    }
    return v;
}

// Returns the first pin with that name in connector order, or null when the board has none. Empty
// positions are passed over.
const TPin* FindPin(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        for (int p = 0; p < b.GetConnector(i)->PinCount(); ++p)
            if (const TPin* pin = b.GetConnector(i)->GetPin(p); pin && pin->GetName() == name) return pin;
    return nullptr;
}

// The board keeps a pointer to the config it was built from, so both live in one object. The board
// is declared last and therefore destroyed first, while its config still exists.
struct Built {
    TConfigSorrevan sorrevan;
    TConfigGorrivent gorrivent;
    TMainBoard board;
};

}  // namespace

TEST(Si5340Definitions, NothingTickedGivesTheDeviceAndNoGroup) {
    Built s;
    s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
    BuildSorrevanBoard(&s.board, &s.sorrevan);
    EXPECT_EQ(s.board.GetConnectorCount(), 0);
    // The board refers to the caller's config and not to a copy, so the config has to outlive it.
    EXPECT_EQ(s.board.m_pConfigBoard, &s.sorrevan);
    EXPECT_EQ(s.board.GetDevice(), "10AX115N3F45I2SG");
    EXPECT_EQ(s.board.GetDeviceFilterPinCount(), 1932);
    EXPECT_EQ(s.board.GetSpeedGradeText(), "");
    EXPECT_EQ(s.board.GetSpeedGrade(), 0);

    Built g;
    g.gorrivent.m_Config = Empty<GORRIVENT_CONFIG>(MAINBOARD_GORRIVENT);
    BuildGorriventBoard(&g.board, &g.gorrivent);
    EXPECT_EQ(g.board.GetConnectorCount(), 0);
    EXPECT_EQ(g.board.GetFamily(), "Arria 10");
    EXPECT_EQ(g.board.GetDevice(), "10AX115N2F45E1SG");
    EXPECT_EQ(g.board.GetPackage(), "FBGA");
}

// The controllers need the 50 MHz clock, the reset and BUTTON[0] as ports.
TEST(Si5340Definitions, AChipInUseBringsItsClockResetAndButton) {
    Built s;
    s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
    // One output with a choice is enough to put chip A in use; no check box is ticked.
    s.sorrevan.m_Config.nSi5340AFreqSel[1] = 3;
    BuildSorrevanBoard(&s.board, &s.sorrevan);
    // The groups come in the board's own order, so the two that the chip needs stand before it.
    EXPECT_EQ(Groups(s.board), (std::vector<std::string>{"KEY", "CLOCK", "SI5340A"}));
    // Only the pins the controller needs are brought in, not the whole group.
    EXPECT_EQ(PinNames(s.board, "KEY"), (std::vector<std::string>{"BUTTON[0]", "CPU_RESET_n"}));
    EXPECT_EQ(PinNames(s.board, "CLOCK"), (std::vector<std::string>{"CLK_50_B2J"}));

    Built full;
    full.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
    full.sorrevan.m_Config.bKey = full.sorrevan.m_Config.bClock = 1;
    BuildSorrevanBoard(&full.board, &full.sorrevan);
    // With their boxes ticked the same groups come complete: five pins instead of two here, and
    // seven clocks instead of one below.
    EXPECT_EQ(PinNames(full.board, "KEY").size(), 5u);
    EXPECT_EQ(PinNames(full.board, "CLOCK").size(), 7u);

    Built g;
    g.gorrivent.m_Config = Empty<GORRIVENT_CONFIG>(MAINBOARD_GORRIVENT);
    g.gorrivent.m_Config.nSi5340BFreqSel = 9;  // beyond the table, still "in use"
    BuildGorriventBoard(&g.board, &g.gorrivent);
    // The Gorrivent puts CLOCK before KEY, the reverse of the Sorrevan.
    EXPECT_EQ(Groups(g.board), (std::vector<std::string>{"CLOCK", "KEY", "SI5340B"}));
}

// A variant a file carries beyond the list is the first one, and
// the fourth device's part number reaches the .qsf without a TAB.
TEST(Si5340Definitions, SorrevanDeviceVariants) {
    const struct {
        uint8_t type;
        const char* device;
    } cases[] = {{0, "10AX115N3F45I2SG"}, {1, "10AX115N3F45E2SG"}, {2, "10AX115N2F45E1SG"},
                 {3, "10AX090N3F45I2SG"}, {4, "10AX115N3F45I2SG"}, {255, "10AX115N3F45I2SG"}};
    // Types 0 to 3 each have a device of their own; 4 and 255 lie past the list and come out as
    // type 0 does.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Built s;
        s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
        s.sorrevan.m_Config.nBoardType = c.type;
        BuildSorrevanBoard(&s.board, &s.sorrevan);
        // The whole string is compared, so a stray character before or after the part number fails
        // as well.
        EXPECT_EQ(s.board.GetDevice(), c.device);
    }
}

// A reference clock takes its chip output's frequency; an output left at
// "Not Use" (the user said Yes to the warning) gives a plain input, which
// the timing file does not constrain (no 0 MHz clock).
TEST(Si5340Definitions, ReferenceClocksFollowTheirChipOutput) {
    Built s;
    // The reference is bound to the record inside the config after the assignment, so the settings
    // below change what the board is built from.
    SORREVAN_CONFIG& c = s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
    c.bQsfp[0] = c.bQsfp[1] = 1;
    // Only the first of the two QSFP ports gets a frequency, which leaves QSFPB to show the case
    // of an output that is not chosen.
    c.nSi5340AFreqSel[0] = 6;
    c.bQdrii[2] = 1;
    c.bDdr3[1] = 1;
    // Chosen for the second DDR3 socket. Choice 2 on chip B comes out as 233.333 MHz, while choice
    // 6 on chip A above gives 322.265 MHz.
    c.nSi5340BFreqSel[0] = 2;
    BuildSorrevanBoard(&s.board, &s.sorrevan);
    const struct {
        const char* pin;
        const char* frequency;  // "" : not a clock
    } cases[] = {{"QSFPA_REFCLK_p", "322.265000 MHz"},
                 {"QSFPB_REFCLK_p", ""},
                 {"QDRIIC_REFCLK_p", ""},
                 {"DDR3B_REFCLK_p", "233.333000 MHz"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pin);
        const TPin* pin = FindPin(s.board, k.pin);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetIOStandard(), 21);
        EXPECT_EQ(pin->GetDirection(), DIRECTION_INPUT);
        EXPECT_EQ(pin->GetFrequency(), k.frequency);
        // An empty expected text starts with the terminating zero, so the pin must then not be
        // marked as a clock.
        EXPECT_EQ(pin->IsClock(), k.frequency[0] ? 1 : 0);
    }
    const std::vector<std::string> groups = Groups(s.board);
    EXPECT_NE(std::find(groups.begin(), groups.end(), "RZQ"), groups.end());
    // No flag was set for this group; it comes along with the memories ticked above.
    EXPECT_EQ(PinNames(s.board, "RZQ").size(), 6u);
    EXPECT_NE(std::find(groups.begin(), groups.end(), "SI5340B"), groups.end());
    EXPECT_NE(std::find(groups.begin(), groups.end(), "SI5340A"), groups.end()) << "QSFPA's output is chosen";

    Built g;
    GORRIVENT_CONFIG& d = g.gorrivent.m_Config = Empty<GORRIVENT_CONFIG>(MAINBOARD_GORRIVENT);
    d.bQdrii[4] = 1;
    d.bQsfp[0] = 1;
    d.nSi5340AFreqSel[0] = 6;
    BuildGorriventBoard(&g.board, &g.gorrivent);
    EXPECT_EQ(FindPin(g.board, "QSFPA_REFCLK_p")->GetFrequency(), "322.265000 MHz");
    // The memory is ticked but its output was left at 0, so its reference clock is a plain input
    // here too.
    EXPECT_EQ(FindPin(g.board, "QDRIIE_REFCLK_p")->IsClock(), 0);
    // Only QDRIIE and QSFPA were ticked. CLOCK and KEY are there for the chip in use, and RZQ
    // comes with the memory.
    EXPECT_EQ(Groups(g.board), (std::vector<std::string>{"CLOCK", "KEY", "QDRIIE", "RZQ", "SI5340A", "QSFPA"}));
}

TEST(Si5340Definitions, SorrevanPcieReferenceClockNeedsItsOutput) {
    // The box is ticked both times and only the chip output changes: 0 leaves the group without a
    // pin, 1 gives it one.
    for (int32_t sel : {0, 1}) {
        Built s;
        s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
        s.sorrevan.m_Config.bPcieRefClock = 1;
        s.sorrevan.m_Config.nSi5340BFreqSel[2] = sel;
        BuildSorrevanBoard(&s.board, &s.sorrevan);
        EXPECT_EQ(PinNames(s.board, "PCIe On-Board Ref Clock").size(), sel ? 1u : 0u);
    }
}

// 204 socket positions (124 with a location) and the reference clock as the
// 205th entry, beyond any card map.
TEST(Si5340Definitions, SorrevanSocketsHold205Entries) {
    Built s;
    s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
    s.sorrevan.m_Config.bDdr3[0] = s.sorrevan.m_Config.bDdr3[1] = 1;
    BuildSorrevanBoard(&s.board, &s.sorrevan);
    for (uint8_t master : {MASTER_DDR3_SODIMM_A, MASTER_DDR3_SODIMM_B}) {
        SCOPED_TRACE(int(master));
        // Both sockets are named "DDR3 SODIMM", so they can be told apart only by master index, or
        // by the description checked below.
        const TConnector* c = s.board.FindMasterConnector(master);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetName(), "DDR3 SODIMM");
        EXPECT_EQ(c->GetDescription(), master == MASTER_DDR3_SODIMM_A ? "DDR3 SODIMM_A" : "DDR3 SODIMM_B");
        // The checks below index up to entry 204, so a shorter connector has to end the test here.
        ASSERT_EQ(c->PinCount(), 205);
        int located = 0, empty = 0;
        // The conditional picks which counter to increment. The two add up to the 204 positions,
        // 124 + 80.
        for (int p = 0; p < 204; ++p) (c->GetPin(p) ? located : empty)++;
        EXPECT_EQ(located, 124);
        EXPECT_EQ(empty, 80);
        EXPECT_EQ(c->GetPin(0), nullptr);
        // Index 3 and index 201 lie near the two ends of the socket, so a table shifted by one
        // position would show here.
        EXPECT_EQ(c->GetPin(3)->GetLocation(), master == MASTER_DDR3_SODIMM_A ? "AH35" : "AM20");
        EXPECT_EQ(c->GetPin(201)->GetLocation(), master == MASTER_DDR3_SODIMM_A ? "AT35" : "AP16");
        // Index 204 is the entry after the last socket position, and its name and location depend
        // on the socket.
        EXPECT_EQ(c->GetPin(204)->GetName(), master == MASTER_DDR3_SODIMM_A ? "DDR3A_REFCLK_p" : "DDR3B_REFCLK_p");
        EXPECT_EQ(c->GetPin(204)->GetLocation(), master == MASTER_DDR3_SODIMM_A ? "AV33" : "AP14");
    }
}

TEST(Si5340Definitions, FlashAddressBusesStartAtOne) {
    Built s;
    s.sorrevan.m_Config = Empty<SORREVAN_CONFIG>(MAINBOARD_SORREVAN);
    s.sorrevan.m_Config.bFlash = 1;
    BuildSorrevanBoard(&s.board, &s.sorrevan);
    // The bus has no bit 0. The first and last bits are checked next, so a location table read
    // from the wrong start is caught at both ends.
    EXPECT_EQ(FindPin(s.board, "FLASH_A[0]"), nullptr);
    EXPECT_EQ(FindPin(s.board, "FLASH_A[1]")->GetLocation(), "H26");
    EXPECT_EQ(FindPin(s.board, "FLASH_A[26]")->GetLocation(), "B14");

    Built g;
    g.gorrivent.m_Config = Empty<GORRIVENT_CONFIG>(MAINBOARD_GORRIVENT);
    g.gorrivent.m_Config.bFlash = 1;
    BuildGorriventBoard(&g.board, &g.gorrivent);
    EXPECT_EQ(FindPin(g.board, "FLASH_A[1]")->GetLocation(), "U12");
    EXPECT_EQ(FindPin(g.board, "FLASH_A[26]")->GetLocation(), "J11");
}

// Every group of each board at once keeps the model's invariants: no
// location twice, no name twice, no bus two ways.
TEST(Si5340Definitions, EveryGroupTogetherKeepsTheInvariants) {
    Built s;
    // Every flag set and both chips in use, so that pins of different groups meet in one model and
    // a clash between any two can show.
    s.sorrevan.m_Config = SorrevanEverything();
    BuildSorrevanBoard(&s.board, &s.sorrevan);
    testing_support::ExpectModelInvariants(s.board);
    Built g;
    g.gorrivent.m_Config = GorriventEverything();
    BuildGorriventBoard(&g.board, &g.gorrivent);
    testing_support::ExpectModelInvariants(g.board);
    // The shared check does not know how many pins a group should have, so two small groups are
    // counted here.
    EXPECT_EQ(PinNames(g.board, "LTM4677").size(), 3u);
    EXPECT_EQ(PinNames(g.board, "GPIO Expansion Header").size(), 7u);
}
