#pragma once
// Malvoro records for the tests: the defaults, nothing ticked, everything
// ticked with a card on every connector; and views of a built model.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boards/malvoro/CONFIG_MALVORO.h"
#include "model/Connector.h"
#include "model/Pin.h"

namespace malvoro_test {

// A settings object and the model built from it (the model keeps a pointer
// to the object, so both live together).
struct Built {
    TConfigMalvoro settings;
    TMainBoard board;
    void Build() { BuildMalvoroBoard(&board, &settings); }
};

inline MALVORO_CONFIG Defaults() {
    MALVORO_CONFIG c;
    TConfigMalvoro::SetDefaults(c);
    return c;
}
// The head only: no group, no chip, no card.
inline MALVORO_CONFIG Nothing() {
    MALVORO_CONFIG c{};
    c.BoardId = MAINBOARD_MALVORO;
    c.Size = sizeof c;
    return c;
}
// Every group and both chips ticked, every output at a frequency, a card on
// every connector (FMC cards by id, 47 and 49 fit both sizes of port).
inline MALVORO_CONFIG Everything() {
    MALVORO_CONFIG c = Defaults();
    uint8_t* b = reinterpret_cast<uint8_t*>(&c);
    std::fill(b + offsetof(MALVORO_CONFIG, bClock), b + offsetof(MALVORO_CONFIG, reserved1), uint8_t{1});
    const uint8_t cdcm[] = {3, 3, 1, 1, 1, 1};
    std::memcpy(c.nCdcm6208FreqSel, cdcm, sizeof cdcm);
    const uint8_t lmk[] = {1, 2, 2, 1};
    std::memcpy(c.nLmk04906FreqSel, lmk, sizeof lmk);
    c.nGpioDaughterId = 1;
    const int8_t fmc[] = {47, 49, 47, 49};
    std::memcpy(c.nFmcDaughterId, fmc, sizeof fmc);
    return c;
}

inline std::vector<std::string> Groups(const TMainBoard& b) {
    std::vector<std::string> v;
    for (int i = 0; i < b.GetConnectorCount(); ++i) v.push_back(b.GetConnector(i)->GetName());
    return v;
}

inline const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        if (b.GetConnector(i)->GetName() == name) return b.GetConnector(i);
    return nullptr;
}

// "NAME LOCATION" of each pin of a group, in order.
inline std::vector<std::string> Pins(const TMainBoard& b, const std::string& group) {
    std::vector<std::string> v;
    if (const TConnector* c = Group(b, group))
        for (int p = 0; p < c->PinCount(); ++p)
            if (const TPin* pin = c->GetPin(p)) v.push_back(pin->GetName() + " " + pin->GetLocation());
    return v;
}

inline const TPin* FindPin(const TMainBoard& b, const std::string& name) {
    for (int i = 0; i < b.GetConnectorCount(); ++i)
        for (int p = 0; p < b.GetConnector(i)->PinCount(); ++p)
            if (const TPin* pin = b.GetConnector(i)->GetPin(p); pin && pin->GetName() == name) return pin;
    return nullptr;
}

}  // namespace malvoro_test
