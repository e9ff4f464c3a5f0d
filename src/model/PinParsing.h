#pragma once
// Groups the used pins of one connector into the ports of the top-level
// module: LED[0] .. LED[7] become one bus port LED [7:0].
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TConnector;

struct PIN_INFO {
    std::string szName;  // base name of the port
    uint8_t bBus = 0;    // the first pin of the port had a bus index
    int32_t nMaxIndex = -1;
    int32_t nMinIndex = -1;
    uint8_t nIOStandard = 0;
    uint8_t Direction = 0;
    std::string szComment;
};

// Raised by TMainBoard::GetVerilogPortList after the grouping has shown its
// box, so that no module with a broken port list is written.
struct EPortGroupingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TPinParsing {
public:
    TPinParsing() = default;
    ~TPinParsing() { Clear(); }
    TPinParsing(const TPinParsing&) = delete;
    TPinParsing& operator=(const TPinParsing&) = delete;

    // Rebuilds the port list from the connector's used pins. A duplicate
    // scalar port or a direction mismatch beeps, shows its box and gives
    // false; the list then holds the ports up to that pin.
    bool Parse(const TConnector& connector);
    void Clear() { m_pPortList.clear(); }

    // "D[12]" gives D and 12. False (empty base, -1) when there is no "["
    // before a "]" or the brackets hold no number.
    static bool SplitBusName(const std::string& name, std::string& baseName, int& busIndex);
    int GetPortCount() const { return static_cast<int>(m_pPortList.size()); }
    const PIN_INFO& GetPort(int index) const { return *m_pPortList.at(static_cast<size_t>(index)); }
    // Direction, range right-aligned in ten characters, name.
    std::string GetPortDeclaration(int index) const { return PortDeclaration(GetPort(index)); }
    static std::string PortDeclaration(const PIN_INFO& port);

private:
    std::vector<std::unique_ptr<PIN_INFO>> m_pPortList;
};
