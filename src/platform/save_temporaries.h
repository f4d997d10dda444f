#pragma once
// The one name form of the temporary files the program writes beside a user's file, and the
// start-up removal of those a killed program left behind.
//
// A whole-file save writes into ".<file name>.quillory-save-<six letters or digits>" beside its
// target and renames it over the target; the program folder's write check makes and removes a file
// of the same form. The form is hidden, carries the program's name and a fixed marker, so no name a
// person gives a copy of a file ("TODOActv.FIL.backup", " 2026.Cal.saved1") has it. Earlier versions
// named their temporaries "<file name>.<six characters>"; such names are left alone, since a person
// may well have chosen one.

#include <QString>

namespace platform {

// A fresh name of the form for a temporary of the file named `fileName` (a bare name, no folder).
// A long name is shortened so the result still fits in a folder entry.
QString newSaveTemporaryName(const QString& fileName);

// Whether a bare name is of the form: exactly as newSaveTemporaryName makes them, case included.
bool isSaveTemporaryName(const QString& name);

// Removes from the program folder (not its subfolders) the temporaries of the form that are regular
// files last written more than a minute before now: another copy of the program may be saving right
// now. A link, a FIFO, a folder or any other kind of entry stays, whatever its name; so does a file
// whose time cannot be read, and every name of another form. Returns how many were removed.
int removeStaleSaveTemporaries();

}  // namespace platform
