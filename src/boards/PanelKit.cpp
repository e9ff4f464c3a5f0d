/*
 * Builds the pieces that board panels share: outlines over a board picture, logos, card slots and
 * the remembering combo. An outline goes from a part's name through PartPlace to a rectangle and
 * then to OutlineShape, which draws the frame. Controls are created in the parent they are given.
 */
#include "boards/PanelKit.h"

#include "forms/Layout.h"
#include "platform/Assert.h"
#include "platform/Outlines.h"

using namespace forms;

namespace panelkit {

TShape* OutlineShape(TWinControl* parent, const TPlace& p, TShapeType type) {
    auto* s = parent->Create<TShape>();
    // Three pixels wider on each side: a 40 by 20 part at (100, 50) gets a 46 by 26 frame at (97,
    // 47).
    s->SetBounds(p.x - 3, p.y - 3, p.w + 6, p.h + 6);
    s->SetPen({clYellow, 2, TPenStyle::Solid});
    s->SetBrush({clWhite, TBrushStyle::Clear});
    s->SetShapeType(type);
    return s;
}

TPlace PartPlace(const std::string& picture, const std::string& part) {
    platform::OutlineRect r;
    const bool listed = platform::FindOutline(picture, part, r);
    // Callers name parts by fixed text, so an unlisted part means a wrong part or picture name.
    BOARD_ASSERT("PanelKit", listed);
    return {r.x, r.y, r.w, r.h};
}

TShape* PartOutline(TWinControl* parent, const std::string& picture, const std::string& part, TShapeType type) {
    return OutlineShape(parent, PartPlace(picture, part), type);
}

TShape* PartOutlineOver(TWinControl* parent, const TImage* image, const std::string& picture, const std::string& part,
                        int penWidth) {
    TPlace p = PartPlace(picture, part);
    // Part places count from the picture's corner, so the image must already have its final
    // position; moving it later leaves the outline behind. Only the position is added, with no
    // scaling.
    p.x += image->Left();
    p.y += image->Top();
    TShape* s = OutlineShape(parent, p);
    s->SetPenWidth(penWidth);
    return s;
}

TLogos CreateLogos(TWinControl* parent, int x, int y, int gap) {
    TLogos logos{parent->Create<TImage>(), parent->Create<TImage>()};
    logos.chip->SetBounds(x, y, 180, 40);
    logos.chip->LoadPicture("GALLOWYN_LOGO_CHIP");
    logos.maker->SetBounds(x + 180 + gap, y, 180, 40);
    logos.maker->LoadPicture("GALLOWYN_LOGO_MAKER");
    return logos;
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
    slot.prefix->SetMaxLength(127);
    TLayout lay(parent, x + 88, y + 24);
    lay.Columns({168}).RowHeight(24).RowGap(6);
    lay.Row({slot.combo}).Row({slot.prefixLabel}).Row({slot.prefix});
    slot.prefixLabel->SetHeight(20);
    return slot;
}

// Checked against the list as it is now, so fill the combo first; 5 in a list of 5 becomes 0.
void TRememberedCombo::Remember(int entry) { m_nEntry = entry >= 0 && entry < m_pCombo->ItemCount() ? entry : 0; }

void TRememberedCombo::Apply(bool inUse) {
    if (inUse) {
        m_pCombo->SetEnabled(true);
        // Checked again, since the list may have been refilled shorter in the meantime.
        m_pCombo->SetItemIndex(m_nEntry >= 0 && m_nEntry < m_pCombo->ItemCount() ? m_nEntry : 0);
    } else {
        m_pCombo->SetItemIndex(0);
        m_pCombo->SetEnabled(false);
    }
}

}  // namespace panelkit
