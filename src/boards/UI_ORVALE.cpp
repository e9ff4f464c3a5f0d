/*
 * Builds the Orvale panel and carries its state between the controls, an ORVALE_CONFIG record and
 * the board model. The kFlags table ties check boxes to record fields and outlines, while the two
 * card combos share one card list, which FillComboBoxes must build before an entry can be turned
 * into a card id. ControlsToConfig and ConfigToControls are the two directions of the record.
 * PrefixChecks reads the controls, whereas RecordCardsError and AttachCards work from a record
 * alone.
 */
#include "boards/UI_ORVALE.h"

#include <cstring>

#include "boards/MasterIndexes.h"
#include "boards/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// TSavePoint::Destructor goes with the DestructorSavePoint call in the destructor below, so the
// two have to change together. PrefixChecks carries on after a failed check, in line with
// bAllChecksRun.
const TPanelVariants kOrvaleVariants = {
    .boardFolder = "ORVALE",
    .bOwnColour = false,
    .savePoint = TSavePoint::Destructor,
    .bLoadMessage = false,
    .bSuccessBox = false,
    .defaultSetting = TButtonUse::Absent,
    .changeMainBoard = TButtonUse::Bound,
    .bBatch = false,
    .reminderPlace = TReminderPlace::BeforeSuccess,
    .bAllChecksRun = true,
};

constexpr const char* kPicture = "ORVALE_PANEL_BITMAP";

using FlagRow = panelkit::TFlagRow<TFormOrvale, ORVALE_CONFIG>;

// One row drives the creation of the box, both directions of the record and the outline's
// visibility. A new row also needs its box added to the layout rows in CreateControls, because the
// loop there creates boxes without placing them.
const FlagRow kFlags[] = {
    {&TFormOrvale::CheckBoxOSC, &ORVALE_CONFIG::bOSC, "CLOCK", {&TFormOrvale::ShapeOSC}},
    {&TFormOrvale::CheckBoxLED, &ORVALE_CONFIG::bLED, "LED x 4", {&TFormOrvale::ShapeLED}},
    {&TFormOrvale::CheckBoxButton, &ORVALE_CONFIG::bButton, "Button x 2", {&TFormOrvale::ShapeButton}},
    {&TFormOrvale::CheckBoxGpio, &ORVALE_CONFIG::bGpio, "PIO Header", {&TFormOrvale::ShapePio}},
    {&TFormOrvale::CheckBoxDDR2, &ORVALE_CONFIG::bDDR2, "DDR2 SODIMM", {&TFormOrvale::ShapeDDR2}},
    {&TFormOrvale::CheckBoxPciBus, &ORVALE_CONFIG::bPciBus, "PCI Bridge Local Bus", {&TFormOrvale::ShapeBridge}},
};

// A 32-bit card field from a file can hold what no byte of the list holds.
int8_t CardByte(int32_t id) { return id >= -128 && id <= 127 ? static_cast<int8_t>(id) : int8_t{-1}; }

}  // namespace

TFormOrvale::TFormOrvale(TForm* owner) : TBoardPanel(owner, kOrvaleVariants, MAINBOARD_ORVALE) {
    // The controls have to exist before InitPanel runs, since the overrides of this class use them
    // without a null check.
    CreateControls();
    InitPanel();
}

// The call belongs in this body and not in a base destructor: here virtual calls still reach the
// overrides of TFormOrvale, and its members are still alive.
TFormOrvale::~TFormOrvale() { DestructorSavePoint(); }

void TFormOrvale::CreateControls() {
    SetName("FormOrvale");
    SetCaption("Velmora Orvale Quorrel");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(810);
    SetClientHeight(475);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();

    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 12);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    Panel1 = Create<TPanel>();
    Panel1->SetBevelOuter(TBevelKind::Lowered);
    Panel1->SetBounds(8, 56, 386, 290);
    LabelTitle = Panel1->Create<TLabel>();
    LabelTitle->SetCaption("Orvale FPGA Board");
    LabelTitle->SetFont({"", 24, true, clBlack});
    LabelTitle->SetBounds(18, 12, 350, 34);
    ImageBoard = Panel1->Create<TImage>();
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(18, 56, 350, 220);
    ImageBoard->LoadPicture(kPicture);
    auto outline = [this](const char* part) { return panelkit::PartOutlineOver(Panel1, ImageBoard, kPicture, part, 4); };
    ShapeOSC = outline("OSC");
    ShapeLED = outline("LED");
    ShapeButton = outline("BUTTON");
    ShapePio = outline("PIO");
    ShapeDDR2 = outline("DDR2");
    ShapeDDR2->SetPenStyle(TPenStyle::Dot);
    ShapeBridge = outline("BRIDGE");
    ShapeTarvel1 = outline("TARVEL1");
    ShapeTarvel2 = outline("TARVEL2");
    ShapeTarvel3 = outline("TARVEL3");
    ShapeTarvel23 = outline("TARVEL23");
    ShapeTarvel23->SetPenStyle(TPenStyle::Dot);
    {
        // Panel1 ends at 56 + 290 = 346, so the button rows start 14 below it, at 360. The buttons
        // themselves come from CreateFrameControls, which therefore has to run earlier.
        TLayout lay(this, 8, Panel1->Top() + Panel1->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonLoad, ButtonSave, ButtonGen}).Row({ButtonExit});
    }
    ButtonLoad->SetCaption("Load Setting");
    ButtonSave->SetCaption("Save Setting");
    ButtonGen->SetCaption("Generate");

    ButtonMainBoardSelect->SetBounds(405, 8, 160, 30);
    auto* group = Create<TGroupBox>();
    group->SetCaption("System Configuration");
    // The height of 10 is provisional; the last line of this method sets the real one once the
    // lower card slot has its place.
    group->SetBounds(405, 46, 397, 10);
    auto* labelProject = group->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = group->Create<TEdit>();
    // Each new box is stored through the row's member pointer, which is what fills CheckBoxOSC and
    // the others before the layout below uses them.
    for (const FlagRow& f : kFlags) {
        auto* c = group->Create<TCheckBox>();
        c->SetCaption(f.caption);
        c->SetCursor(TCursor::HandPoint);
        c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
        this->*f.box = c;
    }
    TLayout lay(group, 12, 26);
    lay.Columns({100, 250}).RowHeight(24);
    lay.Row({labelProject, EditProjectName}).Skip(4);
    TLayout boxes(group, 12, lay.Bottom() + 4);
    boxes.Columns({110, 110, 150}, 4).RowHeight(22).RowGap(3);
    boxes.Row({CheckBoxOSC, CheckBoxLED, CheckBoxButton}).Row({CheckBoxGpio, CheckBoxDDR2, CheckBoxPciBus});
    int y = boxes.Bottom() + 8;
    const panelkit::TCardSlot s23 = panelkit::CreateCardSlot(group, 12, y, "TARVEL 2/3 Connector", "Tarvel23");
    ComboBoxTarvel23 = s23.combo;
    EditPrefixTarvel23 = s23.prefix;
    ImageTarvel23 = s23.picture;
    // The second slot is stacked from the actual bottom of the first one's picture, so a change in
    // slot height moves everything under it, the group's edge included.
    y = s23.picture->Top() + s23.picture->Height() + 6;
    const panelkit::TCardSlot s1 = panelkit::CreateCardSlot(group, 12, y, "TARVEL 1 Connector", "Tarvel1");
    ComboBoxTarvel1 = s1.combo;
    EditPrefixTarvel1 = s1.prefix;
    ImageTarvel1 = s1.picture;
    EditPrefixTarvel23->SetName("EditPrefixTarvel23");
    EditPrefixTarvel1->SetName("EditPrefixTarvel1");
    for (TComboBox* c : {ComboBoxTarvel23, ComboBoxTarvel1})
        c->OnChange = [this](TControl* s) { ComboBoxTarvelChange(s); };
    group->SetHeight(s1.picture->Top() + s1.picture->Height() + 10);
}

// The combo's entry is looked up in the list that filled it, so the list must not be rebuilt
// without refilling both combos.
uint8_t TFormOrvale::CardOf(const TComboBox* combo) const {
    return CardAtEntry(combo, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

// Both combos get the same list in the same order. PrefixChecks relies on this when it takes equal
// entry indexes to mean equal cards.
void TFormOrvale::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_TARVEL, false, VOLTAGE_2V5);
    for (TComboBox* c : {ComboBoxTarvel23, ComboBoxTarvel1})
        FillCardCombo(c, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormOrvale::SetDefaults(ORVALE_CONFIG& config) {
    // Id and size stay 0: ControlsToConfig writes them before every save
    // and every generation.
    std::memset(&config, 0, sizeof config);
    // After the clearing, both card ids are 0, which the attach step reads as no card, and both
    // prefixes are empty. Only the name and three flags differ from zero.
    SetFieldText(config.szProjectName, "ORVALE");
    config.bOSC = config.bLED = config.bButton = 1;
}

// Nothing is refused here, hence the constant true; the prefix rules are tested separately in
// PrefixChecks.
bool TFormOrvale::ControlsToConfig(ORVALE_CONFIG& config) {
    config.BoardId = MAINBOARD_ORVALE;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    config.nTarvel23DaughterId = static_cast<int8_t>(CardOf(ComboBoxTarvel23));
    SetFieldText(config.szTarvel23PrefixName, EditPrefixTarvel23->Text());
    config.nTarvel1DaughterId = static_cast<int8_t>(CardOf(ComboBoxTarvel1));
    SetFieldText(config.szTarvel1PrefixName, EditPrefixTarvel1->Text());
    return true;
}

void TFormOrvale::ConfigToControls(const ORVALE_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    // Taking the prefix as a reference to an array keeps its size of 128 visible to FieldText; a
    // plain pointer parameter would lose it.
    auto show = [this](TComboBox* combo, TEdit* edit, int8_t id, const char(&prefix)[128]) {
        ShowRecordCard(combo, edit, m_pSetting->m_CardIds, m_pSetting->m_nCardNum, id, FieldText(prefix));
    };
    // This field is wider than the byte the lambda takes. CardByte turns an id such as 300 into
    // -1, where a bare cast would give 44 and could select an unrelated card.
    show(ComboBoxTarvel1, EditPrefixTarvel1, CardByte(config.nTarvel1DaughterId), config.szTarvel1PrefixName);
    show(ComboBoxTarvel23, EditPrefixTarvel23, config.nTarvel23DaughterId, config.szTarvel23PrefixName);
    // Pictures and outlines are derived from the combos and boxes, so they are refreshed last,
    // after every control has its value.
    ShowCardPictures();
    UpdateShapes();
}

void TFormOrvale::ShowCardPictures() {
    ShowCard(ImageTarvel23, CardOf(ComboBoxTarvel23));
    ShowCard(ImageTarvel1, CardOf(ComboBoxTarvel1));
}

// Entry 0 stands for no card and hides the outlines. The TARVEL 2/3 combo governs three of them:
// each connector's own and the one for the pair.
void TFormOrvale::UpdateShapes() {
    panelkit::ShowFlagShapes(*this, kFlags);
    ShapeTarvel1->SetVisible(ComboBoxTarvel1->ItemIndex() != 0);
    const bool t23 = ComboBoxTarvel23->ItemIndex() != 0;
    for (TShape* s : {ShapeTarvel2, ShapeTarvel3, ShapeTarvel23}) s->SetVisible(t23);
}

void TFormOrvale::CheckBoxClick(TControl*) { UpdateShapes(); }

void TFormOrvale::ComboBoxTarvelChange(TControl*) {
    ShowCardPictures();
    UpdateShapes();
}

// An empty text means the check passed and leaves an earlier failure in place; a later failure
// overwrites the message, so the last one found is reported.
bool TFormOrvale::PrefixChecks(std::string& message) {
    const std::string p23 = EditPrefixTarvel23->Text(), p1 = EditPrefixTarvel1->Text();
    bool ok = true;
    const auto fail = [&](const std::string& text) {
        if (text.empty()) return;
        message = text;
        ok = false;
    };
    if (ComboBoxTarvel23->ItemIndex() > 0) fail(PrefixNameError("TARVEL 2/3", p23));
    if (ComboBoxTarvel1->ItemIndex() > 0) fail(PrefixNameError("TARVEL 1", p1));
    // With entry 2 in both combos and "a_" as both prefixes this fails; entries 2 and 3 may share
    // "a_". Two empty combos are let through by the test for an index above 0.
    if (ComboBoxTarvel23->ItemIndex() > 0 && ComboBoxTarvel23->ItemIndex() == ComboBoxTarvel1->ItemIndex() &&
        p23 == p1)
        fail("TARVEL23 and TARVEL1 cannot have the same prefix name when both connect to the same type of "
             "daughter boards.");
    return ok;
}

std::string TFormOrvale::RecordCardsError(const ORVALE_CONFIG& record) {
    if (record.nTarvel23DaughterId > 0 && !TarvelCardFits(static_cast<uint8_t>(record.nTarvel23DaughterId)))
        return NoPinMapMessage("TARVEL_23", static_cast<uint8_t>(record.nTarvel23DaughterId));
    // The range test comes before the cast: 261 would shrink to 5 and be judged as card 5.
    if (record.nTarvel1DaughterId > 0 &&
        (record.nTarvel1DaughterId > 255 || !TarvelCardFits(static_cast<uint8_t>(record.nTarvel1DaughterId))))
        return NoPinMapMessage("TARVEL_1", static_cast<uint8_t>(record.nTarvel1DaughterId));
    return {};
}

// Parts are attached in sequence and the first card failure ends the work, so on a non-empty
// result the board may already hold the memory or the TARVEL 2/3 card.
std::string TFormOrvale::AttachCards(TMainBoard* board, const ORVALE_CONFIG& record) {
    if (record.bDDR2) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 0, 3, 3);
    if (record.nTarvel23DaughterId > 0) {
        const std::string failure =
            AttachTarvelCard(board, static_cast<uint8_t>(MASTER_TARVEL_0 + 1),
                             static_cast<uint8_t>(record.nTarvel23DaughterId), FieldText(record.szTarvel23PrefixName),
                             "TARVEL_23");
        if (!failure.empty()) return failure;
    }
    if (record.nTarvel1DaughterId > 0)
        return AttachTarvelCard(board, MASTER_TARVEL_0, static_cast<uint8_t>(record.nTarvel1DaughterId),
                                FieldText(record.szTarvel1PrefixName), "TARVEL_1");
    return {};
}
