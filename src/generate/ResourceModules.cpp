/*
 * Finds a resource in the built-in table by a linear scan that ignores case, and splits its module
 * list into names.
 */
#include "generate/ResourceModules.h"

#include "platform/Text.h"

std::vector<std::string> ResourceModules(std::string_view name) {
    std::vector<std::string> modules;
    for (const TResourceModules* r = kResourceModules; r->resource; ++r) {
        if (!platform::SameText(r->resource, name)) continue;
        const std::string_view list = r->modules;
        // Only a name with a space after it counts: "a b " gives a and b.
        for (size_t at = 0, end; (end = list.find(' ', at)) != std::string_view::npos; at = end + 1)
            modules.emplace_back(list.substr(at, end - at));
        break;
    }
    return modules;
}
