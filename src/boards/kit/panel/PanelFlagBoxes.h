#pragma once
// The check boxes of a panel's on-board groups, made from its flag rows
// (PanelFlagRow.h), each named CheckBox<control>: for a panel with its own
// members, one box per row stored in the member the row names; for a panel
// whose board is a table, one box per row with the outlines that follow it,
// kept in row order (TFlagTable), and the boxes to and from the record's
// flags.
// Every box is made alike (CreateFlagBox).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "boards/kit/PanelFlagRow.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Graphics.h"
#include "forms/Layout.h"
#include "forms/StdCtrls.h"

namespace panelkit {

// A group's check box in `parent`: named `name` (none when empty), with
// `caption`, the hand cursor and `onClick`.
inline forms::TCheckBox* CreateFlagBox(forms::TWinControl* parent, const std::string& name, const char* caption,
                                       const forms::TNotifyEvent& onClick) {
    auto* c = parent->Create<forms::TCheckBox>();
    if (!name.empty()) c->SetName(name);
    c->SetCaption(caption);
    c->SetCursor(forms::TCursor::HandPoint);
    c->OnClick = onClick;
    return c;
}

// The name of a row's box (none for a row without a control).
inline std::string FlagBoxName(const char* control) {
    return control && *control ? std::string("CheckBox") + control : std::string();
}

// One check box per row (TFlagRow) in `parent`, in row order, named by the
// row, with its caption, the hand cursor and `onClick`; each is stored in the
// panel's member.
template <class Panel, class Row, std::size_t N, class OnClick>
void CreateFlagBoxes(forms::TWinControl* parent, Panel& panel, const Row (&rows)[N], OnClick onClick) {
    for (const auto& f : rows) panel.*f.box = CreateFlagBox(parent, FlagBoxName(f.control), f.caption, onClick);
}

// The rows' boxes in row order (for LayOutBoxes).
template <class Panel, class Row, std::size_t N>
std::vector<forms::TLayout::Cell> BoxesOf(const Panel& panel, const Row (&rows)[N]) {
    std::vector<forms::TLayout::Cell> boxes;
    for (const auto& f : rows) boxes.push_back(panel.*f.box);
    return boxes;
}

struct TFlagTable {
    std::vector<forms::TCheckBox*> boxes;             // in row order
    std::vector<std::vector<forms::TShape*>> shapes;  // the outlines of each
};

// Sets an outline's pen as a table row asks (the panel's own pen for Solid).
inline void SetOutlinePen(forms::TShape* shape, TOutlinePen pen) {
    if (pen == TOutlinePen::Dotted) shape->SetPen({forms::clYellow, 2, forms::TPenStyle::Dot});
    if (pen == TOutlinePen::ThinDotted) shape->SetPen({forms::clYellow, 1, forms::TPenStyle::Dot});
}

// The outlines of a table row: `outline` makes the outline of a part, the
// row sets its pen.
template <class Record>
std::vector<forms::TShape*> CreateRowOutlines(const TTableFlag<Record>& row,
                                              const std::function<forms::TShape*(const std::string&)>& outline) {
    std::vector<forms::TShape*> shapes;
    for (const char* part : row.shapes) {
        shapes.push_back(outline(part));
        SetOutlinePen(shapes.back(), row.pen);
    }
    return shapes;
}
// The outlines of the table's rows, row by row.
template <class Record>
void CreateFlagOutlines(TFlagTable& table, const std::vector<TTableFlag<Record>>& rows,
                        const std::function<forms::TShape*(const std::string&)>& outline) {
    for (const auto& f : rows) table.shapes.push_back(CreateRowOutlines(f, outline));
}
// The table's boxes in `parent`, in row order, with the row's hint and
// visibility; each box's outlines come right after it unless `outline` is
// empty (then CreateFlagOutlines makes them where the panel wants them).
template <class Record>
void CreateFlagBoxes(forms::TWinControl* parent, TFlagTable& table, const std::vector<TTableFlag<Record>>& rows,
                     const forms::TNotifyEvent& onClick,
                     const std::function<forms::TShape*(const std::string&)>& outline = {}) {
    for (const auto& f : rows) {
        forms::TCheckBox* box = CreateFlagBox(parent, FlagBoxName(f.control), f.caption, onClick);
        if (f.hint[0]) box->SetHint(f.hint);
        if (!f.shown) box->SetVisible(false);
        table.boxes.push_back(box);
        if (outline) table.shapes.push_back(CreateRowOutlines(f, outline));
    }
}
// With `leftColumn` 0, three boxes a row in row order; else two columns, the
// first `leftColumn` rows on the left, the rest on the right.
inline void LayOutFlagTable(forms::TLayout& lay, const TFlagTable& table, std::size_t leftColumn = 0) {
    auto box = [&table](std::size_t k) -> forms::TControl* {
        return k < table.boxes.size() ? table.boxes[k] : nullptr;
    };
    if (leftColumn > 0) {
        const std::size_t left = leftColumn, right = table.boxes.size() - left;
        for (std::size_t r = 0; r < std::max(left, right); ++r)
            lay.Row({{r < left ? box(r) : nullptr, 0, 1}, {r < right ? box(left + r) : nullptr, 0, 2}});
        return;
    }
    for (std::size_t k = 0; k < table.boxes.size(); k += 3) lay.Row({box(k), box(k + 1), box(k + 2)});
}

template <class Record>
void DefaultFlags(const std::vector<TTableFlag<Record>>& rows, Record& record) {
    for (const auto& f : rows) FlagOf(record, f) = f.ticked ? 1 : 0;
}
template <class Record>
void FlagsToRecord(const TFlagTable& table, const std::vector<TTableFlag<Record>>& rows, Record& record) {
    for (std::size_t k = 0; k < rows.size(); ++k) FlagOf(record, rows[k]) = table.boxes[k]->Checked() ? 1 : 0;
}
template <class Record>
void RecordToFlags(const TFlagTable& table, const std::vector<TTableFlag<Record>>& rows, const Record& record) {
    for (std::size_t k = 0; k < rows.size(); ++k) table.boxes[k]->SetChecked(FlagOf(record, rows[k]) != 0);
}
// Whether the row of `flag` is ticked (false when no row has it).
template <class Record>
bool FlagTicked(const TFlagTable& table, const std::vector<TTableFlag<Record>>& rows, uint8_t Record::*flag) {
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (flag && rows[k].flag == TFlagField<Record>(flag) && table.boxes[k]->Checked()) return true;
    return false;
}
// Each box's outlines visible exactly while it is ticked.
inline void ShowFlagShapes(const TFlagTable& table) {
    for (std::size_t k = 0; k < table.boxes.size(); ++k)
        for (forms::TShape* s : table.shapes[k]) s->SetVisible(table.boxes[k]->Checked());
}

}  // namespace panelkit
