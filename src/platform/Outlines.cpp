/*
 * Looks up one part's rectangle in a picture's outline text, line by line, through views into the
 * resource. Numbers are parsed only on the line whose name matches, and the first such line
 * decides, even when it is malformed.
 */
#include "platform/Outlines.h"

#include <string_view>
#include <vector>

#include "platform/Resources.h"
#include "platform/Text.h"

namespace platform {
namespace {

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = line.find_first_not_of(" \t\r"); start != std::string_view::npos;) {
        const size_t end = line.find_first_of(" \t\r", start);
        // For a field that ends the line, end is npos: substr cuts the length to what is left, and
        // the next search finds nothing, which ends the loop.
        fields.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(" \t\r", end);
    }
    return fields;
}

}  // namespace

bool FindOutline(const std::string& picture, const std::string& part, OutlineRect& out) {
    std::string_view rest = FindResource(picture + "_OUTLINES").value_or(std::string_view());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Only the part's own line is split into its fields.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line.compare(first, part.size(), part) != 0) continue;
        const auto f = Fields(line);
        // The prefix test above lets LAMP2 through for LAMP; the whole first field settles it.
        if (f[0] != part) continue;
        OutlineRect r;
        if (f.size() != 5 || !TryStrToInt(f[1], r.x) || !TryStrToInt(f[2], r.y) || !TryStrToInt(f[3], r.w) ||
            !TryStrToInt(f[4], r.h))
            return false;
        out = r;
        return true;
    }
    return false;
}

}  // namespace platform
