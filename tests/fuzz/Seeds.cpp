/*
 * Loads the settings seeds from the corpus folder, read again at each call, and maps an input's
 * first byte to a board.
 */
#include "fuzz/Seeds.h"

#include <algorithm>
#include <filesystem>

#include "support/FileBytes.h"

namespace fuzz_support {

std::string CorpusFolder() { return QUORREL_FUZZ_CORPUS_DIR "/"; }

std::vector<Seed> SettingsSeeds() {
    std::vector<Seed> seeds;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder() + "settings", ec)) {
        std::string bytes;
        // An empty file has no board id to split off, so it is skipped like an unreadable one.
        if (!entry.is_regular_file() || !testing_support::ReadBytes(entry.path().string(), bytes) || bytes.empty())
            continue;
        seeds.push_back({entry.path().filename().string(), static_cast<uint8_t>(bytes[0]), bytes.substr(1)});
    }
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.name < b.name; });
    return seeds;
}

std::optional<Seed> FindSeed(uint8_t boardId, const std::string& kind) {
    const std::string suffix = "-" + kind;
    // Something must stand before the suffix; of several matches the first by name wins.
    for (Seed& s : SettingsSeeds())
        if (s.boardId == boardId && s.name.size() > suffix.size() &&
            s.name.compare(s.name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return std::move(s);
    return std::nullopt;
}

uint8_t PickBoard(uint8_t byte, const std::vector<uint8_t>& boards) {
    if (boards.empty()) return byte;
    if (std::find(boards.begin(), boards.end(), byte) != boards.end()) return byte;
    // With boards {3, 7, 9}, byte 10 is not listed; 10 % 3 is 1, which picks board 7.
    return boards[byte % boards.size()];
}

}  // namespace fuzz_support
