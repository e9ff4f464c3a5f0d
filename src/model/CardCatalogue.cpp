// The card catalogue: one row per card id, the functions read it.
#include <iterator>

#include "model/DaughterBoard.h"
#include "platform/Assert.h"

namespace {

// One row of the catalogue. The texts point at string literals, so a row owns nothing and the
// whole table is a compile-time constant. Null and "" mean different things: null marks an id that
// must not be asked for its texts, while "" is a valid empty answer.
struct CardInfo {
    // Repeats the row's place in kCards. Lookups go by place and don't read it; only the
    // compile-time order check does.
    uint8_t id;
    const char* name;         // BoardName; null where the id has none
    const char* shortName;    // DaughterShortName; null where the id has none
    const char* description;  // DaughterDescription; "" where it is empty
    // A CONNECTOR_ code. TDaughterBoard takes it as its own type, and UpdateMasterConnector
    // compares that with the master's type to decide whether the card fits.
    uint8_t type;
    // Independent of whether the id has a name: id 68 has none and is listed, while id 4 has one
    // and is not.
    bool listed;
    bool transceiver;
    // A VOLTAGE_ code, not the I/O standard code that HsmcDaughterIOStandard returns.
    uint8_t voltage;
};

// Short values for the two bool columns, listed first and transceiver second. Both columns have
// the same type, so swapping them still compiles; "Y, n" is a listed card without a transceiver.
constexpr bool Y = true, n = false;
// Short forms of the connector codes, which keep each row on one line. They are plain uint8_t
// values like the voltage codes below, so the compiler does not notice a code put in the wrong
// column.
constexpr uint8_t NONE = CONNECTOR_NONE, HSMC = CONNECTOR_HSMC, TARV = CONNECTOR_TARVEL, G40 = CONNECTOR_GPIO40,
                  G80 = CONNECTOR_GPIO80, DDR2 = CONNECTOR_DDR2_SODIMM, DDR3 = CONNECTOR_DDR3_SODIMM,
                  HPC = CONNECTOR_FMC_HPC, LPC = CONNECTOR_FMC_LPC, DRELL = CONNECTOR_DRELL_2x6;
// Used only in the voltage column, which is the last of a row.
constexpr uint8_t V15 = VOLTAGE_1V5, V18 = VOLTAGE_1V8, V25 = VOLTAGE_2V5, V30 = VOLTAGE_3V0, V33 = VOLTAGE_3V3;

// One card a line: scripts/make-pictures.py reads the rows as they stand.
// clang-format off
constexpr CardInfo kCards[DAUGHTER_COUNT] = {
    // id  display name                              short name                           description                                   type  list xcvr volt
    {0, "None", "None", "None", NONE, Y, n, V25},
    {1, "GPIO Default", "GPIO_Default", "GPIO Default Pin Name", G40, Y, n, V33},
    {2, "HSMC Default", "HSMC_Default", "HSMC Default Pin Name", HSMC, Y, n, V25},
    {3, "HSMC Default With Transceiver", "HSMC_Default_With_Transceiver", "HSMC Default Pin Name (With Transceiver)", HSMC, Y, Y, V25},
    {4, "HSMC LVDS Default", "HSMC_LVDS_Default", "HSMC LVDS Default Pin Name", HSMC, n, n, V25},
    {5, "Tarvel Default", "Tarvel_Default", "Tarvel Default Pin Name", TARV, Y, n, V25},
    {6, "DVI - FullHD TX/RX", "DVI", "HSMC Full-HD DVI TX/RX", HSMC, Y, n, V25},
    {7, "NET - 10/100/1000 Ethernet", "NET", "HSMC 10/100/1000 Dual-Port Ethernet", HSMC, Y, n, V25},
    {8, "Vaskin - High Speed ADC/DAC", "VASKIN", "HSMC 150MSPS-ADC and 250MSPS-DAC", HSMC, Y, n, V25},
    {9, "DDR2 SODIMM", "DDR2_SODIMM", "DDR2 SODIMM", DDR2, Y, n, V25},
    {10, "Pomret - High Speed ADC/DAC", "POMRET", "HSMC 65MSPS-ADC and 125MSPS-DAC", HSMC, Y, n, V25},
    {11, "Pomret - High Speed ADC/DAC", "POMRET", "GPIO 65MSPS-ADC and 125MSPS-DAC", G80, Y, n, V25},
    {12, "Ovrek - 5M Pixel Camera", "OVREK", "PIO 5-Mega Pixel Camera", G40, Y, n, V33},
    {13, "Pavlet - 4.3\" LCD and Touch", "PAVLET", "PIO Touch LCD", G40, Y, n, V33},
    {14, "Brannic - Multimedia Card", "BRANNIC", "HSMC Multimedia", HSMC, Y, n, V25},
    {15, "HDMI - FullHD TX/RX", "HDMI", "Tarvel Full-HD HDMI", TARV, Y, n, V25},
    {16, "Sevrin - Tarvel to PIO Adaptor", "SEVRIN_TARVEL", "Tarvel to PIO", TARV, n, n, V25},
    {17, "Sevrin - HSMC to PIO Adaptor", "SEVRIN_HSMC", "HSMC to PIO", HSMC, Y, n, V25},
    {18, "HSMC Debug", "HSMC_Debug", "HSMC Debug", HSMC, Y, n, V25},
    {19, "HSMC Loopback", "HSMC_Loopback", "HSMC Loopback", HSMC, Y, n, V25},
    {20, "Tarvel Loopback", "Tarvel_Loopback", "Tarvel Loopback", TARV, Y, n, V25},
    {21, "SFP - Form-Factor Pluggable", "SFP", "HSMC SFP (Small Form-Factor Pluggable)", HSMC, Y, Y, V25},
    {22, "SDI - SD/HD/3G", "SDI", "HSMC SDI (Serial Digital Interface)", HSMC, Y, Y, V25},
    {23, "SATA/SAS", "SATA", "HSMC SATA/SAS", HSMC, Y, Y, V25},
    {24, "Dovrik - High Speed USB FIFO", "DOVRIK", "PIO High-Speed USB (Sync FIFO)", G40, n, n, V25},
    {25, "Dovrik - High Speed USB - Native", "DOVRIK_NATIVE", "PIO High-Speed USB (Native)", G40, n, n, V25},
    {26, "Yselt - Transceiver to SMA", "YSELT", "HSMC Yselt (Transceiver to SMA)", HSMC, Y, Y, V25},
    {27, "Lurrow - Industry Communication", "LURROW", "Lurrow - Industry Communication", HSMC, Y, n, V25},
    {28, "Plenn - Santa Cruz Interface", "PLENN", "HSMC Plenn (HSMC to Santa Cruz)", HSMC, Y, n, V25},
    {29, "Strell - 8\" LCD/Touch/Camera", "STRELL", "HSMC Strell - 8\" LCD/Touch/Camera", HSMC, Y, n, V25},
    {30, "Qenby - 8\" LCD/Touch", "QENBY", "GPIO Qenby - 8\" LCD/Touch", G40, n, n, V25},
    {31, "HDMI TX", "HDMI_TX", "", HSMC, Y, n, V25},
    {32, "HDMI RX", "HDMI_RX", "", HSMC, Y, n, V25},
    {33, "Camera Link Receiver", "TRESSIN", "", HSMC, Y, n, V25},
    {34, "Gavrel - Interactive Sensor Board", "GAVREL", "", G40, n, n, V33},
    {35, "Tamsel-Aptina Headboard Adaptor", "TAMSEL", "", HSMC, Y, n, V25},
    {36, "Strell2 - 8\" LCD/Touch/Camera", "STRELL2", "HSMC Strell2 - 8\" LCD/Touch/Camera", HSMC, Y, n, V25},
    {37, "HSMC Loopback w/ Transceiver", "HSMC_Loopback_Xcvr", "HSMC Loopback with Transceiver", HSMC, Y, Y, V25},
    {38, "DDR3 SODIMM", "DDR3_SODIMM", "DDR3 SODIMM", DDR3, Y, n, V25},
    {39, "FMC HPC - VITA Standard", "FMC HPC - VITA Standard", "", HPC, Y, Y, V25},
    {40, "FMC LPC - VITA Standard", "FMC LPC - VITA Standard", "", LPC, Y, Y, V25},
    {41, "FMC HPC - Altera Standard", "FMC HPC - Altera Standard", "", HPC, Y, n, V25},
    {42, "FMC HPC with XCVR - Altera Standard", "FMC HPC with XCVR - Altera Standard", "", HPC, Y, Y, V25},
    {43, "FMC HPC - Altera Standard", "FMC HPC - Altera Standard", "", HPC, Y, n, V25},
    {44, "FMC HPC with XCVR - Altera Standard", "FMC HPC with XCVR - Altera Standard", "", HPC, Y, Y, V25},
    {45, "FMC LPC - Altera Standard", "FMC LPC - Altera Standard", "", LPC, Y, n, V25},
    {46, "FMC LPC with XCVR - Altera Standard", "FMC LPC with XCVR - Altera Standard", "", LPC, Y, Y, V25},
    {47, "Yselt-FMC", "YSELT-FMC", "", LPC, Y, Y, V25},
    {48, "12G SDI-FMC", "12G SDI-FMC", "", HPC, Y, Y, V25},
    {49, "HDMI-FMC", "HDMI-FMC", "", LPC, Y, n, V25},
    {50, "JESD-FMC Adapter for TI", "JESD-FMC adpter for TI", "", HPC, n, Y, V25},
    {51, "JESD-FMC + TI ADC34J45 EVM", "JESD-FMC + TI ADC34J45 EVM", "", HPC, Y, Y, V25},
    {52, "NET-FMC", "NET-FMC", "", LPC, Y, n, V25},
    {53, "USBC-FMC", "USBC-FMC", "", HPC, Y, n, V25},
    {54, "Orrick - Multi-Touch LCD Panel", "ORRICK", "", G40, Y, n, V33},
    {55, "HSMC: LVDS Crossover", "OSTREL", "", HSMC, Y, n, V25},
    {56, "Sevrin - J2-Ovrek", "SEVRIN_OVREK", "HSMC to PIO with Ovrek", HSMC, Y, n, V33},
    {57, "Sevrin - J3-Ovrek", "SEVRIN_OVREK", "HSMC to PIO with Ovrek", HSMC, Y, n, V33},
    {58, "Sevrin - Both Ovrek", "SEVRIN_OVREK", "HSMC to PIO with Ovrek", HSMC, Y, n, V33},
    {59, "Wendle -Multi-Touch/LCD/Camera", "WENDLE", "HSMC Wendle - Multi-Touch LCD and Camera", HSMC, n, n, V25},
    {60, "Wendle2 -Multi-Touch/LCD/Camera", "WENDLE2", "HSMC Wendle2 - Multi-Touch LCD and Camera", HSMC, Y, n, V25},
    {61, "Zandrel - 2.4\" LCD and Touch", "ZANDREL", "", G40, Y, n, V25},
    {62, "Orrick2 - Multi-Touch LCD Panel", "ORRICK2", "", G40, Y, n, V33},
    {63, "Rovanna Daughtercard", "Rovanna", "", G40, n, n, V25},
    {64, "Poisel Daughtercard", "Poisel", "", G40, n, n, V25},
    {65, "Grisk - Servo Motor Kit", "Servo Motor Kit", "", G40, Y, n, V25},
    {66, "Tolvane - RF and Sensor", "RF and Sensor", "", G40, Y, n, V25},
    {67, "Arduino Digital", "Arduino Digital", "Arduino Digital", G40, n, n, V25},
    {68, nullptr, nullptr, nullptr, NONE, Y, n, V25},  // BBB header modes: the board definition maps them
    {69, nullptr, nullptr, nullptr, NONE, Y, n, V25},
    {70, nullptr, nullptr, nullptr, NONE, Y, n, V25},
    {71, "Drell Default", "Drell Default", "", DRELL, Y, n, V25},
    {72, "Drell Bluetooth SPP", "VENSIL-DRELL", "", DRELL, Y, n, V25},
    {73, "Harrel-GPIO", "HARREL-GPIO", "", G40, Y, n, V25},
    {74, nullptr, nullptr, nullptr, NONE, Y, n, V25},
    {75, "Harrel-FMC", "HARREL-FMC", "", LPC, Y, n, V25},
    {76, nullptr, nullptr, nullptr, NONE, Y, n, V25},
    {77, "GPIO Default - 2.5V", "GPIO Default - 2.5V", "GPIO Default - 2.5V", G40, Y, n, V25},
    {78, "GPIO Default - 1.8V", "GPIO Default - 1.8V", "GPIO Default - 1.8V", G40, Y, n, V18},
    {79, "GPIO Default - 1.5V", "GPIO Default - 1.5V", "GPIO Default - 1.5V", G40, Y, n, V15},
    {80, "HSMC Default - 3.3V", "HSMC Default - 3.3V", "HSMC Default - 3.3V", HSMC, Y, n, V33},
    {81, "HSMC Default - 1.8V", "HSMC Default - 1.8V", "HSMC Default - 1.8V", HSMC, Y, n, V18},
    {82, "HSMC Default - 1.5V", "HSMC Default - 1.5V", "HSMC Default - 1.5V", HSMC, Y, n, V15},
    {83, "HSMC Default-3.3V w/ Transceiver", "HSMC Default-3.3V w/ Transceiver", "HSMC Default - 3.3V (With Transceiver)", HSMC, Y, Y, V33},
    {84, "HSMC Default-3.0V w/ Transceiver", "HSMC Default-3.0V w/ Transceiver", "HSMC Default - 3.0V (With Transceiver)", HSMC, Y, Y, V30},
    {85, "HSMC Default-1.8V w/ Transceiver", "HSMC Default-1.8V w/ Transceiver", "HSMC Default - 1.8V (With Transceiver)", HSMC, Y, Y, V18},
    {86, "HSMC Default-1.5V w/ Transceiver", "HSMC Default-1.5V w/ Transceiver", "HSMC Default - 1.5V (With Transceiver)", HSMC, Y, Y, V15},
    {87, nullptr, nullptr, nullptr, NONE, Y, n, V30},
    {88, "HSMC Default - 3.0V", "HSMC Default - 3.0V", "HSMC Default - 3.0V", HSMC, Y, n, V30},
};
// clang-format on

// Each row sits at its own id, so a row out of place does not compile.
constexpr bool RowsInIdOrder() {
    // This also catches a table that is too short. Places without an initializer are zero-filled,
    // so their id is 0 and differs from their place; were row 88 missing, place 88 would hold id 0
    // and the check would fail. Too many rows already break the array's bound.
    for (size_t i = 0; i < std::size(kCards); ++i)
        if (kCards[i].id != i) return false;
    return true;
}
// Card indexes the table by id without looking at the row's own id, so its answers are right only
// while this holds.
static_assert(RowsInIdOrder());

// The attributes of an id beyond the table: what the catalogue says of "every other id".
constexpr CardInfo kBeyond = {0, nullptr, nullptr, nullptr, NONE, Y, n, V25};

// Accepts each uint8_t value: 88 gives the last row, and 89 to 255 give kBeyond. The reference is
// to a constant that lives as long as the program. The id in kBeyond is 0, so the returned row
// does not tell which id was asked for.
const CardInfo& Card(uint8_t id) { return id < DAUGHTER_COUNT ? kCards[id] : kBeyond; }

}  // namespace

// BoardId is a daughter card id here, not a main board id. Ids 68 to 70, 74, 76 and 87, and those
// past the table, have no name and fail the assertion.
std::string BoardName(uint8_t BoardId) {
    const char* name = Card(BoardId).name;
    // Must come before the return, since a std::string cannot be built from a null pointer.
    Q_ASSERT(name != nullptr);
    return name;
}

// Not a unique key: ids 10 and 11 share "POMRET", and 56 to 58 share "SEVRIN_OVREK". Some of these
// names also hold spaces, such as "Servo Motor Kit".
std::string DaughterShortName(uint8_t BoardId) {
    const char* name = Card(BoardId).shortName;
    Q_ASSERT(name != nullptr);
    return name;
}

// An empty result is normal, as for id 31. The rows with a null description are the same ones that
// have a null name, so the call to BoardName raises its assertion for them before the description
// is read.
std::string DaughterDescription(uint8_t BoardId) {
    // Calling BoardName is what guards against null; the test for an empty name comes on top of
    // it. A new row should therefore have both texts or neither.
    if (BoardName(BoardId).empty()) platform::AssertFailed("BoardName(BoardId).Length() > 0", __FILE__, __LINE__);
    return Card(BoardId).description;
}

// CONNECTOR_NONE for card 0, for the ids without a name and for those past the table.
uint8_t DaughterConnectorType(uint8_t id) { return Card(id).type; }
// True for ids past the table too, since kBeyond is marked as listed. A caller that goes on to ask
// for a name must know from elsewhere that the id has one.
bool IsDaughterListed(uint8_t id) { return Card(id).listed; }
// False for ids past the table.
bool DaughterNeedsTransceiver(uint8_t id) { return Card(id).transceiver; }
// Ids without a row of their own give the 2.5 V class, as most rows do.
uint8_t DaughterVoltageClass(uint8_t id) { return Card(id).voltage; }

// Takes int32_t, so a negative id such as the -1 TDaughterBoard is constructed with is accepted
// and gets the default. The voltage column is not consulted: a new default card with another
// standard needs a case here as well as its row.
uint8_t HsmcDaughterIOStandard(int32_t id) {
    switch (id) {
        case DAUGHTER_HSMC_DEFAULT_3V3:
        case DAUGHTER_HSMC_DEFAULT_3V3_XCVR: return 8;
        case DAUGHTER_HSMC_DEFAULT_1V8:
        case DAUGHTER_HSMC_DEFAULT_1V8_XCVR: return 3;
        case DAUGHTER_HSMC_DEFAULT_1V5:
        case DAUGHTER_HSMC_DEFAULT_1V5_XCVR: return 0;
        // The same code that DeriveCardArgs sets for boards whose headers run at 3.0 V.
        case DAUGHTER_HSMC_DEFAULT_3V0_XCVR:
        case DAUGHTER_HSMC_DEFAULT_3V0: return 39;
    }
    // Covers every id without a case, cards of other connector types included; no error is raised
    // for them.
    return 6;
}

// The card's row still carries a voltage class, so DaughterVoltageClass gives no hint of this;
// callers have to ask here.
bool IsVoltageFreeCard(uint8_t id) { return id == DAUGHTER_SEVRIN_HSMC; }

// A range test, so it relies on the generic FMC ids standing together in the catalogue, and an id
// added between the two ends would count as generic. True does not mean that the card is an FMC
// card: card 0 gives true as well.
bool IsNotGenericFmcCard(uint8_t id) { return id < DAUGHTER_FMC_HPC_VITA || id > DAUGHTER_FMC_LPC_ALTERA_XCVR; }
