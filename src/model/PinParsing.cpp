#include "model/PinParsing.h"

#include <array>
#include <cstddef>
#include <memory_resource>

#include "model/Connector.h"
#include "platform/Assert.h"
#include "platform/CaseBlindMap.h"
#include "platform/Messages.h"
#include "platform/Text.h"

bool TPinParsing::SplitBusName(const std::string& name, std::string& baseName, int& busIndex) {
    // A name whose brackets hold no number is no bus member: it stays a plain
    // name, which Generate's name check then refuses.
    const TBusName b = ReadBusName(name);
    if (!b.bus || !platform::TryStrToInt(b.indexText, busIndex)) {
        baseName.clear();
        busIndex = -1;
        return false;
    }
    baseName = b.base;
    return true;
}

bool TPinParsing::Parse(const TConnector& connector) {
    Clear();
    // The ports by name, ignoring case; a sorted connector's bus members
    // follow one another, so most pins join the last port.
    std::array<std::byte, 16384> first;
    std::pmr::monotonic_buffer_resource nodes(first.data(), first.size());
    platform::CaseBlindMap<PIN_INFO*> ports(&nodes);
    auto findPort = [&](std::string_view base) -> PIN_INFO* {
        if (!m_pPortList.empty() && platform::SameText(m_pPortList.back()->szName, base))
            return m_pPortList.back().get();
        const auto found = ports.find(base);
        return found == ports.end() ? nullptr : found->second;
    };
    const TUsedPins used = connector.UsedPins();
    for (auto at = used.begin(); at != used.end(); ++at) {
        const TPin& pin = *at;
        const int i = at.Place();
        std::string base;
        int index;
        const bool bus = SplitBusName(pin.GetName(), base, index);
        if (!bus) base = pin.GetName();

        PIN_INFO* port = findPort(base);
        if (!port) {
            auto info = std::make_unique<PIN_INFO>();
            info->szName = base;
            info->bBus = bus ? 1 : 0;
            info->nMaxIndex = index;
            info->nMinIndex = index;
            info->nIOStandard = pin.GetIOStandard();
            info->Direction = pin.GetDirection();
            info->szComment = pin.GetComment();
            ports.emplace(info->szName, info.get());
            m_pPortList.push_back(std::move(info));
            continue;
        }
        // Both faults of one pin are shown before the grouping gives up.
        bool fault = false;
        if (!bus) {
            platform::Beep();
            platform::ShowError(pin.GetName());
            fault = true;
        }
        if (index > port->nMaxIndex) port->nMaxIndex = index;
        if (index < port->nMinIndex) port->nMinIndex = index;
        if (pin.GetDirection() != port->Direction) {
            platform::Beep();
            platform::ShowError(
                bus ? platform::Format("Connector %s[%d]:%d has an unmathced pin direction", base.c_str(), index, i)
                    : platform::Format("Connector %s:%d has an unmathced pin direction", base.c_str(), i));
            fault = true;
        }
        if (fault) return false;
    }
    return true;
}

std::string TPinParsing::PortDeclaration(const PIN_INFO& p) {
    const char* dir = p.Direction == 1 ? "inout " : p.Direction == 2 ? "input " : p.Direction == 3 ? "output" : nullptr;
    Q_ASSERT(dir);
    // The range right-aligned in ten characters; one per port, so built without formatting.
    std::string range;
    if (p.bBus) {
        range += '[';
        range += std::to_string(p.nMaxIndex);
        range += ':';
        range += std::to_string(p.nMinIndex);
        range += ']';
    }
    std::string s = dir;
    s += "\t\t";
    if (range.size() < 10) s.append(10 - range.size(), ' ');
    s += range;
    s += "\t\t";
    s += p.szName;
    return s;
}
