/*
 * Lays out a complete panel from tables of captions and picture parts, without attaching a handler
 * to a control. The constructor places the board picture, its outlines and the buttons on the
 * left, and the groups of the right column are stacked from the top down. CreateSystemGroup must
 * therefore run first: it returns its lower edge, and CreateCardGroups continues from there. The
 * check boxes, card slots and PLL combos are kept in no member, so they can be reached only
 * through their parent groups.
 */
#include "boards/ambrevel/UI_AMBREVEL.h"

#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"

using namespace forms;

namespace {

constexpr const char* kPicture = "AMBREVEL_PANEL_BITMAP";

// The outline shapes over the board picture: the picture's part, whether
// the outline is dotted, and the shape's name where it has one.
struct OutlineRow {
    const char* part;
    bool dotted;
    // The default lets a row stop after the dotted flag; the constructor then gives the shape no
    // name.
    const char* name = nullptr;
};
const OutlineRow kOutlines[] = {
    {"SDCARD", true, "ShapeSDCARD"},
    {"OSC", false},
    {"LED", false},
    {"SWITCH", false},
    {"BUTTON", false},
    {"HSMC_A", false},
    {"HSMC_B", false},
    {"SMA", false},
    {"USB_OTG", false},
    {"DDR2_1", false},
    {"DDR2_2", false},
    {"TEMP", false},
    {"FAN", false},
    {"PCIE", false},
    {"SSRAM", false},
    {"ETHERNET", false},
    {"FLASH", false},
    {"EEPROM", false},
    {"SATA_HOST_1", false},
    {"SATA_HOST_2", false},
    {"SATA_DEVICE_1", false},
    {"SATA_DEVICE_2", false},
    {"SLIDE", false},
    {"CURRENT", false},
    {"GPIO0", false},
    {"GPIO1", false},
    {"SEG7", false},
    {"EXTPLL", false},
};

// The check boxes in rows of three, the long captions in the wide middle column.
const char* const kCheckBoxes[] = {
    "CLOCK ",    "DIP Switch x 8",    "Button x 4",    "LED x  8", "Slide Switch x 4", "Temperature",
    "SEG7 x  2", "Power Measurement", "Fan Control",   "SMA",      "Programmable PLL", "Flash (64MB)",
    "USB OTG",   "DDR2 SODIMM_1",     "SSRAM (2MB)",   "SDCARD",   "DDR2 SODIMM_2",    "Ethernet x 4",
    "EEPROM",    "Sata Host 1",       "Sata Device 1", "PCIe",     "Sata Host 2",      "Sata Device 2",
};

TLabel* Label(TWinControl* parent, const char* caption) {
    auto* l = parent->Create<TLabel>();
    l->SetCaption(caption);
    return l;
}

TGroupBox* Group(TWinControl* parent, const char* caption, int x, int y, int w) {
    auto* g = parent->Create<TGroupBox>();
    g->SetCaption(caption);
    // The height of 10 is only a placeholder. A caller has to set the real one, with FitParent or
    // SetHeight, before it uses the group's lower edge to place something else.
    g->SetBounds(x, y, w, 10);
    return g;
}

}  // namespace

TFormAmbrevel::TFormAmbrevel(TForm* owner) : TForm(owner) {
    panelkit::SetUpForm(this, {"FormAmbrevel", "Velmora Ambrevel Quorrel V0.1", 833, 742});
    SetPosition(TPosition::ScreenCenter);

    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 28);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    Panel1 = Create<TPanel>();
    Panel1->SetName("Panel1");
    Panel1->SetColor(RGBColor(192, 192, 192));
    Panel1->SetBevelOuter(TBevelKind::Lowered);
    Panel1->SetBounds(8, 56, 406, 366);
    ImageBoard = Panel1->Create<TImage>();
    ImageBoard->SetName("ImageBoard");
    ImageBoard->SetBounds(3, 3, 400, 360);
    ImageBoard->LoadPicture(kPicture);
    // Runs after the image has its bounds and picture, since the outlines are placed over it.
    for (const OutlineRow& o : kOutlines) {
        TShape* s = panelkit::PartOutlineOver(Panel1, ImageBoard, kPicture, o.part, 4);
        if (o.dotted) s->SetPenStyle(TPenStyle::Dot);
        if (o.name) s->SetName(o.name);
    }
    // The dotted line from the programmable PLL to the clock inputs it feeds.
    const panelkit::TPlace line = panelkit::PartPlace(kPicture, "PLL_LINE");
    auto* dotted = Panel1->Create<TShape>();
    // The place is relative to the picture, while the shape is a child of the panel, so the
    // image's own offset of 3 is added: x = 100 in the picture becomes 103 on the panel.
    dotted->SetBounds(line.x + ImageBoard->Left(), line.y + ImageBoard->Top(), line.w, line.h);
    dotted->SetPen({clYellow, 1, TPenStyle::Dot});
    // A clear brush lets the board picture show through the shape.
    dotted->SetBrush({clWhite, TBrushStyle::Clear});

    // The inner call runs first and yields the lower edge of the system group, where the right
    // column goes on.
    CreateCardGroups(CreateSystemGroup());

    auto button = [this](const char* caption) {
        auto* b = Create<TButton>();
        b->SetCaption(caption);
        b->SetCursor(TCursor::HandPoint);
        return b;
    };
    ButtonSave = button("Save Setting...");
    ButtonLoad = button("Load Setting...");
    ButtonGen = button("Generate...");
    ButtonExit = button("Exit");
    ButtonExit->SetDefault(true);
    ButtonDefaultSetting = button("Default Setting");
    ButtonMainBoardSelect = button("Change Main Board");
    // The GPIO group above ends at 428 + 242 = 670, so the buttons start just below it. Two rows
    // of 28 with a gap of 6 end at 734, inside the form's height of 742.
    TLayout lay(this, 8, 672);
    lay.Columns({130, 130, 130}, 8).RowHeight(28).RowGap(6);
    lay.Row({ButtonSave, ButtonLoad, ButtonGen}).Row({ButtonDefaultSetting, ButtonMainBoardSelect, ButtonExit});
    OpenDialog = std::make_unique<TOpenDialog>();
    SaveDialog = std::make_unique<TSaveDialog>();
}

TFormAmbrevel::~TFormAmbrevel() = default;

int TFormAmbrevel::CreateSystemGroup() {
    TGroupBox* g = Group(this, "System Configuration", 424, 4, 401);
    ComboBoxBoard = g->Create<TComboBox>();
    ComboBoxBoard->SetName("ComboBoxBoard");
    ComboBoxBoard->SetCursor(TCursor::HandPoint);
    EditProjectName = g->Create<TEdit>();
    EditProjectName->SetName("EditProjectName");
    TLayout lay(g, 12, 26);
    lay.Columns({100, 270}).RowHeight(24);
    lay.Row({Label(g, "Board Type:"), ComboBoxBoard}).Row({Label(g, "Project Name:"), EditProjectName}).Skip(4);
    // Keeps the boxes in table order, so that the grid can take them by index.
    std::vector<TCheckBox*> boxes;
    for (const char* caption : kCheckBoxes) {
        auto* c = g->Create<TCheckBox>();
        c->SetCaption(caption);
        c->SetCursor(TCursor::HandPoint);
        boxes.push_back(c);
    }
    // Hints are matched by caption text, so a caption changed in kCheckBoxes must be changed here
    // too or its hint is lost. The rfind from position 0 tests for a leading text and matches both
    // SODIMM_1 and SODIMM_2.
    for (TCheckBox* c : boxes) {
        if (c->Caption() == "USB OTG") {
            c->SetHint("High-Speed USB FIFO");
            c->SetShowHint(true);
        }
        if (c->Caption().rfind("DDR2 SODIMM_", 0) == 0) c->SetHint("Up to 4GB, 800 data rate");
    }
    TLayout grid(g, 12, lay.Bottom() + 4);
    grid.Columns({104, 152, 113}, 4).RowHeight(22).RowGap(3);
    // Takes three boxes at a time without a check, so the number of captions must be a multiple of
    // three. The present 24 give eight rows; a 25th would read past the end of the vector.
    for (size_t k = 0; k < boxes.size(); k += 3) grid.Row({boxes[k], boxes[k + 1], boxes[k + 2]});
    // Must come before the return, which needs the final height and not the placeholder from
    // Group.
    grid.FitParent(10);
    return g->Top() + g->Height();
}

void TFormAmbrevel::CreateCardGroups(int right) {
    // Two connectors a group, one under the other; the slots' controls stay unbound.
    struct GroupRow {
        const char* caption;
        int x, y, w;
        const char* headers[2];
        const char* suffixes[2];
    } groups[] = {
        {"GPIO Expansion", 8, 428, 406, {"GPIO-0 Header", "GPIO-1 Header"}, {"Gpio0", "Gpio1"}},
        {"HSMC Expansion",
         424,
         right + 6,
         401,
         {"HSMC-A (Transceiver x 4)", "HSMC-B (Transceiver x 8)"},
         {"HSMC_A", "HSMC_B"}},
    };
    // The HSMC row took its y from the value of right on entry, so changing right in the loop does
    // not move it.
    for (const GroupRow& r : groups) {
        TGroupBox* g = Group(this, r.caption, r.x, r.y, r.w);
        panelkit::CreateCardSlot(g, 12, 20, r.headers[0], r.suffixes[0]);
        panelkit::CreateCardSlot(g, 12, 128, r.headers[1], r.suffixes[1]);
        // The second slot gets the same 108 as the first, which runs from 20 to 128, plus a margin
        // of 6: 242 in total.
        g->SetHeight(128 + 108 + 6);
        // Only the group in the right column moves the edge; the GPIO group at x = 8 leaves it
        // alone. If right came in as 300, the HSMC group would start at 306 and end at 548, and
        // the PLL group would start at 554.
        if (r.x == 424) right = g->Top() + g->Height();
    }

    TGroupBox* pll = Group(this, "Programmable PLL", 424, right + 6, 401);
    TLayout lay(pll, 12, 24);
    lay.Columns({170, 130, 40}).RowHeight(24).RowGap(6);
    for (const char* caption : {"HSMA_REFCLK:", "HSMB_REFCLK:", "PLL_CLKIN/SATA_REFCLK:"}) {
        auto* combo = pll->Create<TComboBox>();
        combo->SetCursor(TCursor::HandPoint);
        lay.Row({Label(pll, caption), combo, Label(pll, "MHZ")});
    }
    // Replaces the placeholder height once the three rows are in place.
    lay.FitParent(8);
}
