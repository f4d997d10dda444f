#pragma once
// Runs a piece of file work in a forked child process under a real file-size limit
// (setrlimit(RLIMIT_FSIZE), SIGXFSZ ignored): a write that would take a file past the limit is cut
// short and the next one refused with EFBIG, as a full disk cuts and refuses them. Needs no root.
//
// Fork in a Qt test process: keep the work to plain file work (the program's file layer, test
// doubles); no window, no event loop, no gtest assertion in the child. The child ends with _exit,
// so nothing of the parent (stdio buffers, atexit handlers, the leak checker) runs twice.

#include <QtGlobal>

#include <functional>
#include <optional>

namespace testing_support {

// What the child's work gave: its code (0 to 255), or nothing when the child did not end normally
// (a signal, or fork refused); `how` then says what happened.
struct ChildOutcome {
    std::optional<int> code;
    const char* how = "";
};

// Runs `work` in a child whose files may not grow past `limitBytes`. The child's code is `work`'s
// return value (0 to 255).
ChildOutcome runUnderFileSizeLimit(qint64 limitBytes, const std::function<int()>& work);

// The same for a save that tells success by its bool: the bool it gave, or nothing when the child
// did not end normally.
std::optional<bool> saveUnderFileSizeLimit(qint64 limitBytes, const std::function<bool()>& save);

}  // namespace testing_support
