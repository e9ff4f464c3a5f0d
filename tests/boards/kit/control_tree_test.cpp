// Every panel's controls as a person sees them, written per board to a
// golden file: at start-up in full, then what changes when every box is
// unticked, when every box is ticked, when each card slot takes its first
// card, when the user fills everything, and when a fixed record is loaded
// into a fresh panel. Each step also lists the record the controls hold and
// the boxes shown. A change of a panel's code that a user or a file could
// notice shows here as a changed golden file.
//
// QUORREL_UPDATE_GOLDEN=1 rewrites the files (and the fixture records).
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "forms/Graphics.h"
#include "platform/Text.h"
#include "support/FileBytes.h"
#include "support/KitFixture.h"

using namespace kit_test;
using platform::Format;

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

std::string Items(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + items[i];
    return out + "]";
}

std::string FontText(const forms::TFont& f) {
    return Format("font=%s/%d%s/%06X", f.Name.c_str(), f.Size, f.Bold ? "b" : "", f.Color);
}

// One control's line: its class and what a person can see of it.
std::string Describe(const forms::TControl* c) {
    using namespace forms;
    std::string cls = "Control", extra;
    if (auto* e = dynamic_cast<const TEdit*>(c)) {
        cls = "Edit";
        extra = " text=" + Quoted(e->Text()) + Format(" max=%d", e->MaxLength());
    } else if (auto* b = dynamic_cast<const TCheckBox*>(c)) {
        cls = "CheckBox";
        extra = b->Checked() ? " checked" : " unchecked";
    } else if (auto* cb = dynamic_cast<const TComboBox*>(c)) {
        cls = "ComboBox";
        extra = Format(" index=%d drop=%d items=", cb->ItemIndex(), cb->DropDownCount()) + Items(cb->Items());
    } else if (auto* l = dynamic_cast<const TListBox*>(c)) {
        cls = "ListBox";
        extra = Format(" index=%d items=", l->ItemIndex()) + Items(l->Items());
    } else if (auto* i = dynamic_cast<const TImage*>(c)) {
        cls = "Image";
        extra = " picture=" + Quoted(i->Picture()) + (i->Stretch() ? " stretch" : "") +
                Format(" ops=%zu", i->Canvas().Ops().size());
    } else if (auto* s = dynamic_cast<const TShape*>(c)) {
        cls = "Shape";
        extra = Format(" pen=%06X/%d/%d brush=%06X/%d type=%d", s->Pen().Color, s->Pen().Width,
                       static_cast<int>(s->Pen().Style), s->Brush().Color, static_cast<int>(s->Brush().Style),
                       static_cast<int>(s->ShapeType()));
    } else if (dynamic_cast<const TButton*>(c)) {
        cls = "Button";
    } else if (dynamic_cast<const TLabel*>(c)) {
        cls = "Label";
    } else if (dynamic_cast<const TGroupBox*>(c)) {
        cls = "GroupBox";
    } else if (auto* p = dynamic_cast<const TPanel*>(c)) {
        cls = Format("Panel/%d", static_cast<int>(p->BevelOuter()));
    } else if (dynamic_cast<const TForm*>(c)) {
        cls = "Form";
    }
    return cls + " " + (c->Name().empty() ? "-" : c->Name()) + " " + Quoted(c->Caption()) +
           Format(" @%d,%d,%d,%d", c->Left(), c->Top(), c->Width(), c->Height()) + (c->Visible() ? "" : " hidden") +
           (c->Enabled() ? "" : " disabled") + (c->Hint().empty() ? "" : " hint=" + Quoted(c->Hint())) +
           Format(" colour=%06X ", c->Color()) + FontText(c->Font()) +
           (c->Cursor() == TCursor::HandPoint ? " hand" : "") + extra;
}

// The tree in order, each line keyed by its place (child indexes from the panel).
using Tree = std::vector<std::pair<std::string, std::string>>;
void Walk(const forms::TControl* c, const std::string& place, Tree& tree) {
    tree.emplace_back(place, Describe(c));
    if (auto* w = dynamic_cast<const forms::TWinControl*>(c))
        for (size_t i = 0; i < w->Children().size(); ++i) Walk(w->Children()[i], place + "." + std::to_string(i), tree);
}
Tree TreeOf(const forms::TControl* panel) {
    Tree tree;
    Walk(panel, "0", tree);
    return tree;
}

// Every line of `now` whose place is new or whose text differs from `before`,
// and every place `before` had that `now` lacks.
std::string Changes(const Tree& before, const Tree& now) {
    std::map<std::string, std::string> was(before.begin(), before.end()), is(now.begin(), now.end());
    std::string out;
    for (const auto& [place, line] : now) {
        auto it = was.find(place);
        if (it == was.end() || it->second != line) out += "  " + place + " " + line + "\n";
    }
    for (const auto& [place, line] : before)
        if (!is.count(place)) out += "  " + place + " gone\n";
    return out;
}

// The record's bytes as runs of non-zero bytes, 32 a line, with their offsets.
std::string RecordText(const std::string& bytes) {
    std::string out;
    size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == 0) {
            ++i;
            continue;
        }
        size_t end = i;
        // Runs a few zero bytes apart are one run.
        while (end < bytes.size() && end - i < 32) {
            size_t zeros = 0;
            while (end + zeros < bytes.size() && bytes[end + zeros] == 0) ++zeros;
            if (zeros >= 4 || end + zeros >= bytes.size()) break;
            end += zeros + 1;
        }
        out += Format("  %04zx:", i);
        for (size_t k = i; k < end; ++k) out += Format(" %02x", static_cast<unsigned char>(bytes[k]));
        out += "\n";
        i = end;
    }
    return out;
}

std::string BoardFileName(TBoardPanelBase& panel, int id) {
    std::string folder = panel.Variants().boardFolder;
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Format("%03d_", id) + folder;
}

class ControlTreeTest : public KitPanelTest {
protected:
    Tree last;
    std::string out;

    // The record the controls hold, through the frame's own save point.
    std::string ControlsRecord() {
        FrameRoles::Keep(*panel);
        FrameRoles::SaveDefault(*panel);
        std::string bytes = testing_support::ReadFile(DefaultCfg());
        testing_support::RemoveFile(DefaultCfg());
        return bytes;
    }
    // One step: the changed controls (all of them the first time), the boxes
    // shown since the last step, the record.
    void Step(const std::string& what, bool full = false) {
        const Tree now = TreeOf(panel);
        out += "== " + what + "\n";
        if (full)
            for (const auto& [place, line] : now) out += "  " + place + " " + line + "\n";
        else
            out += Changes(last, now);
        for (const auto& b : user.boxes) out += Format("  box %d: ", static_cast<int>(b.type)) + Quoted(b.text) + "\n";
        if (user.modalForms) out += Format("  modal forms: %d\n", user.modalForms);
        user.ClearRecord();
        out += "record:\n" + RecordText(ControlsRecord());
        last = now;
    }
    // Clicks every reachable box that is not yet as wanted, until none is
    // left (a click can enable or show further boxes).
    void SetEveryBox(bool ticked) {
        for (bool changed = true; changed;) {
            changed = false;
            for (forms::TCheckBox* box : ControlsOf<forms::TCheckBox>(panel))
                if (box->CanTakeInput() && box->Checked() != ticked) {
                    user.Click(box);
                    changed = changed || box->Checked() == ticked;
                }
        }
    }
};

TEST_P(ControlTreeTest, EveryPanelsControlsStayAsTheGoldenFileHasThem) {
    Start();
    const std::string name = BoardFileName(*panel, GetParam());
    Step("start-up", true);
    SetEveryBox(false);
    Step("every box unticked");
    SetEveryBox(true);
    Step("every box ticked");
    for (forms::TComboBox* combo : ControlsOf<forms::TComboBox>(panel))
        if (combo->CanTakeInput() && OffersCards(combo) && combo->ItemCount() > 1) {
            user.Choose(combo, 1);
            Step("entry 1 of " + combo->Name());
        }
    FillEverything(user, *panel);
    Step("everything");
    const std::string everything = ControlsRecord();
    testing_support::ExpectGolden(everything, "control_tree/" + name + ".cfg");

    // The fixture record into a fresh panel.
    End();
    testing_support::RemoveFile(DefaultCfg());
    Start();
    last = TreeOf(panel);
    user.ClearRecord();
    const std::string fixture = std::string(QUORREL_TESTS_DIR) + "/golden/control_tree/" + name + ".cfg";
    user.AnswerFileDialog(fixture);
    user.Click(panel->ButtonLoad);
    Step("fixture record loaded");
    testing_support::ExpectGolden(out, "control_tree/" + name + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Panels, ControlTreeTest, ::testing::ValuesIn(PanelBoardIds()), BoardParamName);

}  // namespace
