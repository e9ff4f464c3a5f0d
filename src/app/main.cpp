// The program: the host window in a Qt application.
#include <QApplication>
#include <memory>

#include "app/QtFrontEnd.h"
#include "forms/Application.h"
#include "shell/UnitMain.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    app::QtFrontEnd frontEnd;
    try {
        auto host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        frontEnd.SyncNow();
        if (!forms::Application().Terminated()) QApplication::exec();
        host.reset();
    } catch (const std::exception& e) {
        platform::ShowException(e.what());
    } catch (...) {
        platform::ShowException("");
    }
    return 0;
}
