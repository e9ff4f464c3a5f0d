#pragma once
// Message boxes, beeps, exception boxes and the left Control key, through a
// sink that the front end or a test provides. The core reports only here.
//
// A box may carry a detail under its text: what a failure was about (the
// file and the system's reason) when the box's own text does not say it.
// One failure is one box; the detail is shown in it, not in a box of its own.
#include <string>

namespace platform {

enum class MsgType { Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };
// The button that Return presses. A question whose Yes replaces a user's
// file defaults to No, and Escape answers it No too.
enum class MsgDefault { First, No };

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // `detail` is empty when the box has none.
    virtual MsgResult ShowMessage(MsgType type, const std::string& text, MsgButtons buttons, const std::string& detail,
                                  MsgDefault defaultButton) = 0;
    // The application's standard box for an exception that reached it.
    virtual void ShowException(const std::string& text) = 0;
    virtual void Beep() = 0;
    virtual bool IsLeftControlDown() = 0;
};

// Installs a sink (null restores the default, which writes to stderr and
// answers every box with its default button: no one is there to agree). Returns
// the previous one.
IMessageSink* SetMessageSink(IMessageSink* sink);

MsgResult ShowMessage(MsgType type, const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      const std::string& detail = {}, MsgDefault defaultButton = MsgDefault::First);
inline MsgResult ShowError(const std::string& text, const std::string& detail = {}) {
    return ShowMessage(MsgType::Error, text, MsgButtons::Ok, detail);
}
inline MsgResult ShowWarning(const std::string& text) { return ShowMessage(MsgType::Warning, text); }
inline MsgResult ShowInformation(const std::string& text) { return ShowMessage(MsgType::Information, text); }
// A question whose Yes replaces a user's files: No is its default.
inline bool AskReplace(const std::string& text) {
    return ShowMessage(MsgType::Confirmation, text, MsgButtons::YesNo, {}, MsgDefault::No) == MsgResult::Yes;
}
void ShowException(const std::string& text);
void Beep();
bool IsLeftControlDown();

// What Return answers in a box with these buttons.
MsgResult DefaultAnswer(MsgButtons buttons, MsgDefault defaultButton);

const char* MsgTypeName(MsgType type);  // "Error", "Warning", "Information", "Confirmation"

}  // namespace platform
