// The remembered item names: any bytes as "TODONAME.FIL"; the names read are saved and read again
// the same, and a name added is kept after them.

#include "fuzz_support.h"

#include "data/item_names.h"

// Each input replaces the names file, then runs the whole cycle: one load, one save of what was
// read, one fresh reread, and finally one add that is read back again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::emptyFolder();
    fuzz::writeFile(QStringLiteral("TODONAME.FIL"), bytes);

    data::ItemNames names;
    fuzz::check(names.load() == platform::ReadResult::Ok, "a names file that exists was not read");
    const QStringList read = names.names();
    fuzz::check(read.size() <= data::ItemNames::MaxNames, "more names than the list holds");
    // The answers are discarded; the calls are here only so that every name read also goes through
    // the lookup.
    for (const QString& name : read) std::ignore = names.isKnown(name);

    fuzz::check(names.replaceAll(read), "the names read could not be saved");
    // A second object loads the file from scratch, so the comparison checks what the save wrote,
    // not what the first object holds in memory.
    data::ItemNames again;
    fuzz::check(again.load() == platform::ReadResult::Ok && again.names() == read, "the names changed through a save");

    const QString candidate = QStringLiteral("Zz fuzz candidate");
    // A candidate that is already present, or an add with any outcome other than Added, ends the
    // input without further checks.
    if (again.isKnown(candidate)) return 0;
    const data::NameChange change = again.add(candidate);
    if (change.outcome != data::NameOutcome::Added) return 0;
    fuzz::check(change.saved, "an added name could not be saved");
    data::ItemNames after;
    fuzz::check(after.load() == platform::ReadResult::Ok, "the names file could not be read after an add");
    // The expected list is taken from the object after the add, so any place the add chose for the
    // new name is what the reread must match.
    const QStringList expected = again.names();
    fuzz::check(after.names() == expected && expected.contains(candidate), "the names read were not kept by an add");
    return 0;
}
