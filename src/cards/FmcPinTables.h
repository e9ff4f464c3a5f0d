#pragma once
// FMC connectors: every map takes its pins from a table of one record per
// connector position (position = row * 40 + column, rows A..K without I,
// entry k of a table is position k + 1) and a small walker turns the table
// into the daughter board's 400 entries.
//
// The tables are written as rows in the pin-map notation with a flag byte in
// place of the pin flag, and expanded into their record arrays once, when
// first asked for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/Connector.h"

constexpr int FMC_HPC_PIN_NUM = 400;

struct FMC_PIN_INFO16 {
    char szName[16];  // empty: the position carries no signal, the record is zero
    uint8_t Direction;
    uint8_t IoStandard;
    uint8_t Flags;
};
struct FMC_PIN_INFO32 {
    char szName[32];
    uint8_t Direction;
    uint8_t IoStandard;
    uint8_t Flags;
};
static_assert(sizeof(FMC_PIN_INFO16) == 19 && offsetof(FMC_PIN_INFO16, Flags) == 18);
static_assert(sizeof(FMC_PIN_INFO32) == 35 && offsetof(FMC_PIN_INFO32, Flags) == 34);

enum : uint8_t {
    FMC_FLAG_SINGLE = 0x01,       // single-ended: keeps the table's IO standard
    FMC_FLAG_USER_IO = 0x02,      // LA/HA/HB pair member
    FMC_FLAG_CLK_IN = 0x04,       // clock input or clock-capable pair member
    FMC_FLAG_CLK_BIDIR = 0x08,    // bidirectional clock pair member
    FMC_FLAG_XCVR = 0x10,         // transceiver data lane
    FMC_FLAG_XCVR_REFCLK = 0x20,  // transceiver reference clock
    FMC_FLAG_SKIP = 0x40,         // never loaded by the skip-mark walk
    FMC_FLAG_NEG = 0x80,          // negative half of a differential pair
};

using FmcTable16 = std::array<FMC_PIN_INFO16, FMC_HPC_PIN_NUM>;
using FmcTable32 = std::array<FMC_PIN_INFO32, FMC_HPC_PIN_NUM>;

// One table row: positions, names, dir and IO standard as in pinmap::Row
// (names with commas but no blanks), then the record's flag byte. The names
// "empty" clear the row's records, for tables built over another table.
struct FmcRow {
    const char* positions;
    const char* names;
    const char* dir;
    const char* iostd;
    uint8_t flags;
};
using FmcRows = std::span<const FmcRow>;

// Expands rows over a copy of `base` (later rows replace earlier records).
FmcTable16 BuildFmcTable16(FmcRows rows, const FmcTable16* base = nullptr);
FmcTable32 BuildFmcTable32(FmcRows rows);

// The tables, each expanded on its first use: a program start and a board
// without FMC ports never pay for them.
// Generic tables, shared by several walkers.
const FmcTable16& szFmcHpcVita();
const FmcTable16& szFmcHpcAltera();
const FmcTable16& szFmcHpcAlteraVelmora();  // szFmcHpcAltera with row K and row-J negatives changed
// Card tables.
const FmcTable16& szFmcYselt();
const FmcTable32& szFmcSdi();
const FmcTable32& szFmcHdmi();
const FmcTable32& szFmcJesdForTi();
const FmcTable32& szFmcTiAdc34j45();
extern FmcTable32 szFmcTiAdc34j45Swapped;  // work table, rebuilt before each use
const FmcTable32& szFmcNet();
const FmcTable32& szFmcUsbc();
const FmcTable32& szFmcHarrel();

// Number of records that carry a signal.
int FmcRecordCount(const FmcTable16& t);
int FmcRecordCount(const FmcTable32& t);

// K4, K5, K7, K8, ..., K37, K38: the 24 positions of row K's twelve pairs.
bool IsFmcKRowPin(int position);

// The generic walk: which records become pins.
struct FmcGenericWalk {
    bool transceivers;       // load DP lanes and GBTCLK reference clocks
    uint8_t pairIOStandard;  // IO standard of every user-IO and clock pair member
    bool excludeRowK;        // row-K signal positions become empty slots
    bool lowPinCountOnly;    // only rows C, D, G and H carry pins
};
void WalkFmcGenericTable(TConnector& c, const FmcTable16& table, const FmcGenericWalk& walk);

// The card walks. NotFitted: 0x80 marks a position the card leaves
// unconnected and an "LVDS" negative half is known by the last letter of its
// name ('n', or 'N'); SkipMark: 0x40 is never loaded and 0x80 marks the
// negative half, dropped in "LVDS".
enum class FmcCardWalk { NotFitted, NotFittedUpperN, SkipMark };
void WalkFmcCardTable(TConnector& c, const FmcTable16& table, FmcCardWalk walk);
void WalkFmcCardTable(TConnector& c, const FmcTable32& table, FmcCardWalk walk);
