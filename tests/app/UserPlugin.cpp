// The user of the program run as a child process, loaded by Qt as an input
// plugin: QT_PLUGIN_PATH names the folder that holds generic/ with this
// library, and QT_QPA_GENERIC_PLUGINS=quorreluser:exit (or :close) picks it.
// The program itself carries nothing for tests. Once a window shows the
// panel's Exit button, the plugin leaves the program the way it was told.
#include <QGenericPlugin>
#include <QTimer>

#include "app/UserActions.h"

namespace {

class ScriptedUser : public QObject {
public:
    explicit ScriptedUser(testing_support::LeaveBy how) : how_(how) {
        // The user waits for the window to come up, as a person would.
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (testing_support::Leave(how_)) timer_.stop();
        });
        timer_.start();
    }

private:
    testing_support::LeaveBy how_;
    QTimer timer_;
};

}  // namespace

class QuorrelTestUserPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "UserPlugin.json")
public:
    // `leaveBy`: what follows the plugin's name in QT_QPA_GENERIC_PLUGINS.
    QObject* create(const QString& key, const QString& leaveBy) override {
        if (key.compare("quorreluser", Qt::CaseInsensitive) != 0) return nullptr;
        if (leaveBy == "exit") return new ScriptedUser(testing_support::LeaveBy::ExitButton);
        if (leaveBy == "close") return new ScriptedUser(testing_support::LeaveBy::WindowClose);
        return nullptr;
    }
};

#include "UserPlugin.moc"
