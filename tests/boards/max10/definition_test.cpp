// The Pravelle and Threnvik definitions on their own: the device, which
// groups a record gives and in which order, the Pravelle's revisions and
// BBB naming modes, the Threnvik's Drell header, and every ball the boards'
// tables give used by one pin.
#include <map>
#include <set>
#include <vector>

#include "boards/max10/Max10Fixture.h"
#include "cards/D_BBB_PinOut.h"
#include "support/ModelChecks.h"

using namespace max10_boards;

namespace {

using Groups = std::vector<std::pair<std::string, int>>;

// Walks the connectors in model order and pairs each name with its number of filled positions.
// Comparing the whole list therefore checks names, sizes and order at once, so a group that moves
// fails just like one that loses a pin.
Groups GroupsOf(const TMainBoard& b) {
    Groups v;
    for (int c = 0; c < b.GetConnectorCount(); ++c) {
        int n = 0;
        // GetPin gives null for a position without a pin, so PinCount can be larger than the
        // number recorded here; the comparison adds 1 for each filled position and 0 for each
        // empty one.
        for (int k = 0; k < b.GetConnector(c)->PinCount(); ++k) n += b.GetConnector(c)->GetPin(k) != nullptr;
        v.emplace_back(b.GetConnector(c)->GetName(), n);
    }
    return v;
}

// Gives the first connector with this name, or null when the record did not ask for that group.
// The pointer leads into the board, so it may be used only while that board lives.
const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        if (b.GetConnector(c)->GetName() == name) return b.GetConnector(c);
    return nullptr;
}

// Every pin of the model by its name.
std::map<std::string, const TPin*> PinsOf(const TMainBoard& b) {
    // The values point at pins held by the board, which must outlive the map. A name used by two
    // pins keeps the later one, so the map cannot show duplicates.
    std::map<std::string, const TPin*> pins;
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        for (int k = 0; k < b.GetConnector(c)->PinCount(); ++k)
            if (const TPin* p = b.GetConnector(c)->GetPin(k)) pins[p->GetName()] = p;
    return pins;
}

// The pins with a ball, each ball once.
int LocatedPins(const TMainBoard& b) {
    std::set<std::string> balls;
    int n = 0;
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        for (int k = 0; k < b.GetConnector(c)->PinCount(); ++k)
            if (const TPin* p = b.GetConnector(c)->GetPin(k); p && !p->GetLocation().empty()) {
                // The insert reports false for a ball already seen, and the message then names
                // that ball. A repeated ball is still counted below, so the total tells how many
                // pins have a location, not how many different balls there are.
                EXPECT_TRUE(balls.insert(p->GetLocation()).second) << p->GetLocation();
                ++n;
            }
    return n;
}

// Both boards carry the same device, so the board id is the one value the caller supplies.
template <class R>
void ExpectDevice(const TMainBoard& b, uint8_t boardId) {
    EXPECT_EQ(b.GetBoardId(), boardId);
    EXPECT_EQ(b.GetFamily(), "MAX 10 FPGA");
    EXPECT_EQ(b.GetDevice(), "10M50DAF484C6GES");
    EXPECT_EQ(b.GetPackage(), "FBGA");
    EXPECT_EQ(b.GetDeviceFilterPinCount(), 484);
    EXPECT_EQ(b.GetSpeedGradeText(), "6");
    // The grade is kept twice: as the text "6", and as a number that is 0 for this device.
    EXPECT_EQ(b.m_nSpeedGrade, 0);
}

// The overloads choose the builder from the record's type, so a test writes Build(b, r) for either
// board. Callers also pass temporaries such as PravelleBare(), which are gone when the statement
// ends, so what the tests read afterwards must not depend on the record's address.
TMainBoard& Build(TMainBoard& b, const PRAVELLE_CONFIG& r) {
    BuildPravelleBoard(&b, &r);
    return b;
}
TMainBoard& Build(TMainBoard& b, const THRENVIK_CONFIG& r) {
    BuildThrenvikBoard(&b, &r);
    return b;
}

}  // namespace

// The device data has to be there with no group ticked, since it comes from the board and not from
// the record's flags.
TEST(Max10Definitions, BareRecordsGiveTheDeviceAndNoConnector) {
    TMainBoard p, t;
    Build(p, PravelleBare());
    Build(t, ThrenvikBare());
    ExpectDevice<PRAVELLE_CONFIG>(p, MAINBOARD_PRAVELLE);
    ExpectDevice<THRENVIK_CONFIG>(t, MAINBOARD_THRENVIK);
    EXPECT_EQ(p.GetConnectorCount(), 0);
    EXPECT_EQ(t.GetConnectorCount(), 0);
}

// Every group in the generated order; with default names the BBB header
// has every position with a ball, so every ball the board's tables give is
// used, each by one pin.
TEST(Max10Definitions, EveryGroupInItsOrderAndEveryBallOnce) {
    PRAVELLE_CONFIG p = PravelleEverything();
    // The everything record uses mode 3, where positions without a table name give no pin. Mode 1
    // numbers the positions itself, so the header shows its full 44 + 23 balls and the two fixed
    // pins, 69 in all.
    p.nBbbMode = 1;
    TMainBoard pb;
    Build(pb, p);
    EXPECT_EQ(GroupsOf(pb), (Groups{{"CLOCK", 3},
                                    {"KEY", 2},
                                    {"LED", 8},
                                    {"CapSense Button", 2},
                                    {"Audio", 12},
                                    {"SDRAM", 50},
                                    {"Flash", 7},
                                    {"G-Sensor", 6},
                                    {"HDMI-TX", 38},
                                    {"Light Sensor", 3},
                                    {"MIPI", 21},
                                    {"Ethernet", 19},
                                    {"Power Monitor", 3},
                                    {"Humidity and Temperature Sensor", 3},
                                    {"MicroSD Card", 11},
                                    {"SW", 2},
                                    {"Board Temperature Sensor", 3},
                                    {"USB", 15},
                                    {"BBB Conector", 44 + 23 + 2}}));
    testing_support::ExpectModelInvariants(pb);
    // The group counts above add up to 277 pins; the two DQS_n without a location leave 275.
    EXPECT_EQ(LocatedPins(pb), 275);  // all but the two DQS_n

    TMainBoard tb;
    Build(tb, ThrenvikEverything());
    EXPECT_EQ(GroupsOf(tb), (Groups{{"CLOCK", 4},
                                    {"KEY", 6},
                                    {"SW", 10},
                                    {"LEDR", 10},
                                    {"HEX", 14},
                                    {"Audio", 12},
                                    {"DAC", 3},
                                    {"DDR3 SDRAM", 60},
                                    {"QSPI Flash", 7},
                                    {"G-Sensor", 6},
                                    {"HDMI-RX", 36},
                                    {"Light Sensor", 3},
                                    {"MIPI CS2 Camera", 35},
                                    {"ORRICK2", 31},
                                    {"Ethernet", 22},
                                    {"Power Monitor", 2},
                                    {"PS2", 4},
                                    {"Humidity and Temperature Sensor", 3},
                                    {"MicroSD Card", 6},
                                    {"Uart to USB", 3},
                                    {"Drell 2x6 GPIO Header", 8}}));
    testing_support::ExpectModelInvariants(tb);
    // Here the groups add up to 285 pins, less three DQS_n, which gives 282.
    EXPECT_EQ(LocatedPins(tb), 282);  // all but the three DQS_n
}

// The DDR3 strobes' negative halves have an IO standard and no ball; the
// clocks carry their frequency texts.
TEST(Max10Definitions, StrobesWithoutABallAndClockTexts) {
    TMainBoard pb, tb;
    Build(pb, PravelleEverything());
    Build(tb, ThrenvikEverything());
    // Both maps point into pb and tb, so the boards stay in scope for the whole test.
    const auto pp = PinsOf(pb), tp = PinsOf(tb);
    for (const auto* pins : {&pp, &tp})
        for (const char* n : {"DDR3_DQS_n[0]", "DDR3_DQS_n[1]"}) {
            // Stops the test before at() would throw on a missing name.
            ASSERT_TRUE(pins->count(n)) << n;
            EXPECT_EQ(pins->at(n)->GetLocation(), "");
            EXPECT_EQ(pins->at(n)->GetIOStandardText(), "Differential 1.5-V SSTL Class I");
        }
    EXPECT_EQ(tp.at("DDR3_DQS_n[2]")->GetLocation(), "");
    EXPECT_EQ(pp.count("DDR3_DQS_n[2]"), 0u);
    EXPECT_EQ(pp.at("DDR3_CLK_50")->GetIOStandardText(), "1.5 V");
    EXPECT_EQ(tp.count("DDR3_CLK_50"), 0u);

    // One row for each clock pin, with a pointer to the map of the board it belongs to. ADC_CLK_10
    // appears for both boards because its frequency is the same but its IO standard differs: 2.5 V
    // on the Pravelle, 3.3-V LVTTL on the Threnvik.
    struct Clock {
        const std::map<std::string, const TPin*>* pins;
        const char* name;
        const char* frequency;
        const char* ioStandard;
    } clocks[] = {
        {&pp, "ADC_CLK_10", "10.0 MHz", "2.5 V"},        {&pp, "MAX10_CLK2_50", "50.0 MHz", "3.3-V LVTTL"},
        {&pp, "NET_TX_CLK", "25.0 MHz", "2.5 V"},        {&pp, "USB_CLKIN", "60.0 MHz", "1.2 V"},
        {&tp, "ADC_CLK_10", "10.0 MHz", "3.3-V LVTTL"},  {&tp, "MAX10_CLK3_50", "50.0 MHz", "1.5 V"},
        {&tp, "NET_RX_CLK", "125.0 MHz", "3.3-V LVTTL"},
    };
    for (const Clock& c : clocks) {
        SCOPED_TRACE(c.name);
        const TPin* pin = c.pins->at(c.name);
        EXPECT_TRUE(pin->IsClock());
        EXPECT_EQ(pin->GetFrequency(), c.frequency);
        EXPECT_EQ(pin->GetIOStandardText(), c.ioStandard);
    }
    // The counter-check: a pin of the same NET_RX family that must not be marked as a clock.
    EXPECT_FALSE(tp.at("NET_RX_COL")->IsClock());
}

// Revisions A and B share their balls; any value but 0 and 1 builds
// revision C's, while the HDMI clock is at D6 only in revision A.
TEST(PravelleDefinition, RevisionsMoveDdr3GsensorAndHdmiClock) {
    // The expected values for one revision number. The rows for 7 and -1 repeat those of 2, which
    // pins down the fallback on both sides of the known range; the field is signed, so a negative
    // value can occur.
    struct Case {
        int32_t revision;
        const char* a3;
        const char* ba0;
        const char* cs;
        const char* odt;
        const char* hdmiClock;
        const char* hdmiClockStandard;
        bool sixGsensorPins;
    } cases[] = {
        {0, "F18", "E19", "F20", "F21", "D6", "1.2 V", false},  {1, "F18", "E19", "F20", "F21", "A20", "1.8 V", false},
        {2, "C20", "D19", "F22", "G22", "A20", "1.8 V", true},  {7, "C20", "D19", "F22", "G22", "A20", "1.8 V", true},
        {-1, "C20", "D19", "F22", "G22", "A20", "1.8 V", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revision);
        // Starts from every group, so that the DDR3, HDMI and G-sensor pins read below all exist;
        // otherwise at() would throw.
        PRAVELLE_CONFIG r = PravelleEverything();
        r.nBoardRevision = c.revision;
        TMainBoard b;
        Build(b, r);
        const auto pins = PinsOf(b);
        EXPECT_EQ(pins.at("DDR3_A[3]")->GetLocation(), c.a3);
        EXPECT_EQ(pins.at("DDR3_BA[0]")->GetLocation(), c.ba0);
        EXPECT_EQ(pins.at("DDR3_CS_n")->GetLocation(), c.cs);
        EXPECT_EQ(pins.at("DDR3_ODT")->GetLocation(), c.odt);
        EXPECT_EQ(pins.at("HDMI_TX_CLK")->GetLocation(), c.hdmiClock);
        EXPECT_EQ(pins.at("HDMI_TX_CLK")->GetIOStandardText(), c.hdmiClockStandard);
        std::vector<std::string> gsensor;
        const TConnector* g = Group(b, "G-Sensor");
        // The loop below reads through g, so a missing group has to end the test here.
        ASSERT_NE(g, nullptr);
        for (int k = 0; k < g->PinCount(); ++k)
            gsensor.push_back(g->GetPin(k)->GetName() + "@" + g->GetPin(k)->GetLocation());
        // Revision C differs in more than balls: it has six pins named G_SENSOR_, while A and B
        // have two named GSENSOR_. The lists are compared in header order.
        if (c.sixGsensorPins)
            EXPECT_EQ(gsensor, (std::vector<std::string>{"G_SENSOR_CS_n@E9", "G_SENSOR_SCLK@B5", "G_SENSOR_INT1@E8",
                                                         "G_SENSOR_SDO@D5", "G_SENSOR_INT2@D7", "G_SENSOR_SDI@C6"}));
        else
            EXPECT_EQ(gsensor, (std::vector<std::string>{"GSENSOR_PD@AB5", "GSENSOR_ST@AA5"}));
        testing_support::ExpectModelInvariants(b);
    }
}

// Default names count each half's visited positions; the other modes take
// the header tables' names, a position without one giving no pin; every
// value above 2 names the mode-7 way.
TEST(PravelleDefinition, BbbHeaderModes) {
    // Builds a bare record with just the naming mode set and writes each pin as
    // name@ball/standard/direction, so one string comparison covers all four. The texts are copied
    // out because the board ends with the call. Without the header the list is empty, which is
    // what mode 0 expects.
    auto header = [](uint8_t mode) {
        PRAVELLE_CONFIG r = PravelleBare();
        r.nBbbMode = mode;
        TMainBoard b;
        Build(b, r);
        std::vector<std::string> pins;
        if (const TConnector* g = Group(b, "BBB Conector"))
            for (int k = 0; k < g->PinCount(); ++k)
                pins.push_back(g->GetPin(k)->GetName() + "@" + g->GetPin(k)->GetLocation() + "/" +
                               g->GetPin(k)->GetIOStandardText() + "/" + g->GetPin(k)->GetDirectionText());
        return pins;
    };
    EXPECT_TRUE(header(0).empty());

    const std::vector<std::string> names = header(1);
    ASSERT_EQ(names.size(), 69u);
    // A throwaway pin supplies the direction's text, so the test follows the model's wording; its
    // name and IO standard play no part here.
    const std::string io = "/3.3-V LVTTL/" + TPin("x", "", DIRECTION_INOUT, 8, 0).GetDirectionText();
    // The indices probe the edges: 0 and 43 are the ends of the first half, 44 starts the second
    // half with its numbering back at 0.
    EXPECT_EQ(names[0], "GPIO0_D[0]@W18" + io);
    EXPECT_EQ(names[43], "GPIO0_D[43]@R13" + io);
    EXPECT_EQ(names[44], "GPIO1_D[0]@Y5" + io);
    EXPECT_EQ(names[64], "GPIO1_D[20]@P9" + io);
    // Numbering skips positions without a ball: P9 is D[20], nine empty positions follow, and V17
    // is still D[21].
    EXPECT_EQ(names[65], "GPIO1_D[21]@V17" + io);
    EXPECT_EQ(names[66], "GPIO1_D[22]@W3" + io);
    const std::string in = "/3.3-V LVTTL/" + TPin("x", "", DIRECTION_INPUT, 8, 0).GetDirectionText();
    EXPECT_EQ(names[67], "BBB_PWR_BUT@U6" + in);
    EXPECT_EQ(names[68], "BBB_SYS_RESET_n@AA2" + in);

    // The Wi-Fi/BLE and mode-7 names: the table's entries at the positions
    // with a ball, in header order, then the two fixed pins.
    const char* const p8 =
        "- - W18 Y18 Y19 AA17 AA20 AA19 AB21 AB20 AB19 Y16 V16 AB18 V15 W17 AB17 AA16 AB16 W16 AB15 "
        "W15 Y14 AA15 AB14 AA14 AB13 AA13 AB12 AA12 AB11 AA11 AB10 Y13 Y11 W13 W12 W11 V12 V11 V13 "
        "V14 Y17 W14 U15 R13";
    // "-*10" stands for ten positions without a ball. The second half is thus 10 empty, 21 balls,
    // 9 empty, 2 balls and 4 empty, which makes the 46 positions; V17 sits at position 41.
    const char* const p9 = "-*10 Y5 Y6 W6 W7 W8 V8 AB8 V7 R11 AB7 AB6 AA7 AA6 Y7 V10 U7 W9 W5 R9 W4 P9 -*9 V17 W3 -*4";
    for (uint8_t mode : {uint8_t{2}, uint8_t{3}}) {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(int(mode));
        std::vector<std::string> expected;
        for (uint8_t half = 0; half < 2; ++half) {
            const kit::TLocations balls = kit::ExpandLocations(half ? p9 : p8, 46);
            for (int pos = 1; pos <= 46; ++pos) {
                // Header positions count from 1 and the list from 0, hence pos - 1. A position
                // without a ball is passed over before the table is asked, because it gives no pin
                // even if the table has a name for it.
                if (balls[pos - 1].empty()) continue;
                int32_t ioStandard = 0, direction = 0;
                std::string name;
                // The table has its own mode numbers: record mode 2 asks with 2, record mode 3
                // with 10. The call fills in the IO standard, the direction and the name.
                ASSERT_TRUE(GetBbbPinInfo(mode == 2 ? 2 : 10, half, pos, ioStandard, direction, name));
                if (name.empty()) continue;
                // Turns the table's numeric codes into the texts that header() reports, through
                // the same TPin methods.
                const TPin pin(name, "", static_cast<uint8_t>(direction), static_cast<uint8_t>(ioStandard), 0);
                expected.push_back(name + "@" + balls[pos - 1] + "/" + pin.GetIOStandardText() + "/" +
                                   pin.GetDirectionText());
            }
        }
        expected.push_back("BBB_PWR_BUT@U6" + in);
        expected.push_back("BBB_SYS_RESET_n@AA2" + in);
        // Wi-Fi/BLE leaves positions unnamed.
        if (mode == 2) {
            // Fewer than 69 pins shows that mode 2 really meets unnamed positions, so the skipping
            // above is exercised.
            EXPECT_LT(expected.size(), 69u);
        }
        EXPECT_EQ(header(mode), expected);
    }
    // Guards the comparisons that follow: if modes 2 and 3 gave the same names, matching mode 3
    // would not show which way the higher values take.
    EXPECT_NE(header(2), header(3));
    EXPECT_EQ(header(255), header(3));
    EXPECT_EQ(header(4), header(3));
}

// Bank 8 runs at 1.2 V only with the configuration pins given up: the
// block follows the balls C7, D6, D8, E10 and E9.
TEST(PravelleDefinition, TheBank8BlockFollowsItsBalls) {
    // The LED board serves as the reference: the block it yields is what each row marked true must
    // yield too, whichever ball brings it in.
    PRAVELLE_CONFIG led = PravelleBare();
    led.bLed = 1;  // LED[0] at C7
    TMainBoard ledBoard;
    Build(ledBoard, led);
    const std::string block = PravelleBlocks().ExtraQsfText(ledBoard);
    // Checks one known line of the reference. Were the block empty, the rows expecting it and the
    // rows expecting nothing would compare against the same text.
    EXPECT_NE(block.find("set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n"), std::string::npos);
    // Each row changes a bare record by a single group, so the result can be traced to that
    // group's balls. The lambdas are called on the spot to give the finished record.
    struct Case {
        const char* what;
        PRAVELLE_CONFIG record;
        bool block;
    } cases[] = {
        {"nothing", PravelleBare(), false},
        {"keys only",
         [] {
             auto r = PravelleBare();
             r.bKey = 1;
             return r;
         }(),
         false},
        {"USB: D8",
         [] {
             auto r = PravelleBare();
             r.bUsb = 1;
             return r;
         }(),
         true},
        {"MIPI: E10",
         [] {
             auto r = PravelleBare();
             r.bMipi = 1;
             return r;
         }(),
         true},
        {"HDMI in revision A: D6",
         [] {
             auto r = PravelleBare();
             r.bHdmiTx = 1;
             // Revision A puts HDMI_TX_CLK on D6, one of the five balls; in revision C it is on
             // A20, so the later HDMI row expects no block.
             r.nBoardRevision = 0;
             return r;
         }(),
         true},
        {"HDMI in revision C",
         [] {
             auto r = PravelleBare();
             r.bHdmiTx = 1;
             r.nBoardRevision = 2;
             return r;
         }(),
         false},
        {"G-sensor in revision C: E9",
         [] {
             auto r = PravelleBare();
             r.bGSensor = 1;
             // Revision C has G_SENSOR_CS_n on E9. In revision B the sensor's two pins are on AB5
             // and AA5, neither of which is in the list.
             r.nBoardRevision = 2;
             return r;
         }(),
         true},
        {"G-sensor in revision B",
         [] {
             auto r = PravelleBare();
             r.bGSensor = 1;
             r.nBoardRevision = 1;
             return r;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMainBoard b;
        Build(b, c.record);
        // Fetches the blocks by board id, whereas the reference came from PravelleBlocks()
        // directly, so the lookup is checked along with the text. Here c.block is the row's flag
        // and block the reference text.
        EXPECT_EQ(BoardBlocksOf(MAINBOARD_PRAVELLE).ExtraQsfText(b), c.block ? block : "");
    }
}

// The Drell header: master 26 while a card is chosen, each position on
// 3.3-V LVTTL whatever the card says, the direction the card's; the flag
// byte at 153 changes nothing.
TEST(ThrenvikDefinition, DrellHeaderAndTheReservedByte) {
    // On a bare record the card's id is the only thing set, so the header is the board's single
    // connector and can be read at index 0.
    THRENVIK_CONFIG r = ThrenvikBare();
    r.nDrellDaughterId = DAUGHTER_DRELL_DEFAULT;
    TMainBoard b;
    Build(b, r);
    ASSERT_EQ(b.GetConnectorCount(), 1);
    const TConnector* h = b.GetConnector(0);
    EXPECT_EQ(h->GetName(), "Drell 2x6 GPIO Header");
    EXPECT_EQ(h->GetDescription(), "Drell connect to Drell Default");
    EXPECT_EQ(h->GetIndex(), 26);
    EXPECT_EQ(h->GetKind(), 1);
    EXPECT_EQ(h->GetType(), CONNECTOR_DRELL_2x6);
    std::string balls;
    for (int k = 0; k < h->PinCount(); ++k) {
        const TPin* p = h->GetPin(k);
        // Joins the balls with single spaces and none in front of the first, so the comparison
        // below checks the eight positions and their order in one string.
        balls += (k ? " " : "") + p->GetLocation();
        EXPECT_EQ(p->GetIOStandard(), 8);
        EXPECT_EQ(p->GetDirection(), DIRECTION_BY_DAUGHTER);
    }
    EXPECT_EQ(balls, "Y17 AA17 V16 W15 AB16 AA16 Y16 W16");
    // The card is named by the id's low byte.
    r.nDrellDaughterId = 0x100 + DAUGHTER_VENSIL_DRELL;
    // A fresh board, so that connector 0 comes from this record and not from the build above.
    TMainBoard b2;
    Build(b2, r);
    EXPECT_EQ(b2.GetConnector(0)->GetDescription(), "Drell connect to Drell Bluetooth SPP");

    // The everything record already has the byte set through the defaults, so both values are
    // written out to make the pair differ in this byte alone. With all groups present, an effect
    // on any of them would show.
    THRENVIK_CONFIG with = ThrenvikEverything(), without = ThrenvikEverything();
    with.reserved1 = 1;
    without.reserved1 = 0;
    TMainBoard bw, bo;
    Build(bw, with);
    Build(bo, without);
    EXPECT_EQ(GroupsOf(bw), GroupsOf(bo));
    // The group list compares names and pin counts only; the port list also catches a change in
    // the ports themselves.
    EXPECT_EQ(bw.GetVerilogPortList(), bo.GetVerilogPortList());
}
