// The family's definitions on records built in the test: devices, the
// groups with their pins in order, the clocks and the special pins, the
// I2C group's names, the headers and the pair, the record checks, and the
// .qsf line each board adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boards/lumbrin/CONFIG_LUMBRIN.h"
#include "boards/pellavo/CONFIG_PELLAVO.h"
#include "boards/quasset/CONFIG_QUASSET.h"
#include "boards/vornel/CONFIG_VORNEL.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "support/FamilyRecords.h"

namespace {

using namespace gpio_family;

// Searches the connectors in order and returns the first pin with exactly this name, or null when
// there is none. The pointer leads into the board, so the board must outlive it.
const TPin* PinNamed(const TMainBoard& board, const std::string& name) {
    for (int c = 0; c < board.GetConnectorCount(); ++c)
        for (int k = 0; k < board.GetConnector(c)->PinCount(); ++k) {
            const TPin* p = board.GetConnector(c)->GetPin(k);
            // A connector can have positions without a pin, for which GetPin gives null, so the
            // pointer is tested before its name is read.
            if (p && p->GetName() == name) return p;
        }
    return nullptr;
}

// One board: its device, and every group with its pin count, in order.
struct Expected {
    const char *family, *device;
    // Both numbers repeat digits of the device name: EP2C20F484C7 goes with 484 pins and speed
    // grade 7. A changed device usually means changing these too.
    int pins, speed;
    // Compared as a whole list, so a group that moves, is renamed or gains a pin fails the test.
    Groups groups;
};

// Builds the board twice, with every group flag off and then on. The device data must be the same
// both times, while the groups go from none to the full list. It is a template because each board
// has a record type of its own.
template <class R>
void ExpectBoard(const TGpioPairBoard<R>& b, const Expected& e) {
    SCOPED_TRACE(b.boardFolder);
    for (bool flags : {false, true}) {
        const R r = Record(b, flags);
        // A new board for each pass, so that groups built in one pass cannot be counted in the
        // other.
        TMainBoard board;
        b.build(&board, &r);
        EXPECT_EQ(board.GetMainBoardId(), b.boardId);
        EXPECT_EQ(board.m_Family, e.family);
        EXPECT_EQ(board.m_Device, e.device);
        EXPECT_EQ(board.m_Package, "FBGA");
        EXPECT_EQ(board.m_nDeviceFilterPinCount, e.pins);
        EXPECT_EQ(board.m_nSpeedGrade, e.speed);
        EXPECT_EQ(board.m_SpeedGradeText, "");
        // With the flags off the list must be empty, which shows that no group is added without
        // its flag.
        EXPECT_EQ(GroupsOf(board), flags ? e.groups : Groups{});
    }
}

}  // namespace

TEST(GpioFamilyDefinitions, DevicesAndEveryGroupWithItsPinCountInOrder) {
    ExpectBoard(VornelBoard(), {"Cyclone III",
                                "EP3C16F484C6",
                                484,
                                6,
                                {{"CLOCK", 2},
                                 {"LED", 10},
                                 {"BUTTON", 3},
                                 {"SW", 10},
                                 {"SEG7", 32},
                                 {"RS232", 4},
                                 {"PS2", 4},
                                 {"SDCARD", 5},
                                 {"LCD", 12},
                                 {"VGA", 14},
                                 {"SDRAM", 39},
                                 {"Flash", 45}}});
    ExpectBoard(QuassetBoard(), {"Cyclone II",
                                 "EP2C20F484C7",
                                 484,
                                 7,
                                 {{"CLOCK", 5},
                                  {"Sma", 1},
                                  {"LED", 18},
                                  {"KEY", 4},
                                  {"SW", 10},
                                  {"SEG7", 28},
                                  {"RS232", 2},
                                  {"PS2", 2},
                                  {"VGA", 14},
                                  {"Audio", 8},
                                  {"SDCARD", 4},
                                  {"SDRAM", 38},
                                  {"SRAM", 39},
                                  {"Flash", 34}}});
    // Group names are matched letter by letter, including "Audioand" without a space; tidying that
    // text in the builder would fail here and in the I2C test below.
    ExpectBoard(LumbrinBoard(), {"Cyclone II",
                                 "EP2C35F672C6",
                                 672,
                                 6,
                                 {{"CLOCK", 2},
                                  {"Sma", 1},
                                  {"LED", 27},
                                  {"KEY", 4},
                                  {"SW", 18},
                                  {"SEG7", 56},
                                  {"LCD", 13},
                                  {"RS232", 2},
                                  {"PS2", 2},
                                  {"SDCARD", 4},
                                  {"VGA", 35},
                                  {"Audio", 6},
                                  {"I2C for Audioand Tv-Decode", 2},
                                  {"Ethernet", 23},
                                  {"TV Decoder", 12},
                                  {"USB OTG", 30},
                                  {"IR", 2},
                                  {"SDRAM", 38},
                                  {"SRAM", 39},
                                  {"Flash", 34}}});
    ExpectBoard(PellavoBoard(), {"Cyclone II",
                                 "EP2C70F896C6",
                                 896,
                                 6,
                                 {{"CLOCK", 5},
                                  {"Sma", 1},
                                  {"LED", 27},
                                  {"BUTTON", 4},
                                  {"SW", 18},
                                  {"SEG7", 64},
                                  {"LCD", 13},
                                  {"RS232", 4},
                                  {"PS2", 4},
                                  {"SDCARD", 4},
                                  {"VGA", 35},
                                  {"Audio", 6},
                                  {"I2C for Audioand Tv-Decode 1 and 2", 2},
                                  {"Ethernet", 23},
                                  {"TV Decoder 1", 12},
                                  {"TV Decoder 2", 12},
                                  {"USB OTG", 30},
                                  {"IR", 2},
                                  {"SDRAM0", 39},
                                  {"SDRAM1", 39},
                                  {"SSRAM", 69},
                                  {"Flash", 45}}});
}

// Clocks by period, without frequency text; the SMA and TV inputs are plain
// inputs; the pins each board treats on its own.
TEST(GpioFamilyDefinitions, ClocksAndSpecialPins) {
    // All four boards are built with every flag on, so that each pin in the table has its group
    // present. The table keeps pointers to these boards, which therefore live as long as the test.
    TMainBoard v, q, l, p;
    const auto rv = Record(VornelBoard(), true);
    const auto rq = Record(QuassetBoard(), true);
    const auto rl = Record(LumbrinBoard(), true);
    const auto rp = Record(PellavoBoard(), true);
    BuildVornelBoard(&v, &rv);
    BuildQuassetBoard(&q, &rq);
    BuildLumbrinBoard(&l, &rl);
    BuildPellavoBoard(&p, &rp);
    struct Pin {
        const TMainBoard* board;
        // An empty location is an expectation too: the pin must exist in its group and have no
        // location, as with FLASH_RY.
        const char *name, *location;
        // The values equal 1000 divided by the number in the clock's name, with the fraction
        // dropped: 1000 / 24 = 41.67 gives 41 and 1000 / 28 = 35.71 gives 35. Rounding to nearest
        // would give 42 and 36 and fail.
        int period;  // 0: not a clock
        uint8_t direction;
    } pins[] = {
        {&v, "CLOCK_50", "G21", 20, DIRECTION_INPUT},    {&v, "CLOCK_50_2", "B12", 20, DIRECTION_INPUT},
        {&v, "FLASH_RY", "", 0, DIRECTION_OUTPUT},       {&v, "FLASH_DQ15_AM1", "", 0, DIRECTION_OUTPUT},
        {&v, "SD_WPn", "", 0, DIRECTION_INPUT},          {&q, "CLOCK_50", "L1", 20, DIRECTION_INPUT},
        {&q, "CLOCK_27[0]", "D12", 37, DIRECTION_INPUT}, {&q, "CLOCK_27[1]", "E12", 37, DIRECTION_INPUT},
        {&q, "CLOCK_24[0]", "B12", 41, DIRECTION_INPUT}, {&q, "CLOCK_24[1]", "A12", 41, DIRECTION_INPUT},
        {&q, "EXT_CLOCK", "M21", 0, DIRECTION_INPUT},    {&l, "CLOCK_50", "N2", 20, DIRECTION_INPUT},
        {&l, "CLOCK_27", "D13", 37, DIRECTION_INPUT},    {&l, "EXT_CLOCK", "P26", 0, DIRECTION_INPUT},
        {&l, "TD_CLK27", "C16", 0, DIRECTION_INPUT},     {&l, "LCD_ON", "l4", 0, DIRECTION_OUTPUT},
        {&p, "CLOCK_50", "AD15", 20, DIRECTION_INPUT},   {&p, "CLOCK_50_2", "D16", 20, DIRECTION_INPUT},
        {&p, "CLOCK_50_3", "R28", 20, DIRECTION_INPUT},  {&p, "CLOCK_50_4", "R3", 20, DIRECTION_INPUT},
        {&p, "CLOCK_28", "E16", 35, DIRECTION_INPUT},    {&p, "EXT_CLOCK", "R29", 0, DIRECTION_INPUT},
        {&p, "TD_CLK27", "G15", 0, DIRECTION_INPUT},     {&p, "TD2_CLK27", "H15", 0, DIRECTION_INPUT},
        {&p, "TD_DATA[0]", "", 0, DIRECTION_INPUT},      {&p, "TD2_DATA[0]", "", 0, DIRECTION_INOUT},
        {&p, "FLASH_RY", "", 0, DIRECTION_OUTPUT},       {&p, "DRAM1_ADDR[12]", "", 0, DIRECTION_OUTPUT},
    };
    for (const Pin& e : pins) {
        SCOPED_TRACE(e.name);
        const TPin* pin = PinNamed(*e.board, e.name);
        // Stops the whole test at a missing pin, because the lines below read through the pointer.
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetLocation(), e.location);
        EXPECT_EQ(pin->GetDirection(), e.direction);
        EXPECT_EQ(pin->GetIOStandard(), 8);
        // The period column also decides the clock mark: EXT_CLOCK has 0 there, so it must not
        // count as a clock despite its name.
        EXPECT_EQ(pin->IsClock(), e.period ? 1 : 0);
        EXPECT_EQ(pin->GetClockPeriod(), e.period);
        EXPECT_EQ(pin->GetFrequency(), "");
    }
}

// Runs all eight combinations of the three boxes on both boards. The two builders share the
// table's inputs but not its answers, since only the Pellavo numbers its decoders.
TEST(GpioFamilyDefinitions, TheSharedI2cGroupIsNamedAfterWhatIsTicked) {
    struct Case {
        bool audio, tv1, tv2;
        const char *lumbrin, *pellavo;  // "" no group
    } cases[] = {
        {false, false, false, "", ""},
        {true, false, false, "I2C for Audio", "I2C for Audio"},
        {false, true, false, "I2C for Tv-Decode", "I2C for Tv-Decode 1"},
        {false, false, true, "", "I2C for Tv-Decode 2"},
        {false, true, true, "I2C for Tv-Decode", "I2C for Tv-Decode 1 and 2"},
        {true, true, false, "I2C for Audioand Tv-Decode", "I2C for Audioand Tv-Decode 1"},
        {true, false, true, "I2C for Audio", "I2C for Audioand Tv-Decode 2"},
        {true, true, true, "I2C for Audioand Tv-Decode", "I2C for Audioand Tv-Decode 1 and 2"},
    };
    // Finds the first group whose name starts with "I2C for ", or gives an empty string. The name
    // is returned as a copy, because the list it comes from is a temporary that ends with the
    // loop.
    auto i2cGroup = [](const TMainBoard& b) {
        for (const auto& [name, count] : GroupsOf(b))
            if (name.rfind("I2C for ", 0) == 0) return name;
        return std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.audio << c.tv1 << c.tv2);
        // All other flags stay off, so the I2C group can come only from the boxes set below.
        auto l = Record(LumbrinBoard(), false);
        l.bAudio = c.audio;
        // The Lumbrin's record gets no tv2: with only tv2 ticked it expects no group, while the
        // Pellavo expects "I2C for Tv-Decode 2".
        l.bTvDecode = c.tv1;
        auto p = Record(PellavoBoard(), false);
        p.bAudio = c.audio;
        p.bTvDecode1 = c.tv1;
        p.bTvDecode2 = c.tv2;
        TMainBoard lb, pb;
        BuildLumbrinBoard(&lb, &l);
        BuildPellavoBoard(&pb, &p);
        EXPECT_EQ(i2cGroup(lb), c.lumbrin);
        EXPECT_EQ(i2cGroup(pb), c.pellavo);
    }
}

TEST(GpioFamilyDefinitions, UntickingSdram1RemovesTheFirstChipOnly) {
    auto r = Record(PellavoBoard(), true);
    // The record's flag and the group differ in number: clearing bSDRAM1 removes the group SDRAM0,
    // and SDRAM1 stays.
    r.bSDRAM1 = 0;
    TMainBoard b;
    BuildPellavoBoard(&b, &r);
    const Groups g = GroupsOf(b);
    EXPECT_EQ(std::count_if(g.begin(), g.end(), [](auto& x) { return x.first == "SDRAM0"; }), 0);
    EXPECT_EQ(std::count_if(g.begin(), g.end(), [](auto& x) { return x.first == "SDRAM1"; }), 1);
}

namespace {

// What the tests compare of one built header, copied out of the board so that it can outlive it.
struct Header {
    std::string name, description;
    // entries counts all positions and pins only the filled ones, so entries equals pins plus the
    // size of empty: 40 = 36 + 4 for one header, 80 = 72 + 8 for the pair.
    int index, entries, pins;
    std::vector<int> empty;  // 1-based positions without a pin
};

// Builds the board with the two cards and every group flag off, so that the connectors left are
// the headers, then copies each into a Header. On the way it checks that every pin leaves its
// direction and I/O standard to the card.
template <class R>
std::vector<Header> HeadersOf(const TGpioPairBoard<R>& b, int8_t card0, int8_t card1) {
    const R r = Record(b, false, card0, card1);
    TMainBoard board;
    b.build(&board, &r);
    std::vector<Header> found;
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* k = board.GetConnector(c);
        Header h{k->GetName(), k->GetDescription(), k->GetIndex(), k->PinCount(), 0, {}};
        for (int p = 0; p < k->PinCount(); ++p) {
            if (!k->GetPin(p)) {
                // The loop counts from 0 and the list from 1, hence the added one.
                h.empty.push_back(p + 1);
                continue;
            }
            ++h.pins;
            // EXPECT rather than ASSERT, since an ASSERT returns without a value and cannot be
            // used in a function that returns one.
            EXPECT_EQ(k->GetPin(p)->GetDirection(), DIRECTION_BY_DAUGHTER);
            EXPECT_EQ(k->GetPin(p)->GetIOStandard(), IOSTD_BY_DAUGHTER);
        }
        EXPECT_EQ(k->GetKind(), 1);
        found.push_back(h);
    }
    return found;
}

// Lets EXPECT_EQ compare vectors of headers. A field added to Header is not checked until it is
// added here as well.
bool operator==(const Header& a, const Header& b) {
    return a.name == b.name && a.description == b.description && a.index == b.index && a.entries == b.entries &&
           a.pins == b.pins && a.empty == b.empty;
}
// googletest calls this to print a header in a failure, for example as GPIO_0/16/36. Description
// and empty positions are not printed, so two headers that differ only there look alike in the
// message.
void PrintTo(const Header& h, std::ostream* os) { *os << h.name << "/" << h.index << "/" << h.pins; }

// Checks one board with the 80-pin card on both headers, two different 40-pin cards, a card on
// GPIO-1 alone, and no card at all.
template <class R>
void ExpectHeaders(const TGpioPairBoard<R>& b) {
    SCOPED_TRACE(b.boardFolder);
    const int8_t P = DAUGHTER_POMRET_GPIO, D = DAUGHTER_GPIO_DEFAULT, O = DAUGHTER_OVREK;
    // The same four positions stay empty on each 40-pin header. The pair repeats them 40 further
    // on: 11, 12, 29 and 30 become 51, 52, 69 and 70.
    const std::vector<int> supply = {11, 12, 29, 30};
    const std::string pomret = BoardName(P);
    // The 80-pin card on both headers must give one connector with its own name and index, not two
    // of 40.
    EXPECT_EQ(HeadersOf(b, P, P),
              (std::vector<Header>{
                  {"GPIO_0_1", "GPIO_0_1 connect to " + pomret, 18, 80, 72, {11, 12, 29, 30, 51, 52, 69, 70}}}));
    EXPECT_EQ(HeadersOf(b, D, O),
              (std::vector<Header>{{"GPIO_0", "GPIO_0 connect to " + BoardName(D), 16, 40, 36, supply},
                                   {"GPIO_1", "GPIO_1 connect to " + BoardName(O), 17, 40, 36, supply}}));
    // An empty header adds no connector, and GPIO_1 keeps index 17 even when it is the only one.
    EXPECT_EQ(HeadersOf(b, 0, O),
              (std::vector<Header>{{"GPIO_1", "GPIO_1 connect to " + BoardName(O), 17, 40, 36, supply}}));
    EXPECT_TRUE(HeadersOf(b, 0, 0).empty());
}

}  // namespace

TEST(GpioFamilyDefinitions, HeadersTheirPairAndTheirEmptyPositions) {
    ExpectHeaders(VornelBoard());
    ExpectHeaders(QuassetBoard());
    ExpectHeaders(LumbrinBoard());
    ExpectHeaders(PellavoBoard());
}

TEST(GpioFamilyDefinitions, ARecordOfAnotherBoardOrSizeStopsTheDefinition) {
    // Makes a failed assertion throw AssertionFailure, so that the test can catch it and read its
    // condition and file.
    platform::ThrowOnAssert();
    auto r = Record(VornelBoard(), true);
    // Only the id is made wrong; Size still fits, so the condition caught must be the one on the
    // id.
    r.BoardId = MAINBOARD_QUASSET;
    TMainBoard b;
    try {
        BuildVornelBoard(&b, &r);
        // Reached only when the builder accepts the record, which is the failure this test looks
        // for.
        ADD_FAILURE() << "no assertion";
    } catch (const platform::AssertionFailure& f) {
        EXPECT_EQ(f.condition, "Config.BoardId == MAINBOARD_VORNEL");
        EXPECT_EQ(f.file, "CONFIG_VORNEL");
    }
    auto p = Record(PellavoBoard(), true);
    // Here the id is right and only the size is wrong, so the second check is reached.
    p.Size = 408;
    try {
        BuildPellavoBoard(&b, &p);
        ADD_FAILURE() << "no assertion";
    } catch (const platform::AssertionFailure& f) {
        EXPECT_EQ(f.condition, "Config.Size == sizeof(PELLAVO_CONFIG)");
    }
    // Takes the throwing handler out again, so that later tests in the same process do not run
    // with it.
    platform::SetAssertHandler(nullptr);
}

// Each board adds the NCEO line while a pin stands at its location; the
// Vornel's ends its line, the others leave that to the text that follows.
TEST(GpioFamilyDefinitions, TheNceoLineFollowsItsLocation) {
    const std::string nceo =
        "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";
    const struct {
        uint8_t board;
        const char* location;
        std::string text;
    } cases[] = {{MAINBOARD_VORNEL, "K22", nceo + "\r\n"},
                 {MAINBOARD_QUASSET, "W20", nceo},
                 {MAINBOARD_LUMBRIN, "AE24", nceo},
                 {MAINBOARD_PELLAVO, "AD25", nceo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        // The pin stands first at A1, which is none of the four locations, and must give no text;
        // then at the board's own location, where the line must appear.
        for (bool used : {false, true}) {
            TMainBoard board;
            // No builder runs here: the id and one pin are set by hand, so the result depends on
            // nothing else in a definition.
            board.m_BoardId = c.board;
            auto group = std::make_unique<TConnector>("G", "", CONNECTOR_NONE, -1);
            // The pin and group names are arbitrary, which shows that the location alone brings
            // the line in.
            group->AddPin(std::make_unique<TPin>("X", used ? c.location : "A1", DIRECTION_INPUT, 8, 0.0f));
            board.AddConnector(std::move(group));
            EXPECT_EQ(BoardBlocksOf(c.board).ExtraQsfText(board), used ? c.text : "");
        }
    }
}
