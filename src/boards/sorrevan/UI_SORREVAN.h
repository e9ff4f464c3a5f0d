#pragma once
// The Sorrevan's configuration panel: device variant, 23 on-board groups,
// the two DDR3 sockets with their fixed prefixes and the seven clock-chip
// combos of its two Si5340s.
#include <string>

#include "boards/si5340/BoardPanelSi5340.h"
#include "boards/sorrevan/ConfigSorrevan.h"

class TFormSorrevan : public TSi5340Panel<TConfigSorrevan> {
public:
    explicit TFormSorrevan(forms::TForm* owner);
    ~TFormSorrevan() override;

    static void Defaults(SORREVAN_CONFIG& config);
    // The DDR3 map on each ticked socket, "DDR3A_" and "DDR3B_" before its names.
    static std::string AttachSockets(TMainBoard* board, const SORREVAN_CONFIG& config);
    static std::string Reminders(const SORREVAN_CONFIG& config);
};
