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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/QtFrontEnd.h"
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
                    painter.fillRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)), ToQColor(op.brush.Color));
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

// A top-level form: its close button asks the model.
class FormWindow : public QWidget {
public:
    FormWindow(QtFrontEnd& fe, TForm* form, QWidget* parent) : QWidget(parent), fe_(fe), form_(form) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // Once the program ends, Qt's quit closes every window and gives up
        // while one refuses; the model has decided by then, so none may.
        if (!forms::Application().Terminated()) fe_.UserAction([this] { form_->UserClose(); });
        e->setAccepted(forms::Application().Terminated());
    }

private:
    QtFrontEnd& fe_;
    TForm* form_;
};

class PictureWidget : public QWidget {
public:
    PictureWidget(QtFrontEnd& fe, TImage* image, QWidget* parent) : QWidget(parent), fe_(fe), image_(image) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const std::string& pic = image_->Picture();
        QSize natural;
        if (!pic.empty() && fe_.PictureNaturalSize(pic, natural)) {
            QRectF target(QPointF(0, 0), QSizeF(natural));
            if (image_->Stretch())
                target = QRectF(rect());
            else if (image_->Center())
                target.moveCenter(QRectF(rect()).center());
            fe_.DrawPicture(p, pic, target);
        }
        Replay(p, fe_, image_->Canvas().Ops());
    }

private:
    QtFrontEnd& fe_;
    TImage* image_;
};

class ShapeWidget : public QWidget {
public:
    ShapeWidget(TShape* shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TPen& pen = shape_->Pen();
        const int inset = pen.Width / 2;
        QRect r = rect().adjusted(inset, inset, -inset - (pen.Width % 2 ? 1 : 0), -inset - (pen.Width % 2 ? 1 : 0));
        p.setPen(ToQPen(pen));
        if (shape_->Brush().Style == TBrushStyle::Solid) p.setBrush(ToQColor(shape_->Brush().Color));
        switch (shape_->ShapeType()) {
            case TShapeType::Ellipse: p.drawEllipse(r); break;
            case TShapeType::RoundRect: p.drawRoundedRect(r, 8, 8); break;
            default: p.drawRect(r); break;
        }
    }

private:
    TShape* shape_;
};

class PaintBoxWidget : public QWidget {
public:
    PaintBoxWidget(QtFrontEnd& fe, TPaintBox* box, QWidget* parent) : QWidget(parent), fe_(fe), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        try {
            box_->Repaint();
        } catch (...) {
            return;
        }
        QPainter p(this);
        Replay(p, fe_, box_->Canvas().Ops());
    }

private:
    QtFrontEnd& fe_;
    TPaintBox* box_;
};

class BevelWidget : public QFrame {
public:
    BevelWidget(TBevel* bevel, QWidget* parent) : QFrame(parent), bevel_(bevel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(160, 160, 160));
        const QRect r = rect().adjusted(0, 0, -1, -1);
        switch (bevel_->Shape()) {
            case TBevelShape::TopLine: p.drawLine(r.topLeft(), r.topRight()); break;
            case TBevelShape::BottomLine: p.drawLine(r.bottomLeft(), r.bottomRight()); break;
            case TBevelShape::LeftLine: p.drawLine(r.topLeft(), r.bottomLeft()); break;
            case TBevelShape::RightLine: p.drawLine(r.topRight(), r.bottomRight()); break;
            default: p.drawRect(r); break;
        }
    }

private:
    TBevel* bevel_;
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
        auto* w = new FormWindow(*this, f, parent);
        if (!parent) {
            Qt::WindowFlags flags = modalForms_.empty() || modalForms_.back() != f ? Qt::Window : Qt::Dialog;
            if (!f->HasSystemMenu()) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            w->setWindowFlags(flags);
        }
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
    if (dynamic_cast<TComboBox*>(c)) return new QComboBox(parent);
    if (dynamic_cast<TButton*>(c)) return new QPushButton(parent);
    if (dynamic_cast<TListBox*>(c)) return new QListWidget(parent);
    if (auto* b = dynamic_cast<TBevel*>(c)) return new BevelWidget(b, parent);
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
        QObject::connect(lw, &QListWidget::itemClicked, &context_, [this, l, lw](QListWidgetItem* item) {
            UserAction([&] { l->UserClick(lw->row(item)); });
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
    } else if (w->parentWidget() != parent) {
        // A panel moved into the host (or out of it).
        w->setParent(parent, parent ? Qt::Widget : Qt::Window);
        w->raise();
    }

    if (form && !parent) {
        w->setWindowTitle(QString::fromStdString(form->Caption()));
        if (form->BorderStyle() == TBorderStyle::Sizeable)
            w->resize(form->Width(), form->Height());
        else
            w->setFixedSize(form->Width(), form->Height());
        if (w->pos() != QPoint(form->Left(), form->Top())) w->move(form->Left(), form->Top());
    } else {
        w->setGeometry(c->Left(), c->Top(), c->Width(), c->Height());
    }
    w->setEnabled(c->Enabled());
    w->setToolTip(c->ShowHint() ? QString::fromStdString(c->Hint()) : QString());
    w->setCursor(c->Cursor() == TCursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    w->setFont(ToQFont(c->Font(), QApplication::font()));
    const QString caption = QString::fromStdString(c->Caption());

    if (form || dynamic_cast<TPanel*>(c)) {
        SetBackground(w, c->Color());
        if (auto* frame = dynamic_cast<QFrame*>(w)) {
            auto* p = static_cast<TPanel*>(c);
            frame->setFrameStyle(p->BevelOuter() == TBevelKind::None ? QFrame::NoFrame
                                 : p->BevelOuter() == TBevelKind::Lowered ? QFrame::Panel | QFrame::Sunken
                                                                          : QFrame::Panel | QFrame::Raised);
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
        qe->setMaxLength(e->MaxLength() > 0 ? e->MaxLength() : 32767);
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
    } else {
        w->update();  // pictures, shapes, paint boxes draw from the model
    }

    if (auto* container = dynamic_cast<TWinControl*>(c))
        for (TControl* child : container->Children()) Sync(child, w);
    // Top-level windows are shown by the loop that owns them; the rest follow the model.
    if (parent || !form || form->Visible() != w->isVisible()) w->setVisible(c->Visible());
    return w;
}

}  // namespace app
