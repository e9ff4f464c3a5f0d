// Every panel of the panel table shows its pictures whole: an image that does
// not stretch its picture is at least as large as the picture, whatever is
// drawn on an image's canvas lies on it, and every outline shape over a
// picture lies inside that picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Graphics.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "shell/BoardPanels.h"
#include "support/KitFixture.h"
#include "support/TestSupport.h"

namespace {

struct Rect {
    int left, top, right, bottom;
    bool Contains(const Rect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }
    bool Meets(const Rect& r) const { return r.left < right && left < r.right && r.top < bottom && top < r.bottom; }
};

Rect Bounds(const forms::TControl* c) { return {c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()}; }

std::string Where(const forms::TControl* c) {
    return platform::Format("%s (%d,%d %dx%d)", c->Name().empty() ? "unnamed" : c->Name().c_str(), c->Left(), c->Top(),
                            c->Width(), c->Height());
}

// Where the image shows its picture, in its parent's coordinates.
Rect PictureRect(const forms::TImage* image) {
    const Rect bounds = Bounds(image);
    int w = 0, h = 0;
    if (image->Stretch() || !forms::PictureSize(image->Picture(), w, h)) return bounds;
    return {bounds.left, bounds.top, bounds.left + w, bounds.top + h};
}

// The faults of one panel, one line each.
std::vector<std::string> PictureFaults(const forms::TWinControl* panel) {
    std::vector<std::string> faults;
    const auto images = kit_test::ControlsOf<forms::TImage>(panel);
    for (const forms::TImage* image : images) {
        if (image->Picture().empty()) continue;
        const Rect shown = PictureRect(image);
        if (!Bounds(image).Contains(shown))
            faults.push_back("image " + Where(image) + " cuts its picture " + image->Picture());
        const Rect local{0, 0, image->Width(), image->Height()};
        for (const forms::TCanvasOp& op : image->Canvas().Ops()) {
            int w = 0, h = 0;
            if (op.kind != forms::TCanvasOp::Picture || !forms::PictureSize(op.picture, w, h)) continue;
            if (!local.Contains({op.x1, op.y1, op.x1 + w, op.y1 + h}))
                faults.push_back(platform::Format("%s drawn at %d,%d leaves image ", op.picture.c_str(), op.x1, op.y1) +
                                 Where(image));
        }
    }
    // A shape over a picture frames a part of it: it lies inside the picture.
    for (const forms::TShape* shape : kit_test::ControlsOf<forms::TShape>(panel)) {
        const Rect frame = Bounds(shape);
        bool over = false, inside = false;
        for (const forms::TImage* image : images) {
            if (image->Parent() != shape->Parent() || image->Picture().empty()) continue;
            const Rect shown = PictureRect(image);
            if (!shown.Meets(frame)) continue;
            over = true;
            inside = inside || shown.Contains(frame);
        }
        if (over && !inside) faults.push_back("shape " + Where(shape) + " leaves its picture");
    }
    return faults;
}

TEST(PanelPictures, EveryPanelShowsItsPicturesWholeAndFramesOnlyWhatLiesOnThem) {
    testing_support::TempDir dir;
    platform::SetExeFolder(dir.path());
    int panels = 0;
    for (int id = 1; id < 256; ++id) {
        const TBoardPanelFactory make = BoardPanelFactory(static_cast<uint8_t>(id));
        if (!make) continue;
        ++panels;
        const auto panel = make(nullptr);
        for (const std::string& fault : PictureFaults(panel.get())) ADD_FAILURE() << "board " << id << ": " << fault;
    }
    platform::SetExeFolder("");
    EXPECT_EQ(panels, 35);
}

}  // namespace
