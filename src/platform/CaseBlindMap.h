#pragma once
// Hashed maps keyed by texts that differ only in ASCII case as one text,
// without an upper-case copy of each key. The keys view texts that outlive
// the map. Their nodes come from a memory resource the caller gives: a map
// that lives for one walk over a board's pins takes them from one buffer
// released at its end, not one allocation each.
#include <cstddef>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

#include "platform/Text.h"

namespace platform {

struct CaseBlindHash {
    size_t operator()(std::string_view s) const {
        size_t h = 14695981039346656037u;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)) * 1099511628211u;
        return h;
    }
};

struct CaseBlindEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

template <class T>
using CaseBlindMap = std::pmr::unordered_map<std::string_view, T, CaseBlindHash, CaseBlindEqual>;

}  // namespace platform
