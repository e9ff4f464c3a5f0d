/*
 * Walks the text once from left to right and collects the word that follows module or macromodule.
 * The flag afterModule carries the state between steps: a keyword sets it, and the next word is
 * then taken as the name.
 */
#include "generate/DeclaredModules.h"

#include <cctype>

namespace {

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '`' || c == '$'; }
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

}  // namespace

std::vector<std::string> DeclaredModules(std::string_view v) {
    std::vector<std::string> modules;
    bool afterModule = false;
    for (size_t i = 0; i < v.size();) {
        const std::string_view rest = v.substr(i);
        if (rest.substr(0, 2) == "//") {
            i = v.find('\n', i);
        } else if (rest.substr(0, 2) == "/*") {
            i = v.find("*/", i + 2);
            if (i != std::string_view::npos) i += 2;
        } else if (v[i] == '"') {
            for (++i; i < v.size() && v[i] != '"'; ++i)
                if (v[i] == '\\') ++i;
            ++i;
        } else if (IsWordStart(v[i])) {
            size_t end = i + 1;
            while (end < v.size() && IsWordPart(v[end])) ++end;
            const std::string_view word = v.substr(i, end - i);
            if (afterModule) modules.emplace_back(word);
            // A word just taken as a name cannot count as the keyword too, hence the test of the
            // old flag first.
            afterModule = !afterModule && (word == "module" || word == "macromodule");
            i = end;
        } else {
            if (!std::isspace(static_cast<unsigned char>(v[i]))) afterModule = false;
            ++i;
        }
        if (i >= v.size()) break;
    }
    return modules;
}
