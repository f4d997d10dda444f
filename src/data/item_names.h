#pragma once
// The remembered to-do item names and their file "TODONAME.FIL": one quoted name a line, in the
// order the names were added. The to-do window's entry box, its grid edits and its spelling check
// all add and delete names through this one class, so they share one comparison and one write.

#include "platform/quoted_file.h"

#include <QString>
#include <QStringList>

namespace data {

enum class NameOutcome {
    Ignored,   // the empty candidate, or a deletion with no names held: nothing is written
    Known,     // the candidate equals a remembered name: nothing is written
    Added,     // stored at the end, or in place of the blank marker; the file is rewritten
    ListFull,  // 5000 names held: not stored; the file is rewritten with the names held
    Deleted,   // the first equal name removed; the file is rewritten
    NotFound,  // no equal name: the file is rewritten unchanged
};

struct NameChange {
    NameOutcome outcome = NameOutcome::Ignored;
    // False when the rewrite failed; the names in memory keep the change all the same.
    bool saved = true;

    // The list was rebuilt: the drop-down is to be refilled from names().
    bool rewritten() const { return outcome != NameOutcome::Ignored && outcome != NameOutcome::Known; }
};

class ItemNames {
public:
    static constexpr int MaxNames = 5000;

    // Reads the file field after field (see appendFields): a line normally holds one name, a line
    // of several comma-separated fields holds several; an empty line is an empty name. The first
    // 5000 names take the slots; the rest are listed only, until the next rewrite drops them.
    // Missing: no names. Error: no names, and every later write is refused, so a file that could
    // not be read is never replaced by a shorter list.
    platform::ReadResult load();

    // The names in file order (slots 1 to n).
    const QStringList& names() const { return names_; }
    // What the drop-down lists: the slots, then the names the last load found past the 5000th
    // until the list is next changed.
    QStringList listed() const;
    // The last load found more names than the slots hold, and no rewrite has dropped them yet.
    bool heldMore() const { return !unslotted_.isEmpty(); }
    int count() const { return static_cast<int>(names_.size()); }

    // Deleting the only name leaves one empty name, the blank marker, which the next added name
    // replaces.
    bool hasBlankMarker() const { return names_.size() == 1 && names_.first().isEmpty(); }

    // Known when it equals a remembered name (or the empty name) once both are upper-cased and
    // stripped of trailing blanks; leading blanks count. A candidate of blanks is always known.
    bool isKnown(const QString& candidate) const;

    // Takes these names in this order in place of the names held (the spelling check rebuilds the list
    // in the drop-down's order); names after the 5000th are dropped. Writes nothing.
    void assign(const QStringList& names);

    // Stores a candidate that is not known yet, exactly as given, and rewrites the file.
    [[nodiscard]] NameChange add(const QString& candidate);

    // Removes the first name that equals the text once both are trimmed at both ends and
    // upper-cased, then rewrites the file (also when nothing was found). Nothing happens at all
    // while no names are held.
    [[nodiscard]] NameChange remove(const QString& text);

    // Takes `names` in their order in place of the names held (the first 5000) and rewrites the
    // file: the spelling check's names update. False when the rewrite failed.
    [[nodiscard]] bool replaceAll(const QStringList& names);

private:
    [[nodiscard]] bool write();

    QStringList names_;
    QStringList unslotted_;
    bool readFailed_ = false;
};

}  // namespace data
