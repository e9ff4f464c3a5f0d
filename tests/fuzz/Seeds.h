#pragma once
// The committed seeds of the settings target and the choice of a board by
// an input's first byte.
//
// tests/fuzz/corpus/settings/ holds one input per file: the board's id, then
// a settings record. Every board with a panel has two seeds there:
// "<board>-default", its default record as Save Setting writes it on a first
// start, and "<board>-everything", its golden record with every group
// ticked, a card on every connector and every clock chip in use (the largest
// project, which the names target and the benchmark start from). A seed
// named "<board>-<case>" gives the golden project tests/golden/<board>/<case>/.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fuzz_support {

std::string CorpusFolder();  // tests/fuzz/corpus/, ending in a separator

struct Seed {
    std::string name;  // the file's name
    uint8_t boardId;
    std::string record;
};
// Every settings seed, sorted by name.
std::vector<Seed> SettingsSeeds();
// The seed of board `boardId` whose name ends in "-<kind>".
std::optional<Seed> FindSeed(uint8_t boardId, const std::string& kind);

// The board that an input's first byte picks among `boards`: the byte
// itself when it is one of them, so that every seed keeps its board as
// boards join the build; else the byte counts round the list.
uint8_t PickBoard(uint8_t byte, const std::vector<uint8_t>& boards);

}  // namespace fuzz_support
