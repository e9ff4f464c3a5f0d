#pragma once
// What the Junivar's and the Tovrelle's tests check alike: groups and pins of
// a model by name, a record with every group off, the names of cards, the
// success box, a project against its golden files and read back by tclsh and
// verilator, a batch run folder by folder, and the locations a panel's model
// takes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/BatchBoards.h"
#include "support/GoldenProject.h"
#include "support/LocationChecks.h"
#include "support/ToolChecks.h"

namespace batch_boards {

using namespace testing_support;

inline const TConnector* Group(const TMainBoard& b, const std::string& name) {
    for (int c = 0; c < b.GetConnectorCount(); ++c)
        if (b.GetConnector(c)->GetName() == name) return b.GetConnector(c);
    return nullptr;
}

inline const TPin* PinNamed(const TConnector* c, const std::string& name) {
    for (int k = 0; c && k < c->PinCount(); ++k)
        if (c->GetPin(k) && c->GetPin(k)->GetName() == name) return c->GetPin(k);
    return nullptr;
}

inline int Pins(const TConnector* c) {
    int n = 0;
    for (int k = 0; k < c->PinCount(); ++k) n += c->GetPin(k) != nullptr;
    return n;
}

template <class R>
R AllOff(R r) {
    std::memset(reinterpret_cast<char*>(&r) + 136, 0, sizeof r - 136);
    return r;
}

inline std::vector<std::string> Names(std::initializer_list<uint8_t> ids) {
    std::vector<std::string> v;
    for (uint8_t id : ids) v.push_back(BoardName(id));
    return v;
}

// The project files of `project` in `folder` against golden/<golden>/, each
// .qsf/.sdc sourced by tclsh and the .v linted.
inline void ExpectProject(const std::string& folder, const std::string& project, const std::string& golden) {
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        ExpectGolden(ReadFile(folder + project + ext), golden + project + ext);
    EXPECT_TRUE(CheckQpfFile(folder + project + ".qpf").ok);
    for (const char* ext : {".qsf", ".sdc"}) {
        const ToolResult r = TclSourceProjectFile(folder + project + ext);
        EXPECT_TRUE(r.ok) << ext << "\n" << r.output;
    }
    const ToolResult lint = VerilatorLint(folder + project + ".v", project);
    EXPECT_TRUE(lint.ok) << lint.output;
}

inline std::string Args(int boardId, const std::string& cfg) {
    std::string a = "--board " + std::to_string(boardId) + " --time \"2024-05-06 07:08:09\"";
    return cfg.empty() ? a : a + " --cfg " + cfg;
}

// Left Control held: one project folder per card of the list from entry 1,
// named by the board's format, beside the chosen file; no box but the one
// for pins without a location. One project
// of the batch is compared byte for byte.
struct BatchRun {
    int boardId;
    const char* format;
    uint8_t connectorType;
    std::string record;
    const char* golden;  // the folder compared with golden/<board>/batch/<golden>/
    uint8_t card;        // a card whose project must hold `text`, and not `notText`
    const char *text, *notText;
};

inline void ExpectBatchRun(const BatchRun& c) {
    namespace fs = std::filesystem;
    SCOPED_TRACE(c.format);
    TempDir dir;
    std::string cfg;
    if (!c.record.empty()) {
        cfg = dir.path() + "in.cfg";
        ASSERT_TRUE(platform::WriteWholeFile(cfg, c.record));
    }
    const std::string base = dir.path() + "out/";
    ASSERT_TRUE(platform::ForceDirectories(base));
    const ToolRun run = RunTestTool("quorrel-gen", Args(c.boardId, cfg) + " --ctrl " + base + "mine.qpf");
    ASSERT_EQ(run.status, 0) << run.out;

    uint8_t ids[256];
    const int n = BuildCardIdList(c.connectorType, false, VOLTAGE_2V5, ids);
    std::set<std::string> expected, found;
    for (int i = 1; i < n; ++i) expected.insert(BatchProjectName(c.format, ids[i]));
    EXPECT_EQ(expected.size(), size_t(n - 1));
    for (const auto& e : fs::directory_iterator(base)) found.insert(e.path().filename().string());
    EXPECT_EQ(found, expected);
    ExpectBatchLocationWarning(run.out, base, expected);
    for (const std::string& name : expected)
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            EXPECT_TRUE(platform::FileExists(base + name + "/" + name + ext)) << name << ext;
    const std::string one = BatchProjectName(c.format, c.card);
    const std::string qsf = ReadFile(base + one + "/" + one + ".qsf");
    EXPECT_NE(qsf.find(c.text), std::string::npos) << one;
    EXPECT_EQ(qsf.find(c.notText), std::string::npos) << one;
    const std::string board = c.boardId == MAINBOARD_JUNIVAR ? "junivar" : "tovrelle";
    ExpectProject(base + c.golden + "/", c.golden, board + "/batch/" + c.golden + "/");
}

inline void ExpectNoSharedLocation(TBoardPanelBase* panel) {
    TMainBoard board;
    ASSERT_EQ(panel->BuildModel(&board), "");
    std::map<std::string, std::string> taken;
    for (int c = 0; c < board.GetConnectorCount(); ++c)
        for (int k = 0; k < board.GetConnector(c)->PinCount(); ++k) {
            const TPin* p = board.GetConnector(c)->GetPin(k);
            if (!p || !IsUsedDirection(p->GetDirection()) || p->GetLocation().empty()) continue;
            const auto [at, fresh] = taken.emplace(p->GetLocation(), p->GetName());
            EXPECT_TRUE(fresh) << p->GetLocation() << ": " << at->second << " and " << p->GetName();
        }
}

}  // namespace batch_boards
