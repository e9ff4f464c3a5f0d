/*
 * Creates and runs the controls that board panels have in common: outlines over a board picture,
 * logos and board images, configuration rows, card slots, the GPIO header pair and the PLL combos.
 * The builders are free functions that create controls in a given parent and mostly return them.
 * The GPIO and PLL classes also hold state: call Create first, then Fill, and only then
 * FromRecord, because record values are matched against the filled lists. Their change handlers
 * capture the object's address, so it must stay in place as long as its controls can call them.
 */
#include "boards/kit/panel/PanelKit.h"

#include <algorithm>

#include "boards/kit/MasterIndexes.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Outlines.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;

namespace panelkit {

TShape* OutlineShape(TWinControl* parent, const TPlace& p, TShapeType type) {
    auto* s = parent->Create<TShape>();
    // A part at (10, 20) of 40 x 30 gets a shape at (7, 17) of 46 x 36: the margin counts twice in
    // the size. The clear brush keeps the part visible inside.
    s->SetBounds(p.x - 3, p.y - 3, p.w + 6, p.h + 6);
    s->SetPen({clYellow, 2, TPenStyle::Solid});
    s->SetBrush({clWhite, TBrushStyle::Clear});
    s->SetShapeType(type);
    return s;
}

TPlace PartPlace(const std::string& picture, const std::string& part) {
    platform::OutlineRect r;
    const bool listed = platform::FindOutline(picture, part, r);
    // Checked before the rectangle is used, so a part name the table lacks ends here and does not
    // become a misplaced outline.
    BOARD_ASSERT("PanelKit", listed);
    return {r.x, r.y, r.w, r.h};
}

TShape* PartOutline(TWinControl* parent, const std::string& picture, const std::string& part, TShapeType type) {
    return OutlineShape(parent, PartPlace(picture, part), type);
}

TShape* PartOutlineOver(TWinControl* parent, const TImage* image, const std::string& picture, const std::string& part,
                        int penWidth, TShapeType type) {
    TPlace p = PartPlace(picture, part);
    // The place is shifted by the image's position but not scaled: a part at (10, 5) over an image
    // at (100, 40) lands at (110, 45), whether or not the image is stretched.
    p.x += image->Left();
    p.y += image->Top();
    TShape* s = OutlineShape(parent, p, type);
    s->SetPenWidth(penWidth);
    return s;
}

TShape* LookOutline(const TImage* image, const std::string& picture, const std::string& part, const TOutlineLook& look,
                    const char* name, bool dotted, TShapeType type) {
    TShape* s = PartOutlineOver(image->Parent(), image, picture, part, look.penWidth, type);
    if (look.color != clYellow) s->SetPenColor(look.color);
    if (dotted) s->SetPenStyle(TPenStyle::Dot);
    if (name)
        s->SetName(name);
    else if (look.namePrefix)
        s->SetName(look.namePrefix + part);
    return s;
}

std::vector<std::string> LetteredParts(const std::string& stem, std::size_t count) {
    std::vector<std::string> parts;
    // The letters come from counting up from 'A', so a count of 3 ends at 'C' and a count above 26
    // would run past 'Z' into other characters.
    for (std::size_t k = 0; k < count; ++k) parts.push_back(stem + static_cast<char>('A' + k));
    return parts;
}

void SetUpForm(TForm* form, const TFormLook& look) {
    form->SetName(look.name);
    form->SetCaption(look.caption);
    form->SetBorderStyle(look.border);
    form->SetClientWidth(look.clientWidth);
    form->SetClientHeight(look.clientHeight);
    form->SetFont({"MS Sans Serif", look.fontSize, false, clBlack});
}

TImage* CreateLogo(TWinControl* parent, const char* picture, int x, int y) {
    auto* logo = parent->Create<TImage>();
    logo->SetBounds(x, y, 0, 0);
    // A fixed size would cut the picture or leave a strip beside it.
    logo->SetAutoSize(true);
    logo->LoadPicture(picture);
    return logo;
}

TLogos CreateLogos(TWinControl* parent, int x, int y, int gap) {
    TLogos logos{CreateLogo(parent, kChipMakerLogo, x, y), nullptr};
    // The second logo's place depends on the first one's width, which is known only once its
    // picture is loaded: with x 8, a width of 100 and a gap of 12 it starts at 120.
    logos.maker = CreateLogo(parent, kMakerLogo, x + logos.chip->Width() + gap, y);
    logos.chip->SetName("ImageAltera");
    logos.maker->SetName("ImageVelmora");
    return logos;
}

TBoardPicture CreateBoardPicture(TWinControl* parent, const TPlace& place, const char* name, const TPlace& nameAt,
                                 const TPlace& imageAt, const std::string& picture, bool stretch) {
    auto* panel = parent->Create<TPanel>();
    panel->SetBevelOuter(TBevelKind::Lowered);
    panel->SetBounds(place.x, place.y, place.w, place.h);
    auto* label = panel->Create<TLabel>();
    label->SetCaption(name);
    label->SetFont({"", 24, true, clBlack});
    label->SetBounds(nameAt.x, nameAt.y, nameAt.w, nameAt.h);
    auto* image = panel->Create<TImage>();
    if (stretch) image->SetStretch(true);
    image->SetBounds(imageAt.x, imageAt.y, imageAt.w, imageAt.h);
    image->LoadPicture(picture);
    return {panel, label, image};
}

TBoardPicture CreateBoardImage(TWinControl* parent, const TPlace& place, TBevelKind bevel, const std::string& picture) {
    auto* panel = parent->Create<TPanel>();
    panel->SetBevelOuter(bevel);
    panel->SetBounds(place.x, place.y, place.w, place.h);
    auto* image = panel->Create<TImage>();
    image->SetBounds(0, 0, place.w, place.h);
    image->LoadPicture(picture);
    // There is no label here, so the name is null and callers must not use it without a test.
    return {panel, nullptr, image};
}

namespace {

TGroupBox* CreateCaptionedGroup(TWinControl* parent, const char* caption, const TPlace& place) {
    auto* group = parent->Create<TGroupBox>();
    group->SetCaption(caption);
    group->SetBounds(place.x, place.y, place.w, place.h);
    return group;
}

TLabel* CreateLabel(TWinControl* parent, const char* caption) {
    auto* label = parent->Create<TLabel>();
    label->SetCaption(caption);
    return label;
}

}  // namespace

TSystemGroup CreateSystemGroup(TWinControl* parent, const TSystemRows& rows) {
    TGroupBox* group = CreateCaptionedGroup(parent, "System Configuration", rows.place);
    if (rows.name[0]) group->SetName(rows.name);
    TLayout lay(group, 12, rows.top);
    lay.Columns({rows.labelWidth, rows.comboWidth}, rows.columnGap).RowHeight(24).RowGap(rows.rowGap);
    TSystemGroup made{group, nullptr, 0};
    // One lambda serves both positions of the project row. It shares the layout with the combo
    // rows, so the moment it is called decides where the row lands.
    auto project = [&] {
        TLabel* label = CreateLabel(group, "Project Name:");
        made.project = group->Create<TEdit>();
        lay.Row({label, {made.project, rows.editWidth}});
    };
    if (rows.projectFirst) project();
    for (std::size_t k = 0; k < rows.combos.size(); ++k) {
        TLabel* label = CreateLabel(group, rows.combos[k]);
        auto* combo = group->Create<TComboBox>();
        // The list of names may be shorter than the list of captions; combos beyond its end stay
        // unnamed.
        if (k < rows.comboNames.size()) combo->SetName(rows.comboNames[k]);
        combo->SetCursor(TCursor::HandPoint);
        lay.Row({label, combo});
        made.combos.push_back(combo);
    }
    if (!rows.projectFirst) project();
    made.bottom = lay.Bottom();
    return made;
}

int LayOutBoxes(TWinControl* parent, int top, std::vector<int> columns, int gap, int rowGap,
                const std::vector<TLayout::Cell>& boxes, int rowHeight) {
    // Counted before the vector is moved into the layout, after which its size can no longer be
    // relied on.
    const int n = static_cast<int>(columns.size());
    TLayout lay(parent, 12, top);
    lay.Columns(std::move(columns), gap).RowHeight(rowHeight).RowGap(rowGap);
    std::vector<TLayout::Cell> row;
    int taken = 0;
    for (const TLayout::Cell& cell : boxes) {
        row.push_back(cell);
        taken += cell.span;
        // With 3 columns, cells spanning 1, 2 and 1 give a full row of two cells and a second row
        // of one. A cell is not carried over when it is too wide for what is left: spans 2 and 2
        // close one row at 4. The caller's order therefore has to fit the columns.
        if (taken >= n) {
            lay.Row(row);
            row.clear();
            taken = 0;
        }
    }
    // Places the last row when it is only partly filled; without this its cells would never be
    // laid out.
    if (!row.empty()) lay.Row(row);
    return lay.Bottom();
}

TCardSlot CreateCardSlot(TWinControl* parent, int x, int y, const char* header, const std::string& suffix,
                         int headerWidth) {
    TCardSlot slot;
    slot.header = parent->Create<TLabel>();
    slot.header->SetCaption(header);
    slot.header->SetFont({"", 0, true, clBlack});
    slot.header->SetBounds(x, y, headerWidth, 20);
    slot.picture = parent->Create<TImage>();
    slot.picture->SetName("Image" + suffix);
    slot.picture->SetStretch(true);
    slot.picture->SetBounds(x, y + 24, 80, 80);
    slot.combo = parent->Create<TComboBox>();
    slot.combo->SetName("ComboBox" + suffix);
    slot.combo->SetCursor(TCursor::HandPoint);
    slot.prefixLabel = parent->Create<TLabel>();
    slot.prefixLabel->SetCaption("Prefix Name:");
    slot.prefix = parent->Create<TEdit>();
    slot.prefix->SetName("Edit" + suffix);
    // The records keep a prefix in 128 bytes, so 127 characters leave room for the ending zero.
    slot.prefix->SetMaxLength(127);
    // The column starts 88 pixels in: the picture's 80 and a gap of 8. It is level with the
    // picture's top, 24 below the header's.
    TLayout lay(parent, x + 88, y + 24);
    lay.Columns({168}).RowHeight(24).RowGap(6);
    lay.Row({slot.combo}).Row({slot.prefixLabel}).Row({slot.prefix});
    slot.prefixLabel->SetHeight(20);
    return slot;
}

int TCardSlot::Bottom() const { return picture->Top() + picture->Height(); }

TCardSlot CreateCardSlot(TWinControl* parent, int x, int y, const char* header, const std::string& suffix,
                         const TSlotControls& into, int headerWidth) {
    TCardSlot slot = CreateCardSlot(parent, x, y, header, suffix, headerWidth);
    // The members of `into` are references, so these assignments set the caller's own variables
    // even though the struct is const.
    into.combo = slot.combo;
    into.prefix = slot.prefix;
    into.picture = slot.picture;
    if (into.onChange) slot.combo->OnChange = into.onChange;
    return slot;
}

void WidenToParent(const TCardSlot& slot, int margin) {
    // In a parent 400 wide, a combo at 100 with margin 12 becomes 288 wide; if it is already 300
    // wide it stays so. The parent needs its final width before this call, since nothing here
    // follows a later resize.
    const int width = std::max(slot.combo->Width(), slot.combo->Parent()->Width() - slot.combo->Left() - margin);
    slot.combo->SetWidth(width);
    slot.prefix->SetWidth(width);
}

int TGpioHeaders::Create(TWinControl* parent, int x, int y, int pitch) {
    for (int n = 0; n < 2; ++n) {
        const std::string suffix = "Gpio" + std::to_string(n);
        slot[n] = CreateCardSlot(parent, x, y + pitch * n, n ? "GPIO-1 Header" : "GPIO-0 Header", suffix);
        slot[n].prefix->SetName("EditPrefix" + suffix);
        WidenToParent(slot[n]);
    }
    return slot[1].picture->Top() + slot[1].picture->Height();
}

void TGpioHeaders::Fill(const uint8_t* ids, int count) {
    // Only the pointer is kept, so the caller's list must outlive this object's use of it. The
    // handlers below read it when they run and so follow a later Fill with another list.
    m_pIds = ids;
    m_nCount = count;
    for (const TCardSlot& s : slot) FillCardCombo(s.combo, ids, count);
    for (int n = 0; n < 2; ++n)
        slot[n].prefix->OnChange = [this, n](TControl*) {
            const TCardSlot &self = slot[n], &other = slot[1 - n];
            MirrorGpioPairPrefix(self.combo, self.prefix, other.combo, other.prefix, m_pIds, m_nCount);
        };
}

uint8_t TGpioHeaders::Card(int header) const { return CardAtEntry(slot[header].combo, m_pIds, m_nCount); }

void TGpioHeaders::FromRecord(const int8_t (&cardIds)[2], const char (&prefixes)[2][128]) {
    for (int n = 0; n < 2; ++n) {
        const int entry = FindCardEntry(m_pIds, m_nCount, cardIds[n]);
        if (entry >= 0) slot[n].combo->SetItemIndex(entry);
        // The test looks at the combo, not at the record. When the list lacks the record's card,
        // the combo keeps its earlier entry, and the record's prefix is still shown if that entry
        // is not "None".
        slot[n].prefix->SetText(slot[n].combo->ItemIndex() > 0 ? FieldText(prefixes[n]) : "");
    }
}

void TGpioHeaders::ToRecord(int8_t (&cardIds)[2], char (&prefixes)[2][128]) const {
    for (int n = 0; n < 2; ++n) {
        cardIds[n] = static_cast<int8_t>(Card(n));
        SetFieldText(prefixes[n], slot[n].prefix->Text());
    }
}

void TGpioHeaders::Pair(int chooser) {
    // The other header is 1 - chooser, so `chooser` must be 0 or 1.
    const TCardSlot &self = slot[chooser], &other = slot[1 - chooser];
    PairGpioHeaderControls(self.combo, self.prefix, other.combo, other.prefix, m_pIds, m_nCount);
}

void TGpioHeaders::Unlock() {
    for (const TCardSlot& s : slot) {
        s.combo->SetEnabled(true);
        s.prefix->SetEnabled(true);
    }
}

void TGpioHeaders::PairShown() {
    Unlock();
    Pair(GPIO_0);
}

void TGpioHeaders::PairShownWhereHeld() {
    Unlock();
    auto eighty = [this](int n) { return DaughterConnectorType(Card(n)) == CONNECTOR_GPIO80; };
    // The chooser is worked out from both cards before Pair can change either of them.
    Pair(eighty(GPIO_1) && !eighty(GPIO_0) ? GPIO_1 : GPIO_0);
}

bool TGpioHeaders::IsDefaultSetting() const {
    return Card(0) == DAUGHTER_GPIO_DEFAULT && Card(1) == DAUGHTER_GPIO_DEFAULT && slot[0].prefix->Text().empty() &&
           slot[1].prefix->Text().empty();
}

bool TGpioHeaders::CheckPrefixes(std::string& message, bool defaultSettingPasses) const {
    const std::string prefixes[2] = {slot[0].prefix->Text(), slot[1].prefix->Text()};
    return CheckPrefixes(prefixes, message, defaultSettingPasses);
}

bool TGpioHeaders::CheckPrefixes(const std::string (&prefixes)[2], std::string& message,
                                 bool defaultSettingPasses) const {
    // The default setting is judged by the edits, not by `prefixes`, so default prefixes filled in
    // by the caller do not stop an untouched pair from passing.
    if (defaultSettingPasses && IsDefaultSetting()) return true;
    const uint8_t cards[2] = {Card(0), Card(1)};
    // The second check runs only when the first has passed, so a failure of the first keeps its
    // own message.
    return GpioHeaderNameChecks(cards, prefixes, OpenGpioPairHeader(slot[0].prefix, slot[1].prefix), message) &&
           CheckGpioPrefixNames(2, cards, prefixes, message);
}

void TGpioHeaders::ShowPictures(TForm* form) const {
    for (int n = 0; n < 2; ++n) ShowCardPicture(form, slot[n].picture, Card(n));
}

void TGpioHeaders::ShowOutlines(TShape* const (&shapes)[2]) const {
    // Hides the outline both for "None" (0) and for a combo with nothing selected (-1).
    for (int n = 0; n < 2; ++n) shapes[n]->SetVisible(slot[n].combo->ItemIndex() > 0);
}

// The range is the combo's current list, so fill the combo first: with 13 entries 12 is kept,
// while 13 or -1 becomes 0, and on an empty combo every entry becomes 0.
void TRememberedCombo::Remember(int entry) { m_nEntry = entry >= 0 && entry < m_pCombo->ItemCount() ? entry : 0; }

void TRememberedCombo::Apply(bool inUse) {
    if (inUse) {
        m_pCombo->SetEnabled(true);
        // Checked again because RememberShown stores the index unchecked, which may be -1, and the
        // list may have changed since.
        m_pCombo->SetItemIndex(m_nEntry >= 0 && m_nEntry < m_pCombo->ItemCount() ? m_nEntry : 0);
    } else {
        // Only the display moves to the off entry here; m_nEntry is not assigned, which is what
        // lets the choice return later.
        m_pCombo->SetItemIndex(m_nOff);
        m_pCombo->SetEnabled(false);
    }
}

void TPllCombos::Create(TWinControl* parent, const TRow (&rows)[3], int captionWidth) {
    TLayout lay(parent, 12, 26);
    lay.Columns({captionWidth, 110, 40}).RowHeight(24).RowGap(6);
    for (int i = 0; i < 3; ++i) {
        auto* label = parent->Create<TLabel>();
        label->SetCaption(rows[i].caption);
        auto* c = parent->Create<TComboBox>();
        c->SetName(rows[i].name);
        c->SetCursor(TCursor::HandPoint);
        c->OnChange = [this](TControl* s) { Changed(s); };
        auto* unit = parent->Create<TLabel>();
        unit->SetCaption("MHZ");
        lay.Row({label, c, unit});
        // Replaces the empty default with one bound to the new combo. Until then Combo() is null,
        // so Fill and Apply must not run before Create.
        combo[i] = TRememberedCombo(c);
    }
    lay.FitParent(10);
}

TGroupBox* TPllCombos::CreateGroup(TWinControl* parent, const TPlace& place, const TRow (&rows)[3], int captionWidth) {
    TGroupBox* group = CreateCaptionedGroup(parent, "Programmable PLL", place);
    Create(group, rows, captionWidth);
    return group;
}

void TPllCombos::Fill() {
    for (TRememberedCombo& r : combo) {
        TComboBox* c = r.Combo();
        c->ClearItems();
        for (const char* f : kExtPllFrequencyList) c->AddItem(f);
        // This changes what is shown, not what is remembered; Apply brings a remembered entry
        // back.
        c->SetItemIndex(0);
        c->SetDropDownCount(13);
    }
}

void TPllCombos::FromRecord(const uint8_t (&entries)[3]) {
    // Nothing on screen changes yet: the entries appear with the next Apply(true).
    for (int i = 0; i < 3; ++i) combo[i].Remember(entries[i]);
}

void TPllCombos::ToRecord(uint8_t (&entries)[3]) const {
    // Saves the remembered entry rather than the shown one, so a record written while the PLL is
    // off keeps the choice. A remembered -1 is stored as 255, which Remember turns into 0 when it
    // is read back.
    for (int i = 0; i < 3; ++i) entries[i] = static_cast<uint8_t>(combo[i].Remembered());
}

void TPllCombos::Apply(bool ticked) {
    for (TRememberedCombo& r : combo) r.Apply(ticked);
}

void TPllCombos::Changed(TControl* sender) {
    // All three combos share this handler, so the sender picks the one whose entry is updated.
    for (TRememberedCombo& r : combo)
        if (sender == r.Combo()) r.RememberShown();
}

}  // namespace panelkit
