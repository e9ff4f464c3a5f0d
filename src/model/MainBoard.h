#pragma once
// The board model of one generation request, the board-id vocabulary, the
// prefix checks, and the board-specific extra texts of the writers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/BoardSettingsSlots.h"
#include "model/Connector.h"

enum : uint8_t {
    MAINBOARD_NONE = 0,
    MAINBOARD_VORNEL = 1,
    MAINBOARD_QUASSET = 2,
    MAINBOARD_LUMBRIN = 3,
    MAINBOARD_PELLAVO = 4,
    MAINBOARD_SKELLAN = 5,
    MAINBOARD_TINDREL = 6,
    MAINBOARD_BRENVIK = 7,
    MAINBOARD_MORVAST = 8,
    MAINBOARD_CALVENNA = 9,
    MAINBOARD_FENNICK = 10,
    MAINBOARD_ORVALE = 11,
    MAINBOARD_GALLOWYN = 12,
    MAINBOARD_RESSIK = 13,
    MAINBOARD_WENDARO = 14,
    MAINBOARD_OSTRIVO = 15,
    MAINBOARD_KELMARIN = 16,
    MAINBOARD_NIMBREL = 17,
    MAINBOARD_PASTOVIN = 18,
    MAINBOARD_DREVALT = 19,
    MAINBOARD_HOLVENNE = 20,
    MAINBOARD_MARRICK = 21,
    MAINBOARD_TOVRELLE = 22,
    MAINBOARD_SPINDRA = 23,
    MAINBOARD_KETTERIN = 24,
    MAINBOARD_JUNIVAR = 25,
    MAINBOARD_PRAVELLE = 26,
    MAINBOARD_SORREVAN = 27,
    MAINBOARD_THRENVIK = 28,
    MAINBOARD_MALVORO = 29,
    MAINBOARD_FRISANDE = 30,
    MAINBOARD_GORRIVENT = 31,
    MAINBOARD_LAVENROD = 32,
    MAINBOARD_RUSKETH = 50,
    MAINBOARD_CENDROW = 100,
    MAINBOARD_AMBREVEL = 101,
};

// Sizes of the settings records the model keeps copies of. The copies are
// byte images of the records; the writers read fields at their offsets.
constexpr size_t MORVAST_CONFIG_SIZE = 684;
constexpr size_t GALLOWYN_CONFIG_SIZE = 1188;
constexpr size_t PASTOVIN_CONFIG_SIZE = 296;
constexpr size_t KELMARIN_CONFIG_SIZE = 176;
constexpr size_t OSTRIVO_CONFIG_SIZE = 164;
constexpr size_t WENDARO_CONFIG_SIZE = 424;
constexpr size_t MARRICK_CONFIG_SIZE = 408;
constexpr size_t TOVRELLE_CONFIG_SIZE = 408;
constexpr size_t JUNIVAR_CONFIG_SIZE = 404;

// True when the board id is in the build's table of enabled boards.
bool IsMainBoardEnabled(uint8_t boardId);
// True when the id names one of the 35 boards.
bool IsKnownMainBoard(uint8_t boardId);

// Prefix checks: false with `message` filled at the first clash.
bool CheckGpioPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message);
bool CheckHsmcPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message);
bool CheckFmcPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message);
bool CheckTarvelPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message);

// Clock-chip frequency tables (MHz; 0 = no frequency).
double Si570FrequencyMHz(int8_t index);
double CdcmFrequencyMHz(int8_t index);
double CdcmFrequencyMHzShifted(int8_t index);

// The PLL frequency list of the external-PLL blocks: "Unchange", "Disable", "62.5" ... "625".
extern const char* const kExtPllFrequencyList[13];

class TMainBoard {
public:
    TMainBoard();
    ~TMainBoard();
    TMainBoard(const TMainBoard&) = delete;
    TMainBoard& operator=(const TMainBoard&) = delete;

    int AddConnector(std::unique_ptr<TConnector> connector);
    int AddConnector(TConnector* connector) { return AddConnector(std::unique_ptr<TConnector>(connector)); }
    void ClearConnectors();
    int GetConnectorCount() const { return static_cast<int>(m_pConnectorList.size()); }
    // Throws std::out_of_range outside the list.
    TConnector* GetConnector(int place) const;
    // The entries of every connector: room enough for a list of the pins.
    size_t PinEntryCount() const;

    const std::string& GetFamily() const { return m_Family; }
    const std::string& GetDevice() const { return m_Device; }
    const std::string& GetPackage() const { return m_Package; }
    const std::string& GetSpeedGradeText() const { return m_SpeedGradeText; }
    int32_t GetDeviceFilterPinCount() const { return m_nDeviceFilterPinCount; }
    int32_t GetSpeedGrade() const { return m_nSpeedGrade; }
    int32_t GetBoardId() const { return static_cast<int8_t>(m_BoardId); }
    uint8_t GetMainBoardId() const { return m_BoardId; }
    std::string GetDisplayName() const;

    TConnector* FindMasterConnector(uint8_t number) const;
    bool IsLocationUsed(const std::string& location) const;
    TPin* GetHsmcPinName(int hsmcOrdinal, int pinNumber) const;
    void SortConnectorPins();

    // Card attach for the panels whose settings live in the settings classes.
    // A wrong card type, a missing master or a refused merge is an internal
    // error. False when the card has no pin map: the master is left as it
    // was, and the caller reports it and ends the request.
    bool AttachDdr3Sodimm(uint8_t master, const char* pPrefixName, uint8_t diffStrobe, uint8_t serialIOStd,
                          uint8_t saIOStd);
    bool AttachSorrevanDdr3Sodimm(uint8_t master, const char* pPrefixName, uint8_t diffStrobe, uint8_t serialIOStd,
                                  uint8_t saIOStd);
    bool AttachFmcCard(uint8_t master, uint8_t cardId, const char* pPrefixName);
    bool AttachHsmcCard(uint8_t master, uint8_t cardId, const char* pPrefixName);
    bool AttachGpioCard(uint8_t master, uint8_t cardId, const char* pPrefixName, const char* busName,
                        uint8_t ioStandard);

    // Board-specific texts of the writers (the board's TBoardBlocks).
    std::string ExtraQsfText() const;
    std::string GetVerilogPortList() const;
    std::string ExtraVerilogText() const;

    // Filled directly by the board definitions.
    int32_t m_nDeviceFilterPinCount = 0;
    int32_t m_nSpeedGrade = 0;
    std::string m_Family;
    std::string m_Device;
    std::string m_Package;
    std::string m_SpeedGradeText;
    uint8_t m_BoardId = 0;

    std::array<uint8_t, MORVAST_CONFIG_SIZE> m_MorvastConfig{};
    std::array<uint8_t, GALLOWYN_CONFIG_SIZE> m_GallowynConfig{};
    TBoardSettingsSlots* m_pConfigBoard = nullptr;  // not owned
    std::array<uint8_t, PASTOVIN_CONFIG_SIZE> m_PastovinConfig{};
    std::array<uint8_t, KELMARIN_CONFIG_SIZE> m_KelmarinConfig{};
    std::array<uint8_t, OSTRIVO_CONFIG_SIZE> m_OstrivoConfig{};
    std::array<uint8_t, WENDARO_CONFIG_SIZE> m_WendaroConfig{};
    std::array<uint8_t, MARRICK_CONFIG_SIZE> m_MarrickConfig{};
    std::array<uint8_t, TOVRELLE_CONFIG_SIZE> m_TovrelleConfig{};
    std::array<uint8_t, JUNIVAR_CONFIG_SIZE> m_JunivarConfig{};

private:
    std::vector<std::unique_ptr<TConnector>> m_pConnectorList;
};

// Reads a signed 32-bit little-endian field of a record copy.
int32_t RecordInt32(const uint8_t* record, size_t offset);
