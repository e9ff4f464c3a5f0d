#pragma once
// Pieces that board panels share: the outline shapes over the board picture,
// the on-board check boxes as rows (PanelFlagRow.h), the card slot of one
// expansion connector, and the combos that remember the user's entry while
// their interface is switched off.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "boards/kit/PanelFlagRow.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/Layout.h"
#include "forms/StdCtrls.h"

namespace panelkit {

// Where a part lies on a board picture.
struct TPlace {
    int x, y, w, h;
};
// A yellow outline, no fill, framing `place` with a margin of 3 pixels.
forms::TShape* OutlineShape(forms::TWinControl* parent, const TPlace& place,
                            forms::TShapeType type = forms::TShapeType::Rectangle);
// Where the picture's outline table (drawn with the picture by
// scripts/make-pictures.py) puts `part`; a part the table lacks stops the
// program: the picture and the panel are out of step.
TPlace PartPlace(const std::string& picture, const std::string& part);
// The outline of `part` of the board picture `picture`.
forms::TShape* PartOutline(forms::TWinControl* parent, const std::string& picture, const std::string& part,
                           forms::TShapeType type = forms::TShapeType::Rectangle);

// The outline of `part` over `image`, a picture shown in the shapes' parent
// at the image's own place, with the layout's pen width.
forms::TShape* PartOutlineOver(forms::TWinControl* parent, const forms::TImage* image, const std::string& picture,
                               const std::string& part, int penWidth,
                               forms::TShapeType type = forms::TShapeType::Rectangle);

// One outline of a panel's picture as a row: the panel's member, the part
// of the picture, the shape's name (none: as the look names it), a dotted
// pen (a part nothing switches, or an optional one) and the shape.
template <class Panel>
struct TOutlineRow {
    forms::TShape* Panel::*shape;
    const char* part;
    const char* name = nullptr;
    bool dotted = false;
    forms::TShapeType type = forms::TShapeType::Rectangle;
};
// How a panel draws the outlines of one picture: the pen's width and colour,
// and the prefix that names a shape after its part (Shape<part>); none
// leaves the shapes unnamed.
struct TOutlineLook {
    int penWidth = 2;
    const char* namePrefix = nullptr;
    forms::TColor color = forms::clYellow;
};
// The outline of `part` over `image` (in the image's parent) drawn and
// named as `look` says, unless `name` names it.
forms::TShape* LookOutline(const forms::TImage* image, const std::string& picture, const std::string& part,
                           const TOutlineLook& look, const char* name = nullptr, bool dotted = false,
                           forms::TShapeType type = forms::TShapeType::Rectangle);
// The outline of each row over `image`, stored in the row's member, in row
// order.
template <class Panel, std::size_t N>
void CreateOutlines(Panel& panel, const forms::TImage* image, const std::string& picture,
                    const TOutlineRow<Panel> (&rows)[N], const TOutlineLook& look = {}) {
    for (const TOutlineRow<Panel>& r : rows)
        panel.*r.shape = LookOutline(image, picture, r.part, look, r.name, r.dotted, r.type);
}
// The outlines of `parts` over `image`, stored in order in a panel's array
// of shapes (which rows cannot point into), named by `names` where given.
template <std::size_t N>
void CreateOutlines(forms::TShape* (&shapes)[N], const forms::TImage* image, const std::string& picture,
                    const std::vector<std::string>& parts, const TOutlineLook& look = {},
                    const std::vector<std::string>& names = {}) {
    for (std::size_t k = 0; k < N; ++k)
        shapes[k] = LookOutline(image, picture, parts.at(k), look, names.empty() ? nullptr : names.at(k).c_str());
}
// The parts <stem>A, <stem>B, ... of `count` lettered connectors.
std::vector<std::string> LetteredParts(const std::string& stem, std::size_t count);

// A form's look: its name, caption, border, client size and the panels'
// font (`fontSize` pixels high). The board panels take it through the
// frame's CreatePanelForm; the forms beside them (a panel with a layout
// only, a panel's dialog) set it up themselves.
struct TFormLook {
    const char* name;
    const char* caption;
    int clientWidth;
    int clientHeight;
    forms::TBorderStyle border = forms::TBorderStyle::None;
    int fontSize = 16;
};
void SetUpForm(forms::TForm* form, const TFormLook& look);

// The pictures of the logos every panel shows: the board maker's and the
// FPGA maker's.
constexpr const char* kMakerLogo = "MAKER_LOGO";
constexpr const char* kChipMakerLogo = "CHIP_MAKER_LOGO";

// A logo picture at (x, y), the image as large as its picture.
forms::TImage* CreateLogo(forms::TWinControl* parent, const char* picture, int x, int y);
// The two logos at the top left of the panels, side by side from (x, y),
// `gap` pixels apart.
struct TLogos {
    forms::TImage* chip;
    forms::TImage* maker;
};
TLogos CreateLogos(forms::TWinControl* parent, int x, int y, int gap);

// The board under the logos: a lowered panel at `place` holding the board's
// name in bold at `nameAt` and its picture at `imageAt` (stretched to fit
// unless `stretch` is false), in that order.
struct TBoardPicture {
    forms::TPanel* panel;
    forms::TLabel* name;
    forms::TImage* image;
};
TBoardPicture CreateBoardPicture(forms::TWinControl* parent, const TPlace& place, const char* name,
                                 const TPlace& nameAt, const TPlace& imageAt, const std::string& picture,
                                 bool stretch = true);
// The board's picture alone (no name): a panel at `place` with `bevel`,
// the image filling it as drawn.
TBoardPicture CreateBoardImage(forms::TWinControl* parent, const TPlace& place, forms::TBevelKind bevel,
                               const std::string& picture);

// The left side a panel opens with, as data: the logos from (logoX, 8),
// `logoGap` apart, then the board picture at `place` with its name at
// `nameAt` and its image at `imageAt` (CreateBoardPicture), or, without a
// name, the image alone filling a panel with `bevel` (CreateBoardImage).
struct TBoardSide {
    // ChipHidden: both made, the chip maker's hidden and the board maker's at logoX.
    enum class TLogos : uint8_t { Both, ChipHidden, MakerOnly, None };
    TPlace place;
    const char* picture;
    const char* name = nullptr;
    TPlace nameAt = {};
    TPlace imageAt = {};
    bool stretch = true;
    forms::TBevelKind bevel = forms::TBevelKind::None;
    TLogos logos = TLogos::Both;
    int logoX = 8;
    int logoGap = 12;
    const char* panelName = "";  // the picture panel's name, none when empty
};

// The "System Configuration" group of a panel at `place` (the panel sets its
// height once the content stands), named `name` unless empty: a row per
// combo of `combos` (the caption of each, "Board Type:" first) and the
// "Project Name:" row, the project row first when `projectFirst`, from
// (12, top) `rowGap` apart; the labels `labelWidth` wide, then the combos
// `comboWidth` and the edit `editWidth`, `columnGap` after the labels.
struct TSystemRows {
    TPlace place;
    int editWidth;
    const char* name = "";
    std::vector<const char*> combos = {};
    std::vector<const char*> comboNames = {};  // the combos' names, in the same order
    bool projectFirst = false;
    int top = 26;
    int rowGap = 6;
    int labelWidth = 100;
    int comboWidth = 130;
    int columnGap = 8;
};
struct TSystemGroup {
    forms::TGroupBox* group;
    forms::TEdit* project;
    int bottom;                               // of the last row
    std::vector<forms::TComboBox*> combos{};  // in the rows' order
    // The first combo ("Board Type:"), null without combos.
    forms::TComboBox* BoardType() const { return combos.empty() ? nullptr : combos.front(); }
};
TSystemGroup CreateSystemGroup(forms::TWinControl* parent, const TSystemRows& rows);
// Check boxes (or any controls) in rows of `columns` from (12, top) of
// `parent`, `rowHeight` high and `rowGap` apart, filled in the order given:
// a cell spanning columns takes their places, a null leaves its place empty.
// Returns the bottom of the last row.
int LayOutBoxes(forms::TWinControl* parent, int top, std::vector<int> columns, int gap, int rowGap,
                const std::vector<forms::TLayout::Cell>& boxes, int rowHeight = 22);

// The controls of one expansion connector: a bold header, the card's 80 x 80
// picture, the card combo and its "Prefix Name:" edit (127 characters).
struct TCardSlot {
    forms::TLabel* header = nullptr;
    forms::TImage* picture = nullptr;
    forms::TComboBox* combo = nullptr;
    forms::TLabel* prefixLabel = nullptr;
    forms::TEdit* prefix = nullptr;

    // The bottom of the picture, the slot's lowest control.
    int Bottom() const;
};
// Where a panel keeps a slot's controls (its members or array elements),
// and the combo's change handler.
struct TSlotControls {
    forms::TComboBox*& combo;
    forms::TEdit*& prefix;
    forms::TImage*& picture;
    forms::TNotifyEvent onChange = {};
};
// Lays the slot out at (x, y) of `parent`: header on top, picture below it
// on the left, combo, label and edit in a column beside the picture. `suffix`
// names the controls (ComboBox<suffix>, Edit<suffix>, Image<suffix>).
TCardSlot CreateCardSlot(forms::TWinControl* parent, int x, int y, const char* header, const std::string& suffix,
                         int headerWidth = 250);
// The same slot, its controls stored where `into` says and its combo bound
// to the handler.
TCardSlot CreateCardSlot(forms::TWinControl* parent, int x, int y, const char* header, const std::string& suffix,
                         const TSlotControls& into, int headerWidth = 250);
// Card names are long: the slot's combo and edit reach to `margin` pixels
// before the right edge of their parent (never narrower than they are).
void WidenToParent(const TCardSlot& slot, int margin = 12);

// The two 40-pin GPIO headers of a panel over one card list: a card slot
// each ("GPIO-0 Header", "GPIO-1 Header"), the record's card ids and
// prefixes, the 80-pin rule, the prefix checks, the pictures and outlines.
class TGpioHeaders {
public:
    TCardSlot slot[2];

    // Lays out both slots at (x, y) of `parent`, the second `pitch` pixels
    // below the first; the controls are named ComboBoxGpio<n>,
    // EditPrefixGpio<n>, ImageGpio<n>. Returns the bottom of the second.
    int Create(forms::TWinControl* parent, int x, int y, int pitch = 112);
    // Both combos show this card list (entry 0 "None"); the edits mirror a
    // prefix typed for an 80-pin card into the locked header
    // (MirrorGpioPairPrefix).
    void Fill(const uint8_t* ids, int count);
    uint8_t Card(int header) const;
    int HeaderOf(const forms::TControl* combo) const { return combo == slot[0].combo ? 0 : 1; }

    // Each combo on the first entry holding the record's card (left as it
    // was when none does), its prefix the record's while the entry is not
    // "None", else empty.
    void FromRecord(const int8_t (&cardIds)[2], const char (&prefixes)[2][128]);
    void ToRecord(int8_t (&cardIds)[2], char (&prefixes)[2][128]) const;
    // The 80-pin rule with header `chooser` as the one just chosen.
    void Pair(int chooser);
    // The 80-pin rule after a record is shown, both headers free first (a
    // header locked by the last record may have to change): GPIO-0 is the
    // chooser, so an 80-pin card a file puts on GPIO-0 alone ends on both,
    // and one on GPIO-1 alone leaves GPIO-1 on "None" with an empty prefix.
    void PairShown();
    // The same, but the header holding an 80-pin card is the chooser (header
    // 0 when both or neither do), so such a card on either header alone ends
    // on both, as choosing it there would.
    void PairShownWhereHeld();
    // Both headers on GPIO Default with empty prefixes.
    bool IsDefaultSetting() const;
    // The prefixes that will start port names must suit a port name, and
    // the GPIO check (CheckGpioPrefixNames) must pass; false with `message`.
    // With `defaultSettingPasses` (the template panels) both headers on GPIO
    // Default without prefixes pass: they are named GPIO_0 and GPIO_1.
    bool CheckPrefixes(std::string& message, bool defaultSettingPasses = false) const;
    // The same on the prefixes Generate will use in place of the edits' (a
    // board's default prefixes filled in).
    bool CheckPrefixes(const std::string (&inUse)[2], std::string& message, bool defaultSettingPasses = false) const;
    void ShowPictures(forms::TForm* form) const;
    // shapes[n] visible exactly while header n has a card.
    void ShowOutlines(forms::TShape* const (&shapes)[2]) const;

private:
    void Unlock();
    const uint8_t* m_pIds = nullptr;
    int m_nCount = 0;
};

// A combo of an interface that can be switched off: while off it shows its
// off entry (the first, "Unchange", "Not Use", unless the list puts it
// elsewhere) and is disabled, while the entry the user chose waits to come
// back when the interface is on again.
class TRememberedCombo {
public:
    explicit TRememberedCombo(forms::TComboBox* combo = nullptr, int offEntry = 0)
        : m_pCombo(combo), m_nOff(offEntry) {}
    forms::TComboBox* Combo() const { return m_pCombo; }
    int Remembered() const { return m_nEntry; }
    // An entry from a record: one the combo lacks counts as the first.
    void Remember(int entry);
    // The user's choice (the combo's change handler).
    void RememberShown() { m_nEntry = m_pCombo->ItemIndex(); }
    void Apply(bool inUse);
    bool AtOff() const { return m_pCombo->ItemIndex() == m_nOff; }

private:
    forms::TComboBox* m_pCombo;
    int m_nOff = 0;
    int m_nEntry = 0;
};

// The three combos of a programmable PLL over the external-PLL frequency
// list: each remembers the user's entry while the PLL is not ticked, so
// clicking check boxes and saving keep it.
class TPllCombos {
public:
    TRememberedCombo combo[3];

    // One row: its caption and its combo's name.
    struct TRow {
        const char* caption;
        const char* name;
    };
    // Rows "<caption> [combo] MHZ" in `parent` from (12, 26), the caption
    // column `captionWidth` wide; the parent is fitted to them.
    void Create(forms::TWinControl* parent, const TRow (&rows)[3], int captionWidth);
    // The same rows in a "Programmable PLL" group at `place`, which is returned.
    forms::TGroupBox* CreateGroup(forms::TWinControl* parent, const TPlace& place, const TRow (&rows)[3],
                                  int captionWidth);
    // Every combo: the 13 entries, entry 0 shown.
    void Fill();
    void FromRecord(const uint8_t (&entries)[3]);
    void ToRecord(uint8_t (&entries)[3]) const;
    // Enabled with the remembered entries while the PLL is ticked, else "Unchange".
    void Apply(bool ticked);

private:
    void Changed(forms::TControl* sender);
};

}  // namespace panelkit
