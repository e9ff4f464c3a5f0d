/*
 * Builds the panel's whole window in one pass from m_Table: the picture with its outlines, the
 * settings group with its check boxes, the buttons, then one group of frequency combos per clock
 * chip. The blocks depend on each other through their bounds, so the order counts: the buttons
 * start below the fitted settings group, and the chip groups start below both columns. The form
 * therefore begins with height 0 and gets its client height last.
 */
#pragma once
// The layout of TSi5340Panel (included by BoardPanelSi5340.h): the board
// picture with its outlines and the two clock-chip group boxes on the left,
// System Configuration and the buttons on the right.
#include <algorithm>

template <class TSettings>
void TSi5340Panel<TSettings>::CreateControls() {
    using namespace forms;
    // The board picture on the left, System Configuration right of it.
    const panelkit::TPlace board = panelkit::PartPlace(m_Table.picture, "BOARD");
    // Left margin 8, the picture and a gap of 10: a picture 600 wide puts the right column at 618
    // and makes the form 966 wide.
    const int right = 8 + board.w + 10;
    this->CreatePanelForm(m_Table.formName, m_Table.caption, right + 340 + 8, 0);

    using TLogos = panelkit::TBoardSide::TLogos;
    TPanel* panel1 = this->CreateBoardSide({.place = {8, 56, board.w, board.h},
                                            .picture = m_Table.picture,
                                            .logos = m_Table.chipLogo ? TLogos::Both : TLogos::ChipHidden,
                                            .logoX = 10,
                                            .logoGap = 8})
                         .panel;
    const TImage* maker = this->ImageVelmora;
    this->ButtonMainBoardSelect->SetBounds(maker->Left() + maker->Width() + 12, 14, 148, 28);
    panel1->SetName("Panel1");
    this->ImageBoard->SetName("ImageBoard");
    // The outline is kept in m_Shapes and also returned, so the chip loop can still change its
    // pen.
    auto outline = [&](const std::string& part) {
        TShape* s = panelkit::PartOutline(panel1, m_Table.picture, part);
        s->SetName("Shape" + part);
        m_Shapes.push_back(s);
        return s;
    };
    panelkit::CreateFlagOutlines(Flags, m_Table.flags, outline);
    for (int chip = 0; chip < 2; ++chip) {
        const std::string part = chip == 0 ? "Si5340A" : "Si5340B";
        m_ChipShapes[chip] = outline(part);
        // part is a std::string, so this compares the text of the names and not their addresses.
        if (std::find_if(m_Table.dottedChips.begin(), m_Table.dottedChips.end(),
                         [&](const char* d) { return part == d; }) != m_Table.dottedChips.end())
            panelkit::SetOutlinePen(m_ChipShapes[chip], panelkit::TOutlinePen::ThinDotted);
    }

    // System Configuration on the right, the buttons under it.
    std::vector<const char*> combos;
    if (!m_Table.boardTypes.empty()) combos.push_back("Board Type:");
    const panelkit::TSystemGroup rows = panelkit::CreateSystemGroup(this, {.place = {right, 4, 340, 10},
                                                                           .editWidth = 212,
                                                                           .name = "GroupBox1",
                                                                           .combos = combos,
                                                                           .top = 24,
                                                                           .comboWidth = 212});
    TGroupBox* system = rows.group;
    if (rows.BoardType()) {
        ComboBoxBoard = rows.BoardType();
        ComboBoxBoard->SetName("ComboBoxBoard");
    }
    this->EditProjectName = rows.project;
    this->EditProjectName->SetName("EditProjectName");
    TLayout boxes(system, 12, rows.bottom + 4);
    // Two columns of 154 with a gap of 8 take 316, which leaves 12 on either side in the group of
    // 340.
    boxes.Columns({154, 154}, 8).RowHeight(20).RowGap(3);
    panelkit::CreateFlagBoxes(system, Flags, m_Table.flags, [this](TControl* s) { CheckBoxClick(s); });
    for (size_t i = 0; i < CheckBoxes.size(); i += 2) {
        // With an odd count the last box gets a row of its own: five boxes give the rows 0-1, 2-3
        // and 4.
        if (i + 1 < CheckBoxes.size())
            boxes.Row({CheckBoxes[i], CheckBoxes[i + 1]});
        else
            boxes.Row({CheckBoxes[i]});
    }
    // The group was created 10 high. It has to be fitted here, before the buttons take their top
    // from its height.
    boxes.FitParent(10);

    TLayout buttons(this, right, system->Top() + system->Height() + 10);
    buttons.Columns({108, 108, 108}, 8).RowHeight(30).RowGap(8);
    buttons.Row({this->ButtonDefaultSetting, this->ButtonButtonDefaultAllSetting, this->ButtonLoad})
        .Row({this->ButtonSave, this->ButtonGen, this->ButtonExit});
    this->ButtonExit->SetDefault(true);

    // The clock-chip combos under the picture and the buttons, one group box
    // per chip side by side.
    const int width = right + 340 - 8;
    // With a picture 600 wide, width is 950 and half is 471: the groups start at 8 and 487, and
    // the second ends at 958, the right edge of the buttons.
    const int half = (width - 8) / 2;
    const int top = std::max(panel1->Top() + board.h, this->ButtonExit->Top() + this->ButtonExit->Height()) + 8;
    int bottom = 0;
    for (int chip = 0; chip < 2; ++chip) {
        auto* group = this->template Create<TGroupBox>();
        group->SetName(chip == 0 ? "GroupBoxSI5340A" : "GroupBox2");
        group->SetCaption(chip == 0 ? "Si5340A" : "Si5340B");
        group->SetBounds(8 + chip * (half + 8), top, half, 10);
        TLayout lay(group, 10, 24);
        lay.Columns({160, 110, 36}, 8).RowHeight(24).RowGap(6);
        for (size_t i = 0; i < m_Table.combos.size(); ++i) {
            const TSi5340Combo& c = m_Table.combos[i];
            if (c.chip != chip) continue;
            auto* label = group->template Create<TLabel>();
            label->SetCaption(c.caption);
            auto* combo = group->template Create<TComboBox>();
            combo->SetName(c.name);
            combo->SetCursor(TCursor::HandPoint);
            auto* unit = group->template Create<TLabel>();
            unit->SetCaption("MHz");
            lay.Row({label, combo, unit});
            // The slot is the entry's place in the table, not its row in the group. With entries
            // for chips 0, 1, 0 the first pass fills slots 0 and 2, and slot 1 waits for the
            // second pass. An entry's chip must be 0 or 1 to get a combo.
            PllComboBoxes.resize(std::max(PllComboBoxes.size(), i + 1));
            PllComboBoxes[i] = combo;
        }
        if (chip == 1 && m_Table.chipBNote[0]) {
            auto* note = group->template Create<TLabel>();
            note->SetCaption(m_Table.chipBNote);
            lay.Row({{note, 0, 3}});
        }
        lay.FitParent(8);
        // The two groups can differ in their number of rows; the taller one decides the form's
        // height.
        bottom = std::max(bottom, group->Top() + group->Height());
    }
    // Laid out chip by chip; remembered in the table's order.
    for (size_t i = 0; i < m_Table.combos.size(); ++i)
        m_Pll.Add(PllComboBoxes[i], m_Table.combos[i].chip, m_Table.combos[i].field);

    this->SetClientHeight(bottom + 10);
}
