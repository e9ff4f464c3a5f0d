// The placing rules, driven by the window system's events in the orders it
// may send them, with no display. Each row is a script of events and the
// sizes and places the rules ask for, in order, and where the window ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/rules/ScrolledFit.h"
#include "app/rules/WindowPlacing.h"

namespace {

using namespace app::rules;

std::string Text(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A window and its window manager as the rules see them: the window's form
// is `form` large and is fitted into the area less the frame, as a dialog
// is; every request is granted as asked.
struct Window {
    Size form{400, 300};
    Rect area{0, 0, 800, 600};
    WindowPlacing rules{[this](const Margins& frame, const Rect& in) {
        if (in.Empty()) return form;
        const Size room = Shrunk({in.width, in.height}, frame);
        return Size{std::max(1, std::min(form.width, room.width)), std::max(1, std::min(form.height, room.height))};
    }};
    Rect client;                     // where the window's client area lies
    int turnsAsked = 0;              // the window's messages on their way back
    std::vector<std::string> asked;  // each size and place asked for that moved the window
    std::string fault;

    Window() { rules.SetArea(area); }

    void Take(const Answer& a) {
        // One message on its way at a time.
        if (a.sendTurn && turnsAsked > 0) fault += "a second message asked for; ";
        turnsAsked += a.sendTurn;
        if (!a.request) return;
        const Placement& p = *a.request;
        const Point framePos = p.FramePos();
        // Whenever the program places or fits the window, its whole frame
        // ends inside (the top left corner, where it is larger).
        const Size outer = Grown(p.size, p.frame);
        const auto inside = [](int at, int length, int low, int room) {
            return length > room ? at == low : at >= low && at + length <= low + room;
        };
        if (!area.Empty() && !(inside(framePos.x, outer.width, area.x, area.width) &&
                               inside(framePos.y, outer.height, area.y, area.height)))
            fault += "frame outside at " + Text({framePos.x, framePos.y, outer.width, outer.height}) + "; ";
        const Rect now{p.client.x, p.client.y, p.size.width, p.size.height};
        if (now == client) return;
        client = now;
        asked.push_back(Text(now));
    }

    // One event of a script: a word and its numbers.
    void Event(const std::string& step) {
        std::string words = step;
        std::replace(words.begin(), words.end(), ',', ' ');
        std::istringstream in(words);
        std::string what;
        in >> what;
        std::vector<int> n;
        for (std::string w; in >> w;) {
            const size_t x = w.find('x');
            n.push_back(std::stoi(w.substr(0, x)));
            if (x != std::string::npos) n.push_back(std::stoi(w.substr(x + 1)));
        }
        const auto at = [&](size_t i) { return i < n.size() ? n[i] : 0; };
        if (what == "standin") {
            rules.SetStandIn({at(0), at(1), at(2), at(3)});
        } else if (what == "area") {
            area = {at(0), at(1), at(2), at(3)};
            Take(rules.AreaChanged(area));
        } else if (what == "form") {
            form = {at(0), at(1)};
        } else if (what == "model") {
            Take(rules.ModelPlace({at(0), at(1)}));
        } else if (what == "follow") {
            rules.ModelFollows({at(0), at(1)});
        } else if (what == "show") {
            // Where the program put the window, or where Qt put a dialog.
            if (n.size() == 2) client = {at(0), at(1), form.width, form.height};
            Take(rules.Shown({client.x, client.y}, {client.width, client.height}));
        } else if (what == "hide") {
            rules.Hidden();
            turnsAsked = 0;  // what was sent to the window never comes back
        } else if (what == "map") {
            rules.Mapped();
        } else if (what == "frame") {
            Take(rules.FrameReported({at(0), at(1), at(2), at(3)}));
        } else if (what == "place") {
            client.x = at(0), client.y = at(1);
            rules.PlaceReported({at(0), at(1)});
        } else if (what == "resize") {
            client.width = at(0), client.height = at(1);
            rules.Resized({at(0), at(1)});
        } else if (what == "refit") {
            Take(rules.Refit());
        } else if (what == "turn") {
            if (turnsAsked == 0) fault += "a message back that was never sent; ";
            --turnsAsked;
            Take(rules.TurnBack());
        } else {
            fault += "no event \"" + what + "\"; ";
        }
    }
    void Run(const std::string& script) {
        std::istringstream in(script);
        for (std::string step; std::getline(in, step, ';');)
            if (step.find_first_not_of(' ') != std::string::npos) Event(step);
    }
    std::string Asked() const {
        std::string all;
        for (const std::string& a : asked) all += (all.empty() ? "" : " | ") + a;
        return all;
    }
};

struct Row {
    const char* what;
    const char* script;
    const char* asked;  // the sizes and places asked for, in order
    const char* ends;   // where the window ends
};

// A window placed at its first show and framed as the window manager
// reported, its message back: it lies at 201,170, a 400x300 client area in
// a frame of 1,20,1,5 on an 800x600 screen.
#define SETTLED "standin 1,20,1,5; model 200,150; show; frame 1,20,1,5; place 201,170; map; turn; "
#define SETTLED_ASKED "201,170 400x300"
// The same with a form larger than the screen (the Gallowyn on 800x600).
#define LARGE_SETTLED "form 900,700; standin 1,20,1,5; model 0,0; show; frame 1,20,1,5; place 1,20; map; turn; "
#define LARGE_ASKED "1,20 798x575"

TEST(WindowPlacing, EachOrderOfEventsEndsAsTheRulesSay) {
    const Row rows[] = {
        {"first show: placed inside by the frame that stands in, fitted to the one reported",
         "standin 1,20,1,5; model 600,500; show; frame 4,30,4,4; map; turn", "399,295 400x300 | 396,295 400x300",
         "396,295 400x300"},
        {"first show of the first window: no frame seen yet, the reported one fits it",
         "form 900,700; model 0,0; show; frame 1,20,1,5; place 1,20; map; turn", "0,0 800x600 | 1,20 798x575",
         "1,20 798x575"},
        // A drag at the first show, before the program got to fit any frame.
        {"drag at the first show, frame reported before the map", SETTLED "place -99,90; frame 1,20,1,5; turn",
         SETTLED_ASKED, "-99,90 400x300"},
        {"drag at the first show, while the program waits for its message",
         "standin 1,20,1,5; model 200,150; show; frame 1,20,1,5; place 201,170; map; place -99,90; turn", SETTLED_ASKED,
         "-99,90 400x300"},
        {"drag at the first show, map before the frame report",
         "standin 1,20,1,5; model 200,150; show; map; frame 1,20,1,5; place -99,90; turn", SETTLED_ASKED,
         "-99,90 400x300"},
        {"a place reported before any frame is the window manager's: placed inside",
         "standin 1,20,1,5; model 200,150; show; map; place 201,5; frame 1,20,1,5; turn",
         "201,170 400x300 | 201,20 400x300", "201,20 400x300"},
        {"a place reported before the map is the window manager's: placed inside",
         "standin 1,20,1,5; model 200,150; show; frame 1,20,1,5; place 201,5; map; turn",
         "201,170 400x300 | 201,20 400x300", "201,20 400x300"},
        // A place on the way, then a late frame: the window is fitted, its
        // whole frame inside.
        {"place on the way, then a late frame", LARGE_SETTLED "place 0,0; frame 6,60,6,6; turn",
         LARGE_ASKED " | 6,60 788x534", "6,60 788x534"},
        {"late frame, then a place on the way", LARGE_SETTLED "frame 6,60,6,6; place 0,0; turn",
         LARGE_ASKED " | 6,60 788x534", "6,60 788x534"},
        {"late frame, message back, then a place on the way and the frame again",
         LARGE_SETTLED "frame 6,60,6,6; turn; place 0,0; frame 6,60,6,6; turn", LARGE_ASKED " | 6,60 788x534",
         "0,0 788x534"},
        {"the frame a user's drag was made with, reported again: no move", SETTLED "place -99,90; frame 1,20,1,5; turn",
         SETTLED_ASKED, "-99,90 400x300"},
        {"a place reported alone: no move", SETTLED "place -99,2", SETTLED_ASKED, "-99,2 400x300"},
        {"late frame after a drag: fitted, moved only as far as the frame's inside",
         SETTLED "place -99,90; frame 1,30,1,5; turn", SETTLED_ASKED " | 1,90 400x300", "1,90 400x300"},
        {"drag after the late frame, both read late: fitted, whole frame inside",
         SETTLED "frame 1,30,1,5; place -99,25; turn", SETTLED_ASKED " | 1,30 400x300", "1,30 400x300"},
        {"screen made smaller after a drag", SETTLED "place 601,90; area 0,0,640,480; turn",
         SETTLED_ASKED " | 239,90 400x300", "239,90 400x300"},
        {"work area changed under the window", LARGE_SETTLED "area 0,30,800,570; turn", LARGE_ASKED " | 1,50 798x545",
         "1,50 798x545"},
        // The check waits for the window's message back, which comes after
        // every event the server sent before it.
        {"a drag read after a frame, before the message back, is where the fit starts",
         "standin 1,20,1,5; model 200,275; show; frame 1,20,1,5; place 201,295; map; turn; frame 1,20,1,25; "
         "place 201,100; turn",
         "201,295 400x300", "201,100 400x300"},
        {"message back before a frame: the frame asks for another",
         SETTLED "frame 1,20,1,5; turn; frame 1,20,1,200; turn", SETTLED_ASKED " | 201,100 400x300", "201,100 400x300"},
        // The model's place moves the window only when the model moved it.
        {"the model's place while the window manager's move is not told yet", SETTLED "place 401,190; model 200,150",
         SETTLED_ASKED, "401,190 400x300"},
        {"the model told the window's place", SETTLED "place 401,190; follow 400,170; model 400,170", SETTLED_ASKED,
         "401,190 400x300"},
        {"the model moves the form", SETTLED "place 401,190; follow 400,170; model 50,-40",
         SETTLED_ASKED " | 51,20 400x300", "51,20 400x300"},
        {"the model resizes the form after a drag", SETTLED "place -99,90; form 500,300; model 200,150",
         SETTLED_ASKED " | 1,90 500x300", "1,90 500x300"},
        // Dialogs: placed by Qt before they show, by the frame of the
        // window they belong to until their own is reported.
        {"dialog framed other than placed with",
         "standin 1,20,1,5; form 300,200; show 600,400; frame 8,40,8,8; map; place 499,395; turn",
         "499,395 300x200 | 492,392 300x200", "492,392 300x200"},
        {"dialog's frame reported late, after a drag",
         "standin 1,20,1,5; form 300,200; show 100,100; frame 1,20,1,5; map; turn; place 11,30; frame 1,50,1,5; "
         "turn",
         "11,50 300x200", "11,50 300x200"},
        {"dialog's layout changed", "standin 1,20,1,5; form 300,200; show 100,100; map; form 700,200; refit; turn",
         "99,100 700x200", "99,100 700x200"},
        {"a user's resize stays until the program fits", SETTLED "resize 500,400; frame 1,20,1,5; turn", SETTLED_ASKED,
         "201,170 500x400"},
        // Frames and areas out of the ordinary.
        {"a frame larger than the area keeps its corner inside",
         "area 0,0,300,200; standin 1,250,1,5; model 50,50; show", "1,250 298x1", "1,250 298x1"},
        {"a side reported less than nothing counts as none", LARGE_SETTLED "frame -150,60,-150,6; turn",
         LARGE_ASKED " | 0,60 800x534", "0,60 800x534"},
        {"no area to be had: nothing capped, nothing moved", "area 0,0,0,0; model 50,-40; show", "50,-40 400x300",
         "50,-40 400x300"},
        {"hidden: its message never comes; shown again, placed anew and the drag forgotten",
         SETTLED "place -99,90; frame 1,20,1,5; hide; model 200,150; show; frame 1,20,1,5; place -99,90; map; turn",
         SETTLED_ASKED " | 201,170 400x300 | 1,90 400x300", "1,90 400x300"},
        // Until the user moves it, a window a frame report finds outside is
        // placed inside (here made larger by the user).
        {"the window manager's report of the place asked for is not the user's",
         "standin 1,20,1,5; model 200,150; show; frame 1,20,1,5; map; place 201,170; turn; resize 700,500; "
         "frame 1,20,1,5; turn",
         "201,170 400x300 | 99,95 700x500", "99,95 700x500"},
        {"the window manager's own place, told again after the map, is not the user's",
         "standin 1,20,1,5; model 200,150; show; frame 1,20,1,5; place 301,170; map; place 301,170; turn; "
         "resize 700,500; frame 1,20,1,5; turn",
         "201,170 400x300 | 99,95 700x500", "99,95 700x500"},
    };
    for (const Row& r : rows) {
        Window w;
        w.Run(r.script);
        EXPECT_EQ(w.Asked(), r.asked) << r.what;
        EXPECT_EQ(Text(w.client), r.ends) << r.what;
        EXPECT_EQ(w.fault, "") << r.what;
    }
}

TEST(ScrolledFit, AFormLargerThanTheRoomShowsTheBarsItNeeds) {
    const Rect area{0, 0, 800, 600};
    const Margins frame{1, 20, 1, 5};  // leaves 798x575
    const struct {
        Size form, used;
        Rect area;
        Size shown;
        bool across, down;
    } rows[] = {
        {{400, 300}, {400, 300}, area, {400, 300}, false, false},
        {{900, 500}, {900, 500}, area, {798, 500 + 16}, true, false},
        {{900, 565}, {900, 565}, area, {798, 575}, true, true},  // the bar across hides the bottom: one down too
        {{700, 900}, {700, 900}, area, {716, 575}, false, true},
        {{900, 700}, {790, 570}, area, {798, 575}, false, false},    // a blank strip is cut off
        {{900, 700}, {900, 700}, Rect{}, {900, 700}, false, false},  // no area: nothing capped
    };
    for (const auto& r : rows) {
        const ScrolledSize s = FitScrolled(r.form, r.used, r.area, frame, 16);
        EXPECT_EQ(s.shown, r.shown) << r.form.width << "x" << r.form.height;
        EXPECT_EQ(s.across, r.across) << r.form.width << "x" << r.form.height;
        EXPECT_EQ(s.down, r.down) << r.form.width << "x" << r.form.height;
    }
}

}  // namespace
