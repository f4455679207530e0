// Runs part of a test as a user without privileges, so that file permissions bind it even when
// the tests run as root: in a child process that, when it is root, hands the test's directory
// to "nobody" and becomes that user first. The part's result comes back as the child's status.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace eng::test {

// The part gives true when it saw what it should; it may print why not to standard error.
inline ::testing::AssertionResult asUnprivileged(const std::filesystem::path& dir,
                                                 const std::function<bool()>& part) {
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    if (child < 0) return ::testing::AssertionFailure() << "cannot fork";
    if (child == 0) {
        if (geteuid() == 0) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
                if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(3);
            if (chown(dir.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
                setuid(kNobody) != 0)
                _exit(3);
        }
        _exit(part() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ::testing::AssertionFailure() << "the unprivileged part did not finish";
    switch (WEXITSTATUS(status)) {
        case 0:
            return ::testing::AssertionSuccess();
        case 3:
            return ::testing::AssertionFailure() << "cannot give up root";
        default:
            return ::testing::AssertionFailure() << "the unprivileged part failed (see above)";
    }
}

}  // namespace eng::test
