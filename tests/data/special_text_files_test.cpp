// The text files the windows read (to-do list, month, remembered names) as a FIFO, a link to
// /dev/zero or a 2 GiB sparse file: each read is refused at once as unreadable, and nothing is saved
// over the file afterwards.

#include "data/item_names.h"
#include "data/month_file.h"
#include "data/todo_file.h"

#include "support/fixture.h"
#include "support/special_files.h"

#include <QElapsedTimer>

#include <functional>

using platform::ReadResult;
using testing_support::SpecialFile;
using testing_support::SpecialFileMade;

namespace {

class SpecialTextFilesTest : public testing_support::ProgramTest {};

TEST_F(SpecialTextFilesTest, EveryReaderRefusesThemAtOnceAndNothingIsSavedOverThem)
{
    struct Reader {
        const char* file;
        std::function<ReadResult()> read;
        // What a later save does: it must be refused while the file could not be read.
        std::function<bool()> saveAfterwards;
    };
    data::ItemNames names;
    const Reader readers[] = {
        {"TODOActv.FIL",
         [] {
             data::ToDoRows rows{};
             return data::readToDoFile(rows);
         },
         {}},
        {"202612.Fil",
         [] {
             data::MonthData month;
             return data::readMonthFile("202612", month);
         },
         {}},
        {"TODONAME.FIL", [&names] { return names.load(); }, [&names] { return names.add("Pears").saved; }},
    };
    for (const Reader& reader : readers) {
        for (const SpecialFile kind : testing_support::SpecialFiles) {
            SCOPED_TRACE(testing::Message() << reader.file << " as " << describe(kind));
            QFile::remove(path(reader.file));
            const SpecialFileMade special(path(reader.file), kind);
            ASSERT_TRUE(special.made()) << special.problem().toStdString();
            QElapsedTimer timer;
            timer.start();
            {
                const testing_support::Watchdog watchdog(
                    QStringLiteral("reading %1 as %2").arg(reader.file, describe(kind)));
                EXPECT_EQ(reader.read(), ReadResult::Error);
            }
            EXPECT_LT(timer.elapsed(), 1000);
            if (reader.saveAfterwards) {
                EXPECT_FALSE(reader.saveAfterwards());
            }
            EXPECT_TRUE(special.untouched());
        }
    }
}

}  // namespace
