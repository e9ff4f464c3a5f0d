#include "app/Program.h"

#include <QApplication>
#include <memory>

#include "app/QtFrontEnd.h"
#include "forms/Application.h"
#include "shell/UnitMain.h"

namespace app {

int RunProgram() {
    QtFrontEnd frontEnd;
    try {
        auto host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        frontEnd.SyncNow();
        if (!forms::Application().Terminated()) QApplication::exec();
        // The host's destructor closes the panel and writes the .INI file.
        host.reset();
    } catch (const std::exception& e) {
        platform::ShowException(e.what());
    } catch (...) {
        platform::ShowException("");
    }
    return 0;
}

}  // namespace app
