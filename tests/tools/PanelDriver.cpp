#include "tools/PanelDriver.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "forms/Application.h"
#include "platform/Paths.h"
#include "shell/BoardPanels.h"
#include "shell/UnitMain.h"

namespace fs = std::filesystem;

namespace panel_driver {

std::vector<uint8_t> PanelBoardIds() {
    // The layout-only panels (no settings, nothing to generate) are not on
    // the frame: each panel is built once, in a scratch program folder, to see.
    TempFolder scratch("quorrel-panels");
    const std::string previous = platform::ExeFolder();
    platform::SetExeFolder(scratch.Path());
    std::vector<uint8_t> ids;
    for (int id = 1; id <= 255; ++id) {
        const auto board = static_cast<uint8_t>(id);
        const TBoardPanelFactory make = BoardPanelFactory(board);
        if (make && dynamic_cast<TBoardPanelBase*>(make(nullptr).get())) ids.push_back(board);
    }
    platform::SetExeFolder(previous);
    return ids;
}

const std::string& TemporaryParent() {
    static const std::string parent = [] {
        const char* const memory = "/dev/shm";
        // Room for every test that runs at once, with plenty to spare.
        constexpr unsigned long long room = 256ull << 20;
        struct statvfs space;
        if (access(memory, W_OK | X_OK) == 0 && statvfs(memory, &space) == 0 &&
            static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >= room)
            return std::string(memory);
        std::error_code ec;
        return fs::temp_directory_path(ec).string();
    }();
    return parent;
}

TempFolder::TempFolder(const char* stem, const std::string& parent) {
    const std::string folder = parent.empty() ? TemporaryParent() : parent;
    std::string tmpl = (fs::path(folder) / (std::string(stem) + "-XXXXXX")).string();
    if (!folder.empty() && mkdtemp(tmpl.data())) path_ = platform::IncludeTrailingSeparator(tmpl);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

// The scripted user, who answers a file dialog only once it opens: an answer
// for a dialog that never comes (a refused Generate) is dropped rather than
// left for the next one.
class PanelSession::Person : public forms::ScriptedUser {
public:
    std::optional<std::string> answer;  // "" means OK on the dialog's proposal
    std::string chosen;
    // Every box and exception box in the order shown, as BoxLines gives them.
    std::string log;
    std::FILE* echo = nullptr;  // where each box's lines also go, flushed, as it is shown

    void Log(const std::string& lines) {
        log += lines;
        if (echo && std::fputs(lines.c_str(), echo) >= 0) std::fflush(echo);
    }
    platform::MsgResult ShowMessage(platform::MsgType type, const std::string& text, platform::MsgButtons buttons,
                                    const std::string& detail, platform::MsgDefault defaultButton) override {
        Log(std::string(platform::MsgTypeName(type)) + ": " + text + "\n" +
            (detail.empty() ? "" : "  " + detail + "\n"));
        return ScriptedUser::ShowMessage(type, text, buttons, detail, defaultButton);
    }
    void ShowException(const std::string& text) override {
        Log("Exception: " + text + "\n");
        ScriptedUser::ShowException(text);
    }

    bool ExecuteFileDialog(forms::TFileDialog& dialog) override {
        if (answer) {
            const std::string proposal = dialog.InitialDir.empty()
                                             ? dialog.FileName
                                             : platform::IncludeTrailingSeparator(dialog.InitialDir) + dialog.FileName;
            AnswerFileDialog(answer->empty() ? proposal : *answer);
            answer.reset();
        }
        const bool ok = ScriptedUser::ExecuteFileDialog(dialog);
        chosen = ok ? dialog.FileName : std::string();
        return ok;
    }
};

PanelSession::PanelSession(uint8_t boardId, const std::string& programFolder, bool holdLeftControl)
    : user_(std::make_unique<Person>()) {
    user_->HoldLeftControl(holdLeftControl);
    platform::SetExeFolder(programFolder);
    host_ = std::make_unique<TFormMain>();
    forms::Application().SetMainForm(host_.get());
    host_->Show();
    if (!host_->ShowsBoard(boardId)) host_->OpenBoardForm(boardId);
    panel_ = dynamic_cast<TBoardPanelBase*>(host_->BoardForm());
}

PanelSession::~PanelSession() {
    host_.reset();
    forms::Application().SetMainForm(nullptr);
    forms::Application().ResetTerminated();
    user_.reset();
    platform::SetExeFolder("");
}

forms::ScriptedUser& PanelSession::User() { return *user_; }

std::string PanelSession::ClickWithAnswer(forms::TButton* button, const std::string& answer) {
    user_->answer = answer;
    user_->chosen.clear();
    const size_t shown = user_->fileDialogs.size();
    user_->Click(button);
    user_->answer.reset();
    return user_->fileDialogs.size() > shown ? user_->chosen : std::string();
}

void PanelSession::LoadSetting(const std::string& cfg) {
    if (panel_) ClickWithAnswer(panel_->ButtonLoad, fs::absolute(cfg).string());
}

bool PanelSession::SaveSetting(const std::string& cfg) {
    if (!panel_) return false;
    const size_t boxes = user_->boxes.size(), exceptions = user_->exceptions.size();
    // No file chosen: the settings were refused before the dialog, or its
    // replace question was answered No.
    if (ClickWithAnswer(panel_->ButtonSave, fs::absolute(cfg).string()).empty()) return false;
    const auto failed = [](const forms::ScriptedUser::Box& b) { return b.type == platform::MsgType::Error; };
    return user_->exceptions.size() == exceptions &&
           std::none_of(user_->boxes.begin() + boxes, user_->boxes.end(), failed);
}

bool PanelSession::Generate(const std::string& qpf) {
    projectFile_.clear();
    if (!panel_) return false;
    projectFile_ = ClickWithAnswer(panel_->ButtonGen, qpf.empty() ? qpf : fs::absolute(qpf).string());
    return panel_->LastGenerateSucceeded();
}

std::string PanelSession::BoxLines() const { return user_->log; }

void PanelSession::EchoBoxes(std::FILE* to) { user_->echo = to; }

}  // namespace panel_driver
