#include "model/Connector.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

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

// The sorted place of each key when the exchange procedure's comparison is
// a strict total order on `keys`, which it then sorts by: each key's count of
// keys it puts below it, and those counts all different (a comparison that
// gives n keys the counts 0 to n-1 decides every pair, and without a cycle).
// Empty when any two counts meet: a tie or a cycle, which only the procedure
// itself settles. Counted in n log n steps, not by comparing every pair.
std::vector<size_t> SortedPlaces(const std::vector<SortKey>& keys) {
    const size_t n = keys.size();
    // Keys of a name rank below r, of all keys and of plain names (ranks are
    // below n): a plain name is compared with every key by name, and so is
    // every key with a plain name.
    std::vector<size_t> belowAll(n + 1), belowPlain(n + 1);
    for (const SortKey& k : keys) {
        ++belowAll[static_cast<size_t>(k.nameRank) + 1];
        if (!k.bus) ++belowPlain[static_cast<size_t>(k.nameRank) + 1];
    }
    for (size_t r = 1; r <= n; ++r) {
        belowAll[r] += belowAll[r - 1];
        belowPlain[r] += belowPlain[r - 1];
    }
    // Two bus members compare by base, then by index.
    auto busKey = [&](size_t k) { return std::pair(keys[k].baseRank, IndexOf(keys[k])); };
    std::vector<size_t> buses;
    for (size_t k = 0; k < n; ++k)
        if (keys[k].bus) buses.push_back(k);
    std::sort(buses.begin(), buses.end(), [&](size_t x, size_t y) { return busKey(x) < busKey(y); });

    std::vector<size_t> place(n);
    for (size_t k = 0; k < n; ++k) place[k] = keys[k].bus ? 0 : belowAll[static_cast<size_t>(keys[k].nameRank)];
    for (size_t b = 0, equalFrom = 0; b < buses.size(); ++b) {
        if (b > 0 && busKey(buses[b - 1]) != busKey(buses[b])) equalFrom = b;
        const SortKey& k = keys[buses[b]];
        place[buses[b]] = belowPlain[static_cast<size_t>(k.nameRank)] + equalFrom;
    }
    std::vector<bool> taken(n);
    for (size_t p : place) {
        if (p >= n || taken[p]) return {};
        taken[p] = true;
    }
    return place;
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
    if (place < 0 || place >= PinCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(place) + ")");
    return m_pPinList[static_cast<size_t>(place)].get();
}

void TConnector::ClearPins() { m_pPinList.clear(); }

// An exchange sort whose comparison is not a strict order when bus names and
// plain names mix; the procedure itself fixes the result, so it must stay
// exactly this one (std::sort would order such lists differently). Empty
// entries never take part, so the procedure runs over the places that hold a
// pin, with each pin's key moving along with it. Where the comparison is a
// strict total order on the pins (unique names, no cycle: the usual list),
// the procedure's result is the one sorted order, and the pins go straight
// to their places.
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

    if (const std::vector<size_t> sorted = SortedPlaces(keys); !sorted.empty()) {
        std::vector<std::unique_ptr<TPin>> pins(n);
        for (size_t k = 0; k < n; ++k) pins[sorted[k]] = std::move(m_pPinList[places[k]]);
        for (size_t k = 0; k < n; ++k) m_pPinList[places[k]] = std::move(pins[k]);
        return;
    }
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
