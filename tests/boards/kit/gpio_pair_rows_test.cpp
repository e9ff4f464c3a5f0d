// A pair of GPIO headers run by the frame's default roles (UseGpioPair)
// over the list with the 80-pin cards: the 80-pin rule when a header is
// chosen and when a record is shown, the record the controls give, the
// card errors, and prefix checks that see the board's default prefixes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "boards/kit/KitPanel.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "forms/ScriptedUser.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

using namespace kit_panel;

namespace {

// The constructor makes the controls, ties them to record fields through UseRows and UseGpioPair
// and ends with InitPanel. The tests then drive the inherited code through the combos and prefix
// edits. Only the model and the default prefixes are overridden here.
class TFormPairRows : public TBoardPanel<TConfigBase<KIT_CONFIG>> {
public:
    forms::TCheckBox* CheckBoxLed = nullptr;
    forms::TShape *ShapeGpio0 = nullptr, *ShapeGpio1 = nullptr;
    panelkit::TGpioHeaders Gpio;

    explicit TFormPairRows(forms::TForm* owner) : TBoardPanel(owner, TPanelVariants{"KIT"}, MAINBOARD_JUNIVAR) {
        CreateFrameControls();
        EditProjectName = Create<forms::TEdit>();
        CheckBoxLed = panelkit::CreateFlagBox(this, "CheckBoxLed", "LED x 4", {});
        ShapeGpio0 = panelkit::OutlineShape(this, {10, 10, 40, 20});
        ShapeGpio1 = panelkit::OutlineShape(this, {60, 10, 40, 20});
        Gpio.Create(this, 310, 10);
        // Both combos share one handler and pass themselves to it, so the handler can tell which
        // header was changed.
        for (const panelkit::TCardSlot& s : Gpio.slot)
            s.combo->OnChange = [this](forms::TControl* c) { GpioHeaderChosen(c); };
        // Static, so the table stays valid after the constructor returns.
        static const panelkit::TFlagRow<TFormPairRows, KIT_CONFIG> kFlags[] = {
            {&TFormPairRows::CheckBoxLed, &KIT_CONFIG::bLed, "LED x 4", {}}};
        UseRows(*this, {panelkit::FieldOf(&KIT_CONFIG::szProjectName), "KIT"}, kFlags);
        // The shape pointers are read at this call, so both outlines must already exist; before
        // their creation the list would hold nulls.
        UseGpioPair(Gpio, &KIT_CONFIG::nGpioDaughterId, &KIT_CONFIG::szGpioPrefixName, {ShapeGpio0, ShapeGpio1},
                    panelkit::TGpioPairing::GpioZeroChooses);
        InitPanel();
    }
    using TBoardPanel::RecordCardsError;

protected:
    void BuildBoard(TMainBoard* board, const KIT_CONFIG& c) override {
        board->m_BoardId = c.BoardId;
        kit::AddGpioHeaders(board, c.nGpioDaughterId, "?*40", "?*40");
    }
    // A board whose GPIO Default cards take "G" while their prefix is empty.
    void ApplyDefaultPrefixes(KIT_CONFIG& record) override {
        // The base runs first and the loop fills only prefixes that are still empty, so neither a
        // typed prefix nor one set by the base is overwritten.
        TBoardPanel::ApplyDefaultPrefixes(record);
        for (int j = 0; j < 2; ++j)
            if (record.nGpioDaughterId[j] == DAUGHTER_GPIO_DEFAULT && !record.szGpioPrefixName[j][0])
                SetFieldText(record.szGpioPrefixName[j], "G");
    }
};

class GpioPairRows : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the user and the folder outlive the panel even
    // without TearDown.
    forms::ScriptedUser user;
    testing_support::TempDir dir;
    std::unique_ptr<TFormPairRows> panel;

    void SetUp() override {
        // Set before the panel is made, so that a path built from the program folder during
        // construction already lies in the temporary one.
        platform::SetExeFolder(dir.path());
        panel = std::make_unique<TFormPairRows>(nullptr);
        panel->Show();
    }
    void TearDown() override {
        panel.reset();
        platform::SetExeFolder("");
    }
    // Turns a card id into its index in the combos. The cast matches the signed ids that the
    // record holds.
    int Entry(uint8_t card) const {
        const auto& s = *panel->m_pSetting;
        return FindCardEntry(s.m_CardIds, s.m_nCardNum, static_cast<int8_t>(card));
    }
    forms::TComboBox* Combo(int n) const { return panel->Gpio.slot[n].combo; }
    forms::TEdit* Prefix(int n) const { return panel->Gpio.slot[n].prefix; }
};

TEST_F(GpioPairRows, AnEightyPinCardTakesBothHeadersAndLeavingItFreesTheOther) {
    // Index 0 is the entry that frees a header, so the card must be listed above it for the
    // comparisons below to mean anything.
    ASSERT_GT(Entry(DAUGHTER_POMRET_GPIO), 0);
    // Header 0 gets a prefix of its own first, so that the check for CAM_ below proves it was
    // replaced by header 1's.
    user.Type(Prefix(0), "P_");
    user.Choose(Combo(1), Entry(DAUGHTER_OVREK));
    user.Type(Prefix(1), "CAM_");
    user.Choose(Combo(1), Entry(DAUGHTER_POMRET_GPIO));
    EXPECT_EQ(Combo(0)->ItemIndex(), Entry(DAUGHTER_POMRET_GPIO));
    EXPECT_EQ(Prefix(0)->Text(), "CAM_");
    // Header 0 only mirrors the pair now; the card can be changed just at header 1, where it was
    // chosen.
    EXPECT_FALSE(Combo(0)->Enabled());
    EXPECT_FALSE(Prefix(0)->Enabled());
    EXPECT_TRUE(panel->ShapeGpio0->Visible());
    KIT_CONFIG record{};
    panel->ControlsToConfig(record);
    EXPECT_EQ(record.nGpioDaughterId[0], DAUGHTER_POMRET_GPIO);
    EXPECT_EQ(record.nGpioDaughterId[1], DAUGHTER_POMRET_GPIO);
    EXPECT_EQ(FieldText(record.szGpioPrefixName[0]), "CAM_");

    // Freeing header 1 also clears header 0. Its prefix becomes empty; the earlier P_ does not
    // come back.
    user.Choose(Combo(1), 0);
    EXPECT_EQ(Combo(0)->ItemIndex(), 0);
    EXPECT_EQ(Prefix(0)->Text(), "");
    EXPECT_TRUE(Combo(0)->Enabled());
    EXPECT_FALSE(panel->ShapeGpio0->Visible());
    EXPECT_FALSE(panel->ShapeGpio1->Visible());
}

TEST_F(GpioPairRows, ARecordIsShownPairedFromHeaderZero) {
    struct Case {
        const char* what;
        int8_t cards[2];
        int8_t shown[2];
        bool secondEnabled;
    } cases[] = {
        {"80-pin card on header 0 alone",
         {DAUGHTER_POMRET_GPIO, 0},
         {DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO},
         false},
        {"80-pin card on header 1 alone", {0, DAUGHTER_POMRET_GPIO}, {0, 0}, true},
        {"two 40-pin cards", {DAUGHTER_OVREK, DAUGHTER_GPIO_DEFAULT}, {DAUGHTER_OVREK, DAUGHTER_GPIO_DEFAULT}, true},
    };
    // One panel serves all cases, so showing a record must also undo the last one: the second case
    // needs header 1 enabled again after the first disabled it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        KIT_CONFIG record{};
        panel->SetDefaults(record);
        for (int j = 0; j < 2; ++j) {
            record.nGpioDaughterId[j] = k.cards[j];
            SetFieldText(record.szGpioPrefixName[j], j ? "B_" : "A_");
        }
        // Header 0 decides. Its 80-pin card is copied to header 1, while a lone 80-pin card on
        // header 1 gives way to header 0's empty choice and both show entry 0.
        panel->ConfigToControls(record);
        for (int j = 0; j < 2; ++j) EXPECT_EQ(Combo(j)->ItemIndex(), Entry(static_cast<uint8_t>(k.shown[j]))) << j;
        EXPECT_EQ(Combo(1)->Enabled(), k.secondEnabled);
        EXPECT_TRUE(Combo(0)->Enabled());
    }
}

TEST_F(GpioPairRows, ARecordsCardsMustFitTheHeadersAndThePairTakesBoth) {
    // An empty message means that the record's cards are accepted.
    struct Case {
        int8_t cards[2];
        const char* message;
    } cases[] = {
        {{DAUGHTER_POMRET_GPIO, DAUGHTER_POMRET_GPIO}, ""},
        {{0, DAUGHTER_POMRET_GPIO},
         "The 80-pin daughter card 11 must take both GPIO headers; no project was generated."},
        {{DAUGHTER_OVREK, DAUGHTER_HSMC_DEFAULT},
         "The daughter card 2 has no pin map for GPIO_1; no project was generated."},
    };
    for (const Case& k : cases) {
        KIT_CONFIG record{};
        record.nGpioDaughterId[0] = k.cards[0];
        record.nGpioDaughterId[1] = k.cards[1];
        // The record is checked as it stands, without passing through the controls, so a lone
        // 80-pin card on header 1 is reported here instead of being cleared.
        EXPECT_EQ(panel->RecordCardsError(record), k.message) << int(k.cards[0]) << " " << int(k.cards[1]);
    }
    // The pair's card goes once on the pair's master, with header 0's prefix.
    user.Choose(Combo(0), Entry(DAUGHTER_POMRET_GPIO));
    user.Type(Prefix(0), "P_");
    TMainBoard board;
    EXPECT_EQ(panel->BuildModel(&board), "");
    const TConnector* pair = board.FindMasterConnector(MASTER_GPIO_PAIR);
    ASSERT_NE(pair, nullptr);
    int named = 0;
    // Positions without a pin are skipped, and rfind from position 0 matches only names that begin
    // with the prefix.
    for (int k = 0; k < pair->PinCount(); ++k)
        if (pair->GetPin(k) && pair->GetPin(k)->GetName().rfind("P_", 0) == 0) ++named;
    EXPECT_GT(named, 0);
    // A header 0 connector beside the pair would mean that the pair's card was not the only thing
    // built on those pins.
    EXPECT_EQ(board.FindMasterConnector(MASTER_GPIO_0), nullptr);
}

TEST_F(GpioPairRows, PrefixChecksSeeTheBoardsDefaultPrefixes) {
    struct Case {
        const char* what;
        uint8_t cards[2];
        const char* prefixes[2];
        bool passes;
    } cases[] = {
        {"GPIO Default twice, the second named as the default",
         {DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT},
         {"", "G"},
         false},
        {"GPIO Default twice, named apart", {DAUGHTER_GPIO_DEFAULT, DAUGHTER_GPIO_DEFAULT}, {"", "H"}, true},
        {"a prefix that cannot start a port name", {0, DAUGHTER_OVREK}, {"", "2cam"}, false},
    };
    // In the first case the empty prefix becomes G through ApplyDefaultPrefixes and meets the
    // typed G, so the check fails. With H typed the two stay apart, G and H, and it passes.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int j = 0; j < 2; ++j) {
            user.Choose(Combo(j), Entry(k.cards[j]));
            user.Type(Prefix(j), k.prefixes[j]);
        }
        // Drops whatever the choices and earlier cases recorded, so the count below covers this
        // check alone.
        user.ClearRecord();
        EXPECT_EQ(panel->CheckSetting(), k.passes);
        // A refusal must show exactly one message box, and a pass none.
        EXPECT_EQ(user.boxes.size(), k.passes ? 0u : 1u);
    }
}

}  // namespace
