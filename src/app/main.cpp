// The program: the host window in a Qt application.
#include <QApplication>

#include "app/Program.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    return app::RunProgram();
}
