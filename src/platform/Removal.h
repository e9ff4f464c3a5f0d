#pragma once
// Removing a file of a commit proven by its bytes, so that a file saved at
// its name meanwhile is never the one removed; each says what it left.
#include <string>

#include "platform/CommitSteps.h"
#include "platform/Files.h"

namespace platform {

// Removes `name`, a hidden name of `folder` looked at as `proven`, as
// RemoveHeld does (`naming` too); a link or a note (looked at as nothing) by its name.
TRemoval RemoveRead(const TFolder& folder, const std::string& name, const TFileState& proven, TCommitStep step,
                    const TNaming& naming = nullptr);

// Takes `target`, looked at as `expected`, away, proven in the same step:
// moved to a fresh hidden name and read there, so that a file saved at its
// name since the look (by a rename) is never the one removed; that goes
// back (Changed). Where no hidden name can take it, it Stays.
TRemoval TakeAwayTarget(const TFolder& folder, const std::string& target, const TFileState& expected, TCommitStep step);

}  // namespace platform
