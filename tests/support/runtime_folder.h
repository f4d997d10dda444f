#pragma once
// Qt keeps a program's runtime files in XDG_RUNTIME_DIR, a folder of the user's own (mode 0700). A
// desktop session provides it; CI, a root shell or a bare machine do not, and Qt then warns and falls
// back to a folder under /tmp that every such run shares. A test program, or an X server of the
// tests, makes a private one where the environment has none, and removes it when done.

#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// A fresh, empty folder of mode 0700 under the temporary folder, removed with what it holds when
// the pointer goes; null where XDG_RUNTIME_DIR is set already (or the folder could not be made:
// Qt then warns, and the programs still run).
std::unique_ptr<QTemporaryDir> privateRuntimeFolder();

}  // namespace testing_support
