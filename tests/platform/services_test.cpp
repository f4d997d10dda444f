#include "platform/program_folder.h"
#include "platform/services.h"

#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <malloc.h>
#include <cstdio>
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

#if !defined(__SANITIZE_ADDRESS__)
// Exits with 0 when each of three large blocks in a row came from the system and went back to it.
[[noreturn]] void allocateAndFreeLargeBlocks()
{
    platform::returnLargeBlocksWhenFreed();
    constexpr size_t Size = 1 << 20;
    for (int round = 1; round <= 3; ++round) {
        const size_t before = mallinfo2().hblkhd;
        auto* block = static_cast<volatile char*>(std::malloc(Size));
        if (!block) std::_Exit(3);
        block[0] = 1;
        if (mallinfo2().hblkhd < before + Size) {
            std::fprintf(stderr, "round %d: the block is not the system's own\n", round);
            std::_Exit(1);
        }
        std::free(const_cast<char*>(block));
        if (mallinfo2().hblkhd >= before + Size) {
            std::fprintf(stderr, "round %d: the freed block was kept\n", round);
            std::_Exit(2);
        }
    }
    std::_Exit(0);
}
#endif

// A picture or window buffer freed must leave the process, also after the first such block was
// freed (the C library would otherwise keep the later ones in its heap for good). Checked in a
// fresh run of this program: blocks other tests freed would serve the request from the heap.
TEST(LargeBlocks, GoBackToTheSystemAlsoAfterOneWasFreed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's, whose blocks this checks";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(allocateAndFreeLargeBlocks(), testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
