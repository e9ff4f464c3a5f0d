#pragma once
// The boards of the two-header family, as tests see them: each board's
// table reduced to what a test needs (record layout, check boxes, groups),
// and its panel hosted as the program hosts it, driven by a scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boards/ketterin/UI_KETTERIN.h"
#include "boards/lumbrin/UI_LUMBRIN.h"
#include "boards/marrick/UI_MARRICK.h"
#include "boards/pellavo/UI_PELLAVO.h"
#include "boards/quasset/UI_QUASSET.h"
#include "boards/spindra/UI_SPINDRA.h"
#include "boards/vornel/UI_VORNEL.h"
#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/HostedPanel.h"
#include "support/TestSupport.h"

namespace gpio_family {

struct FlagInfo {
    std::string control;
    std::vector<std::string> shapes;
    size_t offset;  // of its record flag
    bool ticked;    // at the board's defaults
};

// One board of the family, whatever its record type.
struct Family {
    uint8_t boardId;
    std::string folder;  // also the default project name
    size_t size, cardsAt, prefixesAt;
    std::vector<FlagInfo> flags;
};

template <class R>
Family Describe(const TGpioPairBoard<R>& b) {
    Family f{b.boardId, b.boardFolder, sizeof(R), offsetof(R, nGpioDaughterId), offsetof(R, szGpioPrefixName), {}};
    R probe{};
    for (const auto& flag : b.flags) {
        const size_t at = static_cast<size_t>(reinterpret_cast<const char*>(&panelkit::FlagOf(probe, flag)) -
                                              reinterpret_cast<const char*>(&probe));
        f.flags.push_back({flag.control, {flag.shapes.begin(), flag.shapes.end()}, at, flag.ticked});
    }
    return f;
}

inline const Family& FamilyOf(int boardId) {
    static const std::vector<Family> all = {
        Describe(VornelBoard()),  Describe(QuassetBoard()), Describe(LumbrinBoard()), Describe(PellavoBoard()),
        Describe(MarrickBoard()), Describe(SpindraBoard()), Describe(KetterinBoard())};
    for (const Family& f : all)
        if (f.boardId == boardId) return f;
    throw std::out_of_range("not a board of the family");
}

inline std::string FamilyName(const ::testing::TestParamInfo<int>& info) { return FamilyOf(info.param).folder; }

// The record SetDefaults writes, as bytes.
inline std::string DefaultRecord(const Family& f) {
    std::string r(f.size, '\0');
    r[0] = static_cast<char>(f.boardId);
    const int32_t size = static_cast<int32_t>(f.size);
    std::memcpy(&r[4], &size, 4);
    std::memcpy(&r[8], f.folder.data(), f.folder.size());
    for (const FlagInfo& flag : f.flags) r[flag.offset] = flag.ticked ? 1 : 0;
    return r;
}

// `record` with these cards and prefixes on the two headers.
inline std::string WithHeaders(const Family& f, std::string record, uint8_t card0, const std::string& prefix0,
                               uint8_t card1, const std::string& prefix1) {
    record[f.cardsAt] = static_cast<char>(card0);
    record[f.cardsAt + 1] = static_cast<char>(card1);
    std::memset(&record[f.prefixesAt], 0, 256);
    std::memcpy(&record[f.prefixesAt], prefix0.data(), prefix0.size());
    std::memcpy(&record[f.prefixesAt + 128], prefix1.data(), prefix1.size());
    return record;
}

class GpioFamilyTest : public testing_support::HostedPanel<TBoardPanelBase, ::testing::TestWithParam<int>> {
protected:
    const Family& Board() const { return FamilyOf(GetParam()); }
    void Start() { Open(static_cast<uint8_t>(GetParam())); }
    template <class T = forms::TControl>
    T* Find(const std::string& name) const {
        auto* c = dynamic_cast<T*>(panel->FindChild(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    forms::TComboBox* Combo(int n) const { return Find<forms::TComboBox>("ComboBoxGpio" + std::to_string(n)); }
    forms::TEdit* Prefix(int n) const { return Find<forms::TEdit>("EditPrefixGpio" + std::to_string(n)); }
    int Entry(uint8_t cardId) const {
        const auto& items = Combo(0)->Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == BoardName(cardId)) return static_cast<int>(i);
        return -1;
    }
    void ChooseCard(int header, uint8_t cardId) {
        const int e = Entry(cardId);
        ASSERT_GE(e, 0) << int(cardId);
        user.Choose(Combo(header), e);
    }
    // The record of the controls, as Save Setting writes it.
    std::string SavedRecord() {
        const std::string path = dir.path() + "saved.cfg";
        testing_support::RemoveFile(path);  // a new file each time: no question before replacing
        user.AnswerFileDialog(path);
        user.Click(panel->ButtonSave);
        return testing_support::ReadFile(path);
    }
    void LoadRecord(const std::string& bytes) { Load(WriteCfg("load.cfg", bytes)); }
    // Presses Generate with the project dialog answering out/<name>.qpf.
    bool Generate(const std::string& name = "P") { return HostedPanel::Generate("out/" + name + ".qpf"); }
};

}  // namespace gpio_family
