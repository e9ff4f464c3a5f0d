#pragma once
// A whole filled map as text, one line per position, for golden files.
#include <string>

#include "model/Connector.h"
#include "platform/Text.h"

namespace cards_generic {

inline std::string Dump(const std::string& title, const TConnector& c) {
    static const char* const kDir[] = {"-", "inout", "in", "out", "by-card"};
    std::string out = "== " + title + "\n";
    for (int k = 1; k <= c.PinCount(); ++k) {
        const TPin* p = c.GetPin(k - 1);
        if (!p) {
            out += platform::Format("%d\n", k);
            continue;
        }
        out += platform::Format("%d %s %s \"%s\"%s\n", k, p->GetName().c_str(), kDir[p->GetDirection() % 5],
                                p->GetIOStandardText().c_str(), p->GetI2cPin() ? " I2C" : "");
    }
    return out;
}

}  // namespace cards_generic
