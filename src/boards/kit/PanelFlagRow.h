#pragma once
// One on-board group of a panel as a row: its check box, its record flag,
// the box's caption, the outlines that follow the box and its state in the
// defaults. A panel with its own members names them in the row; a board
// whose panel is one template over a table (CONFIG_<BOARD>.cpp, the family
// panels) names the box and the outlined parts of its picture instead, and
// the template keeps the boxes in row order (TFlagTable, PanelFlagBoxes.h).
// The board definitions read the tables too, so this header names the
// controls without including the form library.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace forms {
class TCheckBox;
class TShape;
}  // namespace forms

namespace panelkit {

// Whether a group is ticked in the panel's defaults.
enum class TFlagDefault : uint8_t { On, Off };

// One on-board group of a panel: its check box, its record flag, the box's
// caption, the outline shapes that follow the box (unused places null) and
// its state in the defaults.
template <class Panel, class Record>
struct TFlagRow {
    forms::TCheckBox* Panel::*box;
    uint8_t Record::*flag;
    const char* caption;
    forms::TShape* Panel::*shapes[3];
    TFlagDefault initial = TFlagDefault::On;
};

// The boxes and outlines of a board table's rows, in row order.
struct TFlagTable;

// How a table row's outlines are drawn: with the panel's own pen, dotted,
// or thin and dotted (an optional part).
enum class TOutlinePen : uint8_t { Solid, Dotted, ThinDotted };

// The row of a board table: its record flag (or, for a flag inside an array,
// which a member pointer cannot name, none and the flag's byte at `offset`),
// the box's caption, the box CheckBox<control>, the parts of the board
// picture outlined while it is ticked (Shape<part>) with their pen, its
// state in the defaults, its hint, and whether it is shown.
template <class Record>
struct TFlagRow<TFlagTable, Record> {
    uint8_t Record::*flag;
    const char* caption;
    const char* control;
    std::vector<const char*> shapes;
    TOutlinePen pen = TOutlinePen::Solid;
    bool ticked = true;
    const char* hint = "";
    bool shown = true;
    std::size_t offset = 0;
};

template <class Record>
using TTableFlag = TFlagRow<TFlagTable, Record>;

// The row's flag in `record`.
template <class Record>
uint8_t& FlagOf(Record& record, const TTableFlag<Record>& row) {
    return row.flag ? record.*row.flag : reinterpret_cast<uint8_t*>(&record)[row.offset];
}
template <class Record>
uint8_t FlagOf(const Record& record, const TTableFlag<Record>& row) {
    return row.flag ? record.*row.flag : reinterpret_cast<const uint8_t*>(&record)[row.offset];
}

}  // namespace panelkit
