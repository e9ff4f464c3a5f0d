/*
 * Builds the warning text from two lists of interface names, one list per oscillator chip, and
 * turns the user's Yes/No answer into the result that tells the caller whether to go on.
 */
#include "boards/kit/panel/PanelOscillatorCheck.h"

#include "forms/Dialogs.h"
#include "platform/Text.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    // The separator goes in front of a name once s holds text, so {"X", "Y"} gives "X/Y" and a
    // single name gets no slash.
    for (const std::string& n : names) s += (s.empty() ? "" : "/") + n;
    return s;
}

}  // namespace

std::string OscillatorWarningText(const std::vector<std::string>& chipA, const std::vector<std::string>& chipB) {
    std::string text;
    if (!chipA.empty())
        text += platform::Format(
            "%s interface is enabled, but the associated programmable oscillator SI5338A is not enalbed.\r\n",
            Joined(chipA).c_str());
    if (!chipB.empty())
        text += platform::Format(
            "%s interface is enabled, but the associated programmable oscillator SI5338B is not enabled.\r\n",
            Joined(chipB).c_str());
    return text;
}

bool AskOscillatorWarning(const std::vector<std::string>& chipA, const std::vector<std::string>& chipB) {
    const std::string text = OscillatorWarningText(chipA, chipB);
    // The string argument selects the one-parameter overload below, so this is not a recursive
    // call.
    return text.empty() || AskOscillatorWarning(text);
}

bool AskOscillatorWarning(const std::string& lines) {
    return forms::WarningYesNoBox(lines + "Do you want to continued?");
}
