#include "platform/CommitSteps.h"

#include <utility>

namespace platform {
namespace {

TCommitFault& Fault() {
    static TCommitFault fault;
    return fault;
}

TFileSystemLimits& Limits() {
    static TFileSystemLimits limits;
    return limits;
}

}  // namespace

void SetCommitFault(TCommitFault fault) { Fault() = std::move(fault); }

int CommitFault(TCommitStep step, const std::string& path) { return Fault() ? Fault()(step, path) : 0; }

void SetFileSystemLimits(const TFileSystemLimits& limits) { Limits() = limits; }

const TFileSystemLimits& FileSystemLimits() { return Limits(); }

}  // namespace platform
