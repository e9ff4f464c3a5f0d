#pragma once
// The warning of the panels with programmable oscillators when an interface
// in use has no frequency chosen for its clock.
#include <string>
#include <vector>

// The names of the interfaces without a frequency, per chip, in the panel's
// order; "" when both lists are empty.
std::string OscillatorWarningText(const std::vector<std::string>& chipA, const std::vector<std::string>& chipB);
// No box when nothing is missing; else the warning as a Yes/No box, and
// true only for Yes.
bool AskOscillatorWarning(const std::vector<std::string>& chipA, const std::vector<std::string>& chipB);
// Warning lines (each ending "\r\n") as one Yes/No box that asks whether to
// go on; true only for Yes.
bool AskOscillatorWarning(const std::string& lines);
