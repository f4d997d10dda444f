// The main of every test program: a headless application, so that real widgets can be created.

#include "support/runtime_folder.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Where the environment has no runtime folder, the program and the children it starts (which
    // inherit the variable) share one of its own, removed when it ends.
    const std::unique_ptr<QTemporaryDir> runtime = testing_support::privateRuntimeFolder();
    if (runtime) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
