/*
 * Makes a private runtime folder only when XDG_RUNTIME_DIR is unset or empty; otherwise, or when
 * making it fails, returns null.
 */
#include "support/runtime_folder.h"

#include <QDir>

namespace testing_support {

std::unique_ptr<QTemporaryDir> privateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quillory-runtime-XXXXXX");
    if (!folder->isValid()) return nullptr;
    return folder;
}

}  // namespace testing_support
