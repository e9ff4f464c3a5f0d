#pragma once
// The Qt front end of the forms layer: mirrors every form and control in a
// Qt widget at its geometry, turns a user's actions into the model's user
// actions, runs file dialogs, message boxes and modal forms, and delivers
// posted messages from Qt's event loop after the current handler returns.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/InputFeed.h"
#include "app/WindowPlace.h"
#include "app/rules/InputRules.h"
#include "forms/Application.h"
#include "forms/Dialogs.h"
#include "platform/Messages.h"

class QEventLoop;
class QSvgRenderer;

namespace app {

class QtFrontEnd : public forms::IFormsFrontEnd, public platform::IMessageSink {
public:
    // Installs itself as the forms front end and the message sink.
    QtFrontEnd();
    ~QtFrontEnd() override;

    // The widget that shows `control` (after the next refresh), or null.
    QWidget* WidgetFor(const forms::TControl* control) const;
    // Brings every widget up to date with the model now.
    void SyncNow();
    // Runs a user's action on the model the way the library ran handlers:
    // an exception is shown in the exception box and the program goes on.
    // The action is the input's that set it off (a click, a key): it reads
    // the Control key as that input came with it, also after a box it raised.
    template <class F>
    void UserAction(F&& action) {
        input_.ActionStarted();
        RunAction(std::forward<F>(action));
    }

    // IFormsFrontEnd
    bool ExecuteFileDialog(forms::TFileDialog& dialog) override;
    void RunModal(forms::TForm& form) override;
    void MessagePosted() override;
    void Invalidate() override;
    void ControlDestroyed(forms::TControl* control) override;
    void Terminated() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    forms::TScreenArea WorkArea() override;
    // IMessageSink
    platform::MsgResult ShowMessage(platform::MsgType type, const std::string& text, platform::MsgButtons buttons,
                                    const std::string& detail, platform::MsgDefault defaultButton) override;
    void ShowException(const std::string& text) override;
    void Beep() override;
    bool IsLeftControlDown() override;

    // The picture of a compiled-in resource, drawn into `target`; false when
    // there is no such picture.
    bool DrawPicture(class QPainter& painter, const std::string& resource, const QRectF& target);
    bool PictureNaturalSize(const std::string& resource, QSize& size);

    // The window over which a dialog or box raised now is centred: the form
    // that raised it. Null when no window of the program is shown.
    QWidget* DialogParent() const;

private:
    template <class F>
    void RunAction(F&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            platform::ShowException(e.what());
        } catch (...) {
            platform::ShowException("");
        }
        input_.ActionEnded();
        AfterUserAction();
    }
    void AfterUserAction();
    void DeliverMessages();
    QWidget* Sync(forms::TControl* control, QWidget* parentWidget);
    QWidget* Make(forms::TControl* control, QWidget* parentWidget);
    void Wire(forms::TControl* control, QWidget* widget);

    QObject context_;
    forms::IFormsFrontEnd* previousFrontEnd_;
    platform::IMessageSink* previousSink_;
    std::unordered_map<const forms::TControl*, QPointer<QWidget>> widgets_;
    std::vector<forms::TForm*> modalForms_;
    std::vector<QEventLoop*> modalLoops_;
    std::vector<QWidget*> fileDialogs_;
    std::unordered_map<std::string, std::shared_ptr<QSvgRenderer>> svgCache_;
    bool syncPending_ = false;
    bool messagesPending_ = false;
    // The input the window system gave, and the actions it set off.
    rules::InputRules input_;
    InputFeed inputFeed_{input_};
};

// Qt's filter text for a filter of the forms layer: "Desc (*.cfg)|*.CFG"
// pairs become "Desc (*.cfg *.CFG)" entries so either letter case matches.
QStringList QtFilters(const std::string& filter);

}  // namespace app
