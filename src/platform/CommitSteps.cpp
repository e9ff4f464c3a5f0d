/*
 * Keeps the hook and the limits as process-wide state, each replaced whole by its setter.
 */
#include "platform/CommitSteps.h"

#include <utility>

namespace platform {
namespace {

TCommitFault g_fault;
TFileSystemLimits g_limits;

}  // namespace

void SetCommitFault(TCommitFault fault) { g_fault = std::move(fault); }

// An empty std::function throws when called, so without a hook this gives 0: take the step.
int CommitFault(TCommitStep step, const std::string& path) { return g_fault ? g_fault(step, path) : 0; }

void SetFileSystemLimits(const TFileSystemLimits& limits) { g_limits = limits; }

const TFileSystemLimits& FileSystemLimits() { return g_limits; }

}  // namespace platform
