#pragma once
// The settings object of a board panel without a settings class of its
// own: the board's settings record, the folder of the last settings file, one card list; the .cfg
// files and default.cfg; the card-attach steps. No forms here: the dialogs
// that choose the files are in settings/SettingsDialogs.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "settings/RecordText.h"

class TMainBoard;

// Where a record keeps its board id (one byte) and its size (32 bits).
struct TRecordHead {
    std::size_t boardIdOffset;
    std::size_t sizeOffset;
};
constexpr TRecordHead kStandardRecordHead{0, 4};

// A settings file is taken only when it is exactly the record's size and its
// head names the reading board with that size; anything else counts as not
// loaded, and `record` is left as it was. Shows nothing.
bool LoadSettingsRecord(void* record, std::size_t size, const std::string& file, uint8_t boardId, TRecordHead head);
// Writes the record with the board's id and size in its head, through a
// temporary file, so a failed save leaves the previous file whole; a name
// that is a link is saved through it, as it is loaded. Shows
// "Failed to create file." or "Failed to write file." on failure, with the
// file and the system's reason as the box's detail.
bool SaveSettingsRecord(const void* record, std::size_t size, const std::string& file, uint8_t boardId,
                        TRecordHead head);
// The executable's folder followed by "default.cfg".
std::string DefaultSettingsPath();
// Fills `ids` (entry 0 = no card) with the cards a connector's combo offers;
// returns the number of entries.
int32_t BuildCardIdList(uint8_t connectorType, bool bAllowXcvr, uint8_t voltageClass, uint8_t (&ids)[256]);

template <class T>
class TConfigBase {
    static_assert(std::is_trivially_copyable_v<T>, "a settings record is plain bytes");

public:
    explicit TConfigBase(uint8_t boardId, TRecordHead head = kStandardRecordHead) : boardId_(boardId), head_(head) {}

    T m_Config{};
    std::string m_LastDir;
    int32_t m_nCardNum = 0;
    uint8_t m_CardIds[256]{};

    using Record = T;
    uint8_t BoardId() const { return boardId_; }
    TRecordHead Head() const { return head_; }

    bool Load(T* record, const std::string& file) {
        return LoadSettingsRecord(record, sizeof(T), file, boardId_, head_);
    }
    bool Save(const T* record, const std::string& file) {
        return SaveSettingsRecord(record, sizeof(T), file, boardId_, head_);
    }
    // The record of this object from or to a file.
    bool LoadConfig(const std::string& file) { return Load(&m_Config, file); }
    bool SaveConfig(const std::string& file) { return Save(&m_Config, file); }
    bool LoadDefault() { return LoadConfig(DefaultSettingsPath()); }
    bool SaveDefault() { return SaveConfig(DefaultSettingsPath()); }
    void BuildCardList(uint8_t connectorType, bool bAllowXcvr, uint8_t voltageClass) {
        m_nCardNum = BuildCardIdList(connectorType, bAllowXcvr, voltageClass, m_CardIds);
    }

private:
    uint8_t boardId_;
    TRecordHead head_;
};

// Card-attach steps: lay one card or memory module over a master connector of
// the board model, with the prefix in front of the card's pin names. A card
// of the wrong type, a missing master or a refused merge stops the program
// (internal invariants). False only for a card that has no pin map; the
// master is then left as it was.
bool AttachHsmc(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName, uint8_t ioStandard,
                int32_t port);
bool AttachFmcHpc(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName);
bool AttachHsmcOrTarvel(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName);
bool AttachGpio(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName, const char* busName);
bool AttachDrell2x6(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName);
void AttachDdr2Sodimm(TMainBoard* board, uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                      uint8_t serialIOStd, uint8_t saIOStd);
void AttachDdr3SodimmGallowyn(TMainBoard* board, uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                              uint8_t serialIOStd, uint8_t saIOStd);
void AttachDdr3SodimmKelmarin(TMainBoard* board, uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                              uint8_t serialIOStd, uint8_t saIOStd);

// The two 40-pin GPIO headers (masters 16 and 17, the pair 18): one 80-pin
// card on both headers is attached once over the pair with header 0's
// prefix; with `bDefaultGpioSetting` (both headers GPIO Default without
// prefixes, on the boards that test it) the headers are named GPIO_0 and
// GPIO_1; otherwise each header with a card on its own. False when a card
// has no pin map.
bool AttachGpioHeaders(TMainBoard* board, int8_t g0, const char* p0, int8_t g1, const char* p1,
                       bool bDefaultGpioSetting = false);
