/*
 * Turns a board's compact tables into the connectors and pins of a TMainBoard. Location strings
 * expand into one entry per position and ranged names into one name per index, and assertions
 * check that the counts agree. TGroup collects pins in a connector of its own until Add hands it
 * to the board. AddMaster makes a card connector whose pin indexes stay in step with its
 * positions, and leaves to the card the directions and IO standards the board does not fix.
 * AddGpioHeaders chooses between one joined master and separate ones from the record's card ids.
 */
#include "boards/kit/DefinitionKit.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

using platform::Format;

namespace kit {

namespace {

constexpr const char* kUnit = "DefinitionKit";

// A whole number at `p`, advancing it; -1 when there is none.
int ReadNumber(const char*& p) {
    // -1 cannot be mistaken for a position, so a range with a missing number fails the callers'
    // assertions.
    if (!std::isdigit(static_cast<unsigned char>(*p))) return -1;
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p++ - '0');
    return n;
}

// The whitespace-separated tokens of a location string.
std::vector<std::string> Tokens(const char* text) {
    std::vector<std::string> tokens;
    const char* p = text;
    while (*p) {
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (!*p) break;
        const char* start = p;
        while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
        tokens.emplace_back(start, p);
    }
    return tokens;
}

}  // namespace

// For "1..3:- 4..7:?" with a count of 7, the result is three empty entries and then four of "?". A
// position prefix only confirms where the list stands; it cannot skip ahead.
TLocations ExpandLocations(const char* text, int count) {
    TLocations out;
    out.reserve(count);
    for (std::string token : Tokens(text)) {
        int repeat = 1;
        // "p..q:X" and "p:X": the range must start at the next position.
        const size_t colon = token.find(':');
        if (colon != std::string::npos) {
            const char* q = token.c_str();
            const int first = ReadNumber(q);
            int last = first;
            if (std::strncmp(q, "..", 2) == 0) {
                q += 2;
                last = ReadNumber(q);
            }
            const int next = static_cast<int>(out.size()) + 1;
            BOARD_ASSERT(kUnit, first == next && last >= first && *q == ':');
            repeat = last - first + 1;
            token = token.substr(colon + 1);
        } else if (const size_t star = token.find('*'); star != std::string::npos) {
            // "?*68" repeats "?" 68 times; a count that is missing reads as 0 and fails the
            // assertion.
            repeat = std::atoi(token.c_str() + star + 1);
            BOARD_ASSERT(kUnit, repeat > 0);
            token.resize(star);
        }
        const std::string entry = token == "-" ? std::string() : token;
        for (int k = 0; k < repeat; ++k) out.push_back(entry);
    }
    BOARD_ASSERT(kUnit, static_cast<int>(out.size()) == count);
    return out;
}

// For "3-5:A B C 9:D" with a count of 10, positions 3, 4, 5 and 9 get A, B, C and D and the others
// stay empty. Positions may be skipped between runs, but a run must be filled exactly.
TLocations ExpandRuns(const char* text, int count) {
    TLocations out(count);
    int next = 1, last = 0;  // the run's next position and its last, 1-based
    for (std::string token : Tokens(text)) {
        const size_t colon = token.find(':');
        if (colon != std::string::npos) {
            BOARD_ASSERT(kUnit, next > last);  // the previous run is complete
            const char* q = token.c_str();
            const int first = ReadNumber(q);
            int end = first;
            if (*q == '-') {
                ++q;
                end = ReadNumber(q);
            }
            // Runs go up, so each documents where it stands.
            BOARD_ASSERT(kUnit, *q == ':' && first > last && first >= 1 && first <= end && end <= count);
            next = first;
            last = end;
            token = token.substr(colon + 1);
        }
        // Starting with next 1 and last 0 means no run is open, so a first token without a range
        // fails here, as does one entry too many for a run.
        BOARD_ASSERT(kUnit, next >= 1 && next <= last);
        out[next - 1] = token;
        ++next;
    }
    BOARD_ASSERT(kUnit, next > last);
    return out;
}

TLocations TarvelLocations(const char* pinLocations, std::initializer_list<int> alsoWithoutPin) {
    std::vector<bool> hasPin(TARVEL_POSITIONS, true);
    // Clears positions 1, 2, 7, 8 and so on up to 121 and 122, the first two of each six; with 125
    // to 130 that makes 48 positions without a pin.
    for (int k = 0; k < 122; k += 6) hasPin[k] = hasPin[k + 1] = false;
    for (int p = 125; p <= 130; ++p) hasPin[p - 1] = false;
    for (int p : alsoWithoutPin) {
        BOARD_ASSERT(kUnit, p >= 1 && p <= TARVEL_POSITIONS);
        hasPin[p - 1] = false;
    }
    // The string lists only positions that have a pin, so its expected length is counted from the
    // flags; a position excluded twice is still removed once.
    int pins = 0;
    for (bool b : hasPin) pins += b ? 1 : 0;
    const TLocations given = ExpandLocations(pinLocations, pins);
    TLocations out(TARVEL_POSITIONS);
    size_t next = 0;
    for (int k = 0; k < TARVEL_POSITIONS; ++k)
        if (hasPin[k]) out[k] = given[next++];
    return out;
}

void FollowSocketMap(TLocations& locations, const TConnector& map) {
    for (size_t k = 0; k < locations.size(); ++k) {
        if (locations[k] != "=") continue;
        // The socket map is indexed by the same 0-based position; a position past its end or with
        // a null pin counts as unnamed.
        const bool named = static_cast<int>(k) < map.PinCount() && map.GetPin(static_cast<int>(k)) != nullptr;
        // "=" becomes "?" in place: a one-character text keeps its buffer.
        if (named)
            locations[k][0] = '?';
        else
            locations[k].clear();
    }
}

// "HDMI_TX_D[0..23]" gives 24 names, and "D[3..0]" gives D[3], D[2], D[1], D[0]. A name without a
// range comes back as a single entry. The first "%c" is replaced by the instance letter before the
// range is read.
std::vector<std::string> ExpandName(const char* name, char instance) {
    std::string base = name;
    if (const size_t c = base.find("%c"); c != std::string::npos) base.replace(c, 2, 1, instance);
    const size_t open = base.find('[');
    const size_t dots = base.find("..");
    if (open == std::string::npos || dots == std::string::npos || dots < open) return {base};
    const size_t close = base.find(']', dots);
    BOARD_ASSERT(kUnit, close != std::string::npos);
    const int first = std::atoi(base.c_str() + open + 1);
    const int last = std::atoi(base.c_str() + dots + 2);
    const std::string head = base.substr(0, open), tail = base.substr(close + 1);
    std::vector<std::string> names;
    const int step = last >= first ? 1 : -1;
    for (int i = first;; i += step) {
        names.push_back(head + '[' + std::to_string(i) + ']' + tail);
        // Tested after the push, so both ends are included and [5..5] gives one name.
        if (i == last) break;
    }
    return names;
}

TGroup::TGroup(const std::string& name) : m_pConnector(std::make_unique<TConnector>(name, "", CONNECTOR_NONE, -1)) {}

TGroup& TGroup::Rows(std::initializer_list<TPinRow> rows, char instance) {
    for (const TPinRow& r : rows) Row(r, instance);
    return *this;
}

// Locations pair with names by order, and their counts must agree. A null location string means
// the pins are placed elsewhere: they are still made, with "?" as location and a mark.
TGroup& TGroup::Row(const TPinRow& r, char instance) {
    const std::vector<std::string> names = ExpandName(r.name, instance);
    const TLocations locations =
        r.locations ? ExpandLocations(r.locations, static_cast<int>(names.size())) : TLocations(names.size(), "?");
    for (size_t k = 0; k < names.size(); ++k) {
        // A dropped name does not renumber the rest: with "A - B" for D[0..2], D[0] and D[2]
        // remain.
        if (!HasPin(locations[k])) continue;
        auto pin = std::make_unique<TPin>(names[k], PinLocation(locations[k]), r.direction, r.ioStandard, r.freqMHz);
        if (!r.locations) pin->SetPlacedElsewhere();
        if (r.periodNs > 0) {
            pin->SetClock(1);
            pin->SetClockPeriod(r.periodNs);
        }
        if (r.freqText) {
            pin->SetClock(1);
            pin->SetFrequency(r.freqText);
        }
        if (r.comment) pin->SetComment(r.comment);
        m_pConnector->AddPin(std::move(pin));
    }
    return *this;
}

TPin* TGroup::Pin(const std::string& name, const std::string& location, uint8_t direction, uint8_t ioStandard) {
    auto pin = std::make_unique<TPin>(name, location, direction, ioStandard, 0.0f);
    TPin* raw = pin.get();
    m_pConnector->AddPin(std::move(pin));
    return raw;
}

// Ends the group: the connector moves to the board and the group's pointer becomes null, so rows
// and pins must be added before this, and Add is called once.
void TGroup::Add(TMainBoard* board) { board->AddConnector(std::move(m_pConnector)); }

TPinRow SharedBusAddressRow(bool flash, uint8_t ioStandard) {
    return flash ? TPinRow{"FSM_A[1..25]", "?*25", DIRECTION_OUTPUT, ioStandard}
                 : TPinRow{"FSM_A[1..20]", "?*20", DIRECTION_OUTPUT, ioStandard};
}

void AddGroup(TMainBoard* board, const std::string& name, std::initializer_list<TPinRow> rows, char instance) {
    TGroup g(name);
    g.Rows(rows, instance);
    g.Add(board);
}

void SetDevice(TMainBoard* board, const TDeviceRow* rows, int rowCount, int variant) {
    BOARD_ASSERT(kUnit, variant >= 0 && variant < rowCount);
    const TDeviceRow& r = rows[variant];
    board->m_Family = r.family;
    board->m_Device = r.device;
    board->m_Package = r.package;
    board->m_nDeviceFilterPinCount = r.pinCount;
    board->m_nSpeedGrade = r.speedGrade;
    // A row without speed grade text leaves the board's text as it was.
    if (r.speedGradeText) board->m_SpeedGradeText = r.speedGradeText;
}

std::string ConnectorDescription(const std::string& name, uint8_t cardId) {
    return Format("%s connect to %s", name.c_str(), BoardName(cardId).c_str());
}

TConnector* AddMaster(TMainBoard* board, const TMasterSpec& master, const std::string& description,
                      const TLocations& locations, std::initializer_list<TFixedPosition> fixed) {
    return AddMaster(board, master, description, locations, std::vector<TFixedPosition>(fixed));
}

TConnector* AddMaster(TMainBoard* board, const TMasterSpec& master, const std::string& description,
                      const TLocations& locations, const std::vector<TFixedPosition>& fixed) {
    BOARD_ASSERT(kUnit, static_cast<int>(locations.size()) == master.positions);
    auto c = std::make_unique<TConnector>(master.name, description, master.type, master.cardId);
    for (int p = 1; p <= master.positions; ++p) {
        const std::string& entry = locations[p - 1];
        if (!HasPin(entry)) {
            // The null pin holds the place, so index p - 1 stays position p for code that looks
            // pins up by position.
            c->AddPin(nullptr);
            continue;
        }
        uint8_t dir = DIRECTION_BY_DAUGHTER, iostd = IOSTD_BY_DAUGHTER;
        for (const TFixedPosition& f : fixed)
            if (f.position == p) {
                // A direction of 0 or an IO standard of 0xFF leaves that property to the card, so
                // a table can fix one without the other; a later entry for the same position wins.
                if (f.direction) dir = f.direction;
                if (f.ioStandard != 0xFF) iostd = f.ioStandard;
            }
        c->AddPin(std::make_unique<TPin>("", PinLocation(entry), dir, iostd, 0.0f));
    }
    c->SetKind(1);
    c->SetIndex(master.index);
    TConnector* raw = c.get();
    board->AddConnector(std::move(c));
    return raw;
}

void AddGpioHeaders(TMainBoard* board, const int8_t cardIds[2], const char* locations0, const char* locations1,
                    std::initializer_list<TFixedPosition> fixed, const char* descriptionName) {
    // With no card on either header the board gets no GPIO master at all.
    if (cardIds[GPIO_0] <= 0 && cardIds[GPIO_1] <= 0) return;
    const uint8_t card0 = static_cast<uint8_t>(cardIds[GPIO_0]);
    if (DaughterConnectorType(card0) == CONNECTOR_GPIO80) {
        BOARD_ASSERT(kUnit, cardIds[GPIO_0] && cardIds[GPIO_1]);
        TLocations both = ExpandLocations(locations0, GPIO_PIN_NUM);
        const TLocations second = ExpandLocations(locations1, GPIO_PIN_NUM);
        // Header 1 follows header 0 in the joined list, so its position 1 becomes GPIO_PIN_NUM +
        // 1; the fixed positions are copied with the same shift below.
        both.insert(both.end(), second.begin(), second.end());
        std::vector<TFixedPosition> halves(fixed);
        for (TFixedPosition f : fixed) {
            f.position += GPIO_PIN_NUM;
            halves.push_back(f);
        }
        AddMaster(board, {"GPIO_0_1", CONNECTOR_GPIO80, MASTER_GPIO_PAIR, GPIO_PIN_NUM * 2},
                  ConnectorDescription("GPIO_0_1", card0), both, halves);
        return;
    }
    const char* locations[2] = {locations0, locations1};
    for (int j = 0; j < 2; ++j) {
        // An id of 0 gives no master. Otherwise the master's id is MASTER_GPIO_0 + j, the one
        // AttachGpioHeaderCards attaches to.
        if (cardIds[j] == 0) continue;
        const std::string name = Format("GPIO_%d", j);
        AddMaster(board, {name, CONNECTOR_GPIO40, static_cast<uint8_t>(MASTER_GPIO_0 + j), GPIO_PIN_NUM},
                  ConnectorDescription(descriptionName ? descriptionName : name, static_cast<uint8_t>(cardIds[j])),
                  ExpandLocations(locations[j], GPIO_PIN_NUM), fixed);
    }
}

}  // namespace kit
