// Placeholder until the socket maps are transcribed: every position empty.
#include "cards/SocketMaps.h"

namespace {
void Empty(TConnector& c) {
    for (int i = 0; i < 204; ++i) c.AddPin(nullptr);
}
}  // namespace

void LoadSodimmDdr3LowerCasePins(TConnector& c, uint8_t, uint8_t, uint8_t) { Empty(c); }
void LoadSodimmDdr3Sstl15Pins(TConnector& c, uint8_t, uint8_t, uint8_t) { Empty(c); }
void LoadSodimmDdr3Pins(TConnector& c, uint8_t, uint8_t, uint8_t) { Empty(c); }
