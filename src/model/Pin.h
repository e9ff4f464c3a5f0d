#pragma once
// One signal of the board model: an FPGA pin of an on-board group or of an
// expansion connector, or the pin a card map puts at one connector position.
#include <cstdint>
#include <string>
#include <string_view>

enum : uint8_t {
    DIRECTION_NONE = 0,
    DIRECTION_INOUT = 1,
    DIRECTION_INPUT = 2,
    DIRECTION_OUTPUT = 3,
    DIRECTION_BY_DAUGHTER = 4,  // master pins only: take the card pin's direction
};

constexpr uint8_t IOSTD_COUNT = 53;
constexpr uint8_t IOSTD_DEFAULT = 8;       // "3.3-V LVTTL"
constexpr uint8_t IOSTD_BY_DAUGHTER = 54;  // master pins only: take the card pin's standard

// Direction 1 to 3: the pin is a port of the design. A master pin still at
// DIRECTION_BY_DAUGHTER got no card pin and counts as unused.
inline bool IsUsedDirection(uint8_t direction) { return direction >= 1 && direction <= 3; }

// The Quartus name of an IO-standard index; empty text (and a beep) outside the table.
std::string IOStandardName(uint8_t index);
// The same as a view of the table's text, for writers that copy it straight into a file.
std::string_view IOStandardText(uint8_t index);
// The first index whose name is `name`, or -1.
int IOStandardIndex(const std::string& name);

// A name read as a bus member: only the first "[" and the first "]" count.
struct TBusName {
    bool bus = false;            // the name holds a "[" and a "]", wherever they stand
    std::string_view base;       // the text before the first "[" (empty without one)
    std::string_view indexText;  // the text between them (empty when the "]" comes first)
};
// Views into `name`, which must outlive the result.
TBusName ReadBusName(std::string_view name);

// The plain record behind TPin. Names and locations are held whole, so a
// long one (a long prefix in front of a card name) can never run past its
// field; the maps and board definitions keep them within 128 characters.
struct CONFIG {
    std::string szName;
    std::string szLocation;
    uint8_t nDirection = DIRECTION_NONE;
    uint8_t nIOStandard = IOSTD_DEFAULT;
    uint8_t bI2cPin = 0;
    int32_t nDaughterPinIndex = 0;
    int32_t nPinKind = 0;  // 1 clock constrained by the .sdc, 2 memory-socket serial pin
    int32_t nClockPeriod = 0;
    std::string strFrequency;
    std::string strComment;
    // The tables give this pin no FPGA location on purpose: the hard
    // processor system fixes its ball, or the fitter puts a strobe's
    // negative half beside its positive one.
    bool bPlacedElsewhere = false;
};

class TPin : public CONFIG {
public:
    TPin();
    // On-board pin: board definitions build every FPGA pin with it.
    TPin(const std::string& name, const std::string& location, uint8_t direction, uint8_t ioStandard,
         float frequencyMHz);
    // Card pin: every pin map builds its pins with it.
    TPin(const std::string& name, uint8_t direction, uint8_t ioStandard, int32_t daughterPinIndex, uint8_t i2c);

    TPin(const TPin&) = default;
    TPin& operator=(const TPin&) = default;

    void SetName(const std::string& v) {
        if (szName != v) szName = v;
    }
    const std::string& GetName() const { return szName; }
    void SetLocation(const std::string& v) {
        if (szLocation != v) szLocation = v;
    }
    const std::string& GetLocation() const { return szLocation; }
    // Whether the .qsf assigns the pin a location: an empty one gets none.
    bool HasLocation() const { return !szLocation.empty(); }
    // No location, and not on purpose: the board's tables do not give it
    // yet, so Generate tells the user to assign it.
    bool IsLocationUnknown() const { return szLocation.empty() && !bPlacedElsewhere; }
    void SetPlacedElsewhere() { bPlacedElsewhere = true; }
    void SetDirection(uint8_t v) {
        if (nDirection != v) nDirection = v;
    }
    uint8_t GetDirection() const { return nDirection; }
    void SetIOStandard(uint8_t v) {
        if (nIOStandard != v) nIOStandard = v;
    }
    uint8_t GetIOStandard() const { return nIOStandard; }
    uint8_t GetI2cPin() const { return bI2cPin; }
    void SetClock(int8_t v) {
        if (nPinKind != v) nPinKind = v;
    }
    int8_t IsClock() const { return static_cast<int8_t>(nPinKind & 0xFF); }
    void SetClockPeriod(int32_t v) {
        if (nClockPeriod != v) nClockPeriod = v;
    }
    int32_t GetClockPeriod() const { return nClockPeriod; }
    void SetDaughterPinIndex(int32_t v) {
        if (nDaughterPinIndex != v) nDaughterPinIndex = v;
    }
    int32_t GetDaughterPinIndex() const { return nDaughterPinIndex; }
    std::string GetDaughterPinIndexText() const;
    void SetFrequency(const std::string& v) {
        if (strFrequency != v) strFrequency = v;
    }
    const std::string& GetFrequency() const { return strFrequency; }
    void SetComment(const std::string& v) {
        if (strComment != v) strComment = v;
    }
    const std::string& GetComment() const { return strComment; }

    std::string GetIOStandardText() const { return IOStandardName(nIOStandard); }
    bool IsActive() const { return nDirection != DIRECTION_NONE; }
    // "inout ", "input " or "output"; any other direction is an internal error.
    std::string GetDirectionText() const;

    // Bus names: only the first "[" and the first "]" count.
    bool IsBusName() const;
    // The index between the brackets, -1 when a bracket is missing or the
    // text there is not a decimal integer (names come from settings files).
    int GetBusIndex() const;
    std::string GetBaseName() const;
};
