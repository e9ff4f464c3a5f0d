#pragma once
// Message boxes, beeps, exception boxes and the left Control key, through a
// sink that the front end or a test provides. The core reports only here.
#include <string>

namespace platform {

enum class MsgType { Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    virtual MsgResult ShowMessage(MsgType type, const std::string& text, MsgButtons buttons) = 0;
    // The application's standard box for an exception that reached it.
    virtual void ShowException(const std::string& text) = 0;
    virtual void Beep() = 0;
    virtual bool IsLeftControlDown() = 0;
};

// Installs a sink (null restores the default, which writes to stderr and
// answers every box with its first button). Returns the previous one.
IMessageSink* SetMessageSink(IMessageSink* sink);
IMessageSink& MessageSink();

MsgResult ShowMessage(MsgType type, const std::string& text, MsgButtons buttons = MsgButtons::Ok);
inline MsgResult ShowError(const std::string& text) { return ShowMessage(MsgType::Error, text); }
inline MsgResult ShowWarning(const std::string& text) { return ShowMessage(MsgType::Warning, text); }
inline MsgResult ShowInformation(const std::string& text) { return ShowMessage(MsgType::Information, text); }
inline bool AskYesNo(const std::string& text) {
    return ShowMessage(MsgType::Confirmation, text, MsgButtons::YesNo) == MsgResult::Yes;
}
void ShowException(const std::string& text);
void Beep();
bool IsLeftControlDown();

const char* MsgTypeName(MsgType type);  // "Error", "Warning", "Information", "Confirmation"

}  // namespace platform
