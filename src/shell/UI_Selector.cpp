/*
 * Fills a modal dialog with the enabled boards and gives back the id of the chosen one. The
 * constructor builds the controls, fills the list from kBoards and shows the first picture; a
 * click on the list refreshes it. List row i, m_szBitmapList[i] and m_BoardIdList[i] describe the
 * same board, so the three must change together, as they do in FillBoardList. The buttons only set
 * the modal result; the caller then reads GetSelectedBoardId while the dialog still exists.
 */
#include "shell/UI_Selector.h"

#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "settings/RecordText.h"
#include "shell/BoardPanels.h"

namespace {

// One board the list can offer. The ids have gaps (32 is followed by 50, then 100), so a row is
// found by its id, not its position.
struct SelectorRow {
    uint8_t boardId;
    const char* caption;
    const char* picture;
};

// The Ostrivo shows the Gallowyn's picture and the Nimbrel the Kelmarin's.
constexpr SelectorRow kBoards[] = {
    {1, "Vornel FPGA Board", "VORNEL_400_BITMAP"},
    {2, "Quasset FPGA Board", "QUASSET_400_BITMAP"},
    {3, "Lumbrin FPGA Board", "LUMBRIN_400_BITMAP"},
    {4, "Pellavo FPGA Board", "PELLAVO_400_BITMAP"},
    {5, "Skellan FPGA Board", "SKELLAN_400_BITMAP"},
    {6, "Tindrel FPGA Board", "TINDREL_400_BITMAP"},
    {7, "Brenvik FPGA Board", "BRENVIK_400_BITMAP"},
    {8, "Morvast FPGA Board", "MORVAST_400_BITMAP"},
    {9, "Calvenna FPGA Board", "CALVENNA_400_BITMAP"},
    {10, "Fennick FPGA Board", "FENNICK_400_BITMAP"},
    {11, "Orvale FPGA Board", "ORVALE_400_BITMAP"},
    {12, "Gallowyn FPGA Board", "GALLOWYN_400_BITMAP"},
    {13, "Ressik FPGA Board", "RESSIK_400_BITMAP"},
    {14, "Wendaro FPGA Board", "WENDARO_BITMAP"},
    {15, "Ostrivo FPGA Board", "GALLOWYN_400_BITMAP"},
    {16, "Kelmarin FPGA Board", "KELMARIN_BITMAP"},
    {17, "Nimbrel FPGA Board", "KELMARIN_BITMAP"},
    {18, "Pastovin II FPGA Board", "PASTOVIN_BITMAP"},
    {19, "Drevalt FPGA Board", "DREVALT_BITMAP"},
    {20, "Holvenne FPGA Board", "HOLVENNE_BITMAP"},
    {21, "Marrick Board", "MARRICK_BITMAP"},
    {22, "Tovrelle Board", "TOVRELLE_BITMAP"},
    {23, "Spindra SoC Board", "SPINDRA_BITMAP"},
    {24, "Ketterin SoC Board", "KETTERIN_BITMAP"},
    {25, "Junivar Board", "JUNIVAR_BITMAP"},
    {26, "Pravelle", "PRAVELLE_BITMAP"},
    {27, "Sorrevan FPGA Board", "SORREVAN_BITMAP"},
    {28, "Threnvik KIT", "THRENVIK_BITMAP"},
    {29, "Malvoro FPGA Board", "MALVORO_400_BITMAP"},
    {30, "Frisande KIT", "FRISANDE_BITMAP"},
    {31, "Gorrivent FPGA Board", "GORRIVENT_BITMAP"},
    {32, "Lavenrod Board", "LAVENROD_BITMAP"},
    {50, "Rusketh Starter Board", "RUSKETH_400_BITMAP"},
    {100, "Cendrow FPGA Board", "CENDROW_400_BITMAP"},
    {101, "Ambrevel FPGA Board", "AMBREVEL_400_BITMAP"},
};

}  // namespace

// Scans kBoards up to the first match. On false both outputs keep what the caller put in them; on
// true they point at string literals, which nobody has to free.
bool SelectorEntry(uint8_t boardId, const char*& caption, const char*& picture) {
    for (const SelectorRow& r : kBoards)
        if (r.boardId == boardId) {
            caption = r.caption;
            picture = r.picture;
            return true;
        }
    return false;
}

TFormBoardSelector::TFormBoardSelector(forms::TForm* owner) : TForm(owner) {
    using namespace forms;
    SetName("FormBoardSelector");
    SetCaption("FPGA Main Board Selector");
    SetBorderStyle(TBorderStyle::Dialog);
    SetSystemMenu(false);
    SetPosition(TPosition::OwnerCenter);
    SetClientWidth(770);
    SetClientHeight(342);

    ListBoxMainBoard = Create<TListBox>();
    ListBoxMainBoard->SetName("ListBoxMainBoard");
    ListBoxMainBoard->SetBounds(14, 16, 321, 265);
    ListBoxMainBoard->SetItemHeight(20);
    ListBoxMainBoard->SetCursor(TCursor::HandPoint);
    ListBoxMainBoard->OnClick = [this](TControl* s) { ListBoxMainBoardClick(s); };
    ListBoxMainBoard->OnDblClick = [this](TControl* s) { ListBoxMainBoardDblClick(s); };

    ButtonOK = Create<TButton>();
    ButtonOK->SetName("ButtonOK");
    ButtonOK->SetCaption("OK");
    ButtonOK->SetBounds(16, 295, 150, 35);
    ButtonOK->SetCursor(TCursor::HandPoint);
    // Return in the list chooses as OK does; Escape cancels while Cancel is enabled.
    ButtonOK->SetDefault(true);
    ButtonOK->OnClick = [this](TControl* s) { ButtonOKClick(s); };

    ButtonCancel = Create<TButton>();
    ButtonCancel->SetName("ButtonCancel");
    ButtonCancel->SetCaption("Cancel");
    ButtonCancel->SetBounds(184, 295, 150, 35);
    ButtonCancel->SetCursor(TCursor::HandPoint);
    ButtonCancel->SetCancel(true);
    ButtonCancel->OnClick = [this](TControl* s) { ButtonCancelClick(s); };

    PanelImage = Create<TPanel>();
    PanelImage->SetName("PanelImage");
    PanelImage->SetBounds(344, 16, 417, 320);

    ImageBoard = PanelImage->Create<TImage>();
    ImageBoard->SetName("ImageBoard");
    ImageBoard->SetBounds(9, 32, 400, 256);
    ImageBoard->SetAutoSize(true);
    ImageBoard->SetTransparent(true);

    // These come last: filling needs the list box, and the picture needs the panel, the image and
    // the row that FillBoardList selects.
    FillBoardList();
    ShowBoardPicture();
}

TFormBoardSelector::~TFormBoardSelector() = default;

void TFormBoardSelector::FillBoardList() {
    ListBoxMainBoard->ClearItems();
    m_nBoardNum = 0;
    for (int id = 0; id <= 101; ++id) {
        const uint8_t boardId = static_cast<uint8_t>(id);
        // Both arrays hold 32 entries, so once 32 rows are in place further ids are passed over. A
        // disabled id takes no row: with only 1, 5 and 50 enabled, they land in rows 0, 1 and 2.
        if (!IsShellBoardEnabled(boardId) || m_nBoardNum >= 32) continue;
        const char* caption = nullptr;
        const char* picture = nullptr;
        // An enabled id must have a row in kBoards; one without, such as 0, is reported as a
        // failed assertion.
        if (!SelectorEntry(boardId, caption, picture)) platform::AssertFailed("0", "UI_Selector", 260);
        ListBoxMainBoard->AddItem(caption);
        SetFieldText(m_szBitmapList[m_nBoardNum], picture);
        m_BoardIdList[m_nBoardNum] = boardId;
        ++m_nBoardNum;
    }
    ListBoxMainBoard->SetItemIndex(0);
}

void TFormBoardSelector::ShowBoardPicture() {
    const int i = ListBoxMainBoard->ItemIndex();
    if (i < 0) return;
    // Loading goes first because the image sizes itself to its picture and the centring reads that
    // size. A 400 by 256 picture in the 417 by 320 panel lands at left 8 (17 / 2, truncated) and
    // top 32.
    ImageBoard->LoadPicture(FieldText(m_szBitmapList[i]));
    ImageBoard->SetLeft((PanelImage->Width() - ImageBoard->Width()) / 2);
    ImageBoard->SetTop((PanelImage->Height() - ImageBoard->Height()) / 2);
}

// Searches only the rows in use. An id that is not listed, such as a disabled board, leaves the
// selection and the picture as they were.
void TFormBoardSelector::SelectBoardId(uint8_t id) {
    for (int i = 0; i < m_nBoardNum; ++i)
        if (m_BoardIdList[i] == id) {
            ListBoxMainBoard->SetItemIndex(i);
            ShowBoardPicture();
            return;
        }
}

// Gives 0 when no row is selected; no board in kBoards has that id, and the host takes it as no
// choice.
uint8_t TFormBoardSelector::GetSelectedBoardId() const {
    const int i = ListBoxMainBoard->ItemIndex();
    return i < 0 ? 0 : m_BoardIdList[i];
}

void TFormBoardSelector::ListBoxMainBoardClick(forms::TControl*) { ShowBoardPicture(); }
void TFormBoardSelector::ListBoxMainBoardDblClick(forms::TControl*) { SetModalResult(forms::mrOk); }
void TFormBoardSelector::ButtonOKClick(forms::TControl*) { SetModalResult(forms::mrOk); }
void TFormBoardSelector::ButtonCancelClick(forms::TControl*) { SetModalResult(forms::mrCancel); }
