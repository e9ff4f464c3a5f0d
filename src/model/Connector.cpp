#include "model/Connector.h"

#include <array>
#include <stdexcept>

#include "platform/Assert.h"

namespace {

// Ordinal comparison: unsigned bytes, a proper prefix is the smaller.
bool Greater(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::array<int, 180> BuildTarvelTable() {
    std::array<int, 180> t;
    t.fill(-1);
    t[2 - 1] = 160;
    for (int k = 0; k < 20; ++k) {
        t[3 + 6 * k - 1] = 157 - 6 * k;
        t[4 + 6 * k - 1] = 158 - 6 * k;
        t[5 + 6 * k - 1] = 155 - 6 * k;
        t[6 + 6 * k - 1] = 156 - 6 * k;
    }
    t[131 - 1] = 33;
    t[132 - 1] = 34;
    return t;
}

}  // namespace

int ConnectorPositionCount(uint8_t type) {
    switch (type) {
        case CONNECTOR_HSMC: return 160;
        case CONNECTOR_TARVEL: return 180;
        case CONNECTOR_GPIO40: return 40;
        case CONNECTOR_GPIO80: return 80;
        case CONNECTOR_DDR2_SODIMM: return 200;
        case CONNECTOR_DDR3_SODIMM: return 204;
        case CONNECTOR_FMC_HPC:
        case CONNECTOR_FMC_LPC: return 400;
        case CONNECTOR_DRELL_2x6: return 8;
    }
    return 0;
}

std::string ConnectorTypeName(uint8_t type) {
    switch (type) {
        case CONNECTOR_HSMC: return "HSMC";
        case CONNECTOR_TARVEL: return "TARVEL";
        case CONNECTOR_GPIO40:
        case CONNECTOR_GPIO80: return "GPIO";
        case CONNECTOR_DDR2_SODIMM: return "DDR2 SODIMM";
        case CONNECTOR_DDR3_SODIMM: return "DDR3 SODIMM";
        case CONNECTOR_FMC_HPC: return "FMC HPC";
        case CONNECTOR_FMC_LPC: return "FMC LPC";
        case CONNECTOR_DRELL_2x6: return "DRELL 2x6";
    }
    Q_ASSERT(type >= CONNECTOR_HSMC && type <= CONNECTOR_DRELL_2x6);
    return {};
}

int TarvelToHsmcPin(int tarvelPosition) {
    static const std::array<int, 180> table = BuildTarvelTable();
    if (tarvelPosition < 1 || tarvelPosition > 180) return -1;
    return table[static_cast<size_t>(tarvelPosition - 1)];
}

TConnector::TConnector(const std::string& name, const std::string& description, uint8_t type, int32_t daughterId)
    : m_Name(name), m_Description(description), m_Type(type), m_nDaughterId(daughterId) {}

TConnector::~TConnector() { ClearPins(); }

int TConnector::AddPin(std::unique_ptr<TPin> pin) {
    m_pPinList.push_back(std::move(pin));
    return PinCount() - 1;
}

int TConnector::ActivePinCount() const {
    int n = 0;
    for (const auto& p : m_pPinList)
        if (p && p->GetDirection() != DIRECTION_NONE) ++n;
    return n;
}

TPin* TConnector::GetPin(int place) const {
    if (place < 0 || place >= PinCount()) throw std::out_of_range("List index out of bounds (" + std::to_string(place) + ")");
    return m_pPinList[static_cast<size_t>(place)].get();
}

void TConnector::ClearPins() { m_pPinList.clear(); }

// An exchange sort whose comparison is not a strict order when bus names and
// plain names mix; the procedure itself fixes the result, so it must stay
// exactly this one (std::sort would order such lists differently).
void TConnector::SortPins() {
    const int n = PinCount();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            TPin* a = m_pPinList[static_cast<size_t>(i)].get();
            TPin* b = m_pPinList[static_cast<size_t>(j)].get();
            if (!a || !b) continue;
            bool exchange;
            if (a->IsBusName() && b->IsBusName()) {
                std::string baseA = a->GetBaseName(), baseB = b->GetBaseName();
                if (baseA == baseB)
                    exchange = b->GetBusIndex() < a->GetBusIndex();
                else
                    exchange = Greater(baseA, baseB);
            } else {
                exchange = Greater(a->GetName(), b->GetName());
            }
            if (exchange) std::swap(m_pPinList[static_cast<size_t>(i)], m_pPinList[static_cast<size_t>(j)]);
        }
    }
}
