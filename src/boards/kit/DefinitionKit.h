#pragma once
// The toolkit board definitions are written in: a board is its device table,
// its on-board groups as rows, and one location string per connector.
//
// Location notation (group rows and connectors alike): whitespace-separated
// tokens, one per pin or connector position, in order.
//   AB34     the FPGA location
//   ?        a pin whose location the board's documentation must supply: the
//            pin is generated with its IO standard and no location, and
//            Generate tells the user it is still to be assigned
//   -        no pin here (power, ground, not routed)
//   =        a memory socket's position that has a pin wherever the socket's
//            map names a signal (see FollowSocketMap)
//   X*n      n positions of X
//   p..q:X   positions p to q (1-based) are X; p must be the next position,
//   p:X      so a range documents where it stands and is checked
// A string that does not give exactly the expected count stops the program.
//
// Run notation, the kit's second notation, for a connector whose
// documentation lists only the positions that carry pins (ExpandRuns):
// whitespace-separated runs, each starting with its place,
//   p:LOC              position p (1-based) is LOC
//   p-q:LOC LOC ...    positions p to q are the locations that follow, one each
// Runs go up and do not overlap, a run lists exactly as many locations as it
// has positions, and every position outside the runs has no pin. Not to be
// confused with the fill notation's "p..q:X", which gives all its positions
// the one entry X and leaves no position out. A slip stops the program.
//
// Group row names may carry a bus range, "LED[0..3]", which makes one pin per
// member over the row's locations in order, and "%c", replaced by the
// group's instance letter ("QDRII%c_A[0..19]" with 'B' gives QDRIIB_A[0] ...).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "boards/kit/MasterIndexes.h"
#include "model/MainBoard.h"

namespace kit {

// "" for no pin, "?" for a pin without a given location, else the location.
using TLocations = std::vector<std::string>;

// Expands a location string to `count` entries (see the notation above).
TLocations ExpandLocations(const char* text, int count);
// Expands a string in the run notation to `count` entries, "" where a
// position has no pin.
TLocations ExpandRuns(const char* text, int count);
inline bool HasPin(const std::string& entry) { return !entry.empty(); }
// The location a pin gets: empty for "?".
inline std::string PinLocation(const std::string& entry) { return entry == "?" ? std::string() : entry; }

// Turns each "=" entry into "?" where `map` (a socket map's card connector)
// has a pin at that position, and into "" where it has none.
void FollowSocketMap(TLocations& locations, const TConnector& map);

// Expands "NAME[a..b]" to its members, "%c" replaced by `instance`; a name
// without a range is one pin.
std::vector<std::string> ExpandName(const char* name, char instance = 0);

// One row of a group: a pin or a bus.
struct TPinRow {
    const char* name;
    // Null for pins that have no FPGA location by design (the hard
    // processor system's, a strobe's negative half that the fitter puts
    // beside its positive one): they get their IO standard and no location,
    // and unlike a "?" they are not reported as still to be assigned.
    const char* locations;
    uint8_t direction;
    uint8_t ioStandard;
    // A clock: with a frequency in MHz (the pin keeps its frequency text),
    // or with a period in nanoseconds; both 0 for an ordinary pin.
    float freqMHz = 0.0f;
    int32_t periodNs = 0;
    // A clock constrained by this frequency text ("50.0 MHz"), as written.
    const char* freqText = nullptr;
    // A note kept with each pin of the row; it reaches no file.
    const char* comment = nullptr;
};

// An on-board group under construction; Add() hands it to the board.
class TGroup {
public:
    explicit TGroup(const std::string& name);
    // Appends the rows' pins; `instance` fills "%c" in their names.
    TGroup& Rows(std::initializer_list<TPinRow> rows, char instance = 0);
    TGroup& Row(const TPinRow& row, char instance = 0);
    // One pin; returns it for the caller's own settings.
    TPin* Pin(const std::string& name, const std::string& location, uint8_t direction, uint8_t ioStandard);
    int Count() const { return m_pConnector->PinCount(); }
    void Add(TMainBoard* board);

private:
    std::unique_ptr<TConnector> m_pConnector;
};

// The group in one statement.
void AddGroup(TMainBoard* board, const std::string& name, std::initializer_list<TPinRow> rows, char instance = 0);

// The address lines of a flash and SSRAM share bus, with the locations
// still to be filled in: FSM_A[1..25] with the flash, the lower 20 for the
// SSRAM alone.
TPinRow SharedBusAddressRow(bool flash, uint8_t ioStandard);

// The device of a board, one row per variant byte of its record.
struct TDeviceRow {
    const char* family;
    const char* device;
    const char* package;
    int32_t pinCount;    // 0: no device-filter pin count
    int32_t speedGrade;  // 0: none, or the text below
    const char* speedGradeText = nullptr;
};
// Writes row `variant` of the table; a variant outside it stops the program.
void SetDevice(TMainBoard* board, const TDeviceRow* rows, int rowCount, int variant);
template <int N>
void SetDevice(TMainBoard* board, const TDeviceRow (&rows)[N], int variant) {
    SetDevice(board, rows, N, variant);
}

// A master pin whose direction or IO standard the board fixes.
struct TFixedPosition {
    int position;               // 1-based
    uint8_t direction = 0;      // 0: the card's
    uint8_t ioStandard = 0xFF;  // 0xFF: the card's
};

// A master connector: name, type, master index and its location string.
struct TMasterSpec {
    std::string name;
    uint8_t type;
    uint8_t index;
    int positions;
    // The attached card's id, for masters whose card decides the pins'
    // order (FMC); -1 for none.
    int32_t cardId = -1;
};
// The description of an expansion connector: "<name> connect to <card>".
std::string ConnectorDescription(const std::string& name, uint8_t cardId);
// Adds the master: one pin per position with a location, a null entry per
// position without; `description` empty for sockets.
TConnector* AddMaster(TMainBoard* board, const TMasterSpec& master, const std::string& description,
                      const TLocations& locations, std::initializer_list<TFixedPosition> fixed = {});
TConnector* AddMaster(TMainBoard* board, const TMasterSpec& master, const std::string& description,
                      const TLocations& locations, const std::vector<TFixedPosition>& fixed);

// A 180-position Tarvel connector: the first two of every six positions
// from 1 to 122 and positions 125 to 130 carry no pin on every board, and a
// board may leave out more (`alsoWithoutPin`, 1-based). `pinLocations`
// gives, in the location notation, one entry per remaining position in
// order, so a board's string lists only the positions that hold pins.
constexpr int TARVEL_POSITIONS = 180;
TLocations TarvelLocations(const char* pinLocations, std::initializer_list<int> alsoWithoutPin = {});

// The two 40-pin GPIO headers, or the 80-pin pair when header 0 carries an
// 80-pin card; a header without a card gets no connector. `fixed` holds the
// positions (1 to 40) that the board fixes on each header alike; on the pair
// they hold on both halves. `descriptionName` names every 40-pin header in
// its description ("GPIO connect to ..."); null: each header's own name.
void AddGpioHeaders(TMainBoard* board, const int8_t cardIds[2], const char* locations0, const char* locations1,
                    std::initializer_list<TFixedPosition> fixed = {}, const char* descriptionName = nullptr);

}  // namespace kit
