#include "app/QtFrontEnd.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include "app/BoxTextLayout.h"
#include "app/KeptInside.h"
#include "forms/Form.h"
#include "platform/Resources.h"

namespace app {

QStringList QtFilters(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            for (const QString& v : {t.toLower(), t.toUpper()})
                if (!patterns.contains(v)) patterns << v;
        }
        // A description that shows its patterns already gets the full list
        // in their place: the dialog takes its patterns from the last group.
        QString label = parts[i].trimmed();
        if (label.endsWith(')') && label.lastIndexOf('(') > 0) label = label.left(label.lastIndexOf('(')).trimmed();
        out << label + " (" + patterns.join(' ') + ")";
    }
    return out;
}

QtFrontEnd::QtFrontEnd() {
    previousFrontEnd_ = forms::Application().SetFrontEnd(this);
    previousSink_ = platform::SetMessageSink(this);
}

QtFrontEnd::~QtFrontEnd() {
    forms::Application().SetFrontEnd(previousFrontEnd_);
    platform::SetMessageSink(previousSink_);
    for (auto& [control, widget] : widgets_) delete widget.data();
    // Widgets of controls that died after the loop ended still wait for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtFrontEnd::AfterUserAction() {
    for (size_t i = 0; i < modalForms_.size(); ++i)
        if (modalForms_[i]->ModalResult() != forms::mrNone) modalLoops_[i]->quit();
    // What the action posted is delivered now that its handler has returned,
    // before the program takes any later input: a window it opens then
    // blocks the second click of a double-click already waiting, as a window
    // opened from the click itself does, however long the program took to
    // get to either click.
    DeliverMessages();
    Invalidate();
}

void QtFrontEnd::DeliverMessages() {
    if (!messagesPending_) return;
    messagesPending_ = false;
    // As part of the action that posted them, with its input.
    input_.DeliveryStarted();
    RunAction([] { forms::Application().ProcessMessages(); });
}

namespace {

// A file dialog that asks the forms layer's question before it replaces a
// file; a No keeps it open, as Qt's own question does.
// Like every dialog of the program's, it lies inside the screen's work
// area, and follows its frame and its screen.
class FileDialog : public KeptInside<QFileDialog> {
public:
    FileDialog(QWidget* parent, const forms::TFileDialog& model) : KeptInside(parent), model_(model) {
        // Qt's own dialog, so that the question is always ours.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
    }
    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !forms::ConfirmChoice(model_, files.first().toStdString())) return;
        QFileDialog::accept();
    }

private:
    const forms::TFileDialog& model_;
};

// A box whose text brings its own line breaks keeps them: it is as wide as
// the longest line, so that no line is broken again, and as high as the
// lines at that width. Qt's own sizing caps a box at about half the
// screen's width and wraps within that; only a line wider than the screen
// wraps here. Boxes of one paragraph keep Qt's sizing.
// Its whole frame lies inside the screen's work area: a box capped at the
// screen's width leaves room for the frame, and a box that grew after Qt
// placed it, or whose screen changed, is fitted again and moved back
// inside. A long path wraps after a separator but the "/" that opens it, a
// name wider than half the screen anywhere, never after a hyphen; the
// labels hold the text as given, so that a selection copies it as it is,
// and a drag past a line's end takes its last character. Ctrl+C with
// nothing selected copies the whole text.
class MessageBox : public KeptInside<QMessageBox> {
public:
    MessageBox(QWidget* parent, const QString& text) : KeptInside(parent), keepLines_(text.contains('\n')) {
        setTextFormat(Qt::PlainText);
        setText(text);
        LayOut("qt_msgbox_label");
    }
    void SetDetail(const QString& detail) {
        setInformativeText(detail);
        LayOut("qt_msgbox_informativelabel");
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // A label that loses the focus loses its selection: nothing is
        // selected when a key reaches the box.
        if (e->matches(QKeySequence::Copy)) return CopyWholeText();
        QMessageBox::keyPressEvent(e);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy) &&
            !label->hasSelectedText()) {
            CopyWholeText();
            return true;
        }
        return QMessageBox::eventFilter(watched, e);
    }
    bool event(QEvent* e) override {
        // Qt sizes the box again on every layout request; one of ours
        // must not be narrowed by it.
        if (!keepLines_ || e->type() != QEvent::LayoutRequest) return QMessageBox::event(e);
        const bool done = QDialog::event(e);
        Refit();
        return done;
    }

private:
    void LayOut(const char* name) {
        if (auto* label = findChild<QLabel*>(QLatin1String(name))) {
            LayOutAsABox(*label, Area().width() / 2);
            label->installEventFilter(this);
        }
    }

    // The box's text and detail, each line ended as on this system.
    void CopyWholeText() const {
        QString all = informativeText().isEmpty() ? text() : text() + '\n' + informativeText();
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(all.replace("\r\n", "\n"));
    }

    void KeepLines(const QMargins& frame) {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QLayout* grid = layout();
        if (!label || !grid) return;
        // The label's width with no line broken, from a label alike that
        // does not wrap.
        QLabel probe;
        probe.setFont(label->font());
        probe.setTextFormat(label->textFormat());
        probe.setIndent(label->indent());
        probe.setMargin(label->margin());
        probe.setContentsMargins(label->contentsMargins());
        probe.setText(label->text());
        const int lines = probe.sizeHint().width() + probe.fontMetrics().averageCharWidth();
        // What the box has beside the label's column, as laid out now.
        const int beside = std::max(0, width() - label->width());
        const int most = Area().width() - frame.left() - frame.right();
        const int w = std::min(most, std::max(grid->totalMinimumSize().width(), beside + lines));
        // Wrapping stays on: it breaks only a line wider than the screen.
        // (Setting it lays the box out again even when it is on already.)
        if (!label->wordWrap()) label->setWordWrap(true);
        setFixedSize(w, grid->hasHeightForWidth() ? grid->totalHeightForWidth(w) : grid->totalMinimumSize().height());
    }
    void Fit(const QMargins& frame) override {
        if (keepLines_) KeepLines(frame);
    }

    const bool keepLines_;
};

}  // namespace

QWidget* QtFrontEnd::DialogParent() const {
    // The file dialog open now (its own question), else the modal form on
    // top, else the main form: the form whose handler runs. The active
    // window is no guide: it is none right after a dialog has closed.
    if (!fileDialogs_.empty()) return fileDialogs_.back();
    for (auto it = modalForms_.rbegin(); it != modalForms_.rend(); ++it)
        if (QWidget* w = WidgetFor(*it); w && w->isVisible()) return w->window();
    if (forms::TForm* main = forms::Application().MainForm())
        if (QWidget* w = WidgetFor(main); w && w->isVisible()) return w->window();
    return nullptr;
}

bool QtFrontEnd::ExecuteFileDialog(forms::TFileDialog& dialog) {
    SyncNow();
    FileDialog fd(DialogParent(), dialog);
    const bool save = dialog.DialogKind() == forms::TFileDialog::Kind::Save;
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!dialog.Title.empty()) fd.setWindowTitle(QString::fromStdString(dialog.Title));
    const QStringList filters = QtFilters(dialog.Filter);
    fd.setNameFilters(filters);
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
        fd.selectNameFilter(filters[dialog.FilterIndex - 1]);
    fd.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    if (!dialog.InitialDir.empty()) fd.setDirectory(QString::fromStdString(dialog.InitialDir));
    if (!dialog.FileName.empty()) fd.selectFile(QString::fromStdString(dialog.FileName));
    fileDialogs_.push_back(&fd);
    const int result = fd.exec();
    fileDialogs_.pop_back();
    if (result != QDialog::Accepted || fd.selectedFiles().isEmpty()) return false;
    dialog.FileName = fd.selectedFiles().first().toStdString();
    dialog.FilterIndex = static_cast<int>(filters.indexOf(fd.selectedNameFilter())) + 1;
    return true;
}

void QtFrontEnd::RunModal(forms::TForm& form) {
    QEventLoop loop;
    modalForms_.push_back(&form);
    modalLoops_.push_back(&loop);
    // The sync makes the window modal before it first shows it.
    SyncNow();
    if (QWidget* w = WidgetFor(&form)) {
        w->raise();
        w->activateWindow();
    }
    if (form.ModalResult() == forms::mrNone && !forms::Application().Terminated()) loop.exec();
    modalForms_.pop_back();
    modalLoops_.pop_back();
    if (form.ModalResult() == forms::mrNone) form.SetModalResult(forms::mrCancel);
    if (QWidget* w = WidgetFor(&form)) w->hide();
}

void QtFrontEnd::MessagePosted() {
    input_.MessagePosted();
    if (messagesPending_) return;
    messagesPending_ = true;
    // Delivered once the user's action that posted it has returned, or,
    // posted outside one, from the loop.
    QTimer::singleShot(0, &context_, [this] { DeliverMessages(); });
}

void QtFrontEnd::Invalidate() {
    if (syncPending_) return;
    syncPending_ = true;
    QTimer::singleShot(0, &context_, [this] {
        if (syncPending_) SyncNow();
    });
}

void QtFrontEnd::ControlDestroyed(forms::TControl* control) {
    auto it = widgets_.find(control);
    if (it == widgets_.end()) return;
    if (QWidget* w = it->second) {
        // The widget may be inside its own signal (a button closing its form).
        w->hide();
        w->deleteLater();
    }
    widgets_.erase(it);
}

void QtFrontEnd::Terminated() {
    for (QEventLoop* loop : modalLoops_) loop->quit();
    QCoreApplication::quit();
}

int QtFrontEnd::ScreenWidth() { return ScreenGeometry(QGuiApplication::primaryScreen()).width(); }

int QtFrontEnd::ScreenHeight() { return ScreenGeometry(QGuiApplication::primaryScreen()).height(); }

forms::TScreenArea QtFrontEnd::WorkArea() {
    const QRect r = PlacingArea(QGuiApplication::primaryScreen());
    return {r.x(), r.y(), r.width(), r.height()};
}

platform::MsgResult QtFrontEnd::ShowMessage(platform::MsgType type, const std::string& text,
                                            platform::MsgButtons buttons, const std::string& detail,
                                            platform::MsgDefault defaultButton) {
    SyncNow();
    MessageBox box(DialogParent(), QString::fromStdString(text));
    // Under the text, without a click: what failed and why.
    if (!detail.empty()) box.SetDetail(QString::fromStdString(detail));
    box.setWindowTitle(type == platform::MsgType::Confirmation ? "Confirm" : platform::MsgTypeName(type));
    switch (type) {
        case platform::MsgType::Error: box.setIcon(QMessageBox::Critical); break;
        case platform::MsgType::Warning: box.setIcon(QMessageBox::Warning); break;
        case platform::MsgType::Information: box.setIcon(QMessageBox::Information); break;
        case platform::MsgType::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
        case platform::MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case platform::MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case platform::MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case platform::MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // A question whose Yes replaces a user's files: Return and Escape say No.
    if (defaultButton == platform::MsgDefault::No) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return platform::MsgResult::Yes;
        case QMessageBox::No: return platform::MsgResult::No;
        case QMessageBox::Cancel: return platform::MsgResult::Cancel;
        default: return platform::MsgResult::Ok;
    }
}

void QtFrontEnd::ShowException(const std::string& text) {
    QMessageBox::critical(DialogParent(), "Quorrel", QString::fromStdString(text));
}

void QtFrontEnd::Beep() { QApplication::beep(); }

bool QtFrontEnd::IsLeftControlDown() {
    // As of the click (or key) being handled, whatever the keyboard holds
    // by the time the program gets to it.
    return input_.LeftControl();
}

bool QtFrontEnd::PictureNaturalSize(const std::string& resource, QSize& size) {
    auto data = platform::FindResource(resource);
    if (!data) return false;
    if (data->starts_with("\x89PNG")) {
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(data->data()), static_cast<int>(data->size())))
            return false;
        size = image.size();
        return true;
    }
    auto& r = svgCache_[resource];
    if (!r) r = std::make_shared<QSvgRenderer>(QByteArray(data->data(), static_cast<qsizetype>(data->size())));
    if (!r->isValid()) return false;
    size = r->defaultSize();
    return true;
}

bool QtFrontEnd::DrawPicture(QPainter& painter, const std::string& resource, const QRectF& target) {
    auto data = platform::FindResource(resource);
    if (!data) return false;
    if (data->starts_with("\x89PNG")) {
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(data->data()), static_cast<int>(data->size()));
        painter.drawImage(target, image);
        return true;
    }
    auto& r = svgCache_[resource];
    if (!r) r = std::make_shared<QSvgRenderer>(QByteArray(data->data(), static_cast<qsizetype>(data->size())));
    if (!r->isValid()) return false;
    r->render(&painter, target);
    return true;
}

}  // namespace app
