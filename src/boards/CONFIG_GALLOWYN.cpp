/*
 * Turns a Gallowyn configuration record into the board model: device data first, then one
 * connector per enabled feature, in a fixed order. On-board functions become groups of named pins,
 * while daughter-card sockets become master connectors whose unnamed pins are found by position.
 * Both kinds draw on literal locations or on the location tables, whose entries decide whether a
 * pin exists and whether its location is known. Each connector is built completely and then handed
 * over to the board, which owns it from there on. The cards chosen for the HSMC ports also set the
 * IO standard of several on-board pins.
 */
#include "boards/CONFIG_GALLOWYN.h"

#include <cstring>
#include <memory>
#include <string>

#include "boards/CONFIG_GALLOWYN_LOCATIONS.h"
#include "cards/SocketMaps.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace {

constexpr uint8_t FixedBankIoStandard = 0;  // the fixed 1.5-V banks
constexpr uint8_t IOSTD_LVDS = 21;
constexpr uint8_t IOSTD_PCML_1V4 = 35;
constexpr uint8_t IOSTD_HCSL = 37;
constexpr uint8_t IOSTD_PCI_X_3V0 = 39;
constexpr uint8_t IOSTD_2V5 = 6;

// A table entry: "" no pin, "?" pin without a known location, else the location.
bool HasPin(const char* entry) { return entry && *entry; }
// The entry must not be null, since strcmp reads it. AddBus and Master test HasPin first; the PCIe
// block reads its slots directly, so those slots must hold strings. A "?" gives an empty location,
// which leaves the pin in the model without a place.
std::string LocationOf(const char* entry) { return std::strcmp(entry, "?") == 0 ? std::string() : entry; }

// Gathers the pins of one on-board function in a connector of no socket type, then gives that
// connector away. A group serves once: after To its pointer is empty, so a further Add would go
// through null.
struct Group {
    std::unique_ptr<TConnector> c;
    explicit Group(const char* name) : c(std::make_unique<TConnector>(name, "", CONNECTOR_NONE, -1)) {}
    TPin* Add(const std::string& name, const std::string& location, uint8_t dir, uint8_t iostd) {
        auto pin = std::make_unique<TPin>(name, location, dir, iostd, 0.0f);
        // The raw pointer is taken before the move, as the unique_ptr no longer holds the pin
        // afterwards. The caller only borrows it, for settings such as the clock marks, and must
        // not delete it.
        TPin* raw = pin.get();
        c->AddPin(std::move(pin));
        return raw;
    }
    void To(TMainBoard* board) { board->AddConnector(std::move(c)); }
};

// One pin of a group given in place. Its location goes into the pin as written, without
// LocationOf, so the "?" notation of the tables has no meaning here.
struct Single {
    const char* name;
    const char* location;
    uint8_t dir;
    uint8_t iostd;
};

// For groups whose pins are all known beforehand. The pins keep the order of the list.
void AddGroup(TMainBoard* board, const char* name, std::initializer_list<Single> pins) {
    Group g(name);
    for (const Single& s : pins) g.Add(s.name, s.location, s.dir, s.iostd);
    g.To(board);
}

// A bus whose members are "FMT" of index from `first`, one per table slot.
void AddBus(Group& g, const char* fmt, const char* const* slots, int count, int first, uint8_t dir, uint8_t iostd) {
    // An empty slot is skipped but still uses up its index, so a name stays tied to its slot:
    // slots "A1", "", "B1" with first 0 give members 0 and 2. With first 1, as for FSM_A, slot 0
    // becomes member 1.
    for (int k = 0; k < count; ++k)
        if (HasPin(slots[k])) g.Add(Format(fmt, k + first), LocationOf(slots[k]), dir, iostd);
}

// An override for one position of a master connector, counted from 1. Either half can be left to
// the daughter card. The marker for the standard is 0xFF and not 0, because 0 is itself a
// standard, the one of the fixed banks.
struct Fixed {
    int position;
    uint8_t dir;    // 0: by daughter
    uint8_t iostd;  // 0xFF: by daughter
};

// A master connector: one master pin per position that has an FPGA pin.
std::unique_ptr<TConnector> Master(const std::string& name, const std::string& description, uint8_t type,
                                   const char* const* slots, int positions, std::initializer_list<Fixed> fixed = {}) {
    auto c = std::make_unique<TConnector>(name, description, type, -1);
    for (int p = 1; p <= positions; ++p) {
        const char* slot = slots[p - 1];
        if (!HasPin(slot)) {
            // A position without an FPGA pin still takes a place as a null pin, so position p
            // stays at index p - 1. On HSMC-B positions 1 to 38 are empty, and only these nulls
            // keep "AN15" at index 38, position 39. Readers of the connector have to expect null
            // pins.
            c->AddPin(nullptr);
            continue;
        }
        uint8_t dir = DIRECTION_BY_DAUGHTER, iostd = IOSTD_BY_DAUGHTER;
        // Each half is replaced on its own: {39, 0, F15} sets the standard and leaves the
        // direction to the daughter, {40, DIRECTION_INPUT, 0xFF} does the reverse. Should a
        // position be listed twice, the later entry wins. An override for a position without a pin
        // has no effect, as the loop has already moved on.
        for (const Fixed& f : fixed)
            if (f.position == p) {
                if (f.dir) dir = f.dir;
                if (f.iostd != 0xFF) iostd = f.iostd;
            }
        // LocationOf makes a string of its own, so the slot array may be a local of the caller, as
        // it is for DDR3 and the joined GPIO header.
        c->AddPin(std::make_unique<TPin>("", LocationOf(slot), dir, iostd, 0.0f));
    }
    return c;
}

// Kind and index are set before the move, after which c is empty. The indexes given in this code
// do not overlap: 8 to 13 for HSMC-A to HSMC-F, 16 and 17 for the single GPIO headers, 18 for the
// joined one and 19 for DDR3.
void AddMaster(TMainBoard* board, std::unique_ptr<TConnector> c, int index) {
    c->SetKind(1);
    c->SetIndex(index);
    board->AddConnector(std::move(c));
}

// The socket's located positions are not all known: every position the
// socket map names carries a pin.
void Ddr3Slots(const char* slots[204]) {
    // A scratch connector, filled only to learn which positions the socket map names; it is
    // dropped at the end and its pins never reach the board.
    TConnector map("", "", CONNECTOR_NONE, -1);
    LoadSodimmDdr3LowerCasePins(map, 1, 0, 0);
    for (int p = 1; p <= 204; ++p) {
        const char* given = gallowyn::kDdr3Locations[p - 1];
        // The map may hold fewer than 204 pins, so the count is tested before the pin is read. A
        // table entry takes precedence over the map: position 30 gives "J18" whether or not the
        // map names it, while a null entry gives "?" if named and "" if not.
        bool named = p <= map.PinCount() && map.GetPin(p - 1) != nullptr;
        slots[p - 1] = given ? given : (named ? "?" : "");
    }
}

// The id is signed, and a negative one counts as no card, just like zero.
bool HasCard(int8_t id) { return id > 0; }

}  // namespace

// The port runs from 0 for HSMC-A to 5 for HSMC-F and is not checked before it indexes the record.
uint8_t HsmcPortIoStandard(const GALLOWYN_CONFIG& config, int port) {
    return HsmcDaughterIOStandard(config.nHSMCDaughterId[port]);
}

void BuildGallowynBoard(TMainBoard* board, const GALLOWYN_CONFIG* pConfig) {
    const GALLOWYN_CONFIG& Config = *pConfig;
    const uint8_t F15 = FixedBankIoStandard;
    // These four standards follow the cards on HSMC-F, A, B and D and are used for on-board pins
    // too. Another card on HSMC-F can thus change the standard of SW[0] or SMA_CLKIN, even though
    // those pins do not belong to the port.
    const uint8_t SF = HsmcPortIoStandard(Config, 5);
    const uint8_t SA = HsmcPortIoStandard(Config, 0);
    const uint8_t SB = HsmcPortIoStandard(Config, 1);
    const uint8_t SD = HsmcPortIoStandard(Config, 3);

    // The record is kept byte for byte, so it has to stay a plain structure without owning
    // members, and the board's buffer must hold at least its full size.
    std::memcpy(board->m_GallowynConfig.data(), &Config, sizeof(GALLOWYN_CONFIG));
    board->m_BoardId = Config.BoardId;
    Q_ASSERT(Config.BoardId == MAINBOARD_GALLOWYN);
    Q_ASSERT(Config.Size == sizeof(GALLOWYN_CONFIG));
    // Must come before the first connector is added, so that building again on the same board
    // replaces the connectors and does not append to them.
    board->ClearConnectors();

    board->m_Family = "Stratix IV";
    board->m_nDeviceFilterPinCount = 1517;
    board->m_Package = "FBGA";
    board->m_nSpeedGrade = 2;
    // Both known types share the family, pin count, package and speed grade set above and differ
    // only in the device name. Any other type reaches the assert without a device being assigned
    // here.
    if (Config.nBoardType == 0)
        board->m_Device = "EP4SGX230KF40C2";
    else if (Config.nBoardType == 1)
        board->m_Device = "EP4SGX530KH40C2";
    else
        Q_ASSERT(0);

    // The external PLL needs a clock even with the oscillators switched off. In that case the
    // group holds OSC_50_BANK1 alone, at 2.5 V in place of the HSMC-D standard.
    if (Config.bOSC || Config.bExtPLL) {
        struct Osc {
            int bank;
            const char* location;
            uint8_t iostd;
        };
        const Osc oscs[] = {{1, "AB34", SD}, {3, "AW22", SF}, {4, "AV19", SF}, {7, "A21", F15}, {8, "B23", F15}};
        Group g("CLOCK");
        int nNum = 0;
        for (const Osc& o : oscs) {
            // Counted before the skip, so the total is 5 in both modes and the assert after the
            // loop checks the table, not the pins added.
            ++nNum;
            if (!Config.bOSC && o.bank != 1) continue;
            TPin* pin = g.Add(Format("OSC_50_BANK%d", o.bank), o.location, DIRECTION_INPUT,
                              Config.bOSC ? o.iostd : IOSTD_2V5);
            pin->SetClock(1);
            pin->SetClockPeriod(20);
        }
        Q_ASSERT(nNum == 5);
        g.To(board);
    }

    AddGroup(board, "Loop",
             {{"LOOP_CLKIN0", "B22", DIRECTION_INPUT, F15},
              {"LOOP_CLKIN1", "B20", DIRECTION_INPUT, F15},
              {"LOOP_CLKOUT0", "M20", DIRECTION_OUTPUT, F15},
              {"LOOP_CLKOUT1", "L20", DIRECTION_OUTPUT, F15}});

    if (Config.bSma)
        AddGroup(board, "SMA",
                 {{"SMA_CLKIN", "AW19", DIRECTION_INPUT, SF},
                  {"SMA_CLKOUT", "AN20", DIRECTION_OUTPUT, SF},
                  {"SMA_CLKOUT_p", "AC11", DIRECTION_OUTPUT, IOSTD_LVDS},
                  {"SMA_GXBCLK_p", "J38", DIRECTION_INPUT, IOSTD_PCML_1V4}});

    if (Config.bLED) {
        static const char* const leds[] = {"B19", "A18", "D19", "C19"};
        Group g("LED x 4");
        int nNum = 4;
        Q_ASSERT(nNum == 4);
        AddBus(g, "LED[%d]", leds, nNum, 0, DIRECTION_OUTPUT, F15);
        g.To(board);
    }
    if (Config.bButton) {
        static const char* const buttons[] = {"L19", "M19", "A19", "P20"};
        Group g("BUTTON x 4");
        int nNum = 4;
        Q_ASSERT(nNum == 4);
        AddBus(g, "BUTTON[%d]", buttons, nNum, 0, DIRECTION_INPUT, F15);
        g.To(board);
    }
    if (Config.bSwitch) {
        static const char* const switches[] = {"AH18", "AH19", "D6", "C6"};
        Group g("SWITCH x 4");
        int nNum = 4;
        Q_ASSERT(nNum == 4);
        // The switches fall under two standards: SW[0] and SW[1] follow HSMC-F, SW[2] and SW[3]
        // follow HSMC-A. The bus therefore stops after two slots and the loop goes on from index
        // 2.
        AddBus(g, "SW[%d]", switches, 2, 0, DIRECTION_INPUT, SF);
        for (int k = 2; k < nNum; ++k) g.Add(Format("SW[%d]", k), switches[k], DIRECTION_INPUT, SA);
        g.To(board);
    }

    if (Config.bTemp)
        AddGroup(board, "Temperature",
                 {{"TEMP_SMCLK", "AR14", DIRECTION_OUTPUT, SB},
                  {"TEMP_SMDAT", "AP14", DIRECTION_INOUT, SB},
                  {"TEMP_INT_n", "AH13", DIRECTION_INPUT, SB},
                  {"TEMP_OVERT_n", "AK14", DIRECTION_INPUT, SB}});

    if (Config.bFan) AddGroup(board, "Fan", {{"FAN_CTRL", "B17", DIRECTION_OUTPUT, F15}});

    {
        int nNum = 2;
        Q_ASSERT(nNum == 2);
        const bool wanted[2] = {Config.bPCIe0 != 0, Config.bPCIe1 != 0};
        for (int k = 0; k < nNum; ++k) {
            if (!wanted[k]) continue;
            const char* const* s = gallowyn::kPcieLocations[k];
            Group g(k == 0 ? "PCIe0 4-Lane Downstream" : "PCIe1 4-Lane Downstream");
            g.Add(Format("PCIE%d_REFCLK_p", k), LocationOf(s[1]), DIRECTION_INPUT, IOSTD_HCSL);
            g.Add(Format("PCIE%d_PERST_n", k), LocationOf(s[0]), DIRECTION_INPUT, SA);
            g.Add(Format("PCIE%d_WAKE_n", k), LocationOf(s[3]), DIRECTION_OUTPUT, SA);
            // Each lane takes two neighbouring slots, transmit first: lane 0 reads slots 4 and 5,
            // lane 3 reads 10 and 11, the last of the table's twelve.
            for (int lane = 0; lane < 4; ++lane) {
                g.Add(Format("PCIE%d_TX_p[%d]", k, lane), LocationOf(s[4 + 2 * lane]), DIRECTION_OUTPUT, IOSTD_PCML_1V4);
                g.Add(Format("PCIE%d_RX_p[%d]", k, lane), LocationOf(s[5 + 2 * lane]), DIRECTION_INPUT, IOSTD_PCML_1V4);
            }
            g.To(board);
        }
    }

    // The two memories share these lines, so the bus is made once if either is enabled, and each
    // adds only its own control group below.
    if (Config.bFlash || Config.bSSRAM) {
        Group g("Flash and SRAM Address/Data/OE/WM Share Bus");
        int nNum = 32;
        Q_ASSERT(nNum == 32);
        AddBus(g, "FSM_D[%d]", gallowyn::kFsmDLocations, nNum, 0, DIRECTION_INOUT, IOSTD_PCI_X_3V0);
        nNum = 25;
        Q_ASSERT(nNum == 25);
        // The flash uses all 25 address lines, FSM_A[1] to FSM_A[25]; with the SSRAM alone only
        // the first 20 slots are taken, ending at FSM_A[20].
        AddBus(g, "FSM_A[%d]", gallowyn::kFsmALocations, Config.bFlash ? nNum : 20, 1, DIRECTION_OUTPUT,
               IOSTD_PCI_X_3V0);
        g.Add("FSM_OE_n", "AT16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0);
        g.Add("FSM_WE_n", "AL16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0);
        g.To(board);
    }

    if (Config.bFlash)
        AddGroup(board, "Flash Control",
                 {{"FLASH_RDY_BSY_n", "A23", DIRECTION_INPUT, F15},
                  {"FLASH_CLK", "AU15", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"FLASH_RESET_n", "AV16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"FLASH_ADV_n", "AT15", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"FLASH_CE_n", "AP16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"FLASH_WP_n", "A20", DIRECTION_OUTPUT, F15}});

    if (Config.bSSRAM)
        AddGroup(board, "SSRAM Control",
                 {{"SSRAM_CLK", "AG17", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_ADSC_n", "AP17", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_ADSP_n", "AR17", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_ADV_n", "AW16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_CE1_n", "AF17", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_BE_n[0]", "AN16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_BE_n[1]", "AN17", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_BE_n[2]", "AR16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0},
                  {"SSRAM_BE_n[3]", "AU16", DIRECTION_OUTPUT, IOSTD_PCI_X_3V0}});

    if (Config.bExtPLL) {
        AddGroup(board, "MAX2",
                 {{"MAX2_I2C_SCL", "C20", DIRECTION_OUTPUT, F15}, {"MAX2_I2C_SDA", "A17", DIRECTION_INOUT, F15}});
        AddGroup(board, "Programming PLL",
                 {{"HSMA_REFCLK_p", "AA2", DIRECTION_INPUT, IOSTD_PCML_1V4},
                  {"HSME_REFCLK_p", "AA38", DIRECTION_INPUT, IOSTD_PCML_1V4},
                  {"PGM_GXB_CLK_p1", "J2", DIRECTION_INPUT, IOSTD_PCML_1V4}});
    }

    if (Config.bDDR3) {
        const char* slots[204];
        Ddr3Slots(slots);
        int nNum = 204;
        Q_ASSERT(nNum == 204);
        // The four positions with an override are the ones the location table fills in. Only their
        // standard is fixed; the direction still comes from the module.
        AddMaster(board,
                  Master("DDR3 SODIMM", "", CONNECTOR_DDR3_SODIMM, slots, nNum,
                         {{30, 0, F15}, {198, 0, F15}, {200, 0, F15}, {202, 0, F15}}),
                  19);
        AddGroup(board, "OCT RUP/RDN for Altera DDR3 UniPHY Controller",
                 {{"mem_oct_rdn", "N26", DIRECTION_INPUT, 0}, {"mem_oct_rup", "P26", DIRECTION_INPUT, 0}});
    }

    const int8_t* gpioId = Config.nGpioDaughterId;
    // In this mode HSMC-C serves as two GPIO headers, and the HSMC loop below leaves that port
    // out. With no card on either header nothing is added.
    if (Config.bHsmcCGpio && (HasCard(gpioId[GPIO_0]) || HasCard(gpioId[GPIO_1]))) {
        // The card on GPIO_0 alone decides the shape. If it spans both headers they become one
        // connector, and both ids must then be set; otherwise each header is handled by itself.
        if (DaughterConnectorType(static_cast<uint8_t>(gpioId[GPIO_0])) == CONNECTOR_GPIO80) {
            Q_ASSERT(Config.nGpioDaughterId[GPIO_0]);
            Q_ASSERT(Config.nGpioDaughterId[GPIO_1]);
            const char* slots[GPIO_PIN_NUM * 2];
            for (int p = 0; p < GPIO_PIN_NUM; ++p) {
                // GPIO_0 fills the first half and GPIO_1 the second. With 40 pins a header,
                // position 1 of GPIO_1 becomes position 41 of the joined connector.
                slots[p] = gallowyn::kGpioLocations[GPIO_0][p];
                slots[GPIO_PIN_NUM + p] = gallowyn::kGpioLocations[GPIO_1][p];
            }
            int nNum = GPIO_PIN_NUM * 2;
            // The condition is written as the failure report shows it.
            Q_ASSERT(nNum == GPIO_PIN_NUM*2);
            AddMaster(board,
                      Master("GPIO_0_1",
                             Format("GPIO_0_1 connect to %s",
                                    BoardName(static_cast<uint8_t>(gpioId[GPIO_0])).c_str()),
                             CONNECTOR_GPIO80, slots, nNum),
                      18);
        } else {
            for (int j = 0; j < 2; ++j) {
                if (gpioId[j] == 0) continue;
                int nNum = GPIO_PIN_NUM;
                Q_ASSERT(nNum == GPIO_PIN_NUM);
                AddMaster(board,
                          Master(Format("GPIO_%d", j),
                                 Format("GPIO_%d connect to %s", j, BoardName(static_cast<uint8_t>(gpioId[j])).c_str()),
                                 CONNECTOR_GPIO40, gallowyn::kGpioLocations[j], nNum),
                          16 + j);
            }
        }
    }

    const int8_t* hsmcId = Config.nHSMCDaughterId;
    for (int n = 0; n < 6; ++n) {
        if (hsmcId[n] == 0 || (n == 2 && Config.bHsmcCGpio)) continue;
        // The lists are named because an initializer_list does not own its elements. Copying one
        // into fixed copies only the reference, so the arrays must live until Master has run; a
        // list written straight into the choice below would be gone by then.
        std::initializer_list<Fixed> none = {};
        std::initializer_list<Fixed> fixedA = {{156, DIRECTION_INPUT, 0xFF}, {158, DIRECTION_INPUT, 0xFF}};
        std::initializer_list<Fixed> fixedD = {{39, 0, F15}, {40, DIRECTION_INPUT, 0xFF}};
        std::initializer_list<Fixed> fixedE = {{156, DIRECTION_INPUT, 0xFF}};
        // HSMC-A and HSMC-C fix positions 156 and 158 as inputs, HSMC-E only 156. HSMC-D fixes the
        // standard of 39 and the direction of 40; HSMC-B and HSMC-F leave everything to the card.
        std::initializer_list<Fixed> fixed = (n == 0 || n == 2) ? fixedA : n == 3 ? fixedD : n == 4 ? fixedE : none;
        int nNum = 160;
        Q_ASSERT(nNum == 160);
        AddMaster(board,
                  Master(Format("HSMC-%c", 'A' + n),
                         Format("HSMC-%c connect to %s", 'A' + n, BoardName(static_cast<uint8_t>(hsmcId[n])).c_str()),
                         CONNECTOR_HSMC, gallowyn::kHsmcLocations[n], nNum, fixed),
                  8 + n);
    }

    // One bus serves three ports, so a card on any of them brings it in, once. Its standard is
    // that of HSMC-B, whichever port holds the card.
    if (HasCard(hsmcId[0]) || HasCard(hsmcId[1]) || HasCard(hsmcId[2]))
        AddGroup(board, "HSMC A/B/C I2C",
                 {{"HSMC_ABC_SCL", "AE16", DIRECTION_OUTPUT, SB}, {"HSMC_ABC_SDA", "AF16", DIRECTION_INOUT, SB}});
    // A card on HSMC-E needs the D/E/F bus in either mode of HSMC-C, as one
    // on HSMC-D or HSMC-F does.
    if (HasCard(hsmcId[3]) || HasCard(hsmcId[4]) || HasCard(hsmcId[5]))
        AddGroup(board, "HSMC D/E/F I2C",
                 {{"HSMC_DEF_SCL", "G21", DIRECTION_OUTPUT, F15}, {"HSMC_DEF_SDA", "F21", DIRECTION_INOUT, F15}});
}
