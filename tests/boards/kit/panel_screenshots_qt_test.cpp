// Every panel of the panel table shown by the Qt front end in the host as the
// program opens it, and saved under the build folder as
// screenshots/<board>-panel.png for a look. A board with a scene below is
// first set up through Qt as a user would (boxes ticked, cards chosen), the
// state its screenshot has always shown; any other panel is shot as it
// opens, so a new row of the table has its screenshot with no code here.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "boards/brenvik/UI_BRENVIK.h"
#include "boards/calvenna/UI_CALVENNA.h"
#include "boards/cendrow/UI_CENDROW.h"
#include "boards/drevalt/UI_DREVALT.h"
#include "boards/fennick/UI_FENNICK.h"
#include "boards/frisande/UI_FRISANDE.h"
#include "boards/gallowyn/UI_GALLOWYN.h"
#include "boards/gorrivent/UI_GORRIVENT.h"
#include "boards/kelmarin/UI_KELMARIN.h"
#include "boards/lavenrod/UI_LAVENROD.h"
#include "boards/malvoro/UI_MALVORO.h"
#include "boards/morvast/UI_MORVAST.h"
#include "boards/orvale/UI_ORVALE.h"
#include "boards/ostrivo/UI_OSTRIVO.h"
#include "boards/pastovin/UI_PASTOVIN.h"
#include "boards/rusketh/UI_RUSKETH.h"
#include "boards/sorrevan/UI_SORREVAN.h"
#include "boards/tindrel/UI_TINDREL.h"
#include "model/DaughterBoard.h"
#include "shell/BoardPanels.h"
#include "support_qt/QtHostedBoard.h"
#include "support_qt/QtTestSupport.h"

namespace {

using testing_support::QtHostedBoard;

// The panel's control of that name (the controls the family panels make by name).
template <class T = forms::TControl>
T* Named(QtHostedBoard& q, const std::string& name) {
    // A name that is not found and a control of another type both give null, and the failure then
    // prints the name asked for.
    auto* c = dynamic_cast<T*>(q.host->BoardForm()->FindChild(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// For scenes that need the panel's own members rather than controls looked up by name.
template <class TPanel>
TPanel* PanelOf(QtHostedBoard& q) {
    auto* panel = q.Panel<TPanel>();
    EXPECT_NE(panel, nullptr);
    return panel;
}

// Picks the entry by the card's display name, so a scene does not depend on where the card stands
// in that board's list.
void ChooseCard(QtHostedBoard& q, forms::TComboBox* combo, uint8_t card) { q.ChooseText(combo, BoardName(card)); }

// Both parts are optional: without setUp the panel is shot as it opens, and with an empty window
// its size is not checked.
struct SceneRow {
    std::function<void(QtHostedBoard&)> setUp;
    QSize window;  // the host's size when it is checked here, else empty
};

// The two-header family and the SoC boards: an 80-pin card on GPIO-1, then a
// box clicked.
void CardOnGpio1ThenBox(QtHostedBoard& q, uint8_t card, const char* box) {
    ChooseCard(q, Named<forms::TComboBox>(q, "ComboBoxGpio1"), card);
    // The box is looked up as a plain TControl, which is all that Press needs here.
    q.Press(Named(q, box));
}

// The whole scene for Ressik and Wendaro; Skellan runs it after a choice in ComboBoxGpioVol.
void HsmcCardThenNoVga(QtHostedBoard& q) {
    ChooseCard(q, Named<forms::TComboBox>(q, "ComboBoxHSMC"), DAUGHTER_HSMC_DEFAULT);
    q.Press(Named(q, "CheckBoxVGA"));
}

// A template because the panel classes differ; each one used with it must offer Box and ChipCombo
// under these keys. Entry 3 is the fourth in the list, counting from 0.
template <class TPanel>
void SfpAWithASi570Frequency(QtHostedBoard& q) {
    auto* p = PanelOf<TPanel>(q);
    q.Click(p->Box("SfpA"));
    q.Choose(p->ChipCombo("Si570"), 3);
}

template <class TPanel>
void QsfpBTicked(QtHostedBoard& q) {
    q.Click(PanelOf<TPanel>(q)->CheckBox("CheckBoxQsfpB"));
    q.fe.SyncNow();
}

// Built on the first call and shared by all the parameterised tests. The setups capture nothing
// and work only on the board passed to them, so no state carries over from one test to the next
// through this table. A panel without a row here still gets its screenshot.
const std::map<uint8_t, SceneRow>& Scenes() {
    static const std::map<uint8_t, SceneRow> scenes = {
        {MAINBOARD_VORNEL, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_POMRET_GPIO, "CheckBoxVGA"); }, {}}},
        {MAINBOARD_QUASSET, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_POMRET_GPIO, "CheckBoxVGA"); }, {}}},
        {MAINBOARD_LUMBRIN, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_POMRET_GPIO, "CheckBoxVGA"); }, {}}},
        {MAINBOARD_PELLAVO, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_POMRET_GPIO, "CheckBoxVGA"); }, {}}},
        {MAINBOARD_SKELLAN,
         {[](QtHostedBoard& q) {
              q.Choose(Named<forms::TComboBox>(q, "ComboBoxGpioVol"), 2);
              HsmcCardThenNoVga(q);
          },
          {}}},
        {MAINBOARD_RESSIK, {HsmcCardThenNoVga, {}}},
        {MAINBOARD_WENDARO, {HsmcCardThenNoVga, {}}},
        {MAINBOARD_TINDREL,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormTindrel>(q);
              q.Click(p->CheckBoxGPIO);
              q.Click(p->CheckBoxDDR2);
              q.Choose(p->ComboBoxTarvel[2], 2);
          },
          {}}},
        {MAINBOARD_BRENVIK,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormBrenvik>(q);
              q.Choose(p->ComboBoxFPGA, 1);
              ChooseCard(q, p->ComboBoxHSMC[1], DAUGHTER_HSMC_DEFAULT);
          },
          {}}},
        {MAINBOARD_MORVAST,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormMorvast>(q);
              q.Click(p->CheckBoxDDR2_0);
              ChooseCard(q, p->ComboBoxHSMC[1], DAUGHTER_SATA);
              ChooseCard(q, p->Gpio.slot[0].combo, DAUGHTER_POMRET_GPIO);
          },
          {}}},
        {MAINBOARD_CALVENNA,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormCalvenna>(q);
              q.Click(p->CheckBoxDDR3);
              for (auto* c : p->ComboBoxHSMC) q.Choose(c, 1);
              // The remainder cycles through entries 1, 2 and 3: port 0 takes 1, port 2 takes 3,
              // and a port 3 starts again at 1. Each FMC list therefore needs at least three
              // entries after entry 0.
              for (int port = 0; port < TFormCalvenna::kFmcPorts; ++port) q.Choose(p->ComboBoxFMC[port], 1 + port % 3);
          },
          {}}},
        {MAINBOARD_FENNICK,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormFennick>(q);
              q.Click(p->CheckBoxADC);
              ChooseCard(q, p->ComboBoxGpio1, DAUGHTER_GRISK);
              ChooseCard(q, p->ComboBoxGpio0, DAUGHTER_OVREK);
          },
          {}}},
        {MAINBOARD_ORVALE,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormOrvale>(q);
              q.Click(p->CheckBoxDDR2);
              ChooseCard(q, p->ComboBoxTarvel23, DAUGHTER_HDMI);
              ChooseCard(q, p->ComboBoxTarvel1, DAUGHTER_DVI);
          },
          {}}},
        {MAINBOARD_GALLOWYN,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormGallowyn>(q);
              q.Press(p->CheckBoxDDR3);
              // Given as the literal list text instead of a card id, so it has to match the
              // combo's entry exactly.
              q.ChooseText(p->ComboBoxHSMC[1], "DVI - FullHD TX/RX");
              ChooseCard(q, p->ComboBoxHSMC[4], DAUGHTER_HSMC_DEFAULT_1V8);
          },
          {}}},
        {MAINBOARD_OSTRIVO, {SfpAWithASi570Frequency<TFormOstrivo>, {}}},
        {MAINBOARD_KELMARIN, {SfpAWithASi570Frequency<TFormKelmarin>, {}}},
        {MAINBOARD_NIMBREL, {nullptr, QSize(870, 640)}},
        {MAINBOARD_PASTOVIN, {SfpAWithASi570Frequency<TFormPastovin>, {}}},
        {MAINBOARD_DREVALT,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormDrevalt>(q);
              // Both choices go by index, so reordering either list changes what this screenshot
              // shows.
              q.Choose(p->ComboBoxHsmcVol, 0);
              q.Choose(p->ComboBoxHSMC, 2);
          },
          {}}},
        {MAINBOARD_HOLVENNE,
         {[](QtHostedBoard& q) {
              ChooseCard(q, Named<forms::TComboBox>(q, "ComboBoxGpio"), DAUGHTER_PAVLET);
              q.fe.SyncNow();
          },
          {}}},
        {MAINBOARD_MARRICK, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_OVREK, "CheckBoxHPS"); }, {}}},
        {MAINBOARD_TOVRELLE,
         {[](QtHostedBoard& q) {
              ChooseCard(q, Named<forms::TComboBox>(q, "ComboBoxGpio"), DAUGHTER_PAVLET);
              q.Press(Named(q, "CheckBoxHPS"));
          },
          {}}},
        {MAINBOARD_SPINDRA, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_OVREK, "CheckBoxHPS"); }, {}}},
        {MAINBOARD_KETTERIN, {[](QtHostedBoard& q) { CardOnGpio1ThenBox(q, DAUGHTER_OVREK, "CheckBoxHPS"); }, {}}},
        {MAINBOARD_JUNIVAR,
         {[](QtHostedBoard& q) {
              ChooseCard(q, Named<forms::TComboBox>(q, "ComboBoxGpio1"), DAUGHTER_PAVLET);
              q.Press(Named(q, "CheckBoxVGA"));
          },
          {}}},
        {MAINBOARD_PRAVELLE,
         {[](QtHostedBoard& q) {
              q.Choose(Named<forms::TComboBox>(q, "ComboBoxBBB"), 1);
              q.fe.SyncNow();
          },
          {}}},
        {MAINBOARD_SORREVAN, {QsfpBTicked<TFormSorrevan>, {}}},
        {MAINBOARD_THRENVIK,
         {[](QtHostedBoard& q) {
              q.Choose(Named<forms::TComboBox>(q, "ComboBoxDrell"), 1);
              q.fe.SyncNow();
          },
          {}}},
        {MAINBOARD_MALVORO,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormMalvoro>(q);
              q.Click(p->CheckBoxExtCdcmPLL);
              q.Click(p->CheckBoxExtLmkPLL);
              q.Click(p->CheckBoxDDR3);
              // These frequencies are matched as text, so they must be spelled as the lists spell
              // them, trailing zero included.
              q.ChooseText(p->ComboBoxPLL_FMCA, "150.0");
              q.ChooseText(p->ComboBoxPLL_FMCD, "150.0");
              q.ChooseText(p->ComboBoxPLL_Lmk[1], "322.265625");
              ChooseCard(q, p->ComboBoxGpio, DAUGHTER_GPIO_DEFAULT);
              // One card for each FMC port, in port order: port 1 gets DAUGHTER_HDMI_FMC. The
              // array is sized by kFmcPorts, so too many cards would not compile, while a larger
              // port count would leave card id 0 for the added ports.
              const uint8_t cards[TFormMalvoro::kFmcPorts] = {DAUGHTER_FMC_HPC_ALTERA, DAUGHTER_HDMI_FMC,
                                                              DAUGHTER_NET_FMC, DAUGHTER_SDI_FMC};
              for (int port = 0; port < TFormMalvoro::kFmcPorts; ++port)
                  ChooseCard(q, p->m_pComboFmc[port], cards[port]);
          },
          {}}},
        {MAINBOARD_FRISANDE,
         {[](QtHostedBoard& q) { ChooseCard(q, PanelOf<TFormFrisande>(q)->ComboBoxGpio, DAUGHTER_OVREK); }, {}}},
        {MAINBOARD_GORRIVENT, {QsfpBTicked<TFormGorrivent>, {}}},
        {MAINBOARD_LAVENROD,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormLavenrod>(q);
              ChooseCard(q, p->ComboBoxGpio, DAUGHTER_OVREK);
              q.ChooseText(p->ComboBoxHsmcVol, "3.3 V");
              // A bare id works like the named ones, since ChooseCard turns it into the list text
              // through BoardName.
              ChooseCard(q, p->ComboBoxHsmc, 57);
          },
          {}}},
        {MAINBOARD_RUSKETH,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormRusketh>(q);
              q.Click(p->CheckBoxSDRAM);
              // On a two-state box the second click takes back the first, so the scene runs both
              // changes and ends with the box as it was.
              q.Click(p->CheckBoxSDRAM);
              q.Choose(p->ComboBoxHSMC, 1);
          },
          {}}},
        {MAINBOARD_CENDROW,
         {[](QtHostedBoard& q) {
              auto* p = PanelOf<TFormCendrow>(q);
              q.Click(p->CheckBoxDDR2);
              ChooseCard(q, p->ComboBoxPortA, DAUGHTER_NET);
              ChooseCard(q, p->ComboBoxPortB, 21);
          },
          {}}},
        {MAINBOARD_AMBREVEL, {nullptr, QSize(833, 742)}},
    };
    return scenes;
}

// Collects the ids that have a panel factory, and so decides which tests exist. The counter is an
// int because a uint8_t would wrap from 255 to 0 and the loop would never end. Id 0 is not asked
// for.
std::vector<uint8_t> PanelTableIds() {
    std::vector<uint8_t> ids;
    for (int id = 1; id <= 255; ++id)
        if (BoardPanelFactory(static_cast<uint8_t>(id))) ids.push_back(static_cast<uint8_t>(id));
    return ids;
}

// The panel's class names its board (the table's rows are TForm<Board>):
// TFormGallowyn gives "gallowyn-panel.png".
std::string ScreenshotName(const forms::TForm& panel) {
    int status = 0;
    // typeid on the reference gives the panel's actual class, not TForm. The demangled name is
    // allocated with malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> type(abi::__cxa_demangle(typeid(panel).name(), nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails the name stays empty, which the next check reports as a missing TForm
    // prefix.
    std::string board = status == 0 && type ? type.get() : "";
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string. A panel class inside a namespace would fail here too, as its
    // name would begin with the namespace.
    EXPECT_EQ(board.rfind("TForm", 0), 0u) << board;
    // Tested again because the run goes on after a failed expectation, and erasing five characters
    // blindly would damage a name without the prefix.
    if (board.rfind("TForm", 0) == 0) board.erase(0, 5);
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    for (char& c : board) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return board + "-panel.png";
}

class PanelScreenshot : public ::testing::TestWithParam<uint8_t> {};

TEST_P(PanelScreenshot, AsTheProgramShowsIt) {
    QtHostedBoard program(GetParam());
    // ASSERT ends the test here, since everything below uses the window and the panel.
    ASSERT_NE(program.window, nullptr);
    const forms::TForm* panel = program.host->BoardForm();
    ASSERT_NE(panel, nullptr);
    const std::string name = ScreenshotName(*panel);
    const auto row = Scenes().find(GetParam());
    if (row != Scenes().end()) {
        // Compared before the setup runs, so this is the size the host opens with. A QSize written
        // as {} is -1 by -1 and counts as empty, so those rows skip the check.
        if (!row->second.window.isEmpty()) {
            EXPECT_EQ(program.window->size(), row->second.window);
        }
        // Calling an empty std::function throws, so rows with nullptr, such as Nimbrel's and
        // Ambrevel's, must be passed over.
        if (row->second.setUp) row->second.setUp(program);
    }
    // Done after the setup and right before the grab, also for panels without a scene, so that the
    // picture has the form's latest state.
    program.fe.SyncNow();
    // save returns false when the file cannot be written, and that fails the test; the picture
    // itself is not compared with anything.
    ASSERT_TRUE(program.window->grab().save(testing_support::ScreenshotPath(name.c_str()))) << name;
}

// Makes one test for each id in the panel table, so a board with a new factory is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(PanelTable, PanelScreenshot, ::testing::ValuesIn(PanelTableIds()),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                             // to_string takes the uint8_t as a number, so id 12 gives Board12 and
                             // not a character. Test names must be unique and alphanumeric, which
                             // the distinct ids ensure.
                             return "Board" + std::to_string(info.param);
                         });

}  // namespace
