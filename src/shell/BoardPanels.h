#pragma once
// The one table from board id to the board's panel. A board's panel joins
// the program by its row in BoardPanels.cpp; tests and tools may put a panel
// of their own in place of a board's panel.
#include <cstdint>
#include <functional>
#include <memory>

#include "forms/Form.h"

using TBoardPanelFactory = std::function<std::unique_ptr<forms::TForm>(forms::TForm* owner)>;

template <class TPanel>
std::unique_ptr<forms::TForm> MakeBoardPanel(forms::TForm* owner) {
    return std::make_unique<TPanel>(owner);
}

// True for the 35 board ids the host can open.
bool IsBoardInPanelTable(uint8_t boardId);
// The board's panel; empty when its panel is not part of this build.
TBoardPanelFactory BoardPanelFactory(uint8_t boardId);

// An empty factory removes the override.
void OverrideBoardPanel(uint8_t boardId, TBoardPanelFactory factory);
void ClearBoardPanelOverrides();

// The build's table of enabled boards, as the host and the selector see it;
// tests may put another table in its place (an empty function restores it).
bool IsShellBoardEnabled(uint8_t boardId);
void OverrideEnabledBoards(std::function<bool(uint8_t)> isEnabled);
