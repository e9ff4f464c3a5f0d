// The mirror: one Qt widget per model control, brought up to date from the
// model after every change, and the user's actions sent back as the model's
// user actions.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "app/PlacedWindow.h"
#include "app/QtFrontEnd.h"
#include "app/WindowPlace.h"
#include "app/rules/ScrolledFit.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

namespace app {
namespace {

using namespace forms;

QColor ToQColor(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QPen ToQPen(const TPen& p) {
    if (p.Style == TPenStyle::Clear) return QPen(Qt::NoPen);
    QPen pen(ToQColor(p.Color), p.Width);
    pen.setStyle(p.Style == TPenStyle::Dash ? Qt::DashLine : p.Style == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void Replay(QPainter& painter, QtFrontEnd& fe, const std::vector<TCanvasOp>& ops) {
    for (const TCanvasOp& op : ops) {
        switch (op.kind) {
            case TCanvasOp::Line:
                painter.setPen(ToQPen(op.pen));
                painter.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
            case TCanvasOp::FillRect:
                if (op.brush.Style == TBrushStyle::Solid)
                    painter.fillRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)),
                                     ToQColor(op.brush.Color));
                break;
            case TCanvasOp::Picture: {
                QSize size;
                if (fe.PictureNaturalSize(op.picture, size))
                    fe.DrawPicture(painter, op.picture, QRectF(QPointF(op.x1, op.y1), QSizeF(size)));
                break;
            }
        }
    }
}

// The part of a form's client area that its visible controls take, from the
// top left corner; a form hosted inside it is background, its controls count.
QSize UsedExtent(const TWinControl* container) {
    QSize used;
    for (const TControl* c : container->Children()) {
        if (!c->Visible()) continue;
        const QPoint at(c->Left(), c->Top());
        const auto* hosted = dynamic_cast<const TForm*>(c);
        const QSize size = hosted ? UsedExtent(hosted) : QSize(c->Width(), c->Height());
        used = used.expandedTo(QSize(at.x() + size.width(), at.y() + size.height()));
    }
    return used;
}

// A top-level form: its close button asks the model, a move by the window
// manager moves it in the model, and a modal form takes Return and Escape.
// Its whole frame stays inside the screen's work area as the placing rules
// say (PlacedWindow): a form larger than that is shown in a scrolled view,
// so every control can still be reached (the model keeps the form's own
// size and place).
class FormWindow : public QWidget, private PlacedWindow::Owner {
public:
    FormWindow(QtFrontEnd& fe, TForm* form, QWidget* parent, bool topLevel)
        : QWidget(parent), fe_(fe), form_(form), placed_(*this, *this) {
        if (!topLevel) return;
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        content_ = new QWidget;
        scroll_->setWidget(content_);
        OnScreensChanged(this, [this] { placed_.ScreenChanged(); });
    }

    // Where the form's controls go.
    QWidget* Content() { return content_ ? content_ : this; }

    // The window's size from the form's, and the model's moves of the form
    // (its centring included), both kept inside the work area. The window
    // manager's moves come back through moveEvent, so the two agree and
    // nothing is moved back.
    void Present() {
        placed_.Rules().SetArea(ToRules(Area()));
        if (!isVisible()) placed_.Rules().SetStandIn(ToRules(StandIn()));
        placed_.Do(placed_.Rules().ModelPlace({form_->Left(), form_->Top()}));
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (scroll_) scroll_->setGeometry(rect());
        if (isWindow()) placed_.GeometryChanged();
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        if (isWindow()) placed_.Shown();
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (isWindow()) placed_.Hidden();
    }
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (isWindow() && placed_.NativeEvent(eventType, message)) return true;
        return QWidget::nativeEvent(eventType, message, result);
    }

    void closeEvent(QCloseEvent* e) override {
        // Once the program ends, Qt's quit closes every window and gives up
        // while one refuses; the model has decided by then, so none may.
        if (!forms::Application().Terminated()) fe_.UserAction([this] { form_->UserClose(); });
        e->setAccepted(forms::Application().Terminated());
    }

    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        // The window is where the window manager put it (a user's drag, or
        // its placement); the model follows so the next sync leaves it there.
        if (!isWindow() || !isVisible()) return;
        const int x = pos().x(), y = pos().y();
        if (x != form_->Left() || y != form_->Top()) form_->SetBounds(x, y, form_->Width(), form_->Height());
        placed_.Rules().ModelFollows({x, y});
        placed_.GeometryChanged();
    }

    void keyPressEvent(QKeyEvent* e) override {
        TButton* button = nullptr;
        if (form_->IsModal() && !(e->modifiers() & ~Qt::KeypadModifier)) {
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                // Return presses the focused button, else the form's default one.
                if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) return focused->click();
                button = FindButton(form_, &TButton::Default);
            } else if (e->key() == Qt::Key_Escape) {
                button = FindButton(form_, &TButton::Cancel);
            }
        }
        if (!button) return QWidget::keyPressEvent(e);
        // A disabled button takes no key, as it takes no click.
        fe_.UserAction([button] { button->UserClick(); });
    }

private:
    // The room the window may take: the work area of the screen; on a
    // screen without area (no output active), the root window, the only
    // area known, as a screen of its size.
    QRect Area() const override { return PlacingArea(QGuiApplication::primaryScreen()); }

    // Until the window manager reports the frame around this window, the
    // frame of a window shown earlier stands in for it.
    QMargins StandIn() const override { return PlacedWindow::LastFrameSeen(); }

    // The window's size inside the frame: the form's client size, or as
    // much of it as the work area holds with the frame and the scroll bars
    // then needed.
    QSize SizeIn(const QMargins& frame, const QRect& area) override {
        const QSize client(form_->Width(), form_->Height());
        if (!scroll_) return client;
        if (content_->size() != client) content_->resize(client);
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
        const rules::ScrolledSize fit =
            rules::FitScrolled(ToRules(client), ToRules(UsedExtent(form_)), ToRules(area), ToRules(frame), bar);
        // Setting a policy lays the view out again, even the same one.
        const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
        if (scroll_->horizontalScrollBarPolicy() != policy(fit.across))
            scroll_->setHorizontalScrollBarPolicy(policy(fit.across));
        if (scroll_->verticalScrollBarPolicy() != policy(fit.down))
            scroll_->setVerticalScrollBarPolicy(policy(fit.down));
        return ToQt(fit.shown);
    }

    // The size goes first, with its limits in one change (limits that let
    // the window be resized for a moment have the window manager put
    // another frame around it, and report that); then the place, by the
    // client area: Qt's own idea of the frame is not the one the place was
    // chosen with.
    void Apply(const rules::Placement& p) override {
        const QSize size = ToQt(p.size);
        if (form_->BorderStyle() == TBorderStyle::Sizeable) {
            if (this->size() != size) resize(size);
        } else if (minimumSize() != size || maximumSize() != size) {
            setFixedSize(size);
        }
        if (geometry().topLeft() != ToQt(p.client)) setGeometry(QRect(ToQt(p.client), size));
    }

    QtFrontEnd& fe_;
    TForm* form_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    PlacedWindow placed_;
};

// A combo takes the wheel only while it has the focus: a notch over one the
// pointer merely crosses scrolls the panel instead of changing its entry. It
// takes no focus from the wheel either.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* e) override {
        if (hasFocus())
            QComboBox::wheelEvent(e);
        else
            e->ignore();
    }
};

QWidget* ContentOf(QWidget* w) {
    auto* f = dynamic_cast<FormWindow*>(w);
    return f ? f->Content() : w;
}

// A widget that draws from the model keeps what it drew: the sync asks for a
// paint only when the model's drawing differs, and painting reads only the
// copy, so a window at rest is never painted and a paint changes nothing.
class DrawnWidget {
public:
    virtual ~DrawnWidget() = default;
    virtual void Refresh() = 0;
};

template <class TState>
bool Differs(TState& drawn, TState now) {
    if (now == drawn) return false;
    drawn = std::move(now);
    return true;
}

class PictureWidget : public QWidget, public DrawnWidget {
public:
    PictureWidget(QtFrontEnd& fe, const TImage* image, QWidget* parent) : QWidget(parent), fe_(fe), image_(image) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Refresh() override {
        if (Differs(drawn_, {image_->Picture(), image_->Stretch(), image_->Canvas().Ops()})) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QSize natural;
        if (!drawn_.picture.empty() && fe_.PictureNaturalSize(drawn_.picture, natural)) {
            QRectF target(QPointF(0, 0), QSizeF(natural));
            if (drawn_.stretch) target = QRectF(rect());
            fe_.DrawPicture(p, drawn_.picture, target);
        }
        Replay(p, fe_, drawn_.ops);
    }

private:
    struct State {
        std::string picture;
        bool stretch = false;
        std::vector<TCanvasOp> ops;
        bool operator==(const State&) const = default;
    };
    QtFrontEnd& fe_;
    const TImage* image_;
    State drawn_;
};

class ShapeWidget : public QWidget, public DrawnWidget {
public:
    ShapeWidget(const TShape* shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void Refresh() override {
        if (Differs(drawn_, {shape_->Pen(), shape_->Brush(), shape_->ShapeType()})) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TPen& pen = drawn_.pen;
        const int inset = pen.Width / 2;
        QRect r = rect().adjusted(inset, inset, -inset - (pen.Width % 2 ? 1 : 0), -inset - (pen.Width % 2 ? 1 : 0));
        p.setPen(ToQPen(pen));
        if (drawn_.brush.Style == TBrushStyle::Solid) p.setBrush(ToQColor(drawn_.brush.Color));
        switch (drawn_.type) {
            case TShapeType::Ellipse: p.drawEllipse(r); break;
            case TShapeType::RoundRect: p.drawRoundedRect(r, 8, 8); break;
            default: p.drawRect(r); break;
        }
    }

private:
    struct State {
        TPen pen;
        TBrush brush;
        TShapeType type = TShapeType::Rectangle;
        bool operator==(const State&) const = default;
    };
    const TShape* shape_;
    State drawn_;
};

// The box's paint handler runs when the model changed (at the sync), not
// when the window system asks for pixels.
class PaintBoxWidget : public QWidget, public DrawnWidget {
public:
    PaintBoxWidget(QtFrontEnd& fe, TPaintBox* box, QWidget* parent) : QWidget(parent), fe_(fe), box_(box) {}
    void Refresh() override {
        try {
            box_->Repaint();
        } catch (...) {
            return;
        }
        if (Differs(drawn_, box_->Canvas().Ops())) update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Replay(p, fe_, drawn_);
    }

private:
    QtFrontEnd& fe_;
    TPaintBox* box_;
    std::vector<TCanvasOp> drawn_;
};

void SetBackground(QWidget* w, TColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont ToQFont(const TFont& f, const QFont& base) {
    QFont q = base;
    if (!f.Name.empty()) q.setFamily(QString::fromStdString(f.Name));
    if (f.Size > 0) q.setPixelSize(f.Size);
    q.setBold(f.Bold);
    return q;
}

}  // namespace

QWidget* QtFrontEnd::WidgetFor(const TControl* control) const {
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second.data();
}

void QtFrontEnd::SyncNow() {
    syncPending_ = false;
    if (TForm* main = forms::Application().MainForm()) Sync(main, nullptr);
    for (TForm* f : modalForms_) Sync(f, nullptr);
}

QWidget* QtFrontEnd::Make(TControl* c, QWidget* parent) {
    if (auto* f = dynamic_cast<TForm*>(c)) {
        if (parent) return new FormWindow(*this, f, parent, false);
        // A modal form is a dialog over the window of the form that opened it.
        QWidget* opener = nullptr;
        if (f->IsModal() && f->Owner())
            if (QWidget* ow = WidgetFor(f->Owner())) opener = ow->window();
        auto* w = new FormWindow(*this, f, opener, true);
        Qt::WindowFlags flags = f->IsModal() ? Qt::Dialog : Qt::Window;
        if (!f->HasSystemMenu()) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        w->setWindowFlags(flags);
        return w;
    }
    if (dynamic_cast<TGroupBox*>(c)) return new QGroupBox(parent);
    if (dynamic_cast<TPanel*>(c)) return new QFrame(parent);
    if (dynamic_cast<TLabel*>(c)) {
        auto* l = new QLabel(parent);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    }
    if (dynamic_cast<TEdit*>(c)) return new QLineEdit(parent);
    if (dynamic_cast<TCheckBox*>(c)) return new QCheckBox(parent);
    if (dynamic_cast<TComboBox*>(c)) return new ComboBox(parent);
    if (dynamic_cast<TButton*>(c)) return new QPushButton(parent);
    if (dynamic_cast<TListBox*>(c)) return new QListWidget(parent);
    if (auto* i = dynamic_cast<TImage*>(c)) return new PictureWidget(*this, i, parent);
    if (auto* s = dynamic_cast<TShape*>(c)) return new ShapeWidget(s, parent);
    if (auto* p = dynamic_cast<TPaintBox*>(c)) return new PaintBoxWidget(*this, p, parent);
    return new QWidget(parent);
}

void QtFrontEnd::Wire(TControl* c, QWidget* w) {
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, &context_,
                         [this, e](const QString& t) { UserAction([&] { e->UserSetText(t.toStdString()); }); });
    } else if (auto* cb = dynamic_cast<TCheckBox*>(c)) {
        QObject::connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, &context_,
                         [this, cb](bool) { UserAction([&] { cb->UserClick(); }); });
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
        QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, &context_,
                         [this, combo](int i) { UserAction([&] { combo->UserSelect(i); }); });
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
        QObject::connect(static_cast<QPushButton*>(w), &QPushButton::clicked, &context_,
                         [this, b](bool) { UserAction([&] { b->UserClick(); }); });
    } else if (auto* l = dynamic_cast<TListBox*>(c)) {
        auto* lw = static_cast<QListWidget*>(w);
        // A click or a key (arrows, Home, End, pages) that moves the current
        // line selects it in the model, so the next sync keeps it.
        QObject::connect(lw, &QListWidget::currentRowChanged, &context_, [this, l](int row) {
            if (row >= 0 && row != l->ItemIndex()) UserAction([&] { l->UserClick(row); });
        });
        QObject::connect(lw, &QListWidget::itemDoubleClicked, &context_,
                         [this, l](QListWidgetItem*) { UserAction([&] { l->UserDblClick(); }); });
    }
}

QWidget* QtFrontEnd::Sync(TControl* c, QWidget* parent) {
    QWidget* w = WidgetFor(c);
    auto* form = dynamic_cast<TForm*>(c);
    if (!w) {
        w = Make(c, parent);
        widgets_[c] = w;
        Wire(c, w);
    } else if (parent ? w->parentWidget() != parent : !w->isWindow()) {
        // A panel moved into the host (or out of it).
        w->setParent(parent, parent ? Qt::Widget : Qt::Window);
        w->raise();
    }

    if (form && !parent) {
        w->setWindowTitle(QString::fromStdString(form->Caption()));
        static_cast<FormWindow*>(w)->Present();
        // Qt ignores a modality set on a window already shown.
        if (!w->isVisible()) w->setWindowModality(form->IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    } else {
        w->setGeometry(c->Left(), c->Top(), c->Width(), c->Height());
    }
    // The model's control name is the widget's object name, so tools and
    // tests find a widget by the name the panel gives its control.
    const QString name = QString::fromStdString(c->Name());
    if (w->objectName() != name) w->setObjectName(name);
    w->setEnabled(c->Enabled());
    w->setToolTip(c->ShowHint() ? QString::fromStdString(c->Hint()) : QString());
    w->setCursor(c->Cursor() == TCursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    w->setFont(ToQFont(c->Font(), QApplication::font()));
    const QString caption = QString::fromStdString(c->Caption());

    if (form || dynamic_cast<TPanel*>(c)) {
        SetBackground(w, c->Color());
        if (QWidget* content = ContentOf(w); content != w) SetBackground(content, c->Color());
        if (auto* frame = dynamic_cast<QFrame*>(w)) {
            auto* p = static_cast<TPanel*>(c);
            const int style = p->BevelOuter() == TBevelKind::None      ? QFrame::NoFrame
                              : p->BevelOuter() == TBevelKind::Lowered ? QFrame::Panel | QFrame::Sunken
                                                                       : QFrame::Panel | QFrame::Raised;
            // Setting a frame style repaints, even the same one.
            if (frame->frameStyle() != style) frame->setFrameStyle(style);
        }
    } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
        g->setTitle(caption);
    } else if (auto* l = dynamic_cast<TLabel*>(c)) {
        auto* ql = static_cast<QLabel*>(w);
        ql->setText(caption);
        QPalette pal = ql->palette();
        pal.setColor(QPalette::WindowText, ToQColor(l->Font().Color));
        ql->setPalette(pal);
        ql->setAutoFillBackground(!l->Transparent());
    } else if (auto* e = dynamic_cast<TEdit*>(c)) {
        auto* qe = static_cast<QLineEdit*>(w);
        QSignalBlocker block(qe);
        // Setting the length sets the text again, even the same length.
        const int maxLength = e->MaxLength() > 0 ? e->MaxLength() : 32767;
        if (qe->maxLength() != maxLength) qe->setMaxLength(maxLength);
        const QString text = QString::fromStdString(e->Text());
        if (qe->text() != text) qe->setText(text);
    } else if (auto* cb = dynamic_cast<TCheckBox*>(c)) {
        auto* qc = static_cast<QCheckBox*>(w);
        QSignalBlocker block(qc);
        qc->setText(caption);
        qc->setChecked(cb->Checked());
    } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
        auto* qc = static_cast<QComboBox*>(w);
        QSignalBlocker block(qc);
        QStringList items;
        for (const auto& s : combo->Items()) items << QString::fromStdString(s);
        QStringList current;
        for (int i = 0; i < qc->count(); ++i) current << qc->itemText(i);
        if (current != items) {
            qc->clear();
            qc->addItems(items);
        }
        qc->setMaxVisibleItems(combo->DropDownCount() > 0 ? combo->DropDownCount() : 8);
        qc->setCurrentIndex(combo->ItemIndex());
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
        auto* qb = static_cast<QPushButton*>(w);
        qb->setText(caption);
        qb->setDefault(b->Default());
    } else if (auto* l = dynamic_cast<TListBox*>(c)) {
        auto* ql = static_cast<QListWidget*>(w);
        QSignalBlocker block(ql);
        QStringList items;
        for (const auto& s : l->Items()) items << QString::fromStdString(s);
        QStringList current;
        for (int i = 0; i < ql->count(); ++i) current << ql->item(i)->text();
        if (current != items) {
            ql->clear();
            ql->addItems(items);
            for (int i = 0; i < ql->count(); ++i) ql->item(i)->setSizeHint(QSize(0, l->ItemHeight()));
        }
        ql->setCurrentRow(l->ItemIndex());
    } else if (auto* drawn = dynamic_cast<DrawnWidget*>(w)) {
        drawn->Refresh();
    }

    if (auto* container = dynamic_cast<TWinControl*>(c))
        for (TControl* child : container->Children()) Sync(child, ContentOf(w));
    // Top-level windows are shown by the loop that owns them; the rest follow the model.
    if (parent || !form || form->Visible() != w->isVisible()) w->setVisible(c->Visible());
    return w;
}

}  // namespace app
