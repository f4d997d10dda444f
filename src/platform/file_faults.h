#pragma once
// A test seam in the file layer: makes the next opens for writing, writes, commits or reads fail,
// as a read-only folder, a full disk or a bad sector would, whoever the test runs as. The file
// layer (RecordFile, the whole-file writes, readLines) asks it before each such step; the program
// itself never arms it. A failing step touches nothing on disk.

namespace platform {

class FileFaults {
public:
    enum Step {
        OpenForWriting,  // RecordFile::open falls back to read-only; a whole-file write cannot start
        Write,           // one RecordFile::write, or one line of a whole-file write
        Commit,          // the rename of a whole-file write over the old file
        Read,            // one RecordFile::read, or one readLines
    };

    // The next `count` steps of that kind fail, after `after` of them have gone through.
    static void failNext(Step step, int count = 1, int after = 0);
    // Disarms every step (the test fixture does this before and after each test).
    static void disarm();
    // True, and counted, when this step must fail.
    static bool strike(Step step);
};

}  // namespace platform
