/*
 * Routes messages, exceptions, beeps and key checks through one shared sink pointer, so callers
 * need not know who shows them. Until SetMessageSink installs another, the built-in sink prints to
 * stderr and answers at once through DefaultAnswer, without waiting for a user.
 */
#include "platform/Messages.h"

#include <cstdio>

namespace platform {
namespace {

class StderrSink : public IMessageSink {
public:
    MsgResult ShowMessage(MsgType type, const std::string& text, MsgButtons buttons, const std::string& detail,
                          MsgDefault defaultButton) override {
        std::fprintf(stderr, "%s: %s\n", MsgTypeName(type), text.c_str());
        if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
        return DefaultAnswer(buttons, defaultButton);
    }
    void ShowException(const std::string& text) override { std::fprintf(stderr, "Exception: %s\n", text.c_str()); }
    void Beep() override {}
    bool IsLeftControlDown() override { return false; }
};

StderrSink g_default;
IMessageSink* g_sink = &g_default;

}  // namespace

// Takes no ownership, so a sink must outlive its use here. Null brings back the stderr sink, which
// keeps g_sink from ever being null; passing the returned sink back restores it.
IMessageSink* SetMessageSink(IMessageSink* sink) {
    IMessageSink* old = g_sink;
    g_sink = sink ? sink : &g_default;
    return old;
}

MsgResult ShowMessage(MsgType type, const std::string& text, MsgButtons buttons, const std::string& detail,
                      MsgDefault defaultButton) {
    return g_sink->ShowMessage(type, text, buttons, detail, defaultButton);
}

MsgResult DefaultAnswer(MsgButtons buttons, MsgDefault defaultButton) {
    // Only the two Yes/No sets look at defaultButton: YesNoCancel gives No for MsgDefault::No and
    // Yes otherwise, never a cancel.
    if (buttons != MsgButtons::YesNo && buttons != MsgButtons::YesNoCancel) return MsgResult::Ok;
    return defaultButton == MsgDefault::No ? MsgResult::No : MsgResult::Yes;
}
void ShowException(const std::string& text) { g_sink->ShowException(text); }
void Beep() { g_sink->Beep(); }
bool IsLeftControlDown() { return g_sink->IsLeftControlDown(); }

const char* MsgTypeName(MsgType type) {
    switch (type) {
        case MsgType::Error: return "Error";
        case MsgType::Warning: return "Warning";
        case MsgType::Information: return "Information";
        case MsgType::Confirmation: return "Confirmation";
    }
    return "?";
}

}  // namespace platform
