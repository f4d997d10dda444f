/*
 * Runs work in a forked child process whose file-size limit is set to limitBytes, so that writes
 * beyond it fail inside the child. The parent waits and reports the child's exit code, or gives a
 * reason when there is none. saveUnderFileSizeLimit maps a save's true or false result onto exit
 * codes 1 and 0.
 */
#include "support/file_size_limit.h"

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

ChildOutcome runUnderFileSizeLimit(qint64 limitBytes, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child < 0) return {std::nullopt, "fork refused"};
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        // 255 reports that the limit could not be set; only the low 8 bits of work's result
        // survive the exit.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(255);
        ::_exit(work() & 0xff);
    }
    int status = 0;
    // waitpid is retried when interrupted by a signal.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return {std::nullopt, "waitpid failed"};
    if (WIFSIGNALED(status)) return {std::nullopt, "the child was ended by a signal"};
    if (!WIFEXITED(status)) return {std::nullopt, "the child did not exit"};
    return {WEXITSTATUS(status), "exited"};
}

std::optional<bool> saveUnderFileSizeLimit(qint64 limitBytes, const std::function<bool()>& save)
{
    const ChildOutcome outcome = runUnderFileSizeLimit(limitBytes, [&save] { return save() ? 1 : 0; });
    // Any code above 1, such as 255 from a failed setrlimit, gives no result.
    if (!outcome.code || *outcome.code > 1) return std::nullopt;
    return *outcome.code == 1;
}

}  // namespace testing_support
