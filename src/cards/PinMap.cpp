/*
 * Turns rows of short text into connector entries. Expand starts from a table of unused entries
 * and passes the rows of each layer, in order, to ExpandRow, which lists the row's positions first
 * and then hands them out one by one as the names are built. The results go through a RowSink; the
 * one here overwrites the table, so a later row wins. Append turns the finished table into pins,
 * with null for entries left unused.
 */
#include "cards/PinMap.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/Assert.h"
#include "platform/Text.h"

namespace pinmap {
namespace {

// The rows are read in place: every text below is a view into a row, and
// names are built in one buffer that each entry copies from.

// Calls `f` with each piece of `s` between the separators.
template <class F>
void ForEachPart(std::string_view s, char sep, F f) {
    for (;;) {
        const size_t p = s.find(sep);
        // At the last piece p is npos, and substr then takes all that is left. An empty text still
        // gives one call, with an empty piece, and "a,,b" gives three.
        f(s.substr(0, p));
        if (p == std::string_view::npos) return;
        s.remove_prefix(p + 1);
    }
}

std::string_view Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int ToInt(std::string_view s) {
    int v = 0;
    bool ok = platform::TryStrToInt(s, v);
    Q_ASSERT(ok);
    return v;
}

void ExpandPositions(std::string_view text, std::vector<int>& out) {
    out.clear();
    ForEachPart(text, ',', [&](std::string_view part) {
        int step = 1;
        std::string_view run = Trim(part);
        // The step is cut off before the dash is looked for, so ToInt sees plain numbers: "5-19/2"
        // leaves step 2 and the run "5-19", which yields 5, 7 and so on up to 19.
        if (auto slash = run.find('/'); slash != std::string_view::npos) {
            step = ToInt(run.substr(slash + 1));
            run = run.substr(0, slash);
        }
        if (auto dash = run.find('-'); dash != std::string_view::npos) {
            int a = ToInt(run.substr(0, dash)), b = ToInt(run.substr(dash + 1));
            Q_ASSERT(a <= b && step > 0);
            for (int p = a; p <= b; p += step) out.push_back(p);
        } else {
            out.push_back(ToInt(run));
        }
    });
}

// Puts "%s" of a name's text in place: the first one, after the run is expanded.
void Substitute(std::string& name, const std::string& text) {
    const auto p = name.find("%s");
    if (p != std::string::npos) name.replace(p, 2, text);
}

// Expands "A[0..3]", "P{1..4}_n", or a single name, calling `f` with each
// name built in `name`.
template <class F>
void ExpandName(std::string_view item, const std::string& text, std::string& name, F f) {
    const auto dots = item.find("..");
    if (dots == std::string_view::npos) {
        name.assign(item);
        Substitute(name, text);
        f(name);
        return;
    }
    // The bracket nearest before the dots decides the form: "P[1]{1..2}" is a counter and gives
    // P[1]1 and P[1]2.
    size_t open = item.rfind('[', dots), open2 = item.rfind('{', dots);
    bool brace = open2 != std::string_view::npos && (open == std::string_view::npos || open2 > open);
    size_t o = brace ? open2 : open;
    size_t c = item.find(brace ? '}' : ']', dots);
    Q_ASSERT(o != std::string_view::npos && c != std::string_view::npos);
    int a = ToInt(item.substr(o + 1, dots - o - 1));
    int b = ToInt(item.substr(dots + 2, c - dots - 2));
    const std::string_view head = item.substr(0, o), tail = item.substr(c + 1);
    int step = a <= b ? 1 : -1;
    // The end is tested after the call, so both ends are included and equal ends give one name;
    // "A[2..0]" gives A[2], A[1], A[0].
    for (int i = a;; i += step) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
        name.assign(head);
        if (!brace) name += '[';
        name.append(digits, end);
        if (!brace) name += ']';
        name.append(tail);
        Substitute(name, text);
        f(name);
        if (i == b) break;
    }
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
        // Plain "arg" takes the first argument and "argB" the second ('B' - 'A' = 1). A character
        // below 'A' wraps to a huge index, which fails the assertion.
        size_t k = s[3] ? static_cast<size_t>(s[3] - 'A') : 0;
        Q_ASSERT(k < args.iostd.size());
        return args.iostd[k];
    }
    int i = IOStandardIndex(s);
    Q_ASSERT(i >= 0);
    return static_cast<uint8_t>(i);
}

// The entry a row gives every one of its positions, but for the name.
Entry RowTemplate(const Row& row, const Args& args) {
    Entry e;
    e.used = true;
    e.dir = ParseDir(row.dir);
    e.iostd = ParseIOStd(row.iostd, args);
    const std::string_view flags = row.flag ? row.flag : "";
    // ForEachPart would pass on one empty piece for an empty text, and that would end in the
    // assertion for unknown flags.
    if (flags.empty()) return e;
    ForEachPart(flags, ',', [&](std::string_view f) {
        while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
        if (f == "I2C") {
            e.i2c = 1;
        } else if (f.substr(0, 4) == "clk ") {
            // "clk 2/1" leaves "2/1" here, which gives kind 2 and period 1.
            const std::string_view kp = f.substr(4);
            const size_t slash = kp.find('/');
            Q_ASSERT(slash != std::string_view::npos && kp.find('/', slash + 1) == std::string_view::npos);
            e.kind = static_cast<int8_t>(ToInt(kp.substr(0, slash)));
            e.period = ToInt(kp.substr(slash + 1));
        } else {
            Q_ASSERT(!"flag is I2C or clk K/P");
        }
    });
    return e;
}

}  // namespace

void ExpandRow(const Row& row, int positions, const Args& args, RowSink& sink) {
    sink.places.clear();
    ExpandPositions(row.positions, sink.places);
    for (int p : sink.places) Q_ASSERT(p >= 1 && p <= positions);
    // This comes before RowTemplate, so an "empty" row's direction, IO standard and flag are not
    // read.
    if (!std::strcmp(row.names, "empty")) {
        for (int p : sink.places) sink.Clear(p);
        return;
    }
    const Entry shape = RowTemplate(row, args);
    size_t k = 0;
    ForEachPart(row.names, ',', [&](std::string_view item) {
        ExpandName(Trim(item), args.text, sink.name, [&](const std::string& name) {
            // Positions "1-3,7" with names "A[0..1],B,C" pair 1 with A[0], 2 with A[1], 3 with B
            // and 7 with C. This check meets a name too many, the one after the loop a name too
            // few.
            Q_ASSERT(k < sink.places.size());
            sink.Put(sink.places[k++], shape, name);
        });
    });
    Q_ASSERT(k == sink.places.size());
}

namespace {

// Writes rows over a table of entries.
struct EntrySink : RowSink {
    std::vector<Entry>& entries;
    explicit EntrySink(std::vector<Entry>& e) : entries(e) {}
    void Clear(int position) override { entries[static_cast<size_t>(position - 1)] = Entry{}; }
    // Sets every field of the entry, so nothing of an earlier row stays. The name is copied
    // because the caller reuses its buffer for the next one.
    void Put(int position, const Entry& shape, const std::string& name) override {
        Entry& e = entries[static_cast<size_t>(position - 1)];
        e.used = true;
        e.name = name;
        e.dir = shape.dir;
        e.iostd = shape.iostd;
        e.i2c = shape.i2c;
        e.kind = shape.kind;
        e.period = shape.period;
    }
};

}  // namespace

std::vector<Entry> Expand(int positions, std::initializer_list<Layer> layers, const Args& args) {
    std::vector<Entry> entries(static_cast<size_t>(positions));
    EntrySink sink(entries);
    for (const Layer& layer : layers)
        for (const Row& row : layer) ExpandRow(row, positions, args, sink);
    return entries;
}

void Append(TConnector& c, const std::vector<Entry>& entries) {
    int position = 0;
    for (const Entry& e : entries) {
        // Counted before the test for use, so an empty slot takes up a number and the pins after
        // it keep their positions.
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
