// The event rules of the forms layer and the scripted user.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/Application.h"
#include "forms/Graphics.h"
#include "forms/Layout.h"
#include "forms/ScriptedUser.h"
#include "platform/Resources.h"

using namespace forms;

namespace {

// The handler keeps a pointer to this object, so a Counters must neither move nor die while the
// control can still fire.
struct Counters {
    int click = 0, change = 0;
    void Wire(TControl* c) {
        c->OnClick = [this](TControl*) { ++click; };
    }
};

// The user is declared before the form, so it is built first and still exists while the form is
// torn down. The form is shown before a test adds its controls, because the user refuses to act on
// hidden ones.
class EventsTest : public ::testing::Test {
protected:
    ScriptedUser user;
    TForm form;
    void SetUp() override { form.Show(); }
};

TEST_F(EventsTest, CheckBoxUserClickTogglesAndFires) {
    auto* cb = form.Create<TCheckBox>();
    Counters n;
    n.Wire(cb);
    // A click by the user both flips the box and fires OnClick, so two clicks bring it back to
    // unchecked with a count of 2.
    user.Click(cb);
    EXPECT_TRUE(cb->Checked());
    user.Click(cb);
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(n.click, 2);
}

TEST_F(EventsTest, CheckedInCodeFiresOnlyOnChange) {
    auto* cb = form.Create<TCheckBox>();
    Counters n;
    n.Wire(cb);
    // A new box is unchecked already, so this sets the value it has and fires nothing.
    cb->SetChecked(false);
    EXPECT_EQ(n.click, 0);
    cb->SetChecked(true);
    // The repeated true is no change: of the two calls only the first fires, and the count stays
    // at 1.
    cb->SetChecked(true);
    EXPECT_EQ(n.click, 1);
    cb->SetChecked(false);
    EXPECT_EQ(n.click, 2);
}

TEST_F(EventsTest, ComboCodeSelectionIsSilentUserChoiceFiresClickThenChange) {
    auto* combo = form.Create<TComboBox>();
    combo->SetItems({"None", "A", "B"});
    // Filling the list selects nothing: the first item is not taken as a default.
    EXPECT_EQ(combo->ItemIndex(), -1);
    std::string order;
    combo->OnClick = [&](TControl*) { order += "click;"; };
    combo->OnChange = [&](TControl*) { order += "change;"; };
    // Index 2 of None, A, B is "B". The text follows the index, but neither handler runs.
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "B");
    combo->SetItemIndex(7);  // outside: nothing selected
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    // Still empty after both a valid and an invalid index set by code, so what is logged below
    // comes from the user's choice alone.
    EXPECT_EQ(order, "");
    // "A" is looked up by its text and gives index 1. OnClick must run before OnChange, and the
    // log holds one string for both so that their order is tested too.
    user.Choose(combo, "A");
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(order, "click;change;");
    combo->ClearItems();
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(EventsTest, EditTextInCodeIsSilentAndCutToMaxLength) {
    auto* edit = form.Create<TEdit>();
    int changes = 0;
    edit->OnChange = [&](TControl*) { ++changes; };
    edit->SetMaxLength(5);
    // Text longer than the limit is cut at its end, not refused: eight letters become the first
    // five, with no OnChange.
    edit->SetText("abcdefgh");
    EXPECT_EQ(edit->Text(), "abcde");
    EXPECT_EQ(changes, 0);
    // Typing replaces the text instead of adding to it, as "xy" and not "abcdexy" is left. The two
    // letters count as one change.
    user.Type(edit, "xy");
    EXPECT_EQ(edit->Text(), "xy");
    EXPECT_EQ(changes, 1);
}

TEST_F(EventsTest, DisabledOrHiddenControlsRefuseTheUser) {
    auto* panel = form.Create<TPanel>();
    auto* b = panel->Create<TButton>();
    int clicks = 0;
    b->OnClick = [&](TControl*) { ++clicks; };
    b->SetEnabled(false);
    EXPECT_THROW(user.Click(b), std::logic_error);
    b->SetEnabled(true);
    panel->Hide();
    // The button itself is enabled and was never hidden; its hidden parent is enough for the user
    // to be refused.
    EXPECT_THROW(user.Click(b), std::logic_error);
    panel->Show();
    user.Click(b);
    // One click counted in all: the two refused attempts threw without running the handler.
    EXPECT_EQ(clicks, 1);
    // Code may still click a disabled button, as the library allowed.
    b->SetEnabled(false);
    b->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventsTest, ListBoxClickSelectsAndDoubleClickFires) {
    auto* list = form.Create<TListBox>();
    list->AddItem("one");
    list->AddItem("two");
    int clicks = 0, dbl = 0;
    list->OnClick = [&](TControl*) { ++clicks; };
    list->OnDblClick = [&](TControl*) { ++dbl; };
    // Selecting by code is silent here, unlike SetChecked on a check box, which fires on a change.
    list->SetItemIndex(0);
    EXPECT_EQ(clicks, 0);
    user.ClickItem(list, 1);
    // A double click names no item and leaves the selection at 1. It fires OnDblClick only: the
    // click count stays at the one from ClickItem.
    user.DoubleClick(list);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dbl, 1);
}

TEST_F(EventsTest, OwnedControlsDieWithTheirParentHostedFormsDoNot) {
    auto host = std::make_unique<TForm>();
    // The panel has the host as owner and, from the next line, as parent, yet this pointer still
    // owns its memory. If the host deleted its hosted forms, the panel would be deleted twice.
    auto panel = std::make_unique<TForm>(host.get());
    panel->SetParent(host.get());
    auto* inner = panel->Create<TLabel>();
    inner->SetName("inner");
    // The search goes down into hosted forms: the label is a child of the panel, not of the host
    // itself.
    EXPECT_EQ(host->FindChild("inner"), inner);
    host.reset();
    // The dying host must clear the panel's parent, or the panel would be left with a dangling
    // pointer. The label lives on, because its own parent does.
    EXPECT_EQ(panel->Parent(), nullptr);
    EXPECT_EQ(panel->FindChild("inner"), inner);
}

// A form that records the messages posted to it.
class MessageForm : public TForm {
public:
    std::vector<unsigned> got;
    // The base class is not called, so a message posted to this form is recorded and has no other
    // effect.
    void WndProc(TMessage& m) override { got.push_back(m.Msg); }
};

TEST(FormsTest, PostedMessageArrivesAfterTheHandlerReturns) {
    ScriptedUser user;
    MessageForm form;
    form.Show();
    auto* b = form.Create<TButton>();
    // Starts as true so that the check below also fails if the handler never ran.
    bool seenInHandler = true;
    b->OnClick = [&](TControl*) {
        form.PostMessage(WM_USER + 1);
        seenInHandler = !form.got.empty();
    };
    // The click delivers what its handler posted before it returns: the test finds the message
    // without calling ProcessMessages itself.
    user.Click(b);
    EXPECT_FALSE(seenInHandler);
    ASSERT_EQ(form.got.size(), 1u);
    // WM_USER is 1024, so WM_USER + 1 arrives as 1025.
    EXPECT_EQ(form.got[0], 1025u);
}

TEST(FormsTest, MessagesOfADestroyedFormAreDropped) {
    auto form = std::make_unique<MessageForm>();
    form->PostMessage(1025);
    // The message is still queued when its form goes. Delivering it later would call WndProc on
    // freed memory, so it must have left the queue by then.
    form.reset();
    EXPECT_EQ(Application().ProcessMessages(), 0);
}

TEST(FormsTest, ShowModalReturnsTheResultTheUserGave) {
    ScriptedUser user;
    TForm dialog;
    auto* ok = dialog.Create<TButton>();
    ok->SetModalResult(mrOk);
    int shown = 0;
    std::vector<int> closedWith;
    dialog.OnShow = [&](TControl*) { ++shown; };
    // Reads the result from inside OnClose, which shows that it is already set when the handler
    // runs, for a cancel too.
    dialog.OnClose = [&](TForm* f, TCloseAction&) { closedWith.push_back(f->ModalResult()); };
    // A script serves one ShowModal. The second call below finds none left and is cancelled, and
    // the mrOk of the first run does not carry over to it.
    user.OnModal([&](TForm&) { user.Click(ok); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.Visible());
    // Unscripted: cancelled. Closing a modal form means Cancel as well.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    user.OnModal([&](TForm& f) { f.Close(); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    // One dialog object can be shown again after it closed, and OnShow fires for each of the three
    // runs.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(closedWith, (std::vector<int>{mrOk, mrCancel, mrCancel}));
    EXPECT_EQ(user.modalForms, 3);
}

TEST(FormsTest, ACentredFormAppearsOnTheScreen) {
    ScriptedUser user;
    user.SetScreenSize(1024, 768);
    // On its owner: 100 + (800 - 400) / 2 = 300 and 50 + (600 - 300) / 2 = 200. Where that place
    // does not fit, the screen's centre is used: at the far corner 900 + (200 - 300) / 2 = 850,
    // and 850 + 300 passes 1024, so left is (1024 - 300) / 2 = 362. For the form larger than the
    // screen (1024 - 1200) / 2 = -88 is raised to 0.
    struct Case {
        const char* what;
        bool ownerShown;
        int ownerLeft, ownerTop, ownerWidth, ownerHeight;
        int width, height;
        int left, top;  // where the form appears
    } cases[] = {
        {"on its owner", true, 100, 50, 800, 600, 400, 300, 300, 200},
        // The host before it is shown: at 0,0 with its design size.
        {"owner not shown", false, 0, 0, 433, 210, 770, 342, 127, 213},
        {"owner shown, centre off the screen", true, 0, 0, 433, 210, 770, 342, 127, 213},
        {"owner at the screen's far corner", true, 900, 700, 200, 200, 300, 200, 362, 284},
        // Larger than the screen: its top left corner stays on it.
        {"larger than the screen", true, 0, 0, 1024, 768, 1200, 900, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TForm owner;
        owner.SetBounds(c.ownerLeft, c.ownerTop, c.ownerWidth, c.ownerHeight);
        if (c.ownerShown) owner.Show();
        TForm form(&owner);
        form.SetPosition(TPosition::OwnerCenter);
        // The 5,5 is no expected result in the table, so a form that Show did not move fails the
        // checks.
        form.SetBounds(5, 5, c.width, c.height);
        form.Show();
        EXPECT_EQ(form.Left(), c.left);
        EXPECT_EQ(form.Top(), c.top);
    }
    // Centred on a panel shown inside a host: the host's place counts.
    TForm host, panel;
    host.SetBounds(200, 100, 600, 500);
    host.Show();
    panel.SetBounds(0, 0, 600, 500);
    panel.Show();
    panel.SetParent(&host);
    TForm dialog(&panel);
    dialog.SetPosition(TPosition::OwnerCenter);
    dialog.SetBounds(0, 0, 200, 100);
    dialog.Show();
    // The panel's own 0,0 is relative to its host, so 200 + (600 - 200) / 2 = 400 and 100 + (500 -
    // 100) / 2 = 300.
    EXPECT_EQ(dialog.Left(), 400);
    EXPECT_EQ(dialog.Top(), 300);
    panel.SetParent(nullptr);
}

TEST(FormsTest, ClosingTheMainFormEndsTheProgramOthersHide) {
    ScriptedUser user;
    TForm main, other;
    // The application object is shared by the tests of this process, so an end left by an earlier
    // test is cleared first.
    Application().ResetTerminated();
    Application().SetMainForm(&main);
    main.Show();
    other.Show();
    std::string log;
    main.OnClose = [&](TForm*, TCloseAction&) { log += "main;"; };
    other.OnClose = [&](TForm*, TCloseAction&) { log += "other;"; };
    // Closing a form that is not the main one hides it and leaves the program running, though its
    // OnClose fires all the same.
    other.Close();
    EXPECT_FALSE(other.Visible());
    EXPECT_FALSE(Application().Terminated());
    user.CloseWindow(&main);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(log, "other;main;");
    // OnClose may refuse.
    Application().ResetTerminated();
    // The action is passed by reference: setting None in the handler stops the close, and with it
    // the end of the program.
    main.OnClose = [](TForm*, TCloseAction& a) { a = TCloseAction::None; };
    main.Close();
    EXPECT_FALSE(Application().Terminated());
    // The main form is a local of this test, so the shared application must let go of it before it
    // is destroyed.
    Application().SetMainForm(nullptr);
}

TEST(FormsTest, AFormWithoutCloseBoxCannotBeClosedByTheUser) {
    ScriptedUser user;
    TForm f;
    f.SetSystemMenu(false);
    f.Show();
    // Without the system menu there is no close box to press, so the scripted user throws instead
    // of closing quietly.
    EXPECT_THROW(user.CloseWindow(&f), std::logic_error);
}

TEST(FormsTest, TheWindowManagersCloseOnADialogWithoutCloseBoxActsAsItsEnabledCancelButton) {
    for (bool cancelEnabled : {true, false}) {
        SCOPED_TRACE(cancelEnabled);
        ScriptedUser user;
        TForm dialog;
        dialog.SetSystemMenu(false);
        auto* cancel = dialog.Create<TButton>();
        cancel->SetCancel(true);
        cancel->SetEnabled(cancelEnabled);
        int clicks = 0;
        cancel->OnClick = [&](TControl*) {
            ++clicks;
            dialog.SetModalResult(mrCancel);
        };
        // Starts as the opposite of what is expected, and the result below as -1, so the test
        // fails if the script never runs.
        bool taken = !cancelEnabled;
        int resultAfterClose = -1;
        user.OnModal([&](TForm& f) {
            // The request a window manager can send even without a close box. With the button
            // enabled it counts as a click and sets mrCancel; with it disabled nothing is clicked,
            // the result stays mrNone and false comes back.
            taken = f.UserClose();
            resultAfterClose = f.ModalResult();
        });
        dialog.ShowModal();
        EXPECT_EQ(taken, cancelEnabled);
        EXPECT_EQ(clicks, cancelEnabled ? 1 : 0);
        EXPECT_EQ(resultAfterClose, cancelEnabled ? mrCancel : mrNone);
    }
}

TEST(FormsTest, FileDialogsAreAnsweredInOrderAndRecorded) {
    ScriptedUser user;
    TSaveDialog save;
    save.InitialDir = "/tmp/x/";
    save.Filter = "Quartus Project File (*.qpf)|*.QPF";
    save.DefaultExt = "qpf";
    save.FileName = "abc.qpf";
    // A folder that does not exist is refused in the dialog, which stays
    // for the next answer.
    user.AnswerFileDialog("/no-such-folder-here/demo");
    user.AnswerFileDialog("/tmp/demo");
    user.CancelFileDialog();
    // One Execute uses up two answers: the first is refused with a box, the second is taken and
    // gets the default extension, so "/tmp/demo" becomes "/tmp/demo.qpf".
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/demo.qpf");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, "The folder \"/no-such-folder-here\" does not exist.");
    // Drops the record of the refused try. What stays is the accepted one, and the two cancelled
    // dialogs below make it 3.
    user.fileDialogs.erase(user.fileDialogs.begin());
    EXPECT_FALSE(save.Execute());
    EXPECT_FALSE(save.Execute());  // unscripted: cancelled
    ASSERT_EQ(user.fileDialogs.size(), 3u);
    EXPECT_EQ(user.fileDialogs[0].initialDir, "/tmp/x/");
    // The accepted try still shows the name first offered: the refused answer did not replace it.
    EXPECT_EQ(user.fileDialogs[0].fileName, "abc.qpf");
    EXPECT_EQ(user.fileDialogs[0].filter, "Quartus Project File (*.qpf)|*.QPF");
    EXPECT_TRUE(user.fileDialogs[0].answered);
    EXPECT_FALSE(user.fileDialogs[1].answered);
}

TEST(FormsTest, BoxesAndControlKeyGoThroughThePlatformSink) {
    ScriptedUser user;
    user.AnswerBox(platform::MsgResult::No);
    EXPECT_FALSE(YesNoBox("Go on?"));
    EXPECT_TRUE(YesNoBox("Again?"));  // unscripted question: Yes
    // Called on the platform layer directly and not through a forms function, yet it reaches the
    // same list of boxes.
    platform::ShowError("from the core");
    ASSERT_EQ(user.boxes.size(), 3u);
    EXPECT_EQ(user.boxes[0].type, platform::MsgType::Confirmation);
    EXPECT_EQ(user.boxes[2].type, platform::MsgType::Error);
    EXPECT_EQ(user.LastBoxText(), "from the core");
    EXPECT_FALSE(IsLeftControlDown());
    user.HoldLeftControl(true);
    EXPECT_TRUE(IsLeftControlDown());
}

TEST(FormsTest, PaintBoxRecordsPenAndLines) {
    TForm f;
    auto* pb = f.Create<TPaintBox>();
    pb->OnPaint = [pb](TControl*) {
        TCanvas& c = pb->Canvas();
        c.Pen.Color = clRed;
        c.Pen.Width = 2;
        // Moving only sets where the next line starts and records nothing. Each LineTo ends where
        // the following one begins, so the three calls give two operations.
        c.MoveTo(1, 2);
        c.LineTo(10, 2);
        c.LineTo(10, 20);
    };
    pb->Repaint();
    pb->Repaint();  // each paint starts afresh
    const auto& ops = pb->Canvas().Ops();
    // Two lines and not four, although the handler ran twice.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].pen.Color, clRed);
    EXPECT_EQ(ops[0].pen.Width, 2);
    EXPECT_EQ(std::vector<int>({ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), std::vector<int>({1, 2, 10, 2}));
    EXPECT_EQ(std::vector<int>({ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}), std::vector<int>({10, 2, 10, 20}));
}

TEST(FormsTest, ImageLoadsByNameIgnoringCaseAndSizesItself) {
    platform::SetResourceOverride("TEST_PIC",
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"219\"></svg>");
    TForm f;
    auto* img = f.Create<TImage>();
    img->SetAutoSize(true);
    // The override is stored in capitals and asked for in small letters. With AutoSize on, the
    // control takes its 400 by 219 from the width and height in the SVG.
    EXPECT_TRUE(img->LoadPicture("test_pic"));
    EXPECT_EQ(img->Width(), 400);
    EXPECT_EQ(img->Height(), 219);
    EXPECT_FALSE(img->LoadPicture("NO_SUCH_PICTURE"));
    // A failed load also clears the name of the picture loaded before.
    EXPECT_EQ(img->Picture(), "");
    // Overrides are not tied to the form, so they would stay in place for later tests.
    platform::ClearResourceOverrides();
}

TEST(FormsTest, LayoutPlacesRowsAndColumns) {
    TForm f;
    auto* g = f.Create<TGroupBox>();
    auto* l1 = g->Create<TLabel>();
    auto* e1 = g->Create<TEdit>();
    auto* c = g->Create<TCheckBox>();
    auto* wide = g->Create<TComboBox>();
    // The first row starts at 10,20. The second column begins at 10 + 80 + 5 = 95.
    TLayout lay(g, 10, 20);
    lay.Columns({80, 150}, 5).RowHeight(21).RowGap(4);
    // In a cell a width of 0 means that of its columns, and the third number is how many it spans:
    // 80 + 5 + 150 = 235. Rows start at 20, then 20 + 21 + 4 = 45, then 45 + 21 + 4 + 10 = 80 with
    // the skip.
    lay.Row({l1, e1}).Row({{c, 0, 2}}).Skip(10).Row({{wide, 60}});
    EXPECT_EQ(std::vector<int>({l1->Left(), l1->Top(), l1->Width()}), std::vector<int>({10, 20, 80}));
    EXPECT_EQ(std::vector<int>({e1->Left(), e1->Top(), e1->Width()}), std::vector<int>({95, 20, 150}));
    EXPECT_EQ(std::vector<int>({c->Left(), c->Top(), c->Width()}), std::vector<int>({10, 45, 235}));
    EXPECT_EQ(std::vector<int>({wide->Top(), wide->Width()}), std::vector<int>({80, 60}));
    // The group ends 10 past the widest and the lowest cell: 10 + 235 + 10 = 255 and 80 + 21 + 10
    // = 111.
    lay.FitParent(10);
    EXPECT_EQ(g->Width(), 255);
    EXPECT_EQ(g->Height(), 111);
}

}  // namespace
