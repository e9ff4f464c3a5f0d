/*
 * Runs a dialog that picks a daughter card and a prefix for each of two GPIO headers. Choices
 * exist twice: in the controls while the user edits, and in kept indexes and prefixes that the
 * owner reads. FormShow copies the kept values into the controls, OK copies them back, and Cancel
 * leaves them alone. A card with a GPIO80 connector concerns both headers, so the pairing methods
 * bring one into line with the other. The card list stays the owner's; without it no card is
 * found.
 */
#include "boards/gallowyn/UnitGPIO.h"

#include <string>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"

using namespace forms;

TFormGPIO::TFormGPIO(TForm* owner) : TForm(owner) {
    panelkit::SetUpForm(this, {"FormGPIO", "GPIO Expansion", 424, 300, TBorderStyle::Dialog});
    SetPosition(TPosition::OwnerCenter);
    OnShow = [this](TControl* s) { FormShow(s); };

    GroupBoxGpio = Create<TGroupBox>();
    GroupBoxGpio->SetCaption("GPIO Expansion");
    GroupBoxGpio->SetBounds(8, 6, 408, 244);

    // Builds one header's controls and stores them in the members passed by reference. A block
    // reaches from `top` to the picture's end at top + 102, so the tops 22 and 134 leave 10 pixels
    // between the two.
    auto header = [this](const char* caption, const std::string& suffix, TLabel*& label, TComboBox*& combo,
                         TLabel*& prefixLabel, TEdit*& edit, TImage*& image, int top) {
        label = GroupBoxGpio->Create<TLabel>();
        label->SetCaption(caption);
        label->SetFont({"", 0, true, clBlack});
        image = GroupBoxGpio->Create<TImage>();
        image->SetName("Image" + suffix);
        image->SetStretch(true);
        image->SetBounds(14, top + 22, 80, 80);
        image->Hide();  // nothing until a card is chosen
        combo = GroupBoxGpio->Create<TComboBox>();
        combo->SetName("ComboBox" + suffix);
        combo->SetCursor(TCursor::HandPoint);
        combo->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
        prefixLabel = GroupBoxGpio->Create<TLabel>();
        prefixLabel->SetCaption("Prefix Name:");
        edit = GroupBoxGpio->Create<TEdit>();
        edit->SetName("EditPrefix" + suffix);
        edit->SetMaxLength(127);
        label->SetBounds(14, top, 200, 18);
        TLayout lay(GroupBoxGpio, 106, top + 24);
        lay.Columns({90, 190}).RowHeight(24).RowGap(10);
        lay.Row({{combo, 0, 2}}).Row({prefixLabel, edit});
    };
    header("GPIO-0 Header", "Gpio0", LabelGpio0, ComboBoxGpio0, LabelPrefix0, EditPrefixGpio0, ImageGpio0, 22);
    header("GPIO-1 Header", "Gpio1", LabelGpio1, ComboBoxGpio1, LabelPrefix1, EditPrefixGpio1, ImageGpio1, 134);
    // Each handler names its own header first and the other one second, the order PairGpioHeaders
    // uses for the header that leads.
    EditPrefixGpio0->OnChange = [this](TControl*) {
        MirrorGpioPairPrefix(ComboBoxGpio0, EditPrefixGpio0, ComboBoxGpio1, EditPrefixGpio1, Ids(), IdCount());
    };
    EditPrefixGpio1->OnChange = [this](TControl*) {
        MirrorGpioPairPrefix(ComboBoxGpio1, EditPrefixGpio1, ComboBoxGpio0, EditPrefixGpio0, Ids(), IdCount());
    };

    ButtonOk = Create<TButton>();
    ButtonOk->SetName("ButtonOk");
    ButtonOk->SetCaption("OK");
    ButtonOk->SetDefault(true);
    ButtonOk->OnClick = [this](TControl* s) { ButtonOkClick(s); };
    ButtonCancel = Create<TButton>();
    ButtonCancel->SetName("ButtonCancel");
    ButtonCancel->SetCaption("Cancel");
    ButtonCancel->SetCancel(true);
    ButtonCancel->OnClick = [this](TControl* s) { ButtonCancelClick(s); };
    TLayout buttons(this, 240, 260);
    buttons.Row({{ButtonOk, 80}, {ButtonCancel, 80}});
    ButtonOk->SetHeight(28);
    ButtonCancel->SetHeight(28);
}

TFormGPIO::~TFormGPIO() = default;

const uint8_t* TFormGPIO::Ids() const { return m_pCardList ? m_pCardList->m_CardIds : nullptr; }
int TFormGPIO::IdCount() const { return m_pCardList ? m_pCardList->m_nCardNum : 0; }

// An index outside the list gives DAUGHTER_NONE: with 5 cards, 0 to 4 are valid. Without a list
// the count is 0, so the null from Ids() is never read.
uint8_t TFormGPIO::Gpio0Card() const {
    return m_nGpio0Index >= 0 && m_nGpio0Index < IdCount() ? Ids()[m_nGpio0Index] : uint8_t{DAUGHTER_NONE};
}

uint8_t TFormGPIO::Gpio1Card() const {
    return m_nGpio1Index >= 0 && m_nGpio1Index < IdCount() ? Ids()[m_nGpio1Index] : uint8_t{DAUGHTER_NONE};
}

// Does for the kept values what PairGpioHeaders does for the controls, so a loaded record is
// consistent before the dialog is ever shown. GPIO-1 leads and only GPIO-0 can change. Without a
// GPIO80 card, or with equal entries, both headers and their prefixes stay as they are.
void TFormGPIO::PairKeptValues() {
    const bool any80 = DaughterConnectorType(Gpio0Card()) == CONNECTOR_GPIO80 ||
                       DaughterConnectorType(Gpio1Card()) == CONNECTOR_GPIO80;
    if (!any80 || m_nGpio0Index == m_nGpio1Index) return;
    const TGpioHeaderState gpio1{m_nGpio1Index, m_Gpio1Prefix, true};
    TGpioHeaderState gpio0{m_nGpio0Index, m_Gpio0Prefix, true};
    PairGpioHeaderStates(gpio1, gpio0, Ids(), IdCount());
    m_nGpio0Index = gpio0.entry;
    m_Gpio0Prefix = gpio0.prefix;
}

// Follows the combos rather than the kept indexes, so the pictures show a choice before OK
// confirms it.
void TFormGPIO::ShowCardPictures() {
    ShowCardPicture(this, ImageGpio0, CardAtEntry(ComboBoxGpio0, Ids(), IdCount()));
    ShowCardPicture(this, ImageGpio1, CardAtEntry(ComboBoxGpio1, Ids(), IdCount()));
}

// The header the user changed leads. Any sender other than GPIO-0's combo makes GPIO-1 lead, the
// same side as in PairKeptValues.
void TFormGPIO::PairGpioHeaders(TControl* Sender) {
    if (Sender == ComboBoxGpio0)
        PairGpioHeaderControls(ComboBoxGpio0, EditPrefixGpio0, ComboBoxGpio1, EditPrefixGpio1, Ids(), IdCount());
    else
        PairGpioHeaderControls(ComboBoxGpio1, EditPrefixGpio1, ComboBoxGpio0, EditPrefixGpio0, Ids(), IdCount());
}

void TFormGPIO::FormShow(TControl*) {
    // Both headers start free: the pairing below locks the one that must
    // follow, and a header locked at the last showing would otherwise stay
    // locked with the other, leaving nothing to change.
    for (TControl* c : {static_cast<TControl*>(ComboBoxGpio0), static_cast<TControl*>(EditPrefixGpio0),
                        static_cast<TControl*>(ComboBoxGpio1), static_cast<TControl*>(EditPrefixGpio1)})
        c->SetEnabled(true);
    ComboBoxGpio0->SetItemIndex(m_nGpio0Index);
    ComboBoxGpio1->SetItemIndex(m_nGpio1Index);
    EditPrefixGpio0->SetText(m_Gpio0Prefix);
    EditPrefixGpio1->SetText(m_Gpio1Prefix);
    // Passing the form itself makes GPIO-1 lead. This has to come after the four values are set,
    // since it pairs what the controls show.
    PairGpioHeaders(this);
}

void TFormGPIO::ComboBoxGpioChange(TControl* Sender) {
    // Pairing may change the other combo, so both pictures are refreshed after it.
    PairGpioHeaders(Sender);
    ShowCardPictures();
}

void TFormGPIO::ButtonOkClick(TControl*) {
    m_nGpio0Index = ComboBoxGpio0->ItemIndex();
    m_nGpio1Index = ComboBoxGpio1->ItemIndex();
    m_Gpio0Prefix = EditPrefixGpio0->Text();
    m_Gpio1Prefix = EditPrefixGpio1->Text();
    SetModalResult(mrOk);
}

void TFormGPIO::ButtonCancelClick(TControl*) { SetModalResult(mrCancel); }
