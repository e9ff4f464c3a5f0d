#pragma once
// The .sdc blocks of the template-pattern boards: board clocks asked for by
// flags of the record copy their definition keeps in the model, the JTAG
// clock of their USB-Blaster II, and input and output delays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardBlocks.h"

class TMainBoard;

extern const char* const kSdcTvClock;
extern const char* const kSdcSdramClock;
extern const char* const kSdcAudioClocks;
extern const char* const kSdcVgaClock;
extern const char* const kSdcJtagClock;

// A board clock and the record offset of the flag that asks for it.
struct TSdcClock {
    size_t flag;
    const char* text;
};

class TRecordSdcBlocks : public TBoardBlocks {
public:
    using RecordOf = const uint8_t* (*)(const TMainBoard&);
    using Text = std::string (*)(const TMainBoard&);
    // `record` may be null when `clocks` is empty.
    TRecordSdcBlocks(RecordOf record, std::vector<TSdcClock> clocks, bool jtag, Text inputDelays = nullptr,
                     Text outputDelays = nullptr)
        : m_record(record), m_clocks(std::move(clocks)), m_jtag(jtag), m_in(inputDelays), m_out(outputDelays) {}
    std::string SdcBoardClocks(const TMainBoard& board) const override;
    std::string SdcJtagClock(const TMainBoard&) const override { return m_jtag ? kSdcJtagClock : ""; }
    std::string SdcInputDelays(const TMainBoard& board) const override { return m_in ? m_in(board) : ""; }
    std::string SdcOutputDelays(const TMainBoard& board) const override { return m_out ? m_out(board) : ""; }

private:
    RecordOf m_record;
    std::vector<TSdcClock> m_clocks;
    bool m_jtag;
    Text m_in, m_out;
};
