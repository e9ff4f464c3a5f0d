#pragma once
// The program on the Qt front end, opened on one board's panel in a fresh
// program folder, as a Qt panel test starts it; ended again when the object
// dies. Controls are driven through their Qt widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "app/QtFrontEnd.h"
#include "forms/Application.h"
#include "forms/StdCtrls.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace testing_support {

class QtHostedBoard {
public:
    explicit QtHostedBoard(uint8_t boardId) {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
        host->OpenBoardForm(boardId);
        fe.SyncNow();
        QApplication::processEvents();
        window = fe.WidgetFor(host.get());
    }
    ~QtHostedBoard() {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        platform::SetExeFolder("");
    }
    template <class TPanel>
    TPanel* Panel() const {
        return dynamic_cast<TPanel*>(host->BoardForm());
    }
    // Picks entry `entry` of the combo as a user does in Qt.
    void Choose(forms::TComboBox* combo, int entry) {
        auto* q = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
        ASSERT_NE(q, nullptr);
        q->setCurrentIndex(entry);
        emit q->activated(entry);
        QApplication::processEvents();
    }

    TempDir dir;
    app::QtFrontEnd fe;
    std::unique_ptr<TFormMain> host;
    QWidget* window = nullptr;
};

}  // namespace testing_support
