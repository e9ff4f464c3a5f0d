#pragma once
// The settings classes of the newer board panels: a board's settings record
// with the same file rules as TConfigBase, plus what the board adds to the
// generated .qsf and top-level Verilog and the Verilog files it exports.
// The writers reach an object through TMainBoard::m_pConfigBoard.
#include <cstdint>
#include <string>
#include <type_traits>

#include "model/BoardSettingsSlots.h"
#include "settings/ConfigBase.h"

class TConfigBoard : public TBoardSettingsSlots {
public:
    std::string m_LastDir;
    int32_t m_nCardNum = 0;
    uint8_t m_CardIds[256]{};

    virtual bool Load(const std::string& file) = 0;
    virtual bool Save(const std::string& file) = 0;
    std::string ExtraQsfText() override = 0;
    std::string ExtraVerilogText() override = 0;
    bool ExportVerilogIP(const std::string& projectFolder, std::string* failure) override = 0;

    bool LoadConfig(const std::string& file) { return Load(file); }
    bool SaveConfig(const std::string& file) { return Save(file); }
    bool LoadDefault() { return Load(DefaultSettingsPath()); }
    bool SaveDefault() { return Save(DefaultSettingsPath()); }
    void BuildCardList(uint8_t connectorType, bool bAllowXcvr, uint8_t voltageClass) {
        m_nCardNum = BuildCardIdList(connectorType, bAllowXcvr, voltageClass, m_CardIds);
    }
    // The generator's export of one resource: replaces `file`, making one
    // missing folder level; on failure any previous file stays as it was and
    // `failure` (when given) names the file and the reason. Shows nothing.
    static bool ExportResource(const std::string& file, const std::string& resourceName,
                               std::string* failure = nullptr);
};

// The record half of a settings class: a subclass is
//   class TConfigFrisande : public TConfigBoardRecord<FRISANDE_RECORD> {...}
// constructed with its board id (and its record's head where that is not the
// standard one), and overrides the three text and export slots.
template <class R>
class TConfigBoardRecord : public TConfigBoard {
    static_assert(std::is_trivially_copyable_v<R>, "a settings record is plain bytes");

public:
    explicit TConfigBoardRecord(uint8_t boardId, TRecordHead head = kStandardRecordHead)
        : boardId_(boardId), head_(head) {}

    R m_Config{};

    using Record = R;
    uint8_t BoardId() const { return boardId_; }
    TRecordHead Head() const { return head_; }
    bool Load(const std::string& file) override {
        return LoadSettingsRecord(&m_Config, sizeof(R), file, boardId_, head_);
    }
    bool Save(const std::string& file) override {
        return SaveSettingsRecord(&m_Config, sizeof(R), file, boardId_, head_);
    }

private:
    uint8_t boardId_;
    TRecordHead head_;
};
