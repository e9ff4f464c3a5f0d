#pragma once
// The program on the Qt front end in a fresh program folder, opened on one
// board's panel (or on several, one after another, in the same host), as a
// Qt panel test starts it; ended again when the object dies. Controls are
// driven through their Qt widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "app/QtFrontEnd.h"
#include "forms/Application.h"
#include "forms/StdCtrls.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/TestSupport.h"

namespace testing_support {

class QtHostedBoard {
public:
    // The host shown, no board opened yet.
    QtHostedBoard() {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
    }
    explicit QtHostedBoard(uint8_t boardId) : QtHostedBoard() { Open(boardId); }
    // The board's panel in the host in place of the one shown.
    void Open(uint8_t boardId) {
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
    // Clicks the box (or button) as the program does: the focus stays where it was.
    void Click(forms::TControl* box) {
        auto* q = qobject_cast<QAbstractButton*>(fe.WidgetFor(box));
        ASSERT_NE(q, nullptr);
        q->click();
        QApplication::processEvents();
    }
    // Clicks the box with the mouse, near its left edge: the box takes the focus.
    void Press(forms::TControl* box) {
        QWidget* q = box ? fe.WidgetFor(box) : nullptr;
        ASSERT_NE(q, nullptr);
        QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(8, q->height() / 2));
        QApplication::processEvents();
    }
    // Picks entry `entry` of the combo as a user does in Qt.
    void Choose(forms::TComboBox* combo, int entry) {
        auto* q = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
        ASSERT_NE(q, nullptr);
        q->setCurrentIndex(entry);
        emit q->activated(entry);
        QApplication::processEvents();
    }
    // Picks the entry that reads `text`, which the combo must hold.
    void ChooseText(forms::TComboBox* combo, const std::string& text) {
        auto* q = qobject_cast<QComboBox*>(fe.WidgetFor(combo));
        ASSERT_NE(q, nullptr);
        const int i = q->findText(QString::fromStdString(text));
        ASSERT_GE(i, 0) << text;
        Choose(combo, i);
    }

    TempDir dir;
    app::QtFrontEnd fe;
    std::unique_ptr<TFormMain> host;
    QWidget* window = nullptr;
};

// A fixture whose tests open one board each: Open(), then the host's
// window in `window`.
class QtHostedBoardTest : public ::testing::Test {
protected:
    void Open(uint8_t boardId) {
        program.Open(boardId);
        window = program.window;
        ASSERT_NE(window, nullptr);
    }

    QtHostedBoard program;
    QWidget* window = nullptr;
};

}  // namespace testing_support
