#pragma once
// Named resources compiled into the program (Verilog text, pictures).
// Names compare without regard to case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct EmbeddedResource {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Terminated by an entry whose name is null; generated at build time.
extern const EmbeddedResource kEmbeddedResources[];

// The bytes of a resource, or nothing when no resource has that name.
std::optional<std::string_view> FindResource(std::string_view name);

// Tests replace or hide resources; a hidden resource is not found.
void SetResourceOverride(std::string_view name, std::string data);
void HideResource(std::string_view name);
void ClearResourceOverrides();

}  // namespace platform
