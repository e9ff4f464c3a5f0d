#pragma once
// The card catalogue, the daughter board a card's pins are built into, the
// card dispatcher and the merge onto a master connector.
#include <cstdint>
#include <string>

#include "model/Connector.h"

enum : uint8_t {
    DAUGHTER_NONE = 0,
    DAUGHTER_GPIO_DEFAULT = 1,
    DAUGHTER_HSMC_DEFAULT = 2,
    DAUGHTER_HSMC_DEFAULT_XCVR = 3,
    DAUGHTER_HSMC_LVDS_DEFAULT = 4,
    DAUGHTER_TARVEL_DEFAULT = 5,
    DAUGHTER_DVI = 6,
    DAUGHTER_NET = 7,
    DAUGHTER_VASKIN = 8,
    DAUGHTER_DDR2_SODIMM = 9,
    DAUGHTER_POMRET_HSMC = 10,
    DAUGHTER_POMRET_GPIO = 11,
    DAUGHTER_OVREK = 12,
    DAUGHTER_PAVLET = 13,
    DAUGHTER_BRANNIC = 14,
    DAUGHTER_HDMI = 15,
    DAUGHTER_SEVRIN_TARVEL = 16,
    DAUGHTER_SEVRIN_HSMC = 17,
    DAUGHTER_HSMC_DEBUG = 18,
    DAUGHTER_HSMC_LOOPBACK = 19,
    DAUGHTER_TARVEL_LOOPBACK = 20,
    DAUGHTER_SFP = 21,
    DAUGHTER_SDI = 22,
    DAUGHTER_SATA = 23,
    DAUGHTER_DOVRIK = 24,
    DAUGHTER_DOVRIK_NATIVE = 25,
    DAUGHTER_YSELT = 26,
    DAUGHTER_LURROW = 27,
    DAUGHTER_PLENN = 28,
    DAUGHTER_STRELL = 29,
    DAUGHTER_QENBY = 30,
    DAUGHTER_HDMI_TX = 31,
    DAUGHTER_HDMI_RX = 32,
    DAUGHTER_CAMERA_LINK = 33,
    DAUGHTER_GAVREL = 34,
    DAUGHTER_TAMSEL = 35,
    DAUGHTER_STRELL2 = 36,
    DAUGHTER_HSMC_LOOPBACK_XCVR = 37,
    DAUGHTER_DDR3_SODIMM = 38,
    DAUGHTER_FMC_HPC_VITA = 39,
    DAUGHTER_FMC_LPC_VITA = 40,
    DAUGHTER_FMC_HPC_ALTERA = 41,
    DAUGHTER_FMC_HPC_ALTERA_XCVR = 42,
    DAUGHTER_FMC_HPC_ALTERA_VELMORA = 43,
    DAUGHTER_FMC_HPC_ALTERA_VELMORA_XCVR = 44,
    DAUGHTER_FMC_LPC_ALTERA = 45,
    DAUGHTER_FMC_LPC_ALTERA_XCVR = 46,
    DAUGHTER_YSELT_FMC = 47,
    DAUGHTER_SDI_FMC = 48,
    DAUGHTER_HDMI_FMC = 49,
    DAUGHTER_JESD_FMC_TI = 50,
    DAUGHTER_JESD_FMC_ADC34J45 = 51,
    DAUGHTER_NET_FMC = 52,
    DAUGHTER_USBC_FMC = 53,
    DAUGHTER_ORRICK = 54,
    DAUGHTER_HSMC_LVDS_CROSSOVER = 55,
    DAUGHTER_SEVRIN_OVREK_J2 = 56,
    DAUGHTER_SEVRIN_OVREK_J3 = 57,
    DAUGHTER_SEVRIN_OVREK_BOTH = 58,
    DAUGHTER_WENDLE = 59,
    DAUGHTER_WENDLE2 = 60,
    DAUGHTER_ZANDREL = 61,
    DAUGHTER_ORRICK2 = 62,
    DAUGHTER_ROVANNA = 63,
    DAUGHTER_POISEL = 64,
    DAUGHTER_GRISK = 65,
    DAUGHTER_TOLVANE = 66,
    DAUGHTER_ARDUINO_DIGITAL = 67,
    DAUGHTER_BBB_DEFAULT = 68,
    DAUGHTER_BBB_WIFI_BLE = 69,
    DAUGHTER_BBB_MODE7 = 70,
    DAUGHTER_DRELL_DEFAULT = 71,
    DAUGHTER_VENSIL_DRELL = 72,
    DAUGHTER_HARREL_GPIO = 73,
    DAUGHTER_RESERVED_74 = 74,
    DAUGHTER_HARREL_FMC = 75,
    DAUGHTER_RESERVED_76 = 76,
    DAUGHTER_GPIO_DEFAULT_2V5 = 77,
    DAUGHTER_GPIO_DEFAULT_1V8 = 78,
    DAUGHTER_GPIO_DEFAULT_1V5 = 79,
    DAUGHTER_HSMC_DEFAULT_3V3 = 80,
    DAUGHTER_HSMC_DEFAULT_1V8 = 81,
    DAUGHTER_HSMC_DEFAULT_1V5 = 82,
    DAUGHTER_HSMC_DEFAULT_3V3_XCVR = 83,
    DAUGHTER_HSMC_DEFAULT_3V0_XCVR = 84,
    DAUGHTER_HSMC_DEFAULT_1V8_XCVR = 85,
    DAUGHTER_HSMC_DEFAULT_1V5_XCVR = 86,
    DAUGHTER_GPIO_DEFAULT_3V0 = 87,
    DAUGHTER_HSMC_DEFAULT_3V0 = 88,
    DAUGHTER_COUNT = 89,
};

enum : uint8_t { VOLTAGE_1V5 = 0, VOLTAGE_1V8 = 1, VOLTAGE_2V5 = 2, VOLTAGE_3V0 = 3, VOLTAGE_3V3 = 4 };

// Catalogue. The three texts of an id without them are an internal error.
std::string BoardName(uint8_t id);
std::string DaughterShortName(uint8_t id);
std::string DaughterDescription(uint8_t id);
uint8_t DaughterConnectorType(uint8_t id);
bool IsDaughterListed(uint8_t id);
bool DaughterNeedsTransceiver(uint8_t id);
uint8_t DaughterVoltageClass(uint8_t id);
uint8_t HsmcDaughterIOStandard(int32_t id);
bool IsVoltageFreeCard(uint8_t id);
bool IsNotGenericFmcCard(uint8_t id);
// True when the dispatcher has a map for the id.
bool HasCardMap(uint8_t id);

// The values the dispatcher derives from the main board and hands to the
// maps (CardArgs is in cards/PinMap.h); a null bus name counts as empty.
struct CardArgs;
CardArgs DeriveCardArgs(uint8_t mainBoardId, int32_t port, uint8_t ioStandard, const char* busName);

class TDaughterBoard : public TConnector {
public:
    TDaughterBoard();
    ~TDaughterBoard() override;

    // Fills the board from the card's map. False (and an empty board) for an
    // id without a map; the caller reports it.
    bool BuildCard(uint8_t cardId, uint8_t mainBoardId, int32_t port, uint8_t ioStandard, const char* busName);
    void BuildDdr2Sodimm(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
    void BuildDdr3SodimmGallowyn(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
    void BuildDdr3SodimmSorrevan(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);
    void BuildDdr3SodimmKelmarin(uint8_t diffStrobe, uint8_t serialIOStd, uint8_t saIOStd);

    bool UpdateMasterConnector(TConnector* master, const char* pPrefixName);
};
