/*
 * Turns compact FMC pin rows into fixed tables of 400 records and walks those tables to fill a
 * connector. In the build half, each row goes through pinmap::ExpandRow, which calls back into a
 * sink that writes the record at position minus one. In the walk half, each record either becomes
 * a pin or is dropped according to its flags, IO standard and the caller's options. Both walkers
 * add one entry per position, null for a dropped one, so that a connector entry's place still
 * matches its position.
 */
#include "cards/FmcPinTables.h"

#include <cstring>
#include <string>

#include "cards/PinMap.h"
#include "platform/Assert.h"

namespace {

// Writes expanded rows into a record table, each record taking its row's flag byte.
template <class Record>
struct RecordSink : pinmap::RowSink {
    std::array<Record, FMC_HPC_PIN_NUM>& table;
    uint8_t flags = 0;
    explicit RecordSink(std::array<Record, FMC_HPC_PIN_NUM>& t) : table(t) {}
    void Clear(int position) override { table[static_cast<size_t>(position - 1)] = Record{}; }
    void Put(int position, const pinmap::Entry& shape, const std::string& name) override {
        // The name must be shorter than the field: the record starts zeroed and memcpy adds no
        // terminator, so the byte left over ends the string.
        Q_ASSERT(name.size() < sizeof(Record::szName));
        Record r{};
        std::memcpy(r.szName, name.data(), name.size());
        r.Direction = shape.dir;
        r.IoStandard = shape.iostd;
        r.Flags = flags;
        table[static_cast<size_t>(position - 1)] = r;
    }
};

template <class Record>
void ApplyRows(std::array<Record, FMC_HPC_PIN_NUM>& table, FmcRows rows) {
    RecordSink<Record> sink(table);
    for (const FmcRow& row : rows) {
        // Put reads the flag byte from the sink, not from the entry, so it must be set before the
        // row is expanded.
        sink.flags = row.flags;
        pinmap::ExpandRow({row.positions, row.names, row.dir, row.iostd, ""}, FMC_HPC_PIN_NUM, {}, sink);
    }
}

template <class Record>
int CountRecords(const std::array<Record, FMC_HPC_PIN_NUM>& t) {
    int n = 0;
    for (const Record& r : t) n += r.szName[0] != 0;
    return n;
}

template <class Record>
std::string NameOf(const Record& r) {
    // Bounding the scan by the field size keeps the read inside the record even if no zero byte is
    // found.
    return std::string(r.szName, strnlen(r.szName, sizeof(r.szName)));
}

// Table lengths need no run-time check: the record arrays have exactly
// FMC_HPC_PIN_NUM entries by type.
void AddFmcPin(TConnector& c, const std::string& name, uint8_t dir, uint8_t iostd, int position) {
    c.AddPin(std::make_unique<TPin>(name, dir, iostd, position, 0));
}

template <class Record>
void WalkCard(TConnector& c, const std::array<Record, FMC_HPC_PIN_NUM>& table, FmcCardWalk walk) {
    const char negLetter = walk == FmcCardWalk::NotFittedUpperN ? 'N' : 'n';
    const uint8_t lvds = 21;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) {
        const Record& r = table[static_cast<size_t>(p - 1)];
        const size_t len = strnlen(r.szName, sizeof(r.szName));
        bool load = len > 0;
        if (load && walk == FmcCardWalk::SkipMark) {
            // Here the negative half is dropped in LVDS only; in other standards both halves load.
            load = !(r.Flags & FMC_FLAG_SKIP) && !(r.IoStandard == lvds && (r.Flags & FMC_FLAG_NEG));
        } else if (load) {
            // In these modes 0x80 drops the record in any standard, and an LVDS negative half is
            // recognized by its last letter. The index len - 1 is valid because load already
            // implies a nonempty name.
            load = !(r.Flags & FMC_FLAG_NEG) && !(r.IoStandard == lvds && r.szName[len - 1] == negLetter);
        }
        if (load)
            AddFmcPin(c, NameOf(r), r.Direction, r.IoStandard, p);
        else
            c.AddPin(nullptr);
    }
}

}  // namespace

FmcTable16 BuildFmcTable16(FmcRows rows, const FmcTable16* base) {
    FmcTable16 t{};
    // The copy comes before the rows, so new records replace the base's and untouched positions
    // keep theirs.
    if (base) t = *base;
    ApplyRows(t, rows);
    return t;
}

FmcTable32 BuildFmcTable32(FmcRows rows) {
    FmcTable32 t{};
    ApplyRows(t, rows);
    return t;
}

int FmcRecordCount(const FmcTable16& t) { return CountRecords(t); }
int FmcRecordCount(const FmcTable32& t) { return CountRecords(t); }

// Pairs repeat every three positions: 364 and 365 give remainders 0 and 1 and match, 366 gives 2
// and does not.
bool IsFmcKRowPin(int position) { return position >= 364 && position <= 398 && (position - 364) % 3 != 2; }

void WalkFmcGenericTable(TConnector& c, const FmcTable16& table, const FmcGenericWalk& walk) {
    const uint8_t lvds = 21;
    for (int p = 1; p <= FMC_HPC_PIN_NUM; ++p) {
        const FMC_PIN_INFO16& r = table[static_cast<size_t>(p - 1)];
        const int row = (p - 1) / 40;
        const bool lpcRow = row == 2 || row == 3 || row == 6 || row == 7;  // C, D, G, H
        uint8_t iostd = r.IoStandard;
        // The pair standard must be settled before the LVDS test below, which then drops negative
        // halves according to the caller's choice rather than the table's text.
        if (r.Flags & (FMC_FLAG_USER_IO | FMC_FLAG_CLK_IN | FMC_FLAG_CLK_BIDIR)) iostd = walk.pairIOStandard;
        const bool load = !(walk.excludeRowK && IsFmcKRowPin(p)) && !(walk.lowPinCountOnly && !lpcRow) && r.szName[0] &&
                          (walk.transceivers || !(r.Flags & (FMC_FLAG_XCVR | FMC_FLAG_XCVR_REFCLK))) &&
                          !(iostd == lvds && (r.Flags & FMC_FLAG_NEG));
        if (load)
            AddFmcPin(c, NameOf(r), r.Direction, iostd, p);
        else
            c.AddPin(nullptr);
    }
}

void WalkFmcCardTable(TConnector& c, const FmcTable16& table, FmcCardWalk walk) { WalkCard(c, table, walk); }
void WalkFmcCardTable(TConnector& c, const FmcTable32& table, FmcCardWalk walk) { WalkCard(c, table, walk); }
