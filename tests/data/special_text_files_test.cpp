// The text files the windows read (to-do list, month, remembered names) as a FIFO, a link to
// /dev/zero or a 2 GiB sparse file: each read is refused at once as unreadable, and nothing is saved
// over the file afterwards.

#include "data/item_names.h"
#include "data/month_file.h"
#include "data/todo_file.h"

#include "support/fixture.h"
#include "support/special_files.h"

#include <functional>

using platform::ReadResult;
using testing_support::forEachSpecialFile;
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
        SCOPED_TRACE(reader.file);
        forEachSpecialFile(path(reader.file), [&reader](const SpecialFileMade& special) {
            const qint64 took = timedOver(special, QStringLiteral("reading ") + reader.file,
                                          [&reader] { EXPECT_EQ(reader.read(), ReadResult::Error); });
            EXPECT_LT(took, 1000);
            if (reader.saveAfterwards) {
                EXPECT_FALSE(reader.saveAfterwards());
            }
            EXPECT_TRUE(special.untouched());
        });
        if (HasFatalFailure()) return;
    }
}

}  // namespace
