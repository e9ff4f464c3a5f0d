#pragma once
// What a board panel asks of the window that hosts it. The host window
// implements it; a panel finds it among its owners, so panels know no
// global and tests can host a panel in a window of their own.
#include <cstdint>
#include <string>

#include "forms/Form.h"
#include "forms/Graphics.h"

class TPanelHost {
public:
    virtual ~TPanelHost() = default;
    // Shows the card's picture in `image`, or hides the image when the card
    // has none.
    virtual void ShowDaughterImage(forms::TImage* image, uint8_t cardId) = 0;
    // Asks for the board selector (the host opens it once the panel's
    // handler has returned).
    virtual void RequestBoardSelector() = 0;
    // Closes the host, which ends the program.
    virtual void CloseHost() = 0;
    virtual void SetHostCaption(const std::string& caption) = 0;
};

// The first of `form` and its owners that is a host; null when none is.
inline TPanelHost* FindPanelHost(forms::TForm* form) {
    for (forms::TForm* f = form; f; f = f->Owner())
        if (auto* host = dynamic_cast<TPanelHost*>(f)) return host;
    return nullptr;
}
