#pragma once
// The .sdc blocks of the template boards: board clocks chosen by flags of
// the record copy their definition keeps in the model, and the JTAG clock
// of the boards with a USB-Blaster II.
#include <cstddef>
#include <cstdint>
#include <string>

#include "boards/kit/RecordField.h"
#include "model/BoardBlocks.h"

namespace templatesdc {

extern const char* const kTvClock;
extern const char* const kSdramClock;
extern const char* const kAudioClocks;
extern const char* const kVgaClock;
extern const char* const kJtagClock;

// One board-clock block and the record's flag that asks for it.
struct TClockBlock {
    panelkit::TRecordField flag;
    const char* text;
};

}  // namespace templatesdc

class TSdcBlocks : public TBoardBlocks {
public:
    using RecordOf = const uint8_t* (*)(const TMainBoard&);
    template <size_t N>
    TSdcBlocks(RecordOf record, const templatesdc::TClockBlock (&clocks)[N], bool jtag)
        : TSdcBlocks(record, clocks, N, jtag) {}
    TSdcBlocks(RecordOf record, const templatesdc::TClockBlock* clocks, size_t clockCount, bool jtag)
        : m_record(record), m_clocks(clocks), m_clockCount(clockCount), m_jtag(jtag) {}
    std::string SdcBoardClocks(const TMainBoard& board) const override;
    std::string SdcJtagClock(const TMainBoard& board) const override;

protected:
    const uint8_t* Record(const TMainBoard& board) const { return m_record(board); }

private:
    RecordOf m_record;
    const templatesdc::TClockBlock* m_clocks;
    size_t m_clockCount;
    bool m_jtag;
};
