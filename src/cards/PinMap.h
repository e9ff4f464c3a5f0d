#pragma once
// The frame every pin map follows. A map is a table of rows in the notation
// of the card documentation, which one walker expands into exactly one entry
// per connector position (a card pin, or null for an empty slot):
//
//   Positions  "7", "5-19" (a run) or "5-19/2" (a stepped run); several
//              runs may be joined with commas ("1-3,7").
//   Names      "NAME", a bus run "NAME[a..b]" (a > b counts down), a counter
//              "NAME{a..b}SUFFIX", or names separated by commas. "%s" in a
//              name stands for Args::text (a bus name), put in after the
//              run is expanded, so the text is used exactly as given.
//              "empty" in a variant row makes its positions empty slots.
//   Dir        "in", "out", "inout".
//   IO std     a name of the IO-standard table ("2.5 V"; "SSTL-15" is 28),
//              or "arg", "argB", "argC", ... for the map's arguments.
//   Flag       "", "I2C", "clk K/P" (pin kind K, clock period P ns), or
//              both joined by a comma ("I2C, clk 2/1").
//
// Rows of later layers replace earlier rows at their positions, so a map
// with variants is its base table followed by the rows that differ.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "model/Connector.h"

namespace pinmap {

struct Row {
    const char* positions;
    const char* names;
    const char* dir;
    const char* iostd;
    const char* flag;
};

struct Args {
    std::vector<uint8_t> iostd;  // arg, argB, argC, ...
    std::string text;            // replaces "%s" in names
};

using Layer = std::span<const Row>;

// Appends `positions` entries to the connector, expanding the layers.
// A malformed row is an internal error (assertion), caught by the map tests.
void Walk(TConnector& c, int positions, std::initializer_list<Layer> layers, const Args& args = {});

// One expanded row entry, for maps that compute part of their content.
struct Entry {
    bool used = false;
    std::string name;
    uint8_t dir = 0;
    uint8_t iostd = 0;
    uint8_t i2c = 0;
    int8_t kind = 0;
    int32_t period = 0;
};
// Where one expanded row goes: `places` and `name` are the expansion's
// work space, kept from row to row.
struct RowSink {
    std::vector<int> places;
    std::string name;
    virtual ~RowSink() = default;
    // An "empty" row's position.
    virtual void Clear(int position) = 0;
    // A named position: `shape` holds all of the entry but its name.
    virtual void Put(int position, const Entry& shape, const std::string& name) = 0;
};
// Expands one row of a map of `positions` positions into `sink`, in order.
void ExpandRow(const Row& row, int positions, const Args& args, RowSink& sink);

// Expands the layers into `positions` entries without appending them.
std::vector<Entry> Expand(int positions, std::initializer_list<Layer> layers, const Args& args = {});
// Appends expanded entries as pins (card pin index = position).
void Append(TConnector& c, const std::vector<Entry>& entries);

}  // namespace pinmap

// Values the card dispatcher derives from the main board and hands to maps.
struct CardArgs {
    uint8_t B = 0;   // main-board id
    int32_t P = 0;   // port value (generic HSMC map only)
    uint8_t S = 8;   // header IO standard
    uint8_t C = 6;   // control IO standard
    uint8_t X = 36;  // transceiver IO standard
    uint8_t U = 0;   // upper-case flag of the generic HSMC map
    uint8_t N = 1;   // numbered-naming flag of the generic GPIO map
    uint8_t L = 0;   // lane-naming flag of the LVDS default map
    std::string busName;
};

using CardMapFn = void (*)(TConnector&, const CardArgs&);
struct CardRoute {
    uint8_t id;
    CardMapFn fn;
};

// The dispatcher's routes, one table per group of maps.
std::span<const CardRoute> GenericCardRoutes();
std::span<const CardRoute> GpioCardRoutes();
std::span<const CardRoute> HsmcCardRoutes();
std::span<const CardRoute> FmcTarvelCardRoutes();
