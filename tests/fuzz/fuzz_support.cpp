#include "fuzz_support.h"

#include "platform/printer.h"
#include "platform/program_folder.h"
#include "platform/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace fuzz {

namespace {

int diskAnswers = 0;
int messages = 0;

class SilentDialogs : public platform::Dialogs {
public:
    int message(const platform::MessageBox& box) override
    {
        ++messages;
        switch (box.buttons) {
        case platform::Buttons::OKOnly: return platform::OK;
        case platform::Buttons::OKCancel:
            // A user who keeps putting the wrong disk in gives up in the end.
            if (diskAnswers <= 0) return platform::Cancel;
            --diskAnswers;
            return platform::OK;
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoCancel: return platform::Yes;
        case platform::Buttons::AbortRetryIgnore: return platform::Abort;
        case platform::Buttons::RetryCancel: return platform::Cancel;
        }
        return platform::Cancel;
    }
    QString input(const platform::InputBox&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return std::nullopt; }
    platform::SpellAnswer correctSpelling(const platform::SpellQuestion&) override { return {}; }
};

// Runs show progress with short pauses; a fuzz run does not wait for them.
class NoWaitClock : public platform::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 12), QTime(9, 5, 0)); }
    void sleepMs(int) override {}
};

// No printer: the pages are laid out on Letter and nothing is printed.
class NoPrinter : public platform::Printer {
public:
    bool available() const override { return false; }
    bool selectFont(const QString&) override { return false; }
    std::optional<QString> selectedFontName() const override { return std::nullopt; }
    double textWidth(const QString&) const override { return 0; }
    platform::PrintOutcome print(const platform::PrintJob&) override { return platform::PrintOutcome::Cancelled; }
    bool pageSetup(platform::PageSetup&) override { return false; }
    QPageSize::PageSizeId defaultPaper() const override { return QPageSize::Letter; }
};

struct Process {
    std::vector<std::function<void()>> closers;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> top;
    QString folder;
};

// Never destroyed: windows and pictures made by the targets outlive any order of static
// destruction, and stay reachable, so the leak check does not count them. The folder goes at exit.
Process& process()
{
    static Process* p = new Process;
    return *p;
}

void removeFolder()
{
    if (process().top) process().top->remove();
}

}  // namespace

void start()
{
    Process& p = process();
    if (p.app) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    static int argc = 1;
    static char name[] = "quillory-fuzz";
    static char* argv[] = {name, nullptr};
    // QUILLORY_FUZZ_TMP: where scripts/fuzz wants the folders (and removes them after a crash).
    const QString shm = QStringLiteral("/dev/shm");
    QString base = qEnvironmentVariable("QUILLORY_FUZZ_TMP");
    if (base.isEmpty()) base = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    p.top = std::make_unique<QTemporaryDir>(base + QStringLiteral("/quillory-fuzz-XXXXXX"));
    if (!p.top->isValid()) fail("no temporary folder");
    std::atexit(removeFolder);
    // Qt's runtime folder, where the environment has none (CI, a root shell): a private one in the
    // process's own folder (made 0700, as Qt asks), rather than Qt's warning and a shared one in /tmp.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = p.top->path() + QStringLiteral("/runtime");
        if (QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    p.app = std::make_unique<QApplication>(argc, argv);
    p.folder = p.top->path() + QStringLiteral("/program");
    QDir().mkpath(p.folder);
    platform::ProgramFolder::setRoot(p.folder);
    platform::install(std::unique_ptr<platform::Dialogs>(new SilentDialogs));
    platform::install(std::unique_ptr<platform::Clock>(new NoWaitClock));
    platform::install(std::unique_ptr<platform::Printer>(new NoPrinter));
}

void atFinish(std::function<void()> close) { process().closers.push_back(std::move(close)); }

void finish()
{
    Process& p = process();
    for (auto it = p.closers.rbegin(); it != p.closers.rend(); ++it) (*it)();
    p.closers.clear();
    p.app.reset();
}

QString folder() { return process().folder; }
QString outside() { return process().top->path(); }
QString path(const QString& name) { return process().folder + QLatin1Char('/') + name; }

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the input file", name);
}

QByteArray readFile(const QString& name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void emptyFolder()
{
    QDir dir(folder());
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

QString medium()
{
    static const QString folder = [] {
        const QString f = outside() + QStringLiteral("/medium");
        QDir().mkpath(f);
        return f;
    }();
    return folder;
}

void writeMediumFile(const QString& name, const QByteArray& bytes)
{
    QFile file(medium() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the input file", file.fileName());
}

void setDiskAnswers(int okCount) { diskAnswers = okCount; }

int takeMessageCount()
{
    const int n = messages;
    messages = 0;
    return n;
}

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "FUZZ FINDING: %s%s%s\n", what, detail.isEmpty() ? "" : ": ",
                 detail.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz

// Every target starts the same way; what a target needs beyond this it makes at its first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::start();
    return 0;
}
