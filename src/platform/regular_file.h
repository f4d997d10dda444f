#pragma once
// Opening a stored file only when it is a regular file. A FIFO would hold the open (or a later read)
// until a writer came, a device behind a link takes every write and never ends a read: neither is a
// file the program can keep anything in, so both are refused as a file that cannot be opened.

#include <QString>

namespace platform {

// A descriptor of the regular file at `path` (a link followed), opened with the open(2) `flags`
// without waiting, or -1 with errno set: ENOENT for a missing file, EINVAL for an entry that is no
// regular file. O_CREAT creates a missing one; O_TRUNC is not for here: a file is cut only once it
// is known to be regular. The descriptor closes on exec.
int openRegularFile(const QString& path, int flags);

}  // namespace platform
