// The host window: start-up, the .INI file, hosting and switching panels,
// message 1025, centring, card pictures, and the close that saves.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "shell/BoardPanels.h"
#include "shell/TestPanel.h"
#include "shell/UI_Selector.h"
#include "shell/UnitMain.h"
#include "support/HostFixture.h"
#include "support/TestSupport.h"

namespace {

// The host with a test panel in the Gallowyn's place.
class HostWindowTest : public testing_support::HostTest {
protected:
    // Read when the factory set up below runs, not when it is registered, so a test must change it
    // before it calls StartHost.
    int panelWidth = 640;

    void SetUp() override {
        HostTest::SetUp();
        // The log is static and outlives a test, so entries of an earlier one would break the
        // exact comparisons below.
        TFormTestPanel::log.clear();
        // The factory captures this fixture, so TearDown has to drop it before the fixture goes
        // away.
        OverrideBoardPanel(MAINBOARD_GALLOWYN, [this](forms::TForm* owner) {
            return std::make_unique<TFormTestPanel>(owner, MAINBOARD_GALLOWYN, panelWidth, 400);
        });
    }
    // The base class goes first, while the overrides are still in place. The overrides and the
    // assert handler are global and would otherwise carry over into the next test.
    void TearDown() override {
        HostTest::TearDown();
        ClearBoardPanelOverrides();
        OverrideEnabledBoards({});
        platform::SetAssertHandler(nullptr);
    }
    // Opens the file anew on each call, so it sees what is on disk at that moment. A result of -1
    // stands for a missing value, as no board here has that id.
    int IniValue() { return platform::TIniFile(TFormMain::IniFileName()).ReadInteger("Quorrel", "MainBoard", -1); }
    void WriteIni(const std::string& text) { ASSERT_TRUE(platform::WriteWholeFile(TFormMain::IniFileName(), text)); }
    TFormTestPanel* Panel(TFormMain& host) { return dynamic_cast<TFormTestPanel*>(host.BoardForm()); }
};

TEST_F(HostWindowTest, IniFileLiesBesideTheExecutableWithItsName) {
    EXPECT_EQ(TFormMain::IniFileName(), dir.path() + platform::FileStem(platform::ExePath()) + ".INI");
}

TEST_F(HostWindowTest, StartsIntoTheGallowynWhateverTheIniSays) {
    // The first pass writes no file and so starts without one. Each later pass replaces the file
    // that the host of the pass before has saved.
    for (const char* ini :
         {"", "[Quorrel]\nMainBoard=7\n", "[Quorrel]\nMainBoard=abc\n", "[Quorrel]\nMainBoard=300\n", "garbage"}) {
        if (*ini) WriteIni(ini);
        {
            StartHost();
            EXPECT_EQ(host->m_MainBoardId, MAINBOARD_GALLOWYN) << ini;
            ASSERT_NE(Panel(*host), nullptr) << ini;
            EXPECT_EQ(FormMain, host.get());
            // Destroying the host clears FormMain and leaves the open board's id in the file,
            // which the two checks after this block read back as 12, whatever the file held
            // before.
            host.reset();
        }
        EXPECT_EQ(FormMain, nullptr);
        EXPECT_EQ(IniValue(), 12) << ini;
    }
}

TEST_F(HostWindowTest, StartsIntoTheGallowynPanelAndStaysEmptyForABoardWithoutOne) {
    // Removes the test panel that SetUp put in place, so the caption and size checked here come
    // from the panel registered for the Gallowyn itself.
    ClearBoardPanelOverrides();
    StartHost();
    ASSERT_NE(host->BoardForm(), nullptr);
    EXPECT_EQ(host->Caption(), "Velmora Gallowyn V1.1.0");
    EXPECT_EQ(host->ClientWidth(), 833);
    EXPECT_EQ(host->ClientHeight(), 750);
    // A board of the table whose panel this build lacks: the host empties
    // and keeps the board's id.
    for (int id = 1; id < 256; ++id) {
        // The counter is an int because a uint8_t would wrap from 255 to 0 and never reach 256.
        // Ids outside the table are skipped because OpenBoardForm asserts on them, and boards with
        // a factory because they would open a panel.
        const auto board = static_cast<uint8_t>(id);
        if (!IsBoardInPanelTable(board) || BoardPanelFactory(board)) continue;
        host->OpenBoardForm(board);
        EXPECT_EQ(host->BoardForm(), nullptr) << id;
        EXPECT_EQ(host->m_MainBoardId, board);
    }
    // An id outside the table stops, and the panel open before it is closed.
    host->OpenBoardForm(MAINBOARD_GALLOWYN);
    // A panel has to be open here, or the null check after the throw would prove nothing about the
    // closing.
    ASSERT_NE(host->BoardForm(), nullptr);
    // Turns a failed assertion into an exception that the test can catch. TearDown removes the
    // handler again.
    platform::ThrowOnAssert();
    EXPECT_THROW(host->OpenBoardForm(33), platform::AssertionFailure);
    EXPECT_EQ(host->BoardForm(), nullptr);
}

TEST_F(HostWindowTest, HostsThePanelAtItsSizeCentredOnTheScreen) {
    struct Case {
        // The expected values fit a screen of 1024 by 768. A width of 640 gives (1024 - 640) / 2 =
        // 192. A width of 1031 gives -7 / 2, which integer division cuts to -3 and not -4, so a
        // panel wider than the screen starts left of it. The top is (768 - 400) / 2 = 184.
        int panelWidth, left;
    } cases[] = {{640, 192}, {1031, -3}, {1024, 0}};
    for (const Case& c : cases) {
        // Has to precede StartHost, which builds the panel with this width.
        panelWidth = c.panelWidth;
        StartHost();
        TFormTestPanel* panel = Panel(*host);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Parent(), host.get());
        EXPECT_TRUE(panel->Visible());
        EXPECT_EQ(panel->Left(), 0);
        EXPECT_EQ(panel->Top(), 0);
        EXPECT_EQ(host->ClientWidth(), c.panelWidth);
        EXPECT_EQ(host->ClientHeight(), 400);
        EXPECT_EQ(host->Left(), c.left) << c.panelWidth;
        EXPECT_EQ(host->Top(), 184);
    }
}

TEST_F(HostWindowTest, ChangeMainBoardOpensTheSelectorAfterTheClickHandler) {
    StartHost();
    TFormTestPanel* first = Panel(*host);
    // Cancelled: the panel stays.
    user.Click(first->ButtonMainBoardSelect);
    // No script was set for the selector, and it ends without a choice. The count proves that it
    // did open.
    EXPECT_EQ(user.modalForms, 1);
    EXPECT_EQ(Panel(*host), first);
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_GALLOWYN);
    // The open board chosen again: its panel is replaced by a new one.
    bool cancelEnabled = false;
    std::string caption;
    user.OnModal([&](forms::TForm& f) {
        auto& selector = dynamic_cast<TFormBoardSelector&>(f);
        cancelEnabled = selector.ButtonCancel->Enabled();
        caption = selector.Caption();
        // The selector comes up with the open board selected, so OK alone chooses the same board
        // again.
        EXPECT_EQ(selector.GetSelectedBoardId(), MAINBOARD_GALLOWYN);
        user.Click(selector.ButtonOK);
    });
    user.Click(first->ButtonMainBoardSelect);
    EXPECT_TRUE(cancelEnabled);
    EXPECT_EQ(caption, "FPGA Main Board Selector");
    // The old panel is gone before the new one is created, so `first` must not be used from here
    // on. There is no "closed" entry: a switch destroys the panel without running its close
    // handler, unlike Exit.
    EXPECT_EQ(TFormTestPanel::log, (std::vector<std::string>{"created 12", "destroyed", "created 12"}));
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_GALLOWYN);
}

TEST_F(HostWindowTest, WithTheGallowynDisabledTheSelectorOpensAtStartWithoutCancel) {
    OverrideEnabledBoards([](uint8_t id) { return id == MAINBOARD_BRENVIK; });
    // Both start with values that the checks below reject, so they also show that the selector was
    // opened.
    bool cancelEnabled = true;
    uint8_t preselected = 0;
    // The script presses no button. The host still ends up with the Brenvik's id, but with no
    // panel open.
    user.OnModal([&](forms::TForm& f) {
        auto& selector = dynamic_cast<TFormBoardSelector&>(f);
        cancelEnabled = selector.ButtonCancel->Enabled();
        preselected = selector.GetSelectedBoardId();
    });
    {
        StartHost();
        EXPECT_FALSE(cancelEnabled);
        EXPECT_EQ(preselected, MAINBOARD_BRENVIK);
        EXPECT_EQ(host->BoardForm(), nullptr);
        EXPECT_EQ(host->m_MainBoardId, MAINBOARD_BRENVIK);
        EXPECT_EQ(host->ClientWidth(), 433);
        // Read while the host is still alive, so the value cannot come from the save at its end.
        EXPECT_EQ(IniValue(), 7);  // written right after the selector
        host.reset();
    }
    // OK opens the chosen board.
    OverrideBoardPanel(MAINBOARD_BRENVIK,
                       [](forms::TForm* owner) { return std::make_unique<TFormTestPanel>(owner, MAINBOARD_BRENVIK); });
    // The Gallowyn is still disabled, so the selector opens again at this start although the file
    // already names a board.
    user.OnModal([&](forms::TForm& f) { user.Click(dynamic_cast<TFormBoardSelector&>(f).ButtonOK); });
    StartHost();
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_BRENVIK);
    EXPECT_NE(Panel(*host), nullptr);
}

TEST_F(HostWindowTest, TheWindowManagersCloseOnTheSelectorCancelsOnlyWhereCancelIsEnabled) {
    // From Change Main Board: the close cancels, the panel stays.
    {
        StartHost();
        TFormTestPanel* panel = Panel(*host);
        // Differs from mrCancel, so the check below cannot pass unless the script ran.
        int result = forms::mrNone;
        user.OnModal([&](forms::TForm& f) {
            user.CloseWindow(&f);
            result = f.ModalResult();
        });
        user.Click(panel->ButtonMainBoardSelect);
        EXPECT_EQ(result, forms::mrCancel);
        EXPECT_EQ(Panel(*host), panel);
        EXPECT_EQ(TFormTestPanel::log, std::vector<std::string>{"created 12"});
        // This host ends before the enabled boards change, so the second half begins with a fresh
        // start.
        host.reset();
    }
    // At first start Cancel is disabled: the close does nothing and the selector waits for OK.
    OverrideEnabledBoards([](uint8_t id) { return id == MAINBOARD_BRENVIK; });
    OverrideBoardPanel(MAINBOARD_BRENVIK,
                       [](forms::TForm* owner) { return std::make_unique<TFormTestPanel>(owner, MAINBOARD_BRENVIK); });
    user.OnModal([&](forms::TForm& f) {
        // The scripted user reports a refused close by throwing. The modal result stays mrNone, so
        // the selector is still open for the OK that follows.
        EXPECT_THROW(user.CloseWindow(&f), std::logic_error);
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        user.Click(dynamic_cast<TFormBoardSelector&>(f).ButtonOK);
    });
    StartHost();
    EXPECT_EQ(host->m_MainBoardId, MAINBOARD_BRENVIK);
    EXPECT_NE(Panel(*host), nullptr);
}

TEST_F(HostWindowTest, AnIdOutsideTheTableStops) {
    StartHost();
    platform::ThrowOnAssert();
    for (uint8_t id : {0, 33, 49, 102}) {
        // A plain EXPECT_THROW could not look at the condition, file and line that the exception
        // carries.
        try {
            host->OpenBoardForm(id);
            // The cast prints the id as a number, since a uint8_t would be streamed as a
            // character.
            ADD_FAILURE() << int(id);
        } catch (const platform::AssertionFailure& e) {
            EXPECT_EQ(e.condition, "0");
            EXPECT_EQ(e.file, "UnitMain");
            EXPECT_EQ(e.line, 710);
        }
    }
}

TEST_F(HostWindowTest, CardPicturesByCardId) {
    StartHost();
    forms::TImage* image = Panel(*host)->ImageCard;
    for (int id : {0, 9, 38, 74, 76, 89, 100, 127, 128, 200, 255}) {
        // Shown again before each call, so a hidden image can only be the work of
        // ShowDaughterImage.
        image->Show();
        host->ShowDaughterImage(image, static_cast<uint8_t>(id));
        EXPECT_FALSE(image->Visible()) << id;
        EXPECT_EQ(TFormMain::DaughterBitmapName(id), "") << id;
    }
    // The loop left the image hidden, so this call has to show it as well as set its picture.
    host->ShowDaughterImage(image, 24);
    EXPECT_TRUE(image->Visible());
    EXPECT_EQ(image->Picture(), "DOVRIK_80_BITMAP");
    // Cards may share one picture: 25 has the same as 24, 43 the same as 41, and 44 the same as
    // 42.
    EXPECT_EQ(TFormMain::DaughterBitmapName(25), "DOVRIK_80_BITMAP");
    EXPECT_EQ(TFormMain::DaughterBitmapName(43), TFormMain::DaughterBitmapName(41));
    EXPECT_EQ(TFormMain::DaughterBitmapName(44), TFormMain::DaughterBitmapName(42));
    EXPECT_EQ(TFormMain::DaughterBitmapName(68), "BBB_DEFAULT_80_BITMAP");
    EXPECT_EQ(TFormMain::DaughterBitmapName(71), "DRELL_2x6_DEFAULT_BITMAP");
    EXPECT_EQ(TFormMain::DaughterBitmapName(88), "HSMC_3V0_DEFAULT_80_BITMAP");
    // A card chosen in a panel shows its picture through the host.
    user.Choose(Panel(*host)->ComboBoxCard, "DVI - FullHD TX/RX");
    EXPECT_EQ(image->Picture(), "DVI_80_BITMAP");
}

TEST_F(HostWindowTest, EveryCardPictureIsCompiledIn) {
    int named = 0;
    for (int id = 0; id <= 88; ++id) {
        const std::string name = TFormMain::DaughterBitmapName(id);
        if (name.empty()) continue;
        ++named;
        int w = 0, h = 0;
        EXPECT_TRUE(forms::PictureSize(name, w, h)) << name;
    }
    // Of the 89 ids from 0 to 88, five have no picture (0, 9, 38, 74 and 76), which leaves 84. The
    // count keeps the loop from passing when names are lost and skipped as empty.
    EXPECT_EQ(named, 84);
}

TEST_F(HostWindowTest, ExitAndTheWindowsCloseButtonBothRunThePanelsCloseHandlerOnce) {
    {
        StartHost();
        user.Click(Panel(*host)->CheckBoxLed);
        user.Click(Panel(*host)->ButtonExit);
        EXPECT_TRUE(forms::Application().Terminated());
        // The panel goes with its host, which adds the "destroyed" entry checked next.
        host.reset();
    }
    // One "closed" entry means that the handler ran once, although both the button and the end of
    // the host could lead to it.
    EXPECT_EQ(TFormTestPanel::log, (std::vector<std::string>{"created 12", "closed", "destroyed"}));
    // The saved file is exactly one configuration record long.
    EXPECT_EQ(testing_support::ReadFile(dir.path() + "default.cfg").size(), sizeof(TEST_PANEL_CONFIG));

    // Clears what the first half left behind, the file, the log and the terminated flag, so that
    // the checks below can only be met by the close of the window.
    testing_support::RemoveFile(dir.path() + "default.cfg");
    TFormTestPanel::log.clear();
    forms::Application().ResetTerminated();
    {
        StartHost();
        user.CloseWindow(host.get());
        EXPECT_TRUE(forms::Application().Terminated());
        host.reset();
    }
    EXPECT_EQ(TFormTestPanel::log, (std::vector<std::string>{"created 12", "closed", "destroyed"}));
    TConfigBase<TEST_PANEL_CONFIG> saved(MAINBOARD_GALLOWYN);
    // Reads back the file written by the close, which also shows that a saved record can be loaded
    // again.
    ASSERT_TRUE(saved.LoadDefault());
    EXPECT_EQ(FieldText(saved.m_Config.szProjectName), "test_project");
}

}  // namespace
