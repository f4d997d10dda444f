#pragma once
// The one folder that holds every data file. Files are opened by bare name; an existing file is
// found whatever the case of its name, and a new one is created with the spelling asked for,
// so "TODOActv.FIL" and "ToDoActv.Fil" are one file.

#include <QString>

namespace platform {

class ProgramFolder {
public:
    // $QUILLORY_HOME when set, else the per-user data folder (~/.local/share/Quillory).
    static QString defaultRoot();

    // The folder in force; created when missing.
    static QString root();
    // Points the program at another folder (tests use a fresh temporary folder).
    static void setRoot(const QString& folder);

    // Whether a file can be created in the folder in force (creating the folder when missing): a
    // small file of a fresh name in the program's temporary form (save_temporaries.h) is created,
    // written, synced and removed again. No existing entry is followed, written or removed.
    static bool canWrite();

    // Full path of a bare file name inside the program folder.
    static QString path(const QString& bareName);
    // Full path of a bare name inside any folder, with the same case rule.
    static QString resolveIn(const QString& folder, const QString& bareName);
};

}  // namespace platform
