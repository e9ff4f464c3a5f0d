#pragma once
// The Gorrivent's configuration panel: 23 on-board groups (six QDRII+ ports,
// four QSFP+ cages) and the five clock-chip combos of its two Si5340s.
#include <string>

#include "boards/gorrivent/ConfigGorrivent.h"
#include "boards/si5340/BoardPanelSi5340.h"

class TFormGorrivent : public TSi5340Panel<TConfigGorrivent> {
public:
    explicit TFormGorrivent(forms::TForm* owner);
    ~TFormGorrivent() override;

    static void Defaults(GORRIVENT_CONFIG& config);
    static std::string Reminders(const GORRIVENT_CONFIG& config);
};
