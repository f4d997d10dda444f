#pragma once
// A test seam in the file layer: makes the next opens for writing, writes, flushes, commits or reads
// fail, as a read-only folder, a full disk or a bad sector would, whoever the test runs as. The file
// layer (RecordFile, the whole-file writes, readLines) asks it before each such step; the program
// itself never arms it. A failing step touches nothing on disk, except the two short flushes, which
// put part of their bytes in the temporary file first, as a disk that fills does.

namespace platform {

class FileFaults {
public:
    enum Step {
        OpenForWriting,    // RecordFile::open falls back to read-only; a whole-file write cannot start
        Write,             // one RecordFile::write, or one line of a whole-file write
        Commit,            // the rename of a whole-file write over the old file, after all its bytes
                           // were written, synced and checked
        Read,              // one RecordFile::read, or one readLines
        ShortFlush,        // one flush of a whole-file write's buffer: half the bytes, then an error
        SilentShortFlush,  // the same, but told as a success (as QSaveFile of Qt 6.4 did on a full
                           // disk): only the check of the file read back can see it
        StepCount
    };

    // The next `count` steps of that kind fail, after `after` of them have gone through.
    static void failNext(Step step, int count = 1, int after = 0);
    // Disarms every step (the test fixture does this before and after each test).
    static void disarm();
    // True, and counted, when this step must fail.
    static bool strike(Step step);
};

}  // namespace platform
