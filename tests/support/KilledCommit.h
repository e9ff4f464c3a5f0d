#pragma once
// A commit ended as a crash would end it: run in a child process that is
// killed just before one of its steps, for the tests of what the next
// Generate finds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/CommitSteps.h"

namespace testing_support {

// Runs `commit` in a child, on a file system narrowed to `limits`, killed
// just before its `n`th step of kind `step`; true when it died there.
// `atEachStep`, where given, runs in the child just before every step: a
// test's act at one moment of that commit.
inline bool RunKilledAt(const std::function<void()>& commit, platform::TCommitStep step, int n,
                        const platform::TFileSystemLimits& limits = {},
                        const std::function<void(platform::TCommitStep, const std::string&)>& atEachStep = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
        platform::SetFileSystemLimits(limits);
        int seen = 0;
        platform::SetCommitFault([&](platform::TCommitStep s, const std::string& path) {
            if (atEachStep) atEachStep(s, path);
            if (s == step && ++seen == n) raise(SIGKILL);
            return 0;
        });
        commit();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testing_support
