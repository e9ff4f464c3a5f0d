#pragma once
// The program's host in a fresh program folder, driven by a scripted user,
// for the tests that start the host themselves (the selector, a board's
// panel through the host, several panels one after another). Each start is
// a new host as main() makes it; the test's end leaves no host, main form
// or program folder behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "forms/Application.h"
#include "forms/ScriptedUser.h"
#include "platform/Paths.h"
#include "shell/UnitMain.h"
#include "support/PanelUser.h"
#include "support/TestSupport.h"

namespace testing_support {

class HostTest : public ::testing::Test {
protected:
    testing_support::PanelUser user;
    TempDir dir;
    std::unique_ptr<TFormMain> host;

    void SetUp() override {
        platform::SetExeFolder(dir.path());
        forms::Application().ResetTerminated();
    }
    void TearDown() override {
        host.reset();
        forms::Application().SetMainForm(nullptr);
        forms::Application().ResetTerminated();
        platform::SetExeFolder("");
    }
    // Starts the program: the previous host ends first, the new one is the
    // main form and shows (its selector included, as the user answers it).
    void StartHost() {
        host.reset();
        host = std::make_unique<TFormMain>();
        forms::Application().SetMainForm(host.get());
        host->Show();
    }
    // Starts the program and opens the board's form where the host did not
    // open it itself.
    forms::TForm* Open(uint8_t boardId) {
        StartHost();
        if (!host->ShowsBoard(boardId)) host->OpenBoardForm(boardId);
        return host->BoardForm();
    }
};

}  // namespace testing_support
