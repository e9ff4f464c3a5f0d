#pragma once
// The check boxes of a panel's on-board groups, made from its flag rows
// (panelkit::TFlagRow).
#include <cstddef>

#include "boards/PanelKit.h"

namespace panelkit {

// One check box per row in `parent`, in row order, with the row's caption,
// the hand cursor and `onClick`; each is stored in the panel's member.
template <class Panel, class Record, std::size_t N, class OnClick>
void CreateFlagBoxes(forms::TWinControl* parent, Panel& panel, const TFlagRow<Panel, Record> (&rows)[N],
                     OnClick onClick) {
    for (const auto& f : rows) {
        auto* c = parent->Create<forms::TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(forms::TCursor::HandPoint);
        c->OnClick = onClick;
        panel.*f.box = c;
    }
}

}  // namespace panelkit
