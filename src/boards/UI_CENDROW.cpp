/*
 * Builds the Cendrow panel, moves its settings between the controls and a CENDROW_CONFIG record,
 * and puts the record's DDR2 socket and two HSMC cards on the board model. Combos and edits sit in
 * arrays indexed by port, so the port steps loop over 0 and 1. PortCard reads a choice through the
 * list that FillComboBoxes built, so the combos must be filled first. PrefixChecks looks at the
 * controls, while RecordCardsError and AttachCards see the record alone.
 */
#include "boards/UI_CENDROW.h"

#include <cstring>

#include "boards/MasterIndexes.h"
#include "boards/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Text.h"
#include "settings/RecordText.h"

using namespace forms;

namespace {

// Two settings must match the code below: CreateControls places no default setting button, and
// PrefixChecks carries on after a failure, as bAllChecksRun says.
const TPanelVariants kCendrowVariants = {
    .boardFolder = "CENDROW",
    .bOwnColour = false,
    .savePoint = TSavePoint::Never,
    .bLoadMessage = true,
    .bSuccessBox = false,
    .defaultSetting = TButtonUse::Absent,
    .changeMainBoard = TButtonUse::Bound,
    .bBatch = false,
    .reminderPlace = TReminderPlace::BeforeSuccess,
    .bAllChecksRun = true,
};

using FlagRow = panelkit::TFlagRow<TFormCendrow, CENDROW_CONFIG>;

// No outline follows a box on this panel.
const FlagRow kFlags[] = {
    {&TFormCendrow::CheckBoxOSC, &CENDROW_CONFIG::bOSC, "CLOCK", {}},
    {&TFormCendrow::CheckBoxLED, &CENDROW_CONFIG::bLED, "LED x 4", {}},
    {&TFormCendrow::CheckBoxButton, &CENDROW_CONFIG::bButton, "Button x 2", {}},
    {&TFormCendrow::CheckBoxDIP, &CENDROW_CONFIG::bDIP, "DIP x 4", {}},
    {&TFormCendrow::CheckBoxLCD, &CENDROW_CONFIG::bLCD, "LCD(?)", {}},
    {&TFormCendrow::CheckBoxDDR2, &CENDROW_CONFIG::bDDR2, "DDR2 SODIMM(!)", {}},
    {&TFormCendrow::CheckBoxDDR3, &CENDROW_CONFIG::bDDR3, "DDR3(!)", {}},
    {&TFormCendrow::CheckBoxEthernet, &CENDROW_CONFIG::bEthernet, "Ethernet(?)", {}},
    {&TFormCendrow::CheckBoxPciBus, &CENDROW_CONFIG::bPciBus, "PCIe(!)", {}},
};

std::string PortName(int port) { return platform::Format("HSMC-%c", 'A' + port); }

}  // namespace

TFormCendrow::TFormCendrow(TForm* owner) : TBoardPanel(owner, kCendrowVariants, MAINBOARD_CENDROW) {
    CreateControls();
    InitPanel();
}

void TFormCendrow::CreateControls() {
    SetName("FormCendrow");
    SetCaption("Velmora Cendrow Quorrel");
    SetBorderStyle(TBorderStyle::None);
    SetClientWidth(806);
    SetClientHeight(474);
    SetFont({"MS Sans Serif", 16, false, clBlack});
    CreateFrameControls();
    // Button1 is a second pointer to the frame's main board button, so CreateFrameControls has to
    // run first. The button is then renamed, and both pointers still reach the same control.
    Button1 = ButtonMainBoardSelect;
    Button1->SetName("Button1");

    const panelkit::TLogos logos = panelkit::CreateLogos(this, 8, 8, 12);
    ImageAltera = logos.chip;
    ImageVelmora = logos.maker;
    Panel1 = Create<TPanel>();
    Panel1->SetBevelOuter(TBevelKind::Lowered);
    Panel1->SetBounds(8, 56, 386, 290);
    LabelTitle = Panel1->Create<TLabel>();
    LabelTitle->SetCaption("Cendrow");
    LabelTitle->SetFont({"", 24, true, clBlack});
    LabelTitle->SetBounds(18, 12, 350, 34);
    ImageBoard = Panel1->Create<TImage>();
    ImageBoard->SetStretch(true);
    ImageBoard->SetBounds(18, 56, 350, 219);
    ImageBoard->LoadPicture("CENDROW_400_BITMAP");
    {
        TLayout lay(this, 8, Panel1->Top() + Panel1->Height() + 14);
        lay.Columns({122, 122, 126}).RowHeight(30).RowGap(8);
        lay.Row({ButtonLoad, ButtonSave, ButtonGen}).Row({ButtonExit});
    }
    ButtonLoad->SetCaption("Load Setting");
    ButtonSave->SetCaption("Save Setting");
    ButtonGen->SetCaption("Generate");

    Button1->SetBounds(405, 8, 160, 30);
    auto* group = Create<TGroupBox>();
    group->SetCaption("System Configuration");
    // The height of 10 is provisional; the real one is set at the end, once the port slots are
    // placed.
    group->SetBounds(405, 46, 393, 10);
    auto* labelProject = group->Create<TLabel>();
    labelProject->SetCaption("Project Name:");
    EditProjectName = group->Create<TEdit>();
    auto box = [&](const char* caption) {
        auto* c = group->Create<TCheckBox>();
        c->SetCaption(caption);
        c->SetCursor(TCursor::HandPoint);
        return c;
    };
    // These boxes get no click handler, since no outline depends on them; ControlsToConfig reads
    // their state when it runs.
    for (const FlagRow& f : kFlags) this->*f.box = box(f.caption);
    CheckBox2 = box("LED x 4");
    CheckBoxProgSoc = box("Prog. OSC(/)");
    CheckBox6 = box("PCIe(!)");
    TLayout lay(group, 12, 26);
    lay.Columns({100, 250}).RowHeight(24);
    lay.Row({labelProject, EditProjectName}).Skip(4);
    TLayout boxes(group, 12, lay.Bottom() + 4);
    boxes.Columns({105, 145, 110}, 4).RowHeight(22).RowGap(3);
    boxes.Row({CheckBoxOSC, CheckBoxDDR2, CheckBoxLED})
        .Row({CheckBoxButton, CheckBoxEthernet, CheckBoxDIP})
        .Row({CheckBoxLCD, CheckBoxDDR3, CheckBoxPciBus})
        .Row({CheckBox2, CheckBoxProgSoc, CheckBox6});
    // y carries the top of the next slot. Each round sets it 6 below the picture just placed, so
    // the slots stack whatever height CreateCardSlot gives them. The group then ends 6 + 4 = 10
    // below the last picture.
    int y = boxes.Bottom() + 8;
    const char* headers[2] = {"HSMC - Port A", "HSMC - Port B"};
    for (int p = 0; p < 2; ++p) {
        const panelkit::TCardSlot slot = panelkit::CreateCardSlot(group, 12, y, headers[p], p == 0 ? "PortA" : "PortB");
        ComboBoxPort[p] = slot.combo;
        EditPrefixPort[p] = slot.prefix;
        slot.prefix->SetName(p == 0 ? "EditPrefixPortA" : "EditPrefixPortB");
        (p == 0 ? ImagePortA : ImagePortB) = slot.picture;
        slot.combo->OnChange = [this](TControl* s) { ComboBoxPortChange(s); };
        y = slot.picture->Top() + slot.picture->Height() + 6;
    }
    // Second names for the controls already held in the arrays; a change through either name
    // reaches the same control.
    ComboBoxPortA = ComboBoxPort[0];
    ComboBoxPortB = ComboBoxPort[1];
    EditPrefixPortA = EditPrefixPort[0];
    EditPrefixPortB = EditPrefixPort[1];
    group->SetHeight(y + 4);
}

// Gives the card id behind the selected entry. The list must still be the one the combo was filled
// from, or entry and id no longer belong together.
uint8_t TFormCendrow::PortCard(int port) const {
    return CardAtEntry(ComboBoxPort[port], m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormCendrow::FillComboBoxes() {
    m_pSetting->BuildCardList(CONNECTOR_HSMC, true, VOLTAGE_2V5);
    for (TComboBox* c : ComboBoxPort) FillCardCombo(c, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
}

void TFormCendrow::SetDefaults(CENDROW_CONFIG& config) {
    // Id and size stay 0: ControlsToConfig writes them before every save
    // and every generation. Byte 136 stays 0 for good: no control sets it.
    std::memset(&config, 0, sizeof config);
    SetFieldText(config.szProjectName, "CENDROW");
    // DDR2, DDR3 and PCIe stay off after the memset, so a default design attaches no DDR2 socket.
    // Both ports start with card id 0 and an empty prefix.
    config.bLCD = config.bOSC = config.bLED = config.bButton = config.bDIP = config.bEthernet = 1;
}

bool TFormCendrow::ControlsToConfig(CENDROW_CONFIG& config) {
    config.BoardId = MAINBOARD_CENDROW;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, EditProjectName->Text());
    panelkit::FlagsToRecord(*this, kFlags, config);
    for (int p = 0; p < 2; ++p) {
        // Stored signed, and the record's readers take only ids above 0 as cards, so 1 to 127 are
        // the ids that survive.
        config.nPortDaughterId[p] = static_cast<int8_t>(PortCard(p));
        SetFieldText(config.szPortPrefixName[p], EditPrefixPort[p]->Text());
    }
    return true;
}

void TFormCendrow::ConfigToControls(const CENDROW_CONFIG& config) {
    EditProjectName->SetText(FieldText(config.szProjectName));
    panelkit::RecordToFlags(*this, kFlags, config);
    for (int p = 0; p < 2; ++p) {
        ShowRecordCard(ComboBoxPort[p], EditPrefixPort[p], m_pSetting->m_CardIds, m_pSetting->m_nCardNum,
                       config.nPortDaughterId[p], FieldText(config.szPortPrefixName[p]));
    }
    ShowCardPictures();
}

void TFormCendrow::ShowCardPictures() {
    ShowCard(ImagePortA, PortCard(0));
    ShowCard(ImagePortB, PortCard(1));
}

void TFormCendrow::ComboBoxPortChange(TControl*) { ShowCardPictures(); }

// Runs its checks to the end even after one fails, so ok remembers a failure. message keeps the
// last text: with faulty prefixes on both ports the one for HSMC-B remains, and a clash found by
// CheckHsmcPrefixNames replaces either.
bool TFormCendrow::PrefixChecks(std::string& message) {
    bool ok = true;
    const uint8_t cards[2] = {PortCard(0), PortCard(1)};
    const std::string prefixes[2] = {EditPrefixPortA->Text(), EditPrefixPortB->Text()};
    for (int p = 0; p < 2; ++p) {
        const std::string e = cards[p] > 0 ? PrefixNameError(PortName(p), prefixes[p]) : std::string();
        if (!e.empty()) {
            message = e;
            ok = false;
        }
    }
    const uint8_t classes[2] = {HsmcPrefixCheckClass(cards[0]), HsmcPrefixCheckClass(cards[1])};
    // Kept apart from message, so that an earlier error text is replaced only when this check
    // fails too.
    std::string same;
    if (!CheckHsmcPrefixNames(2, classes, prefixes, same)) {
        message = same;
        ok = false;
    }
    return ok;
}

// The first port whose card does not fit an HSMC connector gives the message; an empty string
// means that both ports passed.
std::string TFormCendrow::RecordCardsError(const CENDROW_CONFIG& record) {
    for (int p = 0; p < 2; ++p) {
        const int8_t id = record.nPortDaughterId[p];
        if (id > 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC}))
            return NoPinMapMessage(PortName(p), static_cast<uint8_t>(id));
    }
    return {};
}

std::string TFormCendrow::AttachCards(TMainBoard* board, const CENDROW_CONFIG& record) {
    // The memory goes on before the cards. When a card cannot be attached, the message comes back
    // with the DDR2 socket and the card of an earlier port already on the model.
    if (record.bDDR2) AttachDdr2Sodimm(board, MASTER_DDR2_SODIMM, "mem_", 1, 3, 3);
    for (int p = 0; p < 2; ++p) {
        const int8_t id = record.nPortDaughterId[p];
        if (id > 0 && !AttachHsmc(board, MasterHsmc(p), static_cast<uint8_t>(id),
                                  FieldText(record.szPortPrefixName[p]).c_str(), 6, 0))
            return NoPinMapMessage(PortName(p), static_cast<uint8_t>(id));
    }
    return {};
}
