#pragma once
// The scripted user of the panel tests. The warning that a project has pins
// without an FPGA location follows every Generate of a board whose tables
// are still incomplete; the panel tests are about the boxes of the boards'
// own rules, so that warning is kept apart, in `locationWarnings`, and
// `boxes` holds the rest in their order. The golden projects' boxes.txt
// and the location tests see every box.
#include <string>
#include <vector>

#include "forms/ScriptedUser.h"

namespace testing_support {

// Whether a box's text is the warning about pins without a location.
inline bool IsLocationWarning(const std::string& text) {
    return text.find(" no FPGA location yet: ") != std::string::npos ||
           text.find(" pins without an FPGA location yet:") != std::string::npos;
}

class PanelUser : public forms::ScriptedUser {
public:
    std::vector<std::string> locationWarnings;

    platform::MsgResult ShowMessage(platform::MsgType type, const std::string& text, platform::MsgButtons buttons,
                                    const std::string& detail, platform::MsgDefault defaultButton) override {
        const platform::MsgResult answer = ScriptedUser::ShowMessage(type, text, buttons, detail, defaultButton);
        if (type == platform::MsgType::Warning && IsLocationWarning(text)) {
            boxes.pop_back();
            locationWarnings.push_back(text);
        }
        return answer;
    }
};

}  // namespace testing_support
