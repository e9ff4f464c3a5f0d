#include "model/Connector.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

// What the pin sort compares of one pin, read once per sort. Names and
// base names become ranks in ordinal order (unsigned bytes, a proper prefix
// the smaller; equal texts share a rank), so that each of the sort's many
// comparisons is one of small integers.
struct SortKey {
    bool bus = false;
    int nameRank = 0;
    int baseRank = 0;
    bool indexRead = false;  // indexText is a decimal integer
    int index = 0;
};

// Gives each text its rank among `texts` by writing it through `rankOf`.
template <class RankOf>
void AssignRanks(const std::vector<std::string_view>& texts, RankOf rankOf) {
    std::vector<std::pair<std::string_view, size_t>> order(texts.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = {texts[k], k};
    // string_view compares as unsigned bytes (char_traits<char>).
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    int rank = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && order[k - 1].first != order[k].first) ++rank;
        rankOf(order[k].second) = rank;
    }
}

// The bus index when both are bus members of one base; a bracketed text
// that is no number raises the conversion error only when it is compared.
// An index that is no number reads as -1, as TPin::GetBusIndex gives it.
int IndexOf(const SortKey& k) { return k.indexRead ? k.index : -1; }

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
    if (place < 0 || place >= PinCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(place) + ")");
    return m_pPinList[static_cast<size_t>(place)].get();
}

void TConnector::ClearPins() { m_pPinList.clear(); }

// An exchange sort whose comparison is not a strict order when bus names and
// plain names mix; the procedure itself fixes the result, so it must stay
// exactly this one (std::sort would order such lists differently). Empty
// entries never take part, so the procedure runs over the places that hold a
// pin, with each pin's key moving along with it.
void TConnector::SortPins() {
    std::vector<size_t> places;
    for (size_t p = 0; p < m_pPinList.size(); ++p)
        if (m_pPinList[p]) places.push_back(p);
    const size_t n = places.size();
    if (n < 2) return;

    std::vector<SortKey> keys(n);
    std::vector<std::string_view> names(n), bases(n);
    for (size_t k = 0; k < n; ++k) {
        names[k] = m_pPinList[places[k]]->GetName();
        const TBusName b = ReadBusName(names[k]);
        bases[k] = b.base;
        keys[k].bus = b.bus;
        keys[k].indexRead = b.bus && platform::TryStrToInt(b.indexText, keys[k].index);
    }
    AssignRanks(names, [&](size_t k) -> int& { return keys[k].nameRank; });
    AssignRanks(bases, [&](size_t k) -> int& { return keys[k].baseRank; });

    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const SortKey& a = keys[i];
            const SortKey& b = keys[j];
            bool exchange;
            if (a.bus && b.bus) {
                if (a.baseRank == b.baseRank)
                    exchange = IndexOf(b) < IndexOf(a);
                else
                    exchange = a.baseRank > b.baseRank;
            } else {
                exchange = a.nameRank > b.nameRank;
            }
            if (exchange) {
                std::swap(m_pPinList[places[i]], m_pPinList[places[j]]);
                std::swap(keys[i], keys[j]);
            }
        }
    }
}
