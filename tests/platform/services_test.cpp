#include "platform/program_folder.h"
#include "platform/services.h"

#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

using testing_support::ProgramTest;

namespace {

using ServicesTest = ProgramTest;

TEST_F(ServicesTest, BareNamesResolveWithoutRegardToCase)
{
    writeFile("ToDoActv.Fil", "x");
    EXPECT_EQ(platform::ProgramFolder::path("TODOActv.FIL"), path("ToDoActv.Fil"));
    // A missing file keeps the spelling asked for, so it is created with that spelling.
    EXPECT_EQ(platform::ProgramFolder::path("GColor3.Fil"), path("GColor3.Fil"));
    // The exact spelling wins over another file differing only in case.
    writeFile("TODOActv.FIL", "y");
    EXPECT_EQ(platform::ProgramFolder::path("TODOActv.FIL"), path("TODOActv.FIL"));
}

TEST_F(ServicesTest, ProgramFolderComesFromTheEnvironment)
{
    qputenv("QUILLORY_HOME", folder().toLocal8Bit() + "/sub");
    EXPECT_EQ(platform::ProgramFolder::defaultRoot(), QDir(folder() + "/sub").absolutePath());
    qunsetenv("QUILLORY_HOME");
    EXPECT_TRUE(platform::ProgramFolder::defaultRoot().endsWith("/Quillory"));
}

TEST_F(ServicesTest, ProgramFolderIsCreatedWhenMissing)
{
    platform::ProgramFolder::setRoot(folder() + "/new/deeper");
    EXPECT_TRUE(QDir(platform::ProgramFolder::root()).exists());
}

TEST(ProductionPointer, IsAbsoluteNotStacked)
{
    auto recorded = platform::install(std::unique_ptr<platform::Pointer>());  // back to production
    platform::pointer().set(platform::PointerKind::Busy);
    platform::pointer().set(platform::PointerKind::Busy);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    platform::pointer().set(platform::PointerKind::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform::install(std::move(recorded));
}

}  // namespace
