#pragma once
// The check boxes of a panel's on-board groups, made from its rows: for a
// panel whose board is a table (GpioPairBoard.h, GpioHsmcBoard.h) one box per
// TGpioPairFlag row, named CheckBox<control>, with the outlines that follow
// it and the boxes to and from the record's flags; for a panel with its own
// members, one box per panelkit::TFlagRow. Every box is made alike
// (panelkit::CreateFlagBox).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "boards/GpioPairBoard.h"
#include "boards/PanelKit.h"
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

}  // namespace panelkit

template <class R>
struct TFlagBoxes {
    std::vector<forms::TCheckBox*> boxes;                // in the table's order
    std::vector<std::vector<forms::TShape*>> shapes;     // the outlines of each

    // `outline` makes the outline of a picture part; an optional part is
    // outlined thin and dotted.
    void Create(forms::TWinControl* parent, const std::vector<TGpioPairFlag<R>>& flags,
                const std::function<forms::TShape*(const std::string&)>& outline,
                const std::function<void(forms::TControl*)>& onClick) {
        for (const auto& f : flags) {
            boxes.push_back(panelkit::CreateFlagBox(parent, std::string("CheckBox") + f.control, f.caption, onClick));
            std::vector<forms::TShape*> row;
            for (const char* part : f.shapes) {
                row.push_back(outline(part));
                if (f.optional) row.back()->SetPen({forms::clYellow, 1, forms::TPenStyle::Dot});
            }
            shapes.push_back(row);
        }
    }
    // With `leftColumn` 0, three boxes a row in the table's order; else two
    // columns, the table's first `leftColumn` rows on the left, the rest on
    // the right.
    void LayOut(forms::TLayout& lay, size_t leftColumn = 0) const {
        auto box = [this](size_t k) -> forms::TControl* { return k < boxes.size() ? boxes[k] : nullptr; };
        if (leftColumn > 0) {
            const size_t left = leftColumn, right = boxes.size() - left;
            for (size_t r = 0; r < std::max(left, right); ++r)
                lay.Row({{r < left ? box(r) : nullptr, 0, 1}, {r < right ? box(left + r) : nullptr, 0, 2}});
            return;
        }
        for (size_t k = 0; k < boxes.size(); k += 3) lay.Row({box(k), box(k + 1), box(k + 2)});
    }
    void ToRecord(const std::vector<TGpioPairFlag<R>>& flags, R& record) const {
        for (size_t k = 0; k < flags.size(); ++k) record.*flags[k].flag = boxes[k]->Checked();
    }
    void FromRecord(const std::vector<TGpioPairFlag<R>>& flags, const R& record) const {
        for (size_t k = 0; k < flags.size(); ++k) boxes[k]->SetChecked(record.*flags[k].flag != 0);
    }
    // Each box's outlines visible exactly while it is ticked.
    void ShowShapes() const {
        for (size_t k = 0; k < boxes.size(); ++k)
            for (forms::TShape* s : shapes[k]) s->SetVisible(boxes[k]->Checked());
    }
};

namespace panelkit {

// One check box per row (TFlagRow, TFlagFieldRow) in `parent`, in row order,
// with the row's caption, the hand cursor and `onClick`; each is stored in
// the panel's member.
template <class Panel, class Row, std::size_t N, class OnClick>
void CreateFlagBoxes(forms::TWinControl* parent, Panel& panel, const Row (&rows)[N], OnClick onClick) {
    for (const auto& f : rows) panel.*f.box = CreateFlagBox(parent, "", f.caption, onClick);
}

}  // namespace panelkit
