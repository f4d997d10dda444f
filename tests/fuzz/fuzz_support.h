#pragma once
// What every fuzz target shares: one offscreen application and one fresh program folder per
// process (on a memory file system when there is one, so the whole-file saves' syncs cost nothing),
// silent dialogs that answer as a patient user would, no printer, and a check that stops the run
// loudly.

#include "support/quiet_run_view.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace fuzz {

// Sets up the application, the program folder and the services once; later calls do nothing.
void start();

// The program folder of this process, and the folder above it (outside the program folder).
QString folder();
QString outside();
QString path(const QString& name);

// Replaces a file of the program folder with exactly these bytes.
void writeFile(const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& name);
// Removes every file and folder the last input left in the program folder.
void emptyFolder();

// A backup medium: a folder outside the program folder, and a file written on it.
QString medium();
void writeMediumFile(const QString& name, const QByteArray& bytes);

// A backup or restore run's window, which shows nothing.
using QuietView = testing_support::QuietRunView;

// `close` runs when the run ends through finish(): windows a target keeps for the whole run.
void atFinish(std::function<void()> close);
// Closes what the targets keep and then the application, so that the leak check at exit finds
// nothing held only by Qt's threads. The plain-input runner ends so; libFuzzer just exits.
void finish();

// How many "insert the next disk" questions the dialogs answer with OK before they cancel; the
// others are answered Yes or OK.
void setDiskAnswers(int okCount);
// How many message boxes were shown since the last call.
int takeMessageCount();

// A finding: prints what failed and aborts, so libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& detail = {});
inline void check(bool ok, const char* what, const QString& detail = {})
{
    if (!ok) fail(what, detail);
}

}  // namespace fuzz

// libFuzzer's entry points; the plain-input runner calls them the same way.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
