#pragma once
// The retained forms model: controls as plain objects with the properties and
// events the panels use, independent of any toolkit. A front end (the Qt view,
// or a scripted user in tests) shows them and feeds the user's actions back.
//
// Event rules, kept exactly as the panels expect them:
//  - A user's click on a check box toggles it and fires OnClick.
//  - Assigning Checked in code fires OnClick, but only when the value changes.
//  - Assigning ItemIndex or Text in code fires nothing (combo box, edit, list box).
//  - A user's choice in a combo box sets ItemIndex, then fires OnClick and then
//    OnChange (layouts bind their card handlers to either).
//  - A user's typing in an edit sets Text and fires OnChange.
//  - A user's click on a list box line selects it and fires OnClick; a double
//    click fires OnDblClick.
//  - A user's click on a button fires OnClick; a button with a ModalResult
//    then sets that result on its form.
//  - User actions reach only controls that are enabled and showing; the
//    User* functions return false and do nothing otherwise.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class TControl;
class TWinControl;
class TForm;

using TNotifyEvent = std::function<void(TControl* Sender)>;

// Colours are 0x00BBGGRR, as the panels give them.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGray = 0x808080;
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clWindow = 0xFFFFFF;
constexpr TColor RGBColor(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

enum class TCursor { Default, HandPoint };

struct TFont {
    std::string Name;  // empty: the front end's default
    int Size = 0;      // pixel height; 0: default
    bool Bold = false;
    TColor Color = clBlack;
    bool operator==(const TFont&) const = default;
};

class TControl {
public:
    TControl();
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int l, int t, int w, int h);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Visible and enabled up to its form: the user can reach it.
    bool CanTakeInput() const;
    bool IsShowing() const;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f);
    // A hint is kept with its control; the user sees it only while ShowHint is set.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);

    TWinControl* Parent() const { return parent_; }
    // The form the control sits on (itself for a form without parent form).
    TForm* ParentForm() const;

    TNotifyEvent OnClick;

protected:
    // Every visible change goes through here, so a front end can refresh.
    static void Changed();
    void FireClick() {
        if (OnClick) OnClick(this);
    }

private:
    friend class TWinControl;
    std::string name_, caption_, hint_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true, showHint_ = false;
    TColor color_ = clBtnFace;
    TFont font_;
    TCursor cursor_ = TCursor::Default;
    TWinControl* parent_ = nullptr;
};

// A control that holds others. Controls made with Create<T> are owned by
// their parent and die with it; a form given a parent with SetParent is only
// shown inside it and keeps its own owner.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = p.get();
        Adopt(std::move(p));
        return raw;
    }
    // Shows `child` inside this control without owning it.
    void InsertChild(TControl* child);
    void RemoveChild(TControl* child);
    const std::vector<TControl*>& Children() const { return children_; }
    // Depth-first search by name among the children.
    TControl* FindChild(const std::string& name) const;

private:
    void Adopt(std::unique_ptr<TControl> child);
    std::vector<TControl*> children_;
    std::vector<std::unique_ptr<TControl>> owned_;
};

}  // namespace forms
