#include "cards/PinMap.h"

#include <cstdlib>
#include <cstring>

#include "platform/Assert.h"
#include "platform/Text.h"

namespace pinmap {
namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int ToInt(const std::string& s) {
    int v = 0;
    bool ok = platform::TryStrToInt(s, v);
    Q_ASSERT(ok);
    return v;
}

std::vector<int> ExpandPositions(const std::string& text) {
    std::vector<int> out;
    for (const std::string& part : Split(text, ',')) {
        int step = 1;
        std::string run = Trim(part);
        if (auto slash = run.find('/'); slash != std::string::npos) {
            step = ToInt(run.substr(slash + 1));
            run = run.substr(0, slash);
        }
        if (auto dash = run.find('-'); dash != std::string::npos) {
            int a = ToInt(run.substr(0, dash)), b = ToInt(run.substr(dash + 1));
            Q_ASSERT(a <= b && step > 0);
            for (int p = a; p <= b; p += step) out.push_back(p);
        } else {
            out.push_back(ToInt(run));
        }
    }
    return out;
}

// Expands "A[0..3]", "P{1..4}_n", or a single name into `count` names.
void ExpandName(const std::string& item, std::vector<std::string>& out) {
    auto dots = item.find("..");
    if (dots == std::string::npos) {
        out.push_back(item);
        return;
    }
    size_t open = item.rfind('[', dots), open2 = item.rfind('{', dots);
    bool brace = open2 != std::string::npos && (open == std::string::npos || open2 > open);
    size_t o = brace ? open2 : open;
    size_t c = item.find(brace ? '}' : ']', dots);
    Q_ASSERT(o != std::string::npos && c != std::string::npos);
    int a = ToInt(item.substr(o + 1, dots - o - 1));
    int b = ToInt(item.substr(dots + 2, c - dots - 2));
    std::string head = item.substr(0, o), tail = item.substr(c + 1);
    int step = a <= b ? 1 : -1;
    for (int i = a;; i += step) {
        out.push_back(brace ? head + std::to_string(i) + tail : head + "[" + std::to_string(i) + "]" + tail);
        if (i == b) break;
    }
}

// Names are split at commas; blanks around a name are the table's spacing.
std::vector<std::string> ExpandNames(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& item : Split(text, ',')) ExpandName(Trim(item), out);
    return out;
}

uint8_t ParseDir(const char* d) {
    if (!std::strcmp(d, "in")) return DIRECTION_INPUT;
    if (!std::strcmp(d, "out")) return DIRECTION_OUTPUT;
    if (!std::strcmp(d, "inout")) return DIRECTION_INOUT;
    Q_ASSERT(!"direction is in, out or inout");
    return 0;
}

uint8_t ParseIOStd(const char* s, const Args& args) {
    if (!std::strncmp(s, "arg", 3)) {
        size_t k = s[3] ? static_cast<size_t>(s[3] - 'A') : 0;
        Q_ASSERT(k < args.iostd.size());
        return args.iostd[k];
    }
    int i = IOStandardIndex(s);
    Q_ASSERT(i >= 0);
    return static_cast<uint8_t>(i);
}

std::string Substitute(const std::string& name, const std::string& text) {
    auto p = name.find("%s");
    if (p == std::string::npos) return name;
    return name.substr(0, p) + text + name.substr(p + 2);
}

}  // namespace

std::vector<Entry> Expand(int positions, std::initializer_list<Layer> layers, const Args& args) {
    std::vector<Entry> entries(static_cast<size_t>(positions));
    for (const Layer& layer : layers) {
        for (const Row& row : layer) {
            std::vector<int> pos = ExpandPositions(row.positions);
            const bool empty = !std::strcmp(row.names, "empty");
            std::vector<std::string> names;
            if (!empty) names = ExpandNames(row.names);
            Q_ASSERT(empty || names.size() == pos.size());
            for (size_t i = 0; i < pos.size(); ++i) {
                Q_ASSERT(pos[i] >= 1 && pos[i] <= positions);
                Entry& e = entries[static_cast<size_t>(pos[i] - 1)];
                e = Entry{};
                if (empty) continue;
                e.used = true;
                e.name = Substitute(names[i], args.text);
                e.dir = ParseDir(row.dir);
                e.iostd = ParseIOStd(row.iostd, args);
                const std::string flags = row.flag ? row.flag : "";
                if (flags.empty()) continue;
                for (std::string f : Split(flags, ',')) {
                    while (!f.empty() && f.front() == ' ') f.erase(f.begin());
                    if (f == "I2C") {
                        e.i2c = 1;
                    } else if (f.rfind("clk ", 0) == 0) {
                        auto kp = Split(f.substr(4), '/');
                        Q_ASSERT(kp.size() == 2);
                        e.kind = static_cast<int8_t>(ToInt(kp[0]));
                        e.period = ToInt(kp[1]);
                    } else {
                        Q_ASSERT(!"flag is I2C or clk K/P");
                    }
                }
            }
        }
    }
    return entries;
}

void Append(TConnector& c, const std::vector<Entry>& entries) {
    int position = 0;
    for (const Entry& e : entries) {
        ++position;
        if (!e.used) {
            c.AddPin(nullptr);
            continue;
        }
        auto pin = std::make_unique<TPin>(e.name, e.dir, e.iostd, position, e.i2c);
        if (e.kind) pin->SetClock(e.kind);
        if (e.period) pin->SetClockPeriod(e.period);
        c.AddPin(std::move(pin));
    }
}

void Walk(TConnector& c, int positions, std::initializer_list<Layer> layers, const Args& args) {
    Append(c, Expand(positions, layers, args));
}

}  // namespace pinmap
