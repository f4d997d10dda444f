#pragma once
// What a whole-file save leaves behind when the program is killed before the save could rename its
// temporary file over the old one: "<saved name>.<six letters or digits>" beside the saved file.
// Nothing else ever removes it.

#include <QStringList>

namespace platform {

// Removes from the program folder (not its subfolders) the temporaries of the saves named in
// `savedNames`, each a regular expression for the bare name of a file the program saves whole,
// matched as a whole and without regard to case. Only plain files last written more than a minute
// before now go: another copy of the program may be saving right now. Links, folders and every
// other name are left alone. Returns how many were removed.
int removeStaleSaveTemporaries(const QStringList& savedNames);

}  // namespace platform
