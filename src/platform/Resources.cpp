/*
 * Answers a lookup from a process-wide table of overrides first and from the embedded table
 * second, so replacing or hiding a resource leaves the embedded data untouched.
 */
#include "platform/Resources.h"

#include <map>

#include "platform/Text.h"

namespace platform {
namespace {

// upper-case name -> data, or nullopt for a hidden resource
std::map<std::string, std::optional<std::string>>& Overrides() {
    static std::map<std::string, std::optional<std::string>> m;
    return m;
}

}  // namespace

std::optional<std::string_view> FindResource(std::string_view name) {
    const std::string key = UpperCase(name);
    auto& ov = Overrides();
    // An entry without data ends the search here. A view of replaced data points into the map, so
    // it is valid only until that name is set or hidden again or the overrides are cleared.
    if (auto it = ov.find(key); it != ov.end())
        return it->second ? std::optional<std::string_view>(*it->second) : std::nullopt;
    for (const EmbeddedResource* r = kEmbeddedResources; r->name; ++r)
        if (SameText(r->name, name)) return std::string_view(reinterpret_cast<const char*>(r->data), r->size);
    return std::nullopt;
}

void SetResourceOverride(std::string_view name, std::string data) { Overrides()[UpperCase(name)] = std::move(data); }

// The entry stays, without data: erasing it would let the embedded resource be found again.
void HideResource(std::string_view name) { Overrides()[UpperCase(name)] = std::nullopt; }

void ClearResourceOverrides() { Overrides().clear(); }

}  // namespace platform
