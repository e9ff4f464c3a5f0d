#pragma once
// The host window: shows one board panel at a time, remembers the last
// board in the .INI file beside the executable, opens the board selector
// when a panel posts message 1025, and looks up card pictures for panels.
#include <cstdint>
#include <memory>
#include <string>

#include "boards/kit/panel/PanelHost.h"
#include "forms/Form.h"
#include "forms/Graphics.h"

constexpr unsigned WM_SELECT_MAIN_BOARD = forms::WM_USER + 1;

class TFormMain : public forms::TForm, public TPanelHost {
public:
    explicit TFormMain(forms::TForm* owner = nullptr);
    ~TFormMain() override;

    // Closes the open panel and opens the panel of board `id`.
    void OpenBoardForm(uint8_t id);
    // Destroys the open panel; the board id stays.
    void CloseBoardForm();
    void SelectMainBoard(bool bNoCancel);
    // Shows the card's picture in `image`, or hides the image when the card
    // has none.
    void ShowDaughterImage(forms::TImage* image, uint8_t cardId) override;
    // What the hosted panel asks of its host.
    void RequestBoardSelector() override { PostMessage(WM_SELECT_MAIN_BOARD, 0, 0); }
    void CloseHost() override { Close(); }
    void SetHostCaption(const std::string& caption) override { SetCaption(caption); }
    static std::string DaughterBitmapName(int cardId);
    void WndProc(forms::TMessage& message) override;
    void LoadIniFile();
    void SaveIniFile();
    // <executable folder><executable name>.INI
    static std::string IniFileName();

    forms::TForm* BoardForm() const { return m_pBoardForm.get(); }
    // Whether board `id`'s panel is the one open: the host may hold an id
    // without a panel (the first start without the Gallowyn keeps the
    // selector's board while the selector is still to be answered).
    bool ShowsBoard(uint8_t id) const { return m_pBoardForm && m_MainBoardId == id; }

    uint8_t m_MainBoardId = 0;

private:
    std::unique_ptr<forms::TForm> m_pBoardForm;
};

// The host, from the moment its construction begins: the first panel is
// created inside the host's constructor and already reaches it here.
extern TFormMain* FormMain;
