#pragma once
// A print server of the test's own: cupsd with its configuration, spool and socket in a temporary
// folder and cups-pdf queues whose default papers are A4 and Letter, started once for the test
// program and stopped by its process id. CUPS_SERVER points the program's printing at it, so the system's own
// print server (if any) is never asked and never touched.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

namespace testing_support {

class PrivateCups {
public:
    // Starts the server; error() tells why when it could not.
    PrivateCups();
    // Stops the server this object started, and only that one.
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool running() const { return pid_ > 0 && error_.isEmpty(); }
    const QString& error() const { return error_; }

    // A queue loaded with A4 (the server's default at the start), one loaded with Letter, and one
    // with A4 on the same driver whose printable area leaves a margin on every side of the paper.
    static constexpr const char* Queue = "QuilloryA4";
    static constexpr const char* LetterQueue = "QuilloryLetter";
    static constexpr const char* MarginQueue = "QuilloryA4Margins";
    // The margin of MarginQueue in points: left, bottom, right, top.
    static constexpr double Margin[4] = {18, 36, 27, 45};

    // Makes `queue` the server's default printer; false (and `why` set) when the server refused.
    bool setDefault(const QString& queue, QString* why);

    // The job number the next job gets.
    int nextJob() const { return nextJob_; }
    // Waits until job `job` is completed and returns the PDF cups-pdf wrote for it (empty, and
    // `why` set, when the job failed or never finished). Moves the next job number on.
    QString waitForPdf(int job, QString* why);
    // Removes the PDF files of the jobs this server printed.
    void removeOwnFiles();

private:
    QString run(const QString& program, const QStringList& args, bool* ok = nullptr) const;
    QString logTail() const;

    QTemporaryDir dir_;
    pid_t pid_ = -1;
    QString error_;
    int firstJob_ = 0;
    int nextJob_ = 0;
    QStringList ownFiles_;
};

// The shared server of this test program, started at the first use.
PrivateCups& privateCups();
void stopPrivateCups();

}  // namespace testing_support
