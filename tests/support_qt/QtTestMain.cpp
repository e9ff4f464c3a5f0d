// main() of the Qt front-end tests: a QApplication on the offscreen platform
// unless the environment names another. The offscreen screen is as large as
// a common desktop's (1920x1200), or QUORREL_TEST_SCREEN's size ("800x600"):
// windows are fitted to the screen they are shown on. Clicks count at once,
// with no double-click interval.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleHints>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

// The offscreen platform's description of one screen of that size; its path.
std::string ScreenConfig(const char* size) {
    int width = 0, height = 0;
    if (std::sscanf(size, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "QUORREL_TEST_SCREEN: not WIDTHxHEIGHT: %s\n", size);
        std::exit(2);
    }
    std::error_code ec;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path(ec) / ("quorrel-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream(path) << "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " << width
                        << ", \"height\": " << height
                        << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    return path.string();
}

}  // namespace

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::string config;
    if (!platform || std::strcmp(platform, "offscreen") == 0) {
        const char* size = std::getenv("QUORREL_TEST_SCREEN");
        config = ScreenConfig(size && *size ? size : "1920x1200");
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    }
    QApplication app(argc, argv);
    // Tests click a dialog's buttons the moment it shows; a person's clicks
    // that soon are kept from a dialog that has just appeared.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!config.empty()) std::remove(config.c_str());
    return result;
}
