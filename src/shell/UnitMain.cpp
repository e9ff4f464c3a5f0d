/*
 * Keeps at most one board panel inside the main window and sizes the window to it. Panels are made
 * in OpenBoardForm, which the constructor calls for the start board and SelectMainBoard for a
 * chosen one; the old panel is destroyed before the new one is made. The shared state is
 * m_MainBoardId: 0 means no board, and it can name a board while no panel is open. The .INI file
 * is read at construction and written at destruction.
 */
#include "shell/UnitMain.h"

#include "forms/Application.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/DaughterPictures.h"
#include "shell/UI_Selector.h"

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(forms::TForm* owner) : TForm(owner) {
    FormMain = this;
    SetName("FormMain");
    SetCaption("Quorrel");
    SetBorderStyle(forms::TBorderStyle::Dialog);
    SetClientWidth(433);
    SetClientHeight(210);
    // A panel that saves its settings when it is closed must see every
    // orderly end of the program, the window's own close button included.
    OnClose = [this](forms::TForm*, forms::TCloseAction&) {
        if (m_pBoardForm && m_pBoardForm->Visible()) m_pBoardForm->Close();
    };

    LoadIniFile();
    m_MainBoardId = MAINBOARD_GALLOWYN;
    if (!IsShellBoardEnabled(m_MainBoardId)) m_MainBoardId = 0;
    if (m_MainBoardId != 0) {
        OpenBoardForm(m_MainBoardId);
    } else {
        SelectMainBoard(true);
        SaveIniFile();
    }
}

TFormMain::~TFormMain() {
    // The panel goes first, while FormMain still points to its host. The board id outlives the
    // panel, so SaveIniFile still has it to write.
    CloseBoardForm();
    SaveIniFile();
    if (FormMain == this) FormMain = nullptr;
}

void TFormMain::OpenBoardForm(uint8_t id) {
    CloseBoardForm();
    if (!IsBoardInPanelTable(id)) platform::AssertFailed("0", "UnitMain", 710);
    TBoardPanelFactory make = BoardPanelFactory(id);
    // Set before the factory runs, so a panel that reads the host's id while being built finds its
    // own.
    m_MainBoardId = id;
    if (!make) return;  // this build has no panel for the board: the host stays empty
    m_pBoardForm = make(this);
    forms::TForm* panel = m_pBoardForm.get();
    panel->Show();
    panel->SetParent(this);
    panel->SetLeft(0);
    panel->SetTop(0);
    SetClientWidth(panel->Width());
    SetClientHeight(panel->Height());
    // Integer division truncates toward zero, also for a panel wider than the screen.
    SetLeft((forms::Application().ScreenWidth() - panel->Width()) / 2);
    SetTop((forms::Application().ScreenHeight() - panel->Height()) / 2);
}

void TFormMain::CloseBoardForm() { m_pBoardForm.reset(); }

void TFormMain::SelectMainBoard(bool bNoCancel) {
    auto selector = std::make_unique<TFormBoardSelector>(this);
    if (m_MainBoardId == 0) m_MainBoardId = MAINBOARD_BRENVIK;
    selector->SelectBoardId(m_MainBoardId);
    if (bNoCancel) selector->ButtonCancel->SetEnabled(false);
    uint8_t chosen = 0;
    const bool ok = selector->ShowModal() == forms::mrOk;
    // Must be read before the reset below, which destroys the list that holds the selection.
    if (ok) chosen = selector->GetSelectedBoardId();
    selector.reset();
    // Cancel or an empty selection keeps the open panel; choosing the board already open builds
    // its panel anew.
    if (ok && chosen != 0) OpenBoardForm(chosen);
}

void TFormMain::WndProc(forms::TMessage& message) {
    // RequestBoardSelector posts this message instead of calling directly, so the panel's handler
    // can return before OpenBoardForm destroys that panel.
    if (message.Msg == WM_SELECT_MAIN_BOARD) SelectMainBoard(false);
    TForm::WndProc(message);
}

// The narrowing turns ids from 128 to 255 negative: 255 becomes -1, which lies outside 0 to 88 and
// gives an empty name.
std::string TFormMain::DaughterBitmapName(int cardId) { return DaughterPictureName(static_cast<int8_t>(cardId)); }

void TFormMain::ShowDaughterImage(forms::TImage* image, uint8_t cardId) {
    const std::string name = DaughterBitmapName(static_cast<int8_t>(cardId));
    if (name.empty()) {
        image->Hide();
        return;
    }
    image->Show();
    image->LoadPicture(name);
}

std::string TFormMain::IniFileName() {
    return platform::ExeFolder() + platform::ChangeFileExt(platform::ExtractFileName(platform::ExePath()), ".INI");
}

void TFormMain::LoadIniFile() {
    const std::string path = IniFileName();
    if (!platform::FileExists(path)) return;
    try {
        platform::TIniFile ini(path);
        m_MainBoardId = static_cast<uint8_t>(ini.ReadInteger("Quorrel", "MainBoard", 0));
    } catch (...) {
        // An unreadable .INI file is not worth a word: the host starts anyway.
    }
}

void TFormMain::SaveIniFile() {
    // Nothing may escape from here: the destructor calls this, and an exception leaving a
    // destructor would end the program.
    try {
        platform::TIniFile ini(IniFileName());
        ini.WriteInteger("Quorrel", "MainBoard", static_cast<int8_t>(m_MainBoardId));
        ini.UpdateFile();
    } catch (...) {
    }
}
