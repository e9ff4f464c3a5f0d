// The recovery's table, row by row: what becomes of an entry by what its
// names hold, its defensive rows included.
#include <gtest/gtest.h>

#include <string>

#include "platform/RecoveryRules.h"

using namespace platform;

namespace {

const char* Name(THolds h) {
    switch (h) {
        case THolds::Nothing: return "nothing";
        case THolds::Earlier: return "earlier";
        case THolds::New: return "new";
        case THolds::Ours: return "ours";
        case THolds::Other: return "other";
        case THolds::CutNew: return "cut-new";
        case THolds::CutEarlier: return "cut-earlier";
    }
    return "?";
}

const char* Name(TPhase p) {
    switch (p) {
        case TPhase::Back: return "back";
        case TPhase::Untouched: return "untouched";
        case TPhase::Forward: return "forward";
    }
    return "?";
}

struct TRow {
    TPhase phase;
    THolds target, kept, temporary;
    bool hadEarlier;
    TAction action;
};

}  // namespace

TEST(RecoveryRules, EachCaseTakesItsRow) {
    using enum THolds;
    constexpr TPhase B = TPhase::Back, U = TPhase::Untouched, F = TPhase::Forward;
    constexpr TAction Hidden = TAction::RemoveHidden, Back = TAction::PutBack, Added = TAction::RemoveAdded,
                      Leave = TAction::Leave;
    const TRow rows[] = {
        // Forward: only the hidden names go; someone's version in one is named, not removed, by the act.
        {F, New, Earlier, Nothing, true, Hidden},
        {F, New, Other, Other, true, Hidden},
        // Untouched: a kept file is someone's (the commit makes one only once it begins an entry).
        {U, Earlier, Earlier, Nothing, true, Leave},
        {U, Earlier, Other, Nothing, true, Leave},
        {U, Nothing, Nothing, Other, false, Leave},
        {U, Earlier, Nothing, Other, true, Leave},
        {U, Earlier, Nothing, New, true, Hidden},
        {U, Nothing, Nothing, Ours, false, Hidden},
        {U, Nothing, Nothing, Nothing, false, Hidden},
        // Back, defensive: someone's version in a hidden name leaves the entry whatever the target holds.
        {B, Earlier, Other, New, true, Leave},       // else RemoveHidden would remove it
        {B, New, Earlier, Other, true, Leave},       // else PutBack would remove it
        {B, Nothing, Nothing, Other, false, Leave},  // else RemoveHidden would remove it
        {B, New, Other, Nothing, true, Leave},
        // Back: a copy cut short told by its note stays, said.
        {B, CutNew, Earlier, New, true, Leave},
        {B, CutEarlier, Earlier, New, true, Leave},
        {B, CutNew, Nothing, New, false, Leave},
        // Back: the earlier state at the target.
        {B, Earlier, Earlier, New, true, Hidden},
        {B, Earlier, Nothing, Earlier, true, Hidden},
        {B, Nothing, Nothing, New, false, Hidden},
        {B, Nothing, Nothing, Ours, false, Hidden},
        // Back: the commit's file at the target, the earlier one kept.
        {B, New, Earlier, Nothing, true, Back},
        {B, New, Earlier, New, true, Back},
        {B, Nothing, Earlier, Nothing, true, Back},
        {B, New, Nothing, Earlier, true, Back},
        // Back: a file the commit added.
        {B, New, Nothing, Nothing, false, Added},
        {B, New, Nothing, Ours, false, Added},
        // Back: the user's target, no earlier version kept: only the commit's hidden files go.
        {B, Other, Nothing, New, true, Hidden},
        {B, Other, Nothing, Nothing, false, Hidden},
        // Back: otherwise left.
        {B, Other, Earlier, New, true, Leave},
        {B, New, Nothing, Nothing, true, Leave},
        {B, Nothing, Nothing, New, true, Leave},
    };
    for (const TRow& r : rows) {
        const TEntryHolds x{r.target, r.kept, r.temporary, r.hadEarlier};
        EXPECT_EQ(Decide(r.phase, x), r.action)
            << Name(r.phase) << ": target " << Name(r.target) << ", kept " << Name(r.kept) << ", temporary "
            << Name(r.temporary) << (r.hadEarlier ? ", an earlier version" : ", nothing before");
    }
}
