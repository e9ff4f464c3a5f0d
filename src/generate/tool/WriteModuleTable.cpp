// Build step: writes the C++ table of the modules each embedded Verilog
// resource declares (generate/ResourceModules.h) to the file named by the
// one argument.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "generate/DeclaredModules.h"
#include "platform/Resources.h"

namespace {

bool IsVerilog(std::string_view name) {
    constexpr std::string_view kSuffix = "_VERILOG";
    return name.size() >= kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::string body =
        "// Generated at build time from the embedded Verilog resources. Do not edit.\n"
        "#include \"generate/ResourceModules.h\"\n\n"
        "const TResourceModules kResourceModules[] = {\n";
    for (const platform::EmbeddedResource* r = platform::kEmbeddedResources; r->name; ++r) {
        if (!IsVerilog(r->name)) continue;
        std::string modules;
        const std::string_view text(reinterpret_cast<const char*>(r->data), r->size);
        for (const std::string& m : DeclaredModules(text)) modules += m + " ";
        body += "    {\"" + std::string(r->name) + "\", \"" + modules + "\"},\n";
    }
    body += "    {nullptr, nullptr},\n};\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << body;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
