#pragma once
// One on-board group of a panel as a row: its record flag, the box's
// caption, the box CheckBox<control>, the outlines that follow the box and
// its state in the defaults, in this order in either shape. A panel with its
// own members keeps the box and the outlines in them and names them in a
// TFlagRow (the box's member first); a board whose panel is one template over
// a table (CONFIG_<BOARD>.cpp, the family panels) names the outlined parts of
// its picture in a TTableFlag instead, and the template keeps the boxes in
// row order (TFlagTable, PanelFlagBoxes.h).
// The board definitions read the tables too, so this header names the
// controls without including the form library.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "boards/kit/RecordField.h"

namespace forms {
class TCheckBox;
class TShape;
}  // namespace forms

namespace panelkit {

// Where a record keeps a group's flag byte: a member the row names, or an
// element of a byte array (bSATA[2]), which a member pointer cannot name.
// Either way the field keeps the byte's place in the record.
template <class Record>
class TFlagField {
public:
    TFlagField() = default;
    TFlagField(uint8_t Record::*member) : m_nOffset(FieldOf(member).offset) {}  // NOLINT: rows name members
    template <std::size_t N>
    TFlagField(uint8_t (Record::*array)[N], std::size_t index) : m_nOffset(FieldOf(array, index).offset) {}

    std::size_t Offset() const { return m_nOffset; }
    TRecordField Field() const { return {m_nOffset, 1}; }
    uint8_t& In(Record& record) const { return reinterpret_cast<uint8_t*>(&record)[m_nOffset]; }
    uint8_t In(const Record& record) const { return reinterpret_cast<const uint8_t*>(&record)[m_nOffset]; }
    bool operator==(const TFlagField&) const = default;

private:
    std::size_t m_nOffset = 0;
};

// Whether a group is ticked in the panel's defaults.
enum class TFlagDefault : uint8_t { On, Off };

// One on-board group of a panel with its own members: the member that keeps
// its check box, its record flag, the box's caption, the box CheckBox<control>,
// the outline shapes that follow the box (unused places null) and its state
// in the defaults.
template <class Panel, class Record>
struct TFlagRow {
    forms::TCheckBox* Panel::*box;
    TFlagField<Record> flag;
    const char* caption;
    const char* control = "";
    forms::TShape* Panel::*shapes[3] = {};
    TFlagDefault initial = TFlagDefault::On;
};

// How a table row's outlines are drawn: with the panel's own pen, dotted,
// or thin and dotted (an optional part).
enum class TOutlinePen : uint8_t { Solid, Dotted, ThinDotted };

// The pen of an optional part of a board.
constexpr TOutlinePen kOptionalPart = TOutlinePen::ThinDotted;

// The row of a board table: its record flag, the box's caption, the box
// CheckBox<control>, the parts of the board picture outlined while it is
// ticked (Shape<part>) with their pen, its state in the defaults, its hint,
// and whether it is shown.
template <class Record>
struct TTableFlag {
    TFlagField<Record> flag;
    const char* caption;
    const char* control;
    std::vector<const char*> shapes;
    TOutlinePen pen = TOutlinePen::Solid;
    bool ticked = true;
    const char* hint = "";
    bool shown = true;
};

// The row's flag in `record`.
template <class Panel, class Record>
uint8_t& FlagOf(Record& record, const TFlagRow<Panel, Record>& row) {
    return row.flag.In(record);
}
template <class Panel, class Record>
uint8_t FlagOf(const Record& record, const TFlagRow<Panel, Record>& row) {
    return row.flag.In(record);
}
template <class Record>
uint8_t& FlagOf(Record& record, const TTableFlag<Record>& row) {
    return row.flag.In(record);
}
template <class Record>
uint8_t FlagOf(const Record& record, const TTableFlag<Record>& row) {
    return row.flag.In(record);
}

}  // namespace panelkit
