// The clock-chip combos every Stratix V panel shares: their lists, the
// boxes that enable them, the entry they keep while disabled, entries from
// files, and the oscillator warnings before Generate.
#include "boards/stratix_v/StratixVFixture.h"
#include "platform/Files.h"
#include "support/FileBytes.h"

using namespace s5_test;
using platform::MsgResult;

// Adds nothing to the shared fixture but a suite name of its own; each test below runs once per
// form in Panels and takes board differences from Traits. The base depends on the type parameter,
// so its members have to be reached through this->.
template <class P>
class ClockChipTest : public StratixVPanelTest<P> {};

using Panels = ::testing::Types<TFormKelmarin, TFormPastovin, TFormOstrivo>;
TYPED_TEST_SUITE(ClockChipTest, Panels);

namespace {

// The frequencies without the off entry, which the test puts in front. Combo entry n is therefore
// element n - 1 here: entry 6 is 322.26500, and the valid entries run from 0 to 7.
const std::vector<std::string> kSi570Frequencies = {"100.00000", "125.00000", "156.25000", "250.00000",
                                                    "312.50000", "322.26500", "644.53125"};
// Kelmarin puts two entries in front of these and the other boards one, so 125.00 is entry 5 on
// Kelmarin and entry 4 elsewhere.
const std::vector<std::string> kCdcmFrequencies = {"62.50",  "75.00",  "100.00", "125.00", "150.00", "156.25",
                                                   "187.50", "200.00", "250.00", "312.50", "625.00"};

}  // namespace

TYPED_TEST(ClockChipTest, ListsStartOffAndDisabled) {
    using T = Traits<TypeParam>;
    this->Start();
    std::vector<std::string> si570 = {T::kSi570Off};
    si570.insert(si570.end(), kSi570Frequencies.begin(), kSi570Frequencies.end());
    std::vector<std::string> cdcm =
        T::kCdcmUnchanged ? std::vector<std::string>{"Unchanged", "Not Use"} : std::vector<std::string>{"Disable"};
    cdcm.insert(cdcm.end(), kCdcmFrequencies.begin(), kCdcmFrequencies.end());
    for (const char* chip : T::Chips()) {
        SCOPED_TRACE(chip);
        forms::TComboBox* combo = this->Chip(chip);
        ASSERT_NE(combo, nullptr);
        const bool isSi570 = std::string(chip) == "Si570";
        EXPECT_EQ(combo->Items(), isSi570 ? si570 : cdcm);
        // Eight rows hold the whole Si570 list, and twelve hold "Disable" plus the eleven CDCM
        // frequencies. Kelmarin's CDCM lists have thirteen entries, one more than the count.
        EXPECT_EQ(combo->DropDownCount(), isSi570 ? 8 : 12);
        // Kelmarin's default record sets both CDCM indexes to 1, hence "Not Use"; the other
        // boards' records leave theirs at 0, the off entry.
        EXPECT_EQ(combo->Text(), isSi570 ? T::kSi570Off : cdcm[T::kCdcmUnchanged ? 1 : 0]);
        EXPECT_FALSE(combo->Enabled());
    }
}

// A disabled combo shows its off entry, Save stores that, and the user's
// entry comes back with the box; a loaded file's entries replace it.
TYPED_TEST(ClockChipTest, ComboKeepsTheUsersEntryWhileItsInterfaceIsOff) {
    using T = Traits<TypeParam>;
    this->Start();
    forms::TCheckBox* sfp = this->Box(T::kSfpBox);
    forms::TComboBox* si570 = this->Chip("Si570");
    this->user.Click(sfp);
    ASSERT_TRUE(si570->Enabled());
    this->user.Choose(si570, 6);
    this->user.Click(sfp);
    EXPECT_EQ(si570->ItemIndex(), 0);
    EXPECT_FALSE(si570->Enabled());
    // The chip fields lie at board-specific offsets in differently typed records, so the test
    // copies the four bytes at the offset the panel's own chip table gives.
    auto saved = this->Saved();
    int32_t stored;
    std::memcpy(&stored, reinterpret_cast<const char*>(&saved) + this->ChipOffset("Si570"), 4);
    EXPECT_EQ(stored, 0);
    this->user.Click(sfp);
    EXPECT_EQ(si570->ItemIndex(), 6);
    EXPECT_TRUE(si570->Enabled());

    // The default record leaves the cages unticked, so entry 3 is loaded while the combo is
    // disabled. It shows only after the click, and must be 3, not the 6 chosen earlier.
    auto loaded = T::Default();
    const int32_t three = 3;
    std::memcpy(reinterpret_cast<char*>(&loaded) + this->ChipOffset("Si570"), &three, 4);
    this->LoadRecord(loaded);
    EXPECT_FALSE(si570->Enabled());
    this->user.Click(sfp);
    EXPECT_EQ(si570->ItemIndex(), 3);
}

// A field no list entry matches selects entry 0; Generate then writes a
// controller with a frequency mode, never an empty one.
TYPED_TEST(ClockChipTest, AnEntryOutsideItsListSelectsTheFirst) {
    using T = Traits<TypeParam>;
    this->Start();
    // The list has eight entries, so -1 lies just below it and 8 is the first index past its end.
    for (int32_t bad : {-1, 8, 255, 256, 1000000}) {
        SCOPED_TRACE(bad);
        // Starting from the full record keeps the cage boxes ticked, so the combo must stay
        // enabled although its entry falls back to 0.
        auto r = T::Everything();
        std::memcpy(reinterpret_cast<char*>(&r) + this->ChipOffset("Si570"), &bad, 4);
        this->LoadRecord(r);
        EXPECT_EQ(this->Chip("Si570")->ItemIndex(), 0);
        EXPECT_TRUE(this->Chip("Si570")->Enabled());
    }
    // Now every chip on the board is out of range at once: 99 is past the end of both the Si570
    // and the CDCM lists.
    auto r = T::Everything();
    for (const char* chip : T::Chips()) {
        const int32_t bad = 99;
        std::memcpy(reinterpret_cast<char*>(&r) + this->ChipOffset(chip), &bad, 4);
    }
    this->LoadRecord(r);
    for (const char* chip : T::Chips()) EXPECT_EQ(this->Chip(chip)->ItemIndex(), 0) << chip;
    this->user.ClearRecord();
    ASSERT_TRUE(this->Generate()) << ::testing::PrintToString(this->BoxTexts());
    const std::string v = testing_support::ReadFile(this->dir.path() + "out/P.v");
    // Empty parentheses would leave the controller's frequency input unconnected in Verilog.
    EXPECT_EQ(v.find(".iFREQ_MODE()"), std::string::npos);
}

// The warnings in their order, each a Yes/No question whose No ends the
// request before the project dialog.
TYPED_TEST(ClockChipTest, OscillatorWarningsAskBeforeTheProjectDialog) {
    using T = Traits<TypeParam>;
    const bool sata = std::string(T::kSataBox).size() > 0;
    // One row per request: boxes to tick, combo entries to choose, answers in the order the
    // questions come, the warning texts expected, and whether a project is written.
    struct Case {
        const char* what;
        bool sfp, sata;
        std::vector<std::pair<const char*, int>> entries;
        std::vector<MsgResult> answers;
        std::vector<std::string> warnings;
        bool generated;
    };
    const std::string sfpWarning = T::kSfpWarning;
    const std::vector<Case> cases = {
        {"SFP+, both chips off, No", true, false, {}, {MsgResult::No}, {sfpWarning}, false},
        {"SFP+, both chips off, Yes", true, false, {}, {MsgResult::Yes}, {sfpWarning}, true},
        {"SFP+, Si570 at a frequency", true, false, {{"Si570", 1}}, {}, {}, true},
        {"SFP+, its CDCM on", true, false, {{T::kSfpCdcm, T::kSfpCdcmOn}}, {}, {}, true},
        {"SATA, its CDCM off, No", false, true, {}, {MsgResult::No}, {kSataWarning}, false},
        {"SFP+ and SATA off, No to the first", true, true, {}, {MsgResult::No}, {sfpWarning}, false},
        {"SFP+ and SATA off, Yes, No",
         true,
         true,
         {},
         {MsgResult::Yes, MsgResult::No},
         {sfpWarning, kSataWarning},
         false},
        {"SFP+ and SATA off, Yes, Yes",
         true,
         true,
         {},
         {MsgResult::Yes, MsgResult::Yes},
         {sfpWarning, kSataWarning},
         true},
    };
    for (const Case& c : cases) {
        // On a board whose kSataBox is empty the four SATA rows are skipped and the four SFP+ rows
        // still run.
        if (c.sata && !sata) continue;
        SCOPED_TRACE(c.what);
        // Each row counts on a newly opened panel, because clicking a box left ticked by an
        // earlier row would untick it.
        this->Start();
        if (c.sfp) this->user.Click(this->Box(T::kSfpBox));
        if (c.sata) this->user.Click(this->Box(T::kSataBox));
        for (const auto& [chip, entry] : c.entries) this->user.Choose(this->Chip(chip), entry);
        this->user.ClearRecord();
        for (MsgResult a : c.answers) this->user.AnswerBox(a);
        const std::string folder = this->dir.path() + "out/";
        platform::ForceDirectories(folder);
        // Queued even for rows that should stop early, so the number of file dialogs recorded
        // tells whether the request got that far.
        this->user.AnswerFileDialog(folder + "W.qpf");
        this->user.Click(this->panel->ButtonGen);
        std::vector<std::string> warnings;
        // A finished request shows other boxes as well, so only warnings are compared here; a
        // refused one must show nothing besides them, which the count further down checks.
        for (const auto& b : this->user.boxes)
            if (b.type == platform::MsgType::Warning) {
                EXPECT_EQ(b.buttons, platform::MsgButtons::YesNo);
                warnings.push_back(b.text);
            }
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(this->user.fileDialogs.size(), c.generated ? 1u : 0u);
        EXPECT_EQ(platform::FileExists(folder + "W.qsf"), c.generated);
        if (!c.generated) {
            EXPECT_EQ(this->user.boxes.size(), c.warnings.size());
        }
        // The rows share one folder. Without this, the file from a row answered Yes would still be
        // there when a later No row checks that none was written.
        testing_support::RemoveFile(folder + "W.qsf");
    }
}
