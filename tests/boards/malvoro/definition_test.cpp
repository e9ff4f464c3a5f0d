// The Malvoro's definition: which groups a record builds and in which order,
// every location of the board used exactly once, the RZQ naming, the device
// variants, the clock chips' pins, the masters' positions and the checks on
// the record's head.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "boards/kit/MasterIndexes.h"
#include "boards/malvoro/MalvoroFixture.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "support/ModelChecks.h"
#include "support/TestSupport.h"

using namespace malvoro_test;

namespace {

// Every on-board group pin by pin, one line each; masters by name only.
std::string Listing(const TMainBoard& b) {
    // The text grows group by group in model order, so moving a group or a pin changes the result
    // just as a changed location does.
    std::string s;
    for (int i = 0; i < b.GetConnectorCount(); ++i) {
        const TConnector* c = b.GetConnector(i);
        s += "[" + c->GetName() + "]\n";
        // Kind 1 marks a master. Its pins have no name yet and GetPin gives null at its unused
        // positions, so the skip also keeps the loop below away from null pins.
        if (c->GetKind() == 1) continue;
        for (int p = 0; p < c->PinCount(); ++p) {
            const TPin* pin = c->GetPin(p);
            // The c_str() pointers may belong to temporaries. Those live until the end of the full
            // statement, so the text has to be formatted and appended within it.
            s += platform::Format("%s %s %s %s", pin->GetName().c_str(), pin->GetLocation().c_str(),
                                  pin->GetIOStandardText().c_str(), pin->GetDirectionText().c_str());
            // Only clock pins get this tail, for example " clock 50.000000 MHz", so a pin that
            // loses its clock role shows up as a shorter line.
            if (pin->IsClock()) s += " clock " + pin->GetFrequency();
            s += "\n";
        }
    }
    return s;
}

// Makes a failed platform assertion throw for the lifetime of the object, so that a test can catch
// it, and puts the earlier handler back at scope exit, also when an exception passes through.
struct ThrowingAsserts {
    // The handler in force is fetched in the initializer list, by swapping in null, before the
    // body installs the throwing one. In the other order the destructor would restore the throwing
    // handler.
    ThrowingAsserts() : previous(platform::SetAssertHandler(nullptr)) { platform::ThrowOnAssert(); }
    ~ThrowingAsserts() { platform::SetAssertHandler(previous); }
    platform::AssertHandler previous;
};

// What Defaults() builds, in model order. DDR3, PCIE, both SATA groups, the clock chips and all
// cards are absent, so no RZQ group appears either.
const std::vector<std::string> kDefaultGroups = {"CLOCK",
                                                 "KEY",
                                                 "SW",
                                                 "LED",
                                                 "FAN",
                                                 "SSRAM",
                                                 "FLASH",
                                                 "Share Bus for Flash and SSRAM",
                                                 "SD Card",
                                                 "Uart to Usb",
                                                 "I2C for Temperature-Sensor or Fan-Control or Power-Monitor",
                                                 "Temperature",
                                                 "POWER Monitor",
                                                 "SMA"};

}  // namespace

// The groups of a record in the board's order; each flag alone shows what
// it brings (the fan its I2C pair, flash or SSRAM the share bus).
TEST(MalvoroDefinition, GroupsFollowTheirFlagsInOrder) {
    // One flag set on an otherwise empty record, and the complete list of groups it must produce.
    // Because the list is complete, an extra group fails the case as well as a missing one.
    struct Case {
        const char* what;
        // A pointer to member, so one loop can set a different field of the record in each case.
        uint8_t MALVORO_CONFIG::*flag;  // null: the whole record below
        std::vector<std::string> groups;
    };
    // Kept in one variable because the fan, temperature and power cases and the full list below
    // all expect this same shared group.
    const std::string i2c = "I2C for Temperature-Sensor or Fan-Control or Power-Monitor";
    // Dependent groups take their place in the board's order, not next to the flag that asked for
    // them: the I2C group comes after FAN but before Temperature and POWER Monitor. The two clock
    // chip rows get CLOCK and KEY in front although bClock and bKey stay 0.
    const Case cases[] = {
        {"fan", &MALVORO_CONFIG::bFan, {"FAN", i2c}},
        {"flash", &MALVORO_CONFIG::bFlash, {"FLASH", "Share Bus for Flash and SSRAM"}},
        {"ssram", &MALVORO_CONFIG::bSsram, {"SSRAM", "Share Bus for Flash and SSRAM"}},
        {"temperature", &MALVORO_CONFIG::bTemp, {i2c, "Temperature"}},
        {"power", &MALVORO_CONFIG::bPowerMonitor, {i2c, "POWER Monitor"}},
        {"ddr3", &MALVORO_CONFIG::bDdr3, {"DDR3 SODIMM", "RZQ for DDR3"}},
        {"pcie", &MALVORO_CONFIG::bPcie, {"PCIE"}},
        {"sata host", &MALVORO_CONFIG::bSataHost, {"Sata Host"}},
        {"sata device", &MALVORO_CONFIG::bSataDevice, {"Sata Device"}},
        {"sd", &MALVORO_CONFIG::bSdCard, {"SD Card"}},
        {"uart", &MALVORO_CONFIG::bUart2Usb, {"Uart to Usb"}},
        {"sma", &MALVORO_CONFIG::bSma, {"SMA"}},
        {"switch", &MALVORO_CONFIG::bSwitch, {"SW"}},
        {"led", &MALVORO_CONFIG::bLed, {"LED"}},
        {"key", &MALVORO_CONFIG::bKey, {"KEY"}},
        {"clock", &MALVORO_CONFIG::bClock, {"CLOCK"}},
        {"cdcm6208", &MALVORO_CONFIG::bCdcm6208, {"CLOCK", "KEY", "CDCM6208 External PLL"}},
        {"lmk04906", &MALVORO_CONFIG::bLmk04906, {"CLOCK", "KEY", "LMK04906B External PLL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Built b;
        // Each round starts from an empty record and a new board, so groups of an earlier case
        // cannot leak into this one.
        b.settings.m_Config = Nothing();
        // c.flag binds tighter than .*, so this sets the member that c.flag points to within
        // m_Config.
        b.settings.m_Config.*c.flag = 1;
        b.Build();
        EXPECT_EQ(Groups(b.board), c.groups);
    }
    // The lower bound: with no flag, chip or card, not even an empty group may be created.
    Built none;
    none.settings.m_Config = Nothing();
    none.Build();
    EXPECT_TRUE(Groups(none.board).empty());

    Built defaults;
    defaults.settings.m_Config = Defaults();
    defaults.Build();
    EXPECT_EQ(Groups(defaults.board), kDefaultGroups);

    // Shared groups must not be doubled: flash and SSRAM together still give one share bus, and
    // fan, temperature and power monitor give one I2C group. DDR3 and the FMC cards likewise share
    // a single RZQ group, named for both.
    Built all;
    all.settings.m_Config = Everything();
    all.Build();
    EXPECT_EQ(Groups(all.board), (std::vector<std::string>{"CLOCK",
                                                           "KEY",
                                                           "SW",
                                                           "LED",
                                                           "FAN",
                                                           "SSRAM",
                                                           "FLASH",
                                                           "Share Bus for Flash and SSRAM",
                                                           "SD Card",
                                                           "DDR3 SODIMM",
                                                           "RZQ for FMC and DDR3",
                                                           "Uart to Usb",
                                                           "LMK04906B External PLL",
                                                           "CDCM6208 External PLL",
                                                           i2c,
                                                           "Temperature",
                                                           "POWER Monitor",
                                                           "PCIE",
                                                           "Sata Host",
                                                           "Sata Device",
                                                           "SMA",
                                                           "GPIO",
                                                           "FMCA",
                                                           "FMCB",
                                                           "FMCC",
                                                           "FMCD"}));
}

// Every group pin with its location, IO standard, direction and clock, as
// the board's documentation gives them.
TEST(MalvoroDefinition, GroupPinsOfEverything) {
    // Everything() switches on every clock chip output, so the listing includes all the optional
    // clock pins. Masters add only their name here; their pins are covered by
    // MastersAndTheirPositions.
    Built b;
    b.settings.m_Config = Everything();
    b.Build();
    testing_support::ExpectGolden(Listing(b.board), "malvoro_definition/everything-groups.txt");
}

// With every group, both chips and a card on every connector, each location
// the board has is used exactly once, and each connector holds its share.
TEST(MalvoroDefinition, EveryLocationOnceWithEverything) {
    // Two maps are filled in one pass: the group that first claimed each location, and the number
    // of pins in each group. Together they show that nothing is claimed twice and that nothing has
    // moved from one group to another.
    Built b;
    b.settings.m_Config = Everything();
    b.Build();
    testing_support::ExpectModelInvariants(b.board);
    std::map<std::string, std::string> seen;
    std::map<std::string, int> pins;
    for (int i = 0; i < b.board.GetConnectorCount(); ++i) {
        const TConnector* c = b.board.GetConnector(i);
        for (int p = 0; p < c->PinCount(); ++p) {
            const TPin* pin = c->GetPin(p);
            // Empty positions of a master are not pins, so they count towards neither map.
            if (!pin) continue;
            ++pins[c->GetName()];
            // An empty location ends the test here, since a second empty one would otherwise be
            // reported as a duplicate. The entry is printed counting from 1.
            ASSERT_FALSE(pin->GetLocation().empty()) << c->GetName() << " entry " << p + 1;
            // emplace leaves an existing entry alone, so on a duplicate `at` still points at the
            // first owner and the message can name both groups.
            const auto [at, fresh] = seen.emplace(pin->GetLocation(), c->GetName());
            EXPECT_TRUE(fresh) << pin->GetLocation() << " on " << at->second << " and " << c->GetName();
        }
    }
    // Each chip's 8 pins are its control lines plus its outputs: 2 + 6 for the CDCM6208 and 4 + 4
    // for the LMK04906. An output switched off in Everything() would lower these numbers.
    const std::map<std::string, int> expected = {{"CLOCK", 7},
                                                 {"KEY", 5},
                                                 {"SW", 4},
                                                 {"LED", 4},
                                                 {"FAN", 1},
                                                 {"SSRAM", 8},
                                                 {"FLASH", 7},
                                                 {"Share Bus for Flash and SSRAM", 42},
                                                 {"SD Card", 6},
                                                 {"DDR3 SODIMM", 124},
                                                 {"RZQ for FMC and DDR3", 2},
                                                 {"Uart to Usb", 2},
                                                 {"LMK04906B External PLL", 8},
                                                 {"CDCM6208 External PLL", 8},
                                                 {"I2C for Temperature-Sensor or Fan-Control or Power-Monitor", 2},
                                                 {"Temperature", 2},
                                                 {"POWER Monitor", 1},
                                                 {"PCIE", 11},
                                                 {"Sata Host", 2},
                                                 {"Sata Device", 2},
                                                 {"SMA", 2},
                                                 {"GPIO", 36},
                                                 {"FMCA", 194},
                                                 {"FMCB", 79},
                                                 {"FMCC", 79},
                                                 {"FMCD", 194}};
    EXPECT_EQ(pins, expected);
    // The counts above add up to 832: 126 in the on-board groups and 706 on the masters (124 + 36
    // + 194 + 79 + 79 + 194). The number of distinct locations equals that sum only if none
    // repeats.
    EXPECT_EQ(seen.size(), 832u);
}

// DDR3 and the FMC cards each need their own RZQ pin, yet both pins go into one group whose name
// lists the users. Code that looks the group up by name has to expect three different names.
TEST(MalvoroDefinition, RzqGroupIsNamedForWhatUsesIt) {
    // The two conditions that decide the group, with the name and the pins that must follow from
    // them.
    struct Case {
        uint8_t ddr3;
        int fmcPort;  // -1: no card
        const char* group;
        std::vector<std::string> pins;
    };
    // The FMC rows use ports 2 and 3 and expect the same pin H9, so the pin does not depend on
    // which port holds the card.
    const Case cases[] = {
        {1, -1, "RZQ for DDR3", {"RZQ_DDR3 AR8"}},
        {0, 2, "RZQ for FMC", {"RZQ_FMC H9"}},
        {1, 3, "RZQ for FMC and DDR3", {"RZQ_DDR3 AR8", "RZQ_FMC H9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Built b;
        b.settings.m_Config = Nothing();
        b.settings.m_Config.bDdr3 = c.ddr3;
        // For port -1 the ids keep the 0 that Nothing() gave them, and 0 means no card just as a
        // negative id does.
        if (c.fmcPort >= 0) b.settings.m_Config.nFmcDaughterId[c.fmcPort] = 40;
        b.Build();
        // Pins() returns an empty list for an unknown group, so a wrong group name fails here as a
        // difference in pins.
        EXPECT_EQ(Pins(b.board, c.group), c.pins);
        int rzq = 0;
        // rfind with start 0 tests for a prefix, and the bool adds 0 or 1. The sum shows that no
        // second RZQ group stands beside the expected one under another name.
        for (const std::string& g : Groups(b.board)) rzq += g.rfind("RZQ", 0) == 0;
        EXPECT_EQ(rzq, 1);
    }
    // A negative card id is no card: no FMC master, no RZQ.
    Built b;
    b.settings.m_Config = Nothing();
    // The sign matters here: a test for "not zero" instead of "greater than zero" would take -3
    // for a card and build FMCB with an RZQ group.
    b.settings.m_Config.nFmcDaughterId[1] = -3;
    b.Build();
    EXPECT_TRUE(Groups(b.board).empty());
}

// nBoardType picks the device name and nothing else checked here. Only 1 selects the second
// device; 0 and the unknown values 2 and 255 all give the first, so a damaged record still yields
// a usable device.
TEST(MalvoroDefinition, DeviceVariants) {
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "5SGXEA7N2F45C2"}, {1, "5SGXEABN2F45C2"}, {2, "5SGXEA7N2F45C2"}, {255, "5SGXEA7N2F45C2"}};
    for (const auto& [variant, device] : cases) {
        Built b;
        b.settings.m_Config = Nothing();
        b.settings.m_Config.nBoardType = variant;
        b.Build();
        // The variant is cast to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(b.board.GetDevice(), device) << int(variant);
        EXPECT_EQ(b.board.GetFamily(), "Stratix V");
        EXPECT_EQ(b.board.GetPackage(), "FBGA");
        EXPECT_EQ(b.board.GetDeviceFilterPinCount(), 1932);
        EXPECT_EQ(b.board.GetSpeedGradeText(), "C2");
        EXPECT_EQ(b.board.GetSpeedGrade(), 0);
        // The addresses are compared: the board points at the caller's settings object instead of
        // holding a copy, so the object has to outlive the board.
        EXPECT_EQ(b.board.m_pConfigBoard, &b.settings);
        EXPECT_EQ(b.board.GetMainBoardId(), MAINBOARD_MALVORO);
    }
}

// Each chip output's pin by setting: a clock of the output's frequency, or
// no pin at all while the output is off (or at a setting it lacks), so the
// timing file never gets a clock of 0 MHz.
TEST(MalvoroDefinition, ClockChipPinsPerSetting) {
    // One output of one chip at one setting. The remaining outputs stay 0, so at most one clock
    // pin can join the chip's control pins.
    struct Case {
        bool cdcm;
        // Counted from 0 within the chip: 0 to 5 for the CDCM6208 and 0 to 3 for the LMK04906.
        int output;
        uint8_t setting;
        const char* pin;
        const char* frequency;  // "" : no pin
    };
    // A setting means something different on each output: 2 is 125 MHz on CDCM6208 output 0, but
    // output 2 lacks it and gets no pin. The 133.333328 is 133.33333 as a float, printed with six
    // decimals.
    const Case cases[] = {
        {true, 0, 1, "FMCA_ONBOARD_REFCLK_p[0] Y38", "100.000000 MHz"},
        {true, 0, 2, "FMCA_ONBOARD_REFCLK_p[0] Y38", "125.000000 MHz"},
        {true, 1, 3, "FMCD_ONBOARD_REFCLK_p[0] Y7", "150.000000 MHz"},
        {true, 1, 4, "FMCD_ONBOARD_REFCLK_p[0] Y7", ""},
        {true, 2, 1, "SATA_HOST_REFCLK_p AH6", "150.000000 MHz"},
        {true, 2, 2, "SATA_HOST_REFCLK_p AH6", ""},
        {true, 3, 1, "SATA_DEVICE_REFCLK_p AK7", "150.000000 MHz"},
        {true, 4, 1, "PCIE_ONBOARD_REFCLK_p AH39", "100.000000 MHz"},
        {true, 4, 0, "PCIE_ONBOARD_REFCLK_p AH39", ""},
        {true, 5, 1, "DDR3_REFCLK_p BB33", "133.333328 MHz"},
        {false, 0, 1, "FMCA_ONBOARD_REFCLK_p[1] T38", "322.265625 MHz"},
        {false, 1, 2, "FMCB_ONBOARD_REFCLK_p[0] AD39", "644.531250 MHz"},
        {false, 2, 2, "FMCC_ONBOARD_REFCLK_p[0] AD6", "644.531250 MHz"},
        {false, 3, 1, "FMCD_ONBOARD_REFCLK_p[1] T7", "322.265625 MHz"},
        {false, 3, 3, "FMCD_ONBOARD_REFCLK_p[1] T7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pin) + " setting " + std::to_string(c.setting));
        Built b;
        b.settings.m_Config = Nothing();
        (c.cdcm ? b.settings.m_Config.bCdcm6208 : b.settings.m_Config.bLmk04906) = 1;
        (c.cdcm ? b.settings.m_Config.nCdcm6208FreqSel : b.settings.m_Config.nLmk04906FreqSel)[c.output] = c.setting;
        b.Build();
        const std::string group = c.cdcm ? "CDCM6208 External PLL" : "LMK04906B External PLL";
        const std::vector<std::string> pins = Pins(b.board, group);
        // The control pins come first and do not depend on the outputs, as the controller needs
        // them even when each output is off.
        const std::vector<std::string> control =
            c.cdcm ? std::vector<std::string>{"CLOCK_SCL AR25", "CLOCK_SDA BC25"}
                   : std::vector<std::string>{"LMK04906_CLK AT24", "LMK04906_DATAIN BD25", "LMK04906_DATAOUT BC29",
                                              "LMK04906_LE AT33"};
        std::vector<std::string> expected = control;
        // An empty frequency text starts with the terminating zero, so nothing is added and the
        // list must end after the control pins.
        if (*c.frequency) expected.push_back(c.pin);
        EXPECT_EQ(pins, expected);
        if (!*c.frequency) continue;
        // The table holds "NAME LOCATION", so the text is cut at the first space: "DDR3_REFCLK_p
        // BB33" is looked up as "DDR3_REFCLK_p".
        const TPin* pin = FindPin(b.board, std::string(c.pin).substr(0, std::string(c.pin).find(' ')));
        ASSERT_TRUE(pin);
        EXPECT_TRUE(pin->IsClock());
        EXPECT_EQ(pin->GetFrequency(), c.frequency);
        EXPECT_EQ(pin->GetIOStandardText(), "LVDS");
        EXPECT_EQ(pin->GetDirection(), DIRECTION_INPUT);
    }
}

// The controllers run on OSC_50_B3B and OSC_50_B4A and restart on
// CPU_RESET_n: while either chip is in use those pins are there, ticked
// groups or not, and nothing else of their groups.
TEST(MalvoroDefinition, ControllerPinsStayWithoutTheirGroups) {
    // One chip per round, and the same three pins are expected for both. Each chip brings both
    // oscillators, although the CDCM6208 controller is clocked from OSC_50_B3B and the LMK04906
    // one from OSC_50_B4A.
    for (const bool cdcm : {true, false}) {
        SCOPED_TRACE(cdcm ? "CDCM6208" : "LMK04906");
        Built b;
        b.settings.m_Config = Nothing();
        (cdcm ? b.settings.m_Config.bCdcm6208 : b.settings.m_Config.bLmk04906) = 1;
        b.Build();
        // Two of the seven pins CLOCK has when ticked, and below one of the five of KEY. Whole
        // groups here would put unrequested pins into the project.
        EXPECT_EQ(Pins(b.board, "CLOCK"), (std::vector<std::string>{"OSC_50_B3B AW35", "OSC_50_B4A AP10"}));
        EXPECT_EQ(Pins(b.board, "KEY"), (std::vector<std::string>{"CPU_RESET_n BC37"}));
        for (const char* name : {"OSC_50_B3B", "OSC_50_B4A"}) {
            const TPin* pin = FindPin(b.board, name);
            ASSERT_TRUE(pin);
            EXPECT_TRUE(pin->IsClock());
            EXPECT_EQ(pin->GetFrequency(), "50.000000 MHz");
            EXPECT_EQ(pin->GetIOStandardText(), "1.5 V");
        }
        EXPECT_EQ(FindPin(b.board, "CPU_RESET_n")->GetIOStandardText(), "2.5 V");
    }
}

// Masters are the connectors whose pins get their meaning from what is plugged in. The test checks
// their head data, then single positions, then the number of pins per row, so a shifted run of
// locations is caught even when the total stays right.
TEST(MalvoroDefinition, MastersAndTheirPositions) {
    Built b;
    b.settings.m_Config = Everything();
    b.Build();
    struct Master {
        const char* name;
        // A std::string, because most descriptions are put together at run time from BoardName();
        // a const char* into such a temporary would dangle.
        std::string description;
        uint8_t type;
        int index;
        // Only the FMC masters carry the id of their card. The GPIO master reports -1 although
        // card 1 is chosen and named in its description.
        int32_t cardId;
    };
    const Master masters[] = {
        {"DDR3 SODIMM", "DDR3 SODIMM", CONNECTOR_DDR3_SODIMM, 24, -1},
        {"GPIO", "GPIO connect to " + BoardName(1), CONNECTOR_GPIO40, 16, -1},
        {"FMCA", "FMCA connect to " + BoardName(47), CONNECTOR_FMC_HPC, 20, 47},
        {"FMCB", "FMCB connect to " + BoardName(49), CONNECTOR_FMC_LPC, 21, 49},
        {"FMCC", "FMCC connect to " + BoardName(47), CONNECTOR_FMC_LPC, 22, 47},
        {"FMCD", "FMCD connect to " + BoardName(49), CONNECTOR_FMC_HPC, 23, 49},
    };
    for (const Master& m : masters) {
        SCOPED_TRACE(m.name);
        const TConnector* c = Group(b.board, m.name);
        // Stops the test if a master is absent, which is why the lookups further down can use the
        // result of Group() directly.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->GetDescription(), m.description);
        EXPECT_EQ(c->GetType(), m.type);
        EXPECT_EQ(c->GetKind(), 1);
        EXPECT_EQ(c->GetIndex(), m.index);
        EXPECT_EQ(c->GetDaughterId(), m.cardId);
        for (int p = 0; p < c->PinCount(); ++p)
            if (const TPin* pin = c->GetPin(p)) {
                // Until a card supplies them, name, direction and IO standard are placeholders.
                // Such a pin cannot be found by name, only by its position on the connector.
                EXPECT_EQ(pin->GetName(), "");
                EXPECT_EQ(pin->GetDirection(), DIRECTION_BY_DAUGHTER);
                EXPECT_EQ(pin->GetIOStandard(), IOSTD_BY_DAUGHTER);
            }
    }
    // Positions count from 1 as on the connector, while GetPin counts from 0. A position without a
    // pin reads as "none".
    auto at = [&](const char* master, int position) {
        const TPin* pin = Group(b.board, master)->GetPin(position - 1);
        return pin ? pin->GetLocation() : std::string("none");
    };
    // Ends and edges of the runs: the first and last positions, the gaps.
    const std::tuple<const char*, int, const char*> spots[] = {
        {"DDR3 SODIMM", 1, "none"},    {"DDR3 SODIMM", 4, "AH30"},   {"DDR3 SODIMM", 121, "AD33"},
        {"DDR3 SODIMM", 122, "none"},  {"DDR3 SODIMM", 202, "AT29"}, {"DDR3 SODIMM", 204, "none"},
        {"GPIO", 1, "AU36"},           {"GPIO", 11, "none"},         {"GPIO", 12, "none"},
        {"GPIO", 13, "AL35"},          {"GPIO", 30, "none"},         {"GPIO", 40, "BB23"},
        {"FMCA", 1, "none"},           {"FMCA", 2, "Y43"},           {"FMCA", 40 + 4, "C41"},
        {"FMCA", 9 * 40 + 38, "A17"},  {"FMCA", 400, "none"},        {"FMCB", 2 * 40 + 2, "AL41"},
        {"FMCB", 7 * 40 + 38, "B32"},  {"FMCB", 2, "none"},          {"FMCC", 3 * 40 + 35, "BA16"},
        {"FMCD", 8 * 40 + 36, "AY13"}, {"FMCD", 4 * 40 + 2, "E8"},
    };
    // An FMC position is row * 40 + contact, with rows counted from 0: 9 * 40 + 38 is position
    // 398, contact 38 of row K. Position 2, in row A, has a pin on FMCA and none on FMCB.
    for (const auto& [master, position, location] : spots)
        EXPECT_EQ(at(master, position), location) << master << " " << position;

    // Pins per row: the high pin count ports use every row, the low pin
    // count ones rows C, D, G and H only.
    const std::map<char, int> hpc = {{'A', 10}, {'B', 9},  {'C', 15}, {'D', 16}, {'E', 24},
                                     {'F', 24}, {'G', 24}, {'H', 24}, {'J', 24}, {'K', 24}};
    const std::map<char, int> lpc = {{'C', 15}, {'D', 16}, {'G', 24}, {'H', 24}};
    // There is no row I, so index 8 is J and index 9 is K; adding the letter would shift both.
    const char rows[] = "ABCDEFGHJK";
    for (const char* name : {"FMCA", "FMCB", "FMCC", "FMCD"}) {
        const TConnector* c = Group(b.board, name);
        ASSERT_EQ(c->PinCount(), 400);
        std::map<char, int> perRow;
        // The index counts from 0, so p / 40 is the row: position 155 is index 154, which gives 3,
        // row D. A row without pins never gets an entry, which is why the low pin count map has
        // just four keys.
        for (int p = 0; p < 400; ++p)
            if (c->GetPin(p)) ++perRow[rows[p / 40]];
        // name[3] is the port letter; A and D are the large ports. Their rows add up to 194 pins,
        // those of B and C to 79, the same numbers as in EveryLocationOnceWithEverything.
        EXPECT_EQ(perRow, name[3] == 'A' || name[3] == 'D' ? hpc : lpc) << name;
    }
    // PinCount() is the number of positions, empty ones included: 204 for 124 real pins here and
    // 40 for 36 on the GPIO header. Loops over a master therefore have to expect null.
    EXPECT_EQ(Group(b.board, "DDR3 SODIMM")->PinCount(), 204);
    EXPECT_EQ(Group(b.board, "GPIO")->PinCount(), 40);
}

// A record that is not a Malvoro record of 812 bytes stops the definition,
// after the model already points at the settings object.
TEST(MalvoroDefinition, ForeignHeadStops) {
    // Without the throwing handler the failed check could not be caught and examined below.
    ThrowingAsserts asserts;
    // Each round spoils one field and leaves the other valid, so the reported condition tells
    // which of the two checks fired.
    for (int field = 0; field < 2; ++field) {
        Built b;
        b.settings.m_Config = Defaults();
        if (field == 0)
            b.settings.m_Config.BoardId = MAINBOARD_SORREVAN;
        else
            b.settings.m_Config.Size = 188;
        try {
            b.Build();
            ADD_FAILURE() << "no assertion for field " << field;
        } catch (const platform::AssertionFailure& f) {
            // The assertion carries its place and the condition as text, so rewording either check
            // also changes what is expected here.
            EXPECT_EQ(f.file, "CONFIG_MALVORO");
            EXPECT_EQ(f.condition, field == 0 ? "Config.BoardId == MAINBOARD_MALVORO"
                                              : "Config.Size == sizeof(TConfigMalvoro::MALVORO_CONFIG)");
        }
        EXPECT_EQ(b.board.m_pConfigBoard, &b.settings);
        // No group may exist yet: both checks have to run before the first group is built, or a
        // foreign record would leave a half-built board.
        EXPECT_EQ(b.board.GetConnectorCount(), 0);
    }
}
