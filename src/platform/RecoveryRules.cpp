#include "platform/RecoveryRules.h"

namespace platform {

// What becomes of an entry, decided by what its names hold: one row a case,
// the first that fits.
//
//   phase      target               kept          temporary   action
//   any        (its folder a link or another folder)          MovedAway: left, the journal kept
//   Forward    -                    another       -           Keep the saved version, name it
//   Forward    -                    -             another     (the same)
//   Forward    -                    any other     any other   RemoveHidden
//   Untouched  -                    anything      -           Leave
//   Untouched  -                    -             another     Leave
//   Untouched  -                    nothing       any other   RemoveHidden
//   Back       a copy cut short     -             -           it goes first; then as for nothing
//   Back       a cut copy by its note, unmarked                Leave
//   Back       -                    another       -           Leave
//   Back       -                    -             another     Leave
//   Back       earlier (or nothing where there was nothing)   RemoveHidden
//   Back       new or nothing       an earlier version kept   PutBack
//   Back       new or nothing       nothing was there before  RemoveAdded
//   Back       another              no earlier version kept   RemoveHidden (the target is the user's)
//   Back       otherwise                                      Leave
//
// The order holds an invariant. Every Back row after the first "another"
// rows acts on the hidden names without looking at what they hold
// (RemoveHidden removes both, PutBack removes the other hidden name before
// it moves the earlier version back, RemoveAdded removes the temporary), so
// those rows are sound only where neither hidden name holds someone's
// version: the two Back rows of "another" before them make that true.
// Likewise the Untouched rows: the commit makes a kept name only once it
// begins an entry, so any kept file in an untouched entry is someone's, and
// a temporary of someone's stays with it.
TAction Decide(TPhase phase, const TEntryHolds& x) {
    const THolds k = x.kept, m = x.temporary;
    if (phase == TPhase::Forward) return TAction::RemoveHidden;  // another version in it stays there, named
    if (phase == TPhase::Untouched)
        return k != THolds::Nothing || m == THolds::Other ? TAction::Leave : TAction::RemoveHidden;
    if (k == THolds::Other || m == THolds::Other) return TAction::Leave;
    if (x.target == THolds::CutNew || x.target == THolds::CutEarlier) return TAction::Leave;
    if (x.EarlierAtTarget()) return TAction::RemoveHidden;
    const bool commits = x.target == THolds::New || x.target == THolds::Nothing;
    if (commits && x.EarlierKept()) return TAction::PutBack;
    if (commits && !x.hadEarlier) return TAction::RemoveAdded;
    if (!commits && !x.EarlierKept()) return TAction::RemoveHidden;
    return TAction::Leave;
}

}  // namespace platform
