// The Malvoro panel driven as a user drives it: defaults, check boxes and
// their outlines, the card lists, the clock-chip combos, the checks and
// questions of Save and Generate, settings files, and the boxes and the
// record after a Generate.
#include <utility>

#include "boards/kit/Reminders.h"
#include "boards/malvoro/MalvoroPanelFixture.h"
#include "platform/Files.h"

using namespace malvoro_panel_test;

namespace {

// Compared with the box text as a whole, so wording, spacing and the \r\n breaks must all match
// the panel's string.
const char* const kDdr3Question =
    "DDR3 is enabled but the associated referece clock is not configured.\r\n"
    "Please check the CDCM PLL and enable DDR3 reference clcok before you proceed to the next step.\r\n"
    "Do you want to continue?";
const char* const kSameClock =
    "Due to the limitation of CDCM6208,\r\nthe clock frequency of FMCA_REFCLK_0 and FMCD_REFCLK_0 must be the "
    "same..\r\n";

// The letters come in port order, index 0 being A: equal cards on ports 1 and 2 give SameFmc('B',
// 'C').
std::string SameFmc(char a, char b) {
    return std::string("FMC-") + a + " and FMC-" + b +
           " cannot have the same prefix name when both connect to the same type of daughter boards.";
}

// Takes only the first m_nCardNum ids; whatever the array holds after them is not compared.
std::vector<uint8_t> Ids(const TConfigMalvoro& list) {
    return std::vector<uint8_t>(list.m_CardIds, list.m_CardIds + list.m_nCardNum);
}
// Keeps the list's order, so the result can be compared directly with a combo's items, where entry
// i stands for card id i of the list.
std::vector<std::string> Names(const TConfigMalvoro& list) {
    std::vector<std::string> v;
    for (uint8_t id : Ids(list)) v.push_back(BoardName(id));
    return v;
}

}  // namespace

TEST_F(MalvoroPanelTest, FirstStartShowsTheDefaults) {
    Start();
    EXPECT_EQ(panel->Caption(), "Velmora Malvoro V1.0.0");
    EXPECT_EQ(panel->Color(), kPanelColour);
    EXPECT_EQ(panel->ComboBoxBoard->Items(), (std::vector<std::string>{"MALVORO_A7", "MALVORO_AB"}));
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "MALVORO_A7");
    EXPECT_EQ(panel->EditProjectName->Text(), "MALVORO");
    // Captions and states are gathered first and compared once, so a failure prints the whole
    // table. The spaces in "CLOCK " and "LED x  4" are part of the captions.
    std::vector<std::pair<std::string, bool>> boxes;
    for (auto* c :
         {panel->CheckBoxOSC, panel->CheckBoxLED, panel->CheckBoxButton, panel->CheckBoxSwitch, panel->CheckBoxPower,
          panel->CheckBoxTemp, panel->CheckBoxSSRAM, panel->CheckBoxFan, panel->CheckBoxFlash, panel->CheckBoxUart2Usb,
          panel->CheckBoxSdcard, panel->CheckBoxSma, panel->CheckBoxDDR3, panel->CheckBoxSataHost, panel->CheckBoxPCIe,
          panel->CheckBoxSataDevice, panel->CheckBoxExtCdcmPLL, panel->CheckBoxExtLmkPLL})
        boxes.emplace_back(c->Caption(), c->Checked());
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, bool>>{{"CLOCK ", true},
                                                                {"LED x  4", true},
                                                                {"Button x 4", true},
                                                                {"Switch x 4", true},
                                                                {"Power Monitor", true},
                                                                {"Temperature Sensor", true},
                                                                {"SSRAM (2MB)", true},
                                                                {"Fan Control", true},
                                                                {"Flash (128MB)", true},
                                                                {"UART to USB", true},
                                                                {"MicroSD Socket", true},
                                                                {"SMA", true},
                                                                {"DDR3 SODIMM", false},
                                                                {"Sata Host", false},
                                                                {"PCI Express", false},
                                                                {"Sata Device", false},
                                                                {"CDCM6208 PLL", false},
                                                                {"LMK04096B PLL", false}}));
    EXPECT_EQ(panel->CheckBoxDDR3->Hint(), "Up to 4GB, 1066 data rate");
    // PllTexts gives the six CDCM6208 combos and then the four LMK04906 ones, ten in all. They
    // read "Disable" here because neither chip is ticked, although the default record holds real
    // frequencies for them.
    EXPECT_EQ(PllTexts(), std::vector<std::string>(10, "Disable"));
    for (auto* c : panel->ComboBoxPLL_Cdcm) EXPECT_FALSE(c->Enabled());
    for (auto* c : panel->ComboBoxPLL_Lmk) EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(panel->ComboBoxGpio->Text(), "None");
    EXPECT_EQ(panel->EditGpio->Text(), "");
    EXPECT_FALSE(panel->ShapeGpio->Visible());
    for (int p = 0; p < TFormMalvoro::kFmcPorts; ++p) {
        EXPECT_EQ(panel->m_pComboFmc[p]->Text(), "None");
        EXPECT_EQ(panel->m_pEditFmcPrefix[p]->Text(), "");
        EXPECT_FALSE(panel->ShapeFmc[p]->Visible());
    }
    EXPECT_EQ(panel->ButtonDefaultSetting->Caption(), "Default Setting");
    // The form has this member but creates no button for it on this board, so code that uses the
    // pointer must expect null.
    EXPECT_EQ(panel->ButtonButtonDefaultAllSetting, nullptr);
    EXPECT_TRUE(user.boxes.empty());
    // Save Setting writes the record SetDefaults gives.
    EXPECT_EQ(Save(), RecordBytes(FirstStartRecord()));
    // Change Main Board asks the host for its board selector.
    user.Click(panel->ButtonMainBoardSelect);
    EXPECT_EQ(user.modalForms, 1);
}

TEST_F(MalvoroPanelTest, EachCheckBoxShowsItsOwnOutline) {
    Start();
    // Each box is paired with the one outline it controls. A new check box with an outline needs a
    // row here, or the cross-check below will not notice it.
    const std::pair<forms::TCheckBox*, forms::TShape*> rows[] = {
        {panel->CheckBoxOSC, panel->ShapeOSC},
        {panel->CheckBoxLED, panel->ShapeLED},
        {panel->CheckBoxButton, panel->ShapeButton},
        {panel->CheckBoxSwitch, panel->ShapeSwitch},
        {panel->CheckBoxPower, panel->ShapePower},
        {panel->CheckBoxTemp, panel->ShapeTemp},
        {panel->CheckBoxSSRAM, panel->ShapeSSRAM},
        {panel->CheckBoxFan, panel->ShapeFan},
        {panel->CheckBoxFlash, panel->ShapeFlash},
        {panel->CheckBoxUart2Usb, panel->ShapeUart2Usb},
        {panel->CheckBoxSdcard, panel->ShapeSdcard},
        {panel->CheckBoxSma, panel->ShapeSma},
        {panel->CheckBoxDDR3, panel->ShapeDDR3},
        {panel->CheckBoxSataHost, panel->ShapeSataHost},
        {panel->CheckBoxPCIe, panel->ShapePCIe},
        {panel->CheckBoxSataDevice, panel->ShapeSataDevice},
        {panel->CheckBoxExtCdcmPLL, panel->ShapeCDCM6208},
        {panel->CheckBoxExtLmkPLL, panel->ShapeLMK04906},
    };
    for (const auto& [box, shape] : rows) {
        SCOPED_TRACE(box->Caption());
        const bool was = box->Checked();
        EXPECT_EQ(shape->Visible(), was);
        user.Click(box);
        // After one click all outlines are compared with their own boxes, not just the clicked
        // one, so a handler that shows or hides a neighbour's outline fails too.
        for (const auto& [other, otherShape] : rows) EXPECT_EQ(otherShape->Visible(), other->Checked());
        // The second click restores the starting state, so each row begins from the defaults and
        // not from what the row before left.
        user.Click(box);
        EXPECT_EQ(shape->Visible(), was);
    }
    // Dotted: the parts the layout draws so.
    for (auto* s : {panel->ShapeOSC, panel->ShapePower, panel->ShapeTemp, panel->ShapeSSRAM, panel->ShapeFlash,
                    panel->ShapeLMK04906})
        EXPECT_EQ(s->Pen().Style, forms::TPenStyle::Dot) << s->Name();
    EXPECT_EQ(panel->ShapeCDCM6208->Pen().Style, forms::TPenStyle::Solid);
}

TEST_F(MalvoroPanelTest, PortsOfferTheirListsAndShowTheirCards) {
    Start();
    // Order matters as well as content: the combo shows the cards in this order, and id 0, the
    // "None" entry, must stay first because tests and panel reach it as index 0.
    EXPECT_EQ(Ids(panel->GpioCardList()), (std::vector<uint8_t>{0, 1, 12, 13, 54, 61, 62, 65, 66, 73}));
    EXPECT_EQ(Ids(panel->FmcCardList(0)),
              (std::vector<uint8_t>{0, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 75}));
    // The shorter list of ports B and C. Each of its ids is also in the list of A and D, so a card
    // that fits here fits on all four ports, but not the other way round.
    EXPECT_EQ(Ids(panel->FmcCardList(1)), (std::vector<uint8_t>{0, 40, 45, 46, 47, 49, 52, 75}));
    // Addresses are compared, not contents: A and D share one list object, B and C the other, so a
    // change made for one port also changes its partner.
    EXPECT_EQ(&panel->FmcCardList(3), &panel->FmcCardList(0));
    EXPECT_EQ(&panel->FmcCardList(2), &panel->FmcCardList(1));
    EXPECT_EQ(panel->ComboBoxGpio->Items(), Names(panel->GpioCardList()));
    EXPECT_EQ(panel->ComboBoxGpio->DropDownCount(), 10);
    for (int p = 0; p < TFormMalvoro::kFmcPorts; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(panel->m_pComboFmc[p]->Items(), Names(panel->FmcCardList(p)));
        // The HDMI card is in both lists, which lets one loop drive all four ports.
        ChooseFmc(p, DAUGHTER_HDMI_FMC);
        EXPECT_TRUE(panel->ShapeFmc[p]->Visible());
        EXPECT_TRUE(panel->ImageFmc[p]->Visible());
        user.Choose(panel->m_pComboFmc[p], 0);
        EXPECT_FALSE(panel->ShapeFmc[p]->Visible());
    }
    ChooseGpio(DAUGHTER_GPIO_DEFAULT);
    EXPECT_TRUE(panel->ShapeGpio->Visible());
    EXPECT_TRUE(panel->ImageGpio->Visible());
}

// The combos show the record's entries (the defaults) when a chip is ticked,
// keep the user's entry across check-box clicks, and store "Disable" for a
// chip that is not ticked.
TEST_F(MalvoroPanelTest, ClockChipCombosKeepTheUsersEntry) {
    Start();
    // The record stores the position in these lists, not the frequency, and the lists differ by
    // output: "150.0" is 3 on outputs 0 and 1 but 1 on output 2. Reordering or inserting an entry
    // changes the meaning of saved settings.
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[0]->Items(), (std::vector<std::string>{"Disable", "100.0", "125.0", "150.0"}));
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[2]->Items(), (std::vector<std::string>{"Disable", "150.0"}));
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[4]->Items(), (std::vector<std::string>{"Disable", "100.0"}));
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[5]->Items(), (std::vector<std::string>{"Disable", "133.333"}));
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[0]->DropDownCount(), 15);
    EXPECT_EQ(panel->ComboBoxPLL_Lmk[0]->Items(), (std::vector<std::string>{"Disable", "322.265625", "644.53125"}));
    EXPECT_EQ(panel->ComboBoxPLL_Lmk[0]->DropDownCount(), 3);

    user.Click(panel->CheckBoxExtCdcmPLL);
    // Ticking one chip fills only its own six combos from the record. The last four stay at
    // "Disable" until the LMK04906 box is ticked as well.
    EXPECT_EQ(PllTexts(), (std::vector<std::string>{"125.0", "125.0", "150.0", "150.0", "Disable", "133.333", "Disable",
                                                    "Disable", "Disable", "Disable"}));
    for (auto* c : panel->ComboBoxPLL_Cdcm) EXPECT_TRUE(c->Enabled());
    user.Click(panel->CheckBoxExtLmkPLL);
    EXPECT_EQ(PllTexts(), (std::vector<std::string>{"125.0", "125.0", "150.0", "150.0", "Disable", "133.333",
                                                    "644.53125", "644.53125", "644.53125", "644.53125"}));

    user.Choose(panel->ComboBoxPLL_Cdcm[0], "150.0");
    user.Choose(panel->ComboBoxPLL_Cdcm[1], "150.0");
    user.Choose(panel->ComboBoxPLL_Lmk[2], "322.265625");
    // A click on an unrelated box still refreshes the panel. The entries chosen above must survive
    // it and not fall back to the record's 125.0 and 644.53125.
    user.Click(panel->CheckBoxLED);
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[0]->Text(), "150.0");
    EXPECT_EQ(panel->ComboBoxPLL_Lmk[2]->Text(), "322.265625");
    // Off: "Disable", disabled, and stored so; on again: the user's entries.
    user.Click(panel->CheckBoxExtCdcmPLL);
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[0]->Text(), "Disable");
    EXPECT_FALSE(panel->ComboBoxPLL_Cdcm[0]->Enabled());
    // The clear CDCM6208 is saved as six zeros. The LMK04906 is still ticked, so its entries are
    // saved as list positions: 644.53125 is 2, and the 322.265625 chosen on output 2 is 1.
    const Record saved = FromBytes(Save());
    EXPECT_EQ(std::vector<int>(saved.nCdcm6208FreqSel, saved.nCdcm6208FreqSel + 6), std::vector<int>(6, 0));
    EXPECT_EQ(std::vector<int>(saved.nLmk04906FreqSel, saved.nLmk04906FreqSel + 4), (std::vector<int>{2, 2, 1, 2}));
    // Saving the zeros did not drop the user's entries: the panel keeps them while it is open, and
    // ticking the chip brings back 150.0 on the first two outputs.
    user.Click(panel->CheckBoxExtCdcmPLL);
    EXPECT_EQ(PllTexts(), (std::vector<std::string>{"150.0", "150.0", "150.0", "150.0", "Disable", "133.333",
                                                    "644.53125", "644.53125", "322.265625", "644.53125"}));

    // A close with the chip clear stores "Disable", which the next start shows.
    user.Click(panel->CheckBoxExtCdcmPLL);
    user.Click(panel->ButtonExit);
    // The first host is dropped before Start makes the next one, so the new panel begins from the
    // settings Exit stored. Pointers taken from the old panel must not be used after this.
    host.reset();
    Start();
    // Only the CDCM6208 needs a click here. The LMK04906 was ticked at the close, so its box comes
    // back ticked and its 322.265625 shows without one.
    user.Click(panel->CheckBoxExtCdcmPLL);
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[0]->Text(), "Disable");
    EXPECT_EQ(panel->ComboBoxPLL_Cdcm[5]->Text(), "Disable");
    EXPECT_EQ(panel->ComboBoxPLL_Lmk[2]->Text(), "322.265625");
}

TEST_F(MalvoroPanelTest, FmcReferenceClocksOfTheCdcm6208MustAgree) {
    // The rule is not symmetric: FMCA at 150.0 with FMCD at "Disable" is refused, but FMCA at
    // "Disable" accepts FMCD at 125.0. Exchanging the two combos in the check would break the
    // second and third rows.
    struct Case {
        const char* fmca;
        const char* fmcd;
        bool refused;
    } cases[] = {
        {"125.0", "100.0", true},
        {"150.0", "Disable", true},
        {"Disable", "125.0", false},
        {"100.0", "100.0", false},
    };
    Start();
    user.Click(panel->CheckBoxExtCdcmPLL);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fmca) + " / " + k.fmcd);
        user.Choose(panel->ComboBoxPLL_FMCA, k.fmca);
        user.Choose(panel->ComboBoxPLL_FMCD, k.fmcd);
        // Save and Generate have to apply the same check, so each pair of clocks is tried with
        // both buttons.
        for (auto* button : {panel->ButtonSave, panel->ButtonGen}) {
            user.ClearRecord();
            // An accepted pair gets as far as the file dialog, where the cancel ends the command
            // with nothing written. That lets the number of dialogs tell whether the check let the
            // command through, and the cancel itself must raise no box.
            user.CancelFileDialog();
            user.Click(button);
            EXPECT_EQ(user.fileDialogs.size(), k.refused ? 0u : 1u);
            if (k.refused) {
                ASSERT_EQ(user.boxes.size(), 1u);
                EXPECT_EQ(user.boxes[0].text, kSameClock);
                EXPECT_EQ(user.boxes[0].type, platform::MsgType::Warning);
                EXPECT_EQ(user.boxes[0].buttons, platform::MsgButtons::Ok);
            } else {
                EXPECT_TRUE(user.boxes.empty());
            }
        }
    }
}

// The DDR3 socket without its reference clock asks first; No stops Save
// and Generate before their dialogs, Yes goes on.
TEST_F(MalvoroPanelTest, Ddr3WithoutItsReferenceClockAsks) {
    // A null ddr3Clock means the combo is left alone, since it is disabled while the chip is
    // clear. The question is due both when the chip is off and when it is on with the DDR3 output
    // at "Disable".
    struct Case {
        bool cdcm;
        const char* ddr3Clock;
        bool asks;
    } cases[] = {{false, nullptr, true}, {true, "Disable", true}, {true, "133.333", false}};
    Start();
    user.Click(panel->CheckBoxDDR3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cdcm);
        // The chip is set before its clock is chosen, because the combo only takes a choice while
        // the chip is ticked. FMCA and FMCD then both show the default 125.0, so the box about
        // equal frequencies does not get in the way.
        SetTicked(panel->CheckBoxExtCdcmPLL, k.cdcm);
        if (k.ddr3Clock) user.Choose(panel->ComboBoxPLL_DDR3, k.ddr3Clock);
        for (auto* button : {panel->ButtonSave, panel->ButtonGen}) {
            for (platform::MsgResult answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
                user.ClearRecord();
                user.AnswerBox(answer);
                user.CancelFileDialog();
                user.Click(button);
                // The answer counts only if the question came. In the third row, with 133.333 set,
                // even a prepared No leads to the file dialog.
                const bool goesOn = !k.asks || answer == platform::MsgResult::Yes;
                EXPECT_EQ(user.fileDialogs.size(), goesOn ? 1u : 0u);
                if (k.asks) {
                    ASSERT_EQ(user.boxes.size(), 1u);
                    EXPECT_EQ(user.boxes[0].text, kDdr3Question);
                    EXPECT_EQ(user.boxes[0].type, platform::MsgType::Warning);
                    EXPECT_EQ(user.boxes[0].buttons, platform::MsgButtons::YesNo);
                } else {
                    EXPECT_TRUE(user.boxes.empty());
                }
            }
        }
    }
}

TEST_F(MalvoroPanelTest, NamesAndPrefixesAreChecked) {
    // Cards and prefixes are indexed by port, A to D, and 0 stands for no card. An empty message
    // means that the row is accepted and the command reaches its file dialog.
    struct Case {
        const char* what;
        const char* project;
        uint8_t cards[4];
        const char* prefixes[4];
        uint8_t gpio;
        const char* gpioPrefix;
        std::string message;
    } cases[] = {
        {"empty project name", "", {0, 0, 0, 0}, {"", "", "", ""}, 0, "", "Project Name cannot be empty."},
        {"one card, empty prefix", "P", {DAUGHTER_HDMI_FMC, 0, 0, 0}, {"", "", "", ""}, 0, "", ""},
        {"same card, both prefixes empty",
         "P",
         {0, DAUGHTER_HDMI_FMC, DAUGHTER_HDMI_FMC, 0},
         {"", "", "", ""},
         0,
         "",
         SameFmc('B', 'C')},
        {"same card, same prefix",
         "P",
         {DAUGHTER_NET_FMC, 0, 0, DAUGHTER_NET_FMC},
         {"N_", "", "", "N_"},
         0,
         "",
         SameFmc('A', 'D')},
        {"same card, own prefixes", "P", {DAUGHTER_NET_FMC, 0, 0, DAUGHTER_NET_FMC}, {"N1_", "", "", "N2_"}, 0, "", ""},
        // The VITA maps share their names: one card for the check.
        {"HPC and LPC VITA maps",
         "P",
         {DAUGHTER_FMC_HPC_VITA, DAUGHTER_FMC_LPC_VITA, 0, 0},
         {"V_", "V_", "", ""},
         0,
         "",
         SameFmc('A', 'B')},
        {"a prefix that cannot start a port name",
         "P",
         {0, 0, DAUGHTER_NET_FMC, 0},
         {"", "", "1net", ""},
         0,
         "",
         "Prefix Name \"1net\" of FMC-C cannot be used: it starts port names, so it may hold only letters, digits "
         "and \"_\", and cannot start with a digit."},
        {"GPIO prefix",
         "P",
         {0, 0, 0, 0},
         {"", "", "", ""},
         DAUGHTER_GPIO_DEFAULT,
         "g-1",
         "Prefix Name \"g-1\" of GPIO cannot be used: it starts port names, so it may hold only letters, digits and "
         "\"_\", and cannot start with a digit."},
        {"prefixes of empty ports", "P", {0, 0, 0, 0}, {"x y", "x y", "", ""}, 0, "1 2", ""},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // One panel serves all rows, so each row sets the project name, all ports and the GPIO
        // header again. A card or prefix left over from an earlier row could raise a box of its
        // own.
        user.Type(panel->EditProjectName, k.project);
        for (int p = 0; p < TFormMalvoro::kFmcPorts; ++p) {
            // ChooseFmc takes a card id, while the combo takes a position in its list. For an
            // empty port the row's 0 is used as the position of "None".
            if (k.cards[p])
                ChooseFmc(p, k.cards[p]);
            else
                user.Choose(panel->m_pComboFmc[p], 0);
            // Typed even where the port has no card. The last row relies on this: "x y" would be
            // refused with a card in place, but passes on empty ports because their prefixes are
            // not checked.
            user.Type(panel->m_pEditFmcPrefix[p], k.prefixes[p]);
        }
        if (k.gpio)
            ChooseGpio(k.gpio);
        else
            user.Choose(panel->ComboBoxGpio, 0);
        user.Type(panel->EditGpio, k.gpioPrefix);
        for (auto* button : {panel->ButtonSave, panel->ButtonGen}) {
            user.ClearRecord();
            user.CancelFileDialog();
            user.Click(button);
            // Two empty prefixes count as equal when the cards are of the same type, so B and C
            // with HDMI cards are refused, while a single HDMI card with an empty prefix is
            // accepted.
            EXPECT_EQ(user.fileDialogs.size(), k.message.empty() ? 1u : 0u);
            EXPECT_EQ(BoxTexts(), k.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.message});
            if (!k.message.empty()) {
                // Names and prefixes are refused with an error box, unlike the two clock checks,
                // which use warnings.
                EXPECT_EQ(user.boxes[0].type, platform::MsgType::Error);
            }
        }
    }
}

TEST_F(MalvoroPanelTest, SettingsFiles) {
    Start();
    // The record is made to differ from the defaults in many fields, so a control that the load
    // forgets shows up either in the checks below or in the byte comparison after Save.
    Record loaded = DefaultRecord();
    loaded.nBoardType = 1;
    SetFieldText(loaded.szProjectName, "LOADED");
    // Both chips must be on: with a chip clear, Save would store zeros for its clocks and the
    // bytes written would no longer match the bytes loaded.
    loaded.bDdr3 = loaded.bCdcm6208 = loaded.bLmk04906 = 1;
    const uint8_t lmk[4] = {1, 0, 2, 1};
    std::memcpy(loaded.nLmk04906FreqSel, lmk, sizeof lmk);
    loaded.bLed = 0;
    // Entry 1 of the DDR3 output is 133.333. With DDR3 ticked, any lower value would make Save ask
    // its question first.
    loaded.nCdcm6208FreqSel[5] = 1;
    // Entry 3 is 150.0 on both outputs. They are set together because Save refuses different FMCA
    // and FMCD clocks.
    loaded.nCdcm6208FreqSel[0] = loaded.nCdcm6208FreqSel[1] = 3;
    loaded.nGpioDaughterId = DAUGHTER_GPIO_DEFAULT;
    SetFieldText(loaded.szGpioPrefixName, "G_");
    loaded.nFmcDaughterId[3] = DAUGHTER_SDI_FMC;
    SetFieldText(loaded.szFmcPrefixName[3], "SDI_");
    Load(WriteCfg("in.cfg", RecordBytes(loaded)));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "MALVORO_AB");
    EXPECT_EQ(panel->EditProjectName->Text(), "LOADED");
    EXPECT_FALSE(panel->CheckBoxLED->Checked());
    EXPECT_TRUE(panel->CheckBoxDDR3->Checked());
    EXPECT_EQ(panel->ComboBoxPLL_FMCA->Text(), "150.0");
    EXPECT_EQ(panel->ComboBoxPLL_DDR3->Text(), "133.333");
    EXPECT_EQ(panel->ComboBoxPLL_Lmk[1]->Text(), "Disable");
    EXPECT_EQ(panel->ComboBoxPLL_Lmk[2]->Text(), "644.53125");
    EXPECT_EQ(panel->ComboBoxGpio->Text(), BoardName(DAUGHTER_GPIO_DEFAULT));
    EXPECT_EQ(panel->EditGpio->Text(), "G_");
    EXPECT_EQ(panel->m_pComboFmc[3]->Text(), BoardName(DAUGHTER_SDI_FMC));
    EXPECT_EQ(panel->m_pEditFmcPrefix[3]->Text(), "SDI_");
    // The full round trip: load, controls, save. Equal bytes show that no field is lost or altered
    // on the way through the controls.
    EXPECT_EQ(Save(), RecordBytes(loaded));

    // Bytes that index a list beyond it: the first entry; cards the lists
    // lack: None on the GPIO header, the port's entry unchanged on an FMC port.
    Record odd = loaded;
    // The board combo has two entries, so 7 is past its end and selects MALVORO_A7. In the same
    // way 9 is past the four FMCA entries and 200 past the two DDR3 entries, and both become
    // "Disable".
    odd.nBoardType = 7;
    odd.nCdcm6208FreqSel[0] = 9;
    odd.nCdcm6208FreqSel[1] = 0;
    odd.nCdcm6208FreqSel[5] = 200;
    odd.nGpioDaughterId = DAUGHTER_NET_FMC;
    // Port D already shows the SDI card from the load before. The GPIO card is not in its list, so
    // the card stays, and "SDI_" stays with it: the file's "ODD_" is not taken without its card.
    odd.nFmcDaughterId[3] = DAUGHTER_GPIO_DEFAULT;
    SetFieldText(odd.szFmcPrefixName[3], "ODD_");
    odd.nFmcDaughterId[1] = DAUGHTER_SDI_FMC;  // an HPC card on an LPC port
    Load(WriteCfg("odd.cfg", RecordBytes(odd)));
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "MALVORO_A7");
    EXPECT_EQ(panel->ComboBoxPLL_FMCA->Text(), "Disable");
    EXPECT_EQ(panel->ComboBoxPLL_DDR3->Text(), "Disable");
    EXPECT_EQ(panel->ComboBoxGpio->Text(), "None");
    // The file still carries "G_", but the header fell back to "None" and its prefix is emptied
    // with it.
    EXPECT_EQ(panel->EditGpio->Text(), "");
    EXPECT_EQ(panel->m_pComboFmc[3]->Text(), BoardName(DAUGHTER_SDI_FMC));
    EXPECT_EQ(panel->m_pEditFmcPrefix[3]->Text(), "SDI_");
    EXPECT_EQ(panel->m_pComboFmc[1]->Text(), "None");

    // Refused, each with the box; record and controls stay.
    const std::string before = Save("before.cfg");
    Record foreign = loaded;
    foreign.BoardId = MAINBOARD_GALLOWYN;
    Record wrongSize = loaded;
    // One less than the 812 this board writes. The file itself keeps its full length, so the size
    // in the head has to be checked apart from the length of the file.
    wrongSize.Size = 811;
    const std::string bytes = RecordBytes(loaded);
    struct Refused {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"another board's id", RecordBytes(foreign)},
        {"another size in the head", RecordBytes(wrongSize)},
        {"short", bytes.substr(0, bytes.size() - 1)},
        {"long", bytes + '\0'},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        // The Save before this also leaves a box: DDR3 is ticked and its clock stands at
        // "Disable", so the question appears. Without the clearing, the comparison below would see
        // it next to the load's own box.
        user.ClearRecord();
        Load(WriteCfg("refused.cfg", r.bytes));
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Failed to load setting"});
        EXPECT_EQ(Save("after.cfg"), before);
    }
    user.ClearRecord();
    // A load cancelled in the dialog ends with the same box as a file that is refused.
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Failed to load setting"});
}

// The controls always carry this board's head into the record, whatever
// the record held before.
TEST_F(MalvoroPanelTest, ControlsToConfigStampsTheBoardsHead) {
    Start();
    // A zeroed record with another board's head. Since the result must equal the first-start
    // record byte for byte, the controls have to write the head and each field that is not zero
    // there.
    Record c{};
    c.BoardId = MAINBOARD_GALLOWYN;
    c.Size = 4;
    ASSERT_TRUE(panel->ControlsToConfig(c));
    EXPECT_EQ(c.BoardId, MAINBOARD_MALVORO);
    EXPECT_EQ(c.Size, 812);
    EXPECT_EQ(RecordBytes(c), RecordBytes(FirstStartRecord()));
}

TEST_F(MalvoroPanelTest, DefaultSettingRestoresTheDefaultsAtOnce) {
    Start();
    // Loads settings unlike the defaults first; otherwise the button would have nothing to restore
    // and the test could pass without it.
    Load(WriteCfg("in.cfg", RecordBytes(EverythingRecord())));
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");
    user.Click(panel->ButtonDefaultSetting);
    // Config() holds the default clock entries here, while a Save in the same state would store
    // zeros for both clear chips. That is why this compares with DefaultRecord and the save tests
    // with FirstStartRecord.
    EXPECT_EQ(RecordBytes(panel->Config()), RecordBytes(DefaultRecord()));
    EXPECT_EQ(panel->EditProjectName->Text(), "MALVORO");
    EXPECT_EQ(panel->ComboBoxBoard->Text(), "MALVORO_A7");
    EXPECT_EQ(PllTexts(), std::vector<std::string>(10, "Disable"));
    for (int p = 0; p < TFormMalvoro::kFmcPorts; ++p) EXPECT_EQ(panel->m_pComboFmc[p]->Text(), "None");
    EXPECT_EQ(panel->ComboBoxGpio->Text(), "None");
    // Shows that the clocks were restored too: the combo read "Disable" only because the chip was
    // clear, and a tick brings up the default 125.0.
    user.Click(panel->CheckBoxExtCdcmPLL);
    EXPECT_EQ(panel->ComboBoxPLL_FMCA->Text(), "125.0");
}

TEST_F(MalvoroPanelTest, RemindersComeBeforeTheSuccessBox) {
    // The DDR3 text comes before the transceiver text, and both share one box. Ticked transceiver
    // parts are joined with "/" in the order PCIe, Sata-Host, Sata-Device, so PCIe with Sata
    // Device gives "PCIe/Sata-Device".
    struct Case {
        bool ddr3, pcie, sataHost, sataDevice;
        std::string reminder;
    } cases[] = {
        {false, false, false, false, ""},
        {true, false, false, false, MemoryReminder("DDR3")},
        {false, true, false, true, TransceiverReminder("PCIe/Sata-Device", true)},
        {true, true, true, true,
         "===== DDR3 Quorrel warning =====\r\n"
         "Please add the DDR3 Controller IP to your Quartus project, follow by\r\n"
         "the steps below to prevent any errors from occurring during compilation.\r\n"
         "\r\n"
         "1). Create correct pin assignment for DDR3.\r\n"
         "2). Setup correct parameters in DDR3 controller dialog. \r\n"
         "3). Execute TCL files, generated by DDR3 IP, under your Quartus project.\r\n"
         "\r\n"
         "===== PCIe/Sata-Host/Sata-Device  Transceiver Quorrel warning =====\r\n"
         "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
         "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
         "Transceiver IP to your design.\r\n"
         "\r\n"},
    };
    Start();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reminder);
        // All four boxes are set for each row, since the panel keeps the ticks of the row before.
        SetTicked(panel->CheckBoxDDR3, k.ddr3);
        SetTicked(panel->CheckBoxPCIe, k.pcie);
        SetTicked(panel->CheckBoxSataHost, k.sataHost);
        SetTicked(panel->CheckBoxSataDevice, k.sataDevice);
        user.ClearRecord();
        ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
        std::vector<std::string> texts;
        // The CDCM6208 is never ticked in this test, so each row with DDR3 meets the reference
        // clock question before anything is generated. The last row therefore shows three boxes:
        // question, reminder, success. The first shows only the success box.
        if (k.ddr3) texts.push_back(kDdr3Question);
        if (!k.reminder.empty()) texts.push_back(k.reminder);
        texts.push_back(testing_support::SuccessText(dir.path() + "out/"));
        EXPECT_EQ(BoxTexts(), texts);
        EXPECT_EQ(user.boxes.back().type, platform::MsgType::Information);
    }
}

// Generate writes the controls into the settings object's record; the next
// close stores them again from the controls.
TEST_F(MalvoroPanelTest, GenerateKeepsWhatItGeneratedInTheRecord) {
    Start();
    ChooseFmc(2, DAUGHTER_NET_FMC);
    user.Type(panel->m_pEditFmcPrefix[2], "NET_");
    user.Click(panel->CheckBoxExtLmkPLL);
    user.Choose(panel->ComboBoxPLL_Lmk[1], "322.265625");
    ASSERT_TRUE(Generate()) << ::testing::PrintToString(BoxTexts());
    const std::string qsf = testing_support::ReadFile(dir.path() + "out/MALVORO.qsf");
    EXPECT_NE(qsf.find("NET_"), std::string::npos);
    // The project must name the clock chip's source file and the output folder must hold it;
    // either one without the other would leave a project that cannot be compiled.
    EXPECT_NE(qsf.find("lmk04906/SPI_LMK04906_Config.v"), std::string::npos);
    EXPECT_TRUE(platform::FileExists(dir.path() + "out/lmk04906/SPI_LMK04906_Config.v"));
    // Read while the panel is still open, so these values come from Generate and not from the
    // store at close.
    EXPECT_EQ(panel->Config().nFmcDaughterId[2], DAUGHTER_NET_FMC);
    EXPECT_EQ(FieldText(panel->Config().szFmcPrefixName[2]), "NET_");
    EXPECT_EQ(panel->Config().nLmk04906FreqSel[1], 1);
    // A cancelled load and Exit: default.cfg holds the controls as shown.
    user.Type(panel->EditProjectName, "LATER");
    // The cancelled load must not put back older settings: "LATER", typed after Generate, still
    // has to reach the stored file.
    user.CancelFileDialog();
    user.Click(panel->ButtonLoad);
    user.Click(panel->ButtonExit);
    const Record stored = FromBytes(testing_support::ReadFile(DefaultCfg()));
    EXPECT_EQ(FieldText(stored.szProjectName), "LATER");
    EXPECT_EQ(stored.nFmcDaughterId[2], DAUGHTER_NET_FMC);
    EXPECT_EQ(stored.nLmk04906FreqSel[1], 1);
}

// "MFC_" goes only to an empty prefix of a port holding an HSMC Default card,
// which no FMC list offers: a listed FMC card keeps its empty prefix.
TEST(MalvoroDefaultPrefix, OnlyHsmcDefaultCardsTakeIt) {
    Record c = FirstStartRecord();
    // One card per port, A to D, in one-byte elements because the memcpy below copies them
    // straight over the record's ids. The raw id 88 has to be treated like the HSMC Default cards.
    const int8_t cards[4] = {DAUGHTER_HSMC_DEFAULT, 88, DAUGHTER_HDMI_FMC, DAUGHTER_HSMC_DEFAULT_XCVR};
    std::memcpy(c.nFmcDaughterId, cards, sizeof cards);
    // Port D's card would qualify, but its prefix is already set, so "X_" must stay.
    SetFieldText(c.szFmcPrefixName[3], "X_");
    TFormMalvoro::DefaultPrefixes(c);
    std::vector<std::string> prefixes;
    for (const auto& p : c.szFmcPrefixName) prefixes.push_back(FieldText(p));
    // A and B had empty prefixes and qualifying cards, so both get "MFC_". The same text on two
    // ports is accepted at this step, which only fills in prefixes and does not compare them.
    EXPECT_EQ(prefixes, (std::vector<std::string>{"MFC_", "MFC_", "", "X_"}));
}
