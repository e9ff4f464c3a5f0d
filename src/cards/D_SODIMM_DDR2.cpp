// Placeholder until the socket map is transcribed: every position empty.
#include "cards/SocketMaps.h"

void LoadSodimmDdr2Pins(TConnector& c, uint8_t, uint8_t, uint8_t) {
    for (int i = 0; i < 200; ++i) c.AddPin(nullptr);
}
