#include "platform/program_folder.h"
#include "platform/services.h"

#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <malloc.h>
#include <cstdlib>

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

// A picture or window buffer freed must leave the process, also after the first such block was
// freed (the C library would otherwise keep the later ones in its heap for good).
TEST(LargeBlocks, GoBackToTheSystemAlsoAfterOneWasFreed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's, whose blocks this checks";
#else
    platform::returnLargeBlocksWhenFreed();
    constexpr size_t Size = 1 << 20;
    for (int round = 1; round <= 3; ++round) {
        const size_t before = mallinfo2().hblkhd;
        auto* block = static_cast<volatile char*>(std::malloc(Size));
        ASSERT_NE(block, nullptr);
        block[0] = 1;
        EXPECT_GE(mallinfo2().hblkhd, before + Size) << "round " << round << ": the block is not the system's own";
        std::free(const_cast<char*>(block));
        EXPECT_LT(mallinfo2().hblkhd, before + Size) << "round " << round << ": the freed block was kept";
    }
#endif
}

}  // namespace
