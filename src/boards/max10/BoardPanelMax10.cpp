/*
 * Builds the controls of a board panel from a TMax10Layout. Max10BoardSide gives the geometry of
 * the board picture, and CreateMax10Controls arranges the finished picture, the buttons and the
 * settings group around it. The caller's callbacks add the board's own outlines and check boxes
 * along the way. Later positions are computed from earlier controls, so the order of the steps
 * matters.
 */
#include "boards/max10/BoardPanelMax10.h"

#include <algorithm>

#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"

using namespace forms;

panelkit::TBoardSide Max10BoardSide(const TMax10Layout& layout) {
    return {.place = {8, 56, 416, 345},
            .picture = layout.picture,
            .name = layout.title,
            .nameAt = {8, 6, 400, 32},
            .imageAt = {8, 40, 400, 297},
            .stretch = false,
            .logoX = 8,
            .logoGap = 12};
}

TMax10Controls CreateMax10Controls(TBoardPanelBase& form, const TMax10Layout& layout,
                                   const panelkit::TBoardPicture& board, const panelkit::TFlagTable& flags,
                                   const std::function<void(const TOutlineMaker&)>& outlines,
                                   const std::function<void(TWinControl*)>& boxes, const TNotifyEvent& onCombo) {
    TMax10Controls c;
    // Left: the logos with Change Main Board, the board with its outlines,
    // the buttons.
    form.ButtonMainBoardSelect->SetBounds(432, 8, 170, 30);
    c.PanelBoard = board.panel;
    c.PanelBoard->SetName(layout.boardPanelName);
    c.LabelBoardName = board.name;
    c.LabelBoardName->SetName("LabelBoardName");
    c.ImageBoard = board.image;
    c.ImageBoard->SetName("ImageBoard");
    // Captures locals by reference, so the outlines callback may use it only during the call.
    // PanelBoard and ImageBoard must already be set.
    const TOutlineMaker outline = [&](const std::string& part) {
        TShape* s = panelkit::PartOutlineOver(c.PanelBoard, c.ImageBoard, layout.picture, part, 2);
        s->SetName("Shape" + part);
        return s;
    };
    outlines(outline);
    for (const char* part : layout.headerShapes) c.headerShapes.push_back(outline(part));
    {
        TLayout lay(&form, 8, c.PanelBoard->Top() + c.PanelBoard->Height() + layout.belowBoard + 8);
        lay.Columns({132, 132, 132}).RowHeight(30).RowGap(8);
        lay.Row({form.ButtonDefaultSetting, nullptr, form.ButtonExit})
            .Row({form.ButtonSave, form.ButtonLoad, form.ButtonGen});
    }
    form.ButtonExit->SetDefault(true);

    // Right: System Configuration.
    const panelkit::TSystemGroup system =
        panelkit::CreateSystemGroup(&form, {.place = {432, 46, 354, 10}, .editWidth = 226, .name = "GroupBox1"});
    c.GroupBox1 = system.group;
    form.EditProjectName = system.project;
    form.EditProjectName->SetName("EditProjectName");
    boxes(c.GroupBox1);
    // Read only after the boxes callback has run, so that boxes it creates are included. Hidden
    // ones leave no gap.
    std::vector<TCheckBox*> shown;
    for (TCheckBox* box : flags.boxes)
        if (box->Visible()) shown.push_back(box);
    TLayout columns(c.GroupBox1, 12, system.bottom + 8);
    columns.Columns({160, 160}, 8).RowHeight(22).RowGap(2);
    // Rounding up gives the left column the odd box: five boxes make rows 0 and 3, 1 and 4, then 2
    // alone.
    const size_t left = (shown.size() + 1) / 2;
    for (size_t r = 0; r < left; ++r) columns.Row({shown[r], left + r < shown.size() ? shown[left + r] : nullptr});

    panelkit::TCardSlot slot =
        panelkit::CreateCardSlot(c.GroupBox1, 12, columns.Bottom() + 10, layout.headerLabel, layout.headerSuffix);
    const int width = c.GroupBox1->Width() - slot.combo->Left() - 12;
    slot.combo->SetWidth(width);
    slot.prefix->SetWidth(width);
    slot.prefix->SetName(std::string("EditPrefix") + layout.headerSuffix);
    slot.picture->SetName(layout.headerImage);
    slot.combo->OnChange = onCombo;
    c.headerCombo = slot.combo;
    c.headerPrefix = slot.prefix;
    c.headerImage = slot.picture;
    // The group was created with a height of only 10; its real height is known once the card
    // picture is placed.
    c.GroupBox1->SetHeight(slot.picture->Top() + slot.picture->Height() + 10);
    // The taller of the two sides decides the form's height, plus a margin of 8.
    form.SetClientHeight(
        std::max(c.GroupBox1->Top() + c.GroupBox1->Height(), form.ButtonGen->Top() + form.ButtonGen->Height()) + 8);
    return c;
}
