/*
 * Runs a private CUPS scheduler for tests that print through a real spooler. The constructor
 * writes its configuration into a temporary folder, starts cupsd listening on a socket there,
 * points CUPS_SERVER at that socket and adds three cups-pdf queues. Any failing step stores a
 * reason in error_ and stops. After a print, waitForPdf waits for the job to show as completed and
 * finds the PDF cups-pdf wrote for it; those files are remembered and deleted by removeOwnFiles or
 * by the destructor, which also stops the server. privateCups hands out one lazily created
 * instance, and stopPrivateCups destroys it.
 */
#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace testing_support {

namespace {

const char* const Cupsd = "/usr/sbin/cupsd";
const char* const CupsPdfDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// True only when the file opens and every byte of the UTF-8 text is written.
bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// cups-pdf writes into ${HOME}/PDF of the job's owner, the user running the test.
QString pdfFolder()
{
    // Uses the account's home folder from the password database, and falls back to Qt's home path
    // when the lookup returns null.
    const passwd* pw = getpwuid(getuid());
    return QDir(pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath()).filePath("PDF");
}

// The one instance privateCups creates; resetting it runs the destructor.
std::unique_ptr<PrivateCups> shared;

}  // namespace

PrivateCups::PrivateCups()
{
    // Without both files, the object has no server and error_ says what to install.
    if (!QFileInfo(Cupsd).isExecutable() || !QFileInfo(CupsPdfDriver).exists()) {
        error_ = "cups or printer-driver-cups-pdf is not installed (scripts/setup installs them)";
        return;
    }
    if (!dir_.isValid()) {
        error_ = "no temporary folder";
        return;
    }
    // The filters run as the lp user: they must reach the spool under the temporary folder.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                           | QFileDevice::ExeOther);
    // The subfolders the configuration below names, created before cupsd starts.
    const QDir root(dir_.path());
    for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state", "log"}) root.mkpath(sub);
    const QString socket = root.filePath("cups.sock");
    // The three writes are chained with &&, so a failure skips the rest; cups-files.conf points
    // every server folder into the temporary one, and cupsd.conf listens only on the local socket
    // with open access.
    const bool written =
        writeText(root.filePath("etc/cups-files.conf"),
                  QString("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                          "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                          "PageLog %1/log/page_log\nUser lp\nGroup lp\nSystemGroup root\nFileDevice No\n")
                      .arg(dir_.path()))
        && writeText(root.filePath("etc/cupsd.conf"),
                     QString("Listen %1\nBrowsing No\nWebInterface No\nLogLevel info\nDefaultAuthType None\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                         .arg(socket))
        &&
        // cups-pdf names its file after the job number: numbers no other server on this machine is
        // likely to hand out, so the test knows its own files.
        writeText(root.filePath("cache/job.cache"),
                  QString("NextJobId %1\n").arg(firstJob_ = QRandomGenerator::global()->bounded(100000, 900000)));
    // The random first job lies in [100000, 900000), always six digits, and nextJob_ tracks the
    // next number the test expects.
    nextJob_ = firstJob_;
    if (!written) {
        error_ = "the server's configuration could not be written";
        return;
    }

    // The child execs cupsd in the foreground with both configuration files; _exit(127) runs only
    // when exec fails and skips the parent's exit handlers.
    pid_ = fork();
    if (pid_ == 0) {
        // The server goes with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const QByteArray conf = root.filePath("etc/cupsd.conf").toLocal8Bit();
        const QByteArray files = root.filePath("etc/cups-files.conf").toLocal8Bit();
        execl(Cupsd, Cupsd, "-f", "-c", conf.constData(), "-s", files.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid_ < 0) {
        error_ = "cupsd could not be started";
        return;
    }
    // Set before the readiness check, so lpstat, lpadmin and the printing code under test all
    // reach this server.
    setenv("CUPS_SERVER", socket.toLocal8Bit().constData(), 1);

    // Ready when it answers on its socket.
    bool up = false;
    // Polls every 100 ms for up to 30 seconds; waitpid with WNOHANG notices a server that has
    // already exited, and pid_ = -1 keeps the destructor from signalling a reaped process.
    for (QDeadlineTimer until(30000); !until.hasExpired() && !up;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error_ = "cupsd stopped at start-up: " + logTail();
            return;
        }
        up = run("lpstat", {"-r"}).startsWith("scheduler is running");
        if (!up) QThread::msleep(100);
    }
    if (!up) {
        error_ = "cupsd did not answer on its socket: " + logTail();
        return;
    }

    // The margin queue's driver: the same, with a printable area that keeps off every edge.
    QFile driver(CupsPdfDriver);
    driver.open(QIODevice::ReadOnly);
    QString ppd = QString::fromLatin1(driver.readAll());
    // Builds a PPD ImageableArea value, left bottom right top in points, inset by Margin from a
    // sheet w by h points, with A4 at 595 × 842 and Letter at 612 × 792.
    const auto area = [](double w, double h) {
        return QString("\"%1 %2 %3 %4\"").arg(Margin[0]).arg(Margin[1]).arg(w - Margin[2]).arg(h - Margin[3]);
    };
    ppd.replace(QRegularExpression("\\*ImageableArea A4/A4: \"[^\"]*\""), "*ImageableArea A4/A4: " + area(595, 842));
    // The Letter entry keeps whatever name follows the slash through the \1 back reference.
    ppd.replace(QRegularExpression("\\*ImageableArea Letter/([^:]*): \"[^\"]*\""),
                "*ImageableArea Letter/\\1: " + area(612, 792));
    const QString marginDriver = root.filePath("margins.ppd");
    writeText(marginDriver, ppd);

    // Each lpadmin call runs only when the previous one succeeded, and out keeps the last call's
    // output for the error message; the final -d makes Queue the default.
    bool ok = false;
    QString out =
        run("lpadmin", {"-p", Queue, "-E", "-v", "cups-pdf:/", "-P", CupsPdfDriver, "-o", "PageSize=A4"}, &ok);
    if (ok)
        out = run("lpadmin",
                  {"-p", LetterQueue, "-E", "-v", "cups-pdf:/", "-P", CupsPdfDriver, "-o", "PageSize=Letter"}, &ok);
    if (ok)
        out =
            run("lpadmin", {"-p", MarginQueue, "-E", "-v", "cups-pdf:/", "-P", marginDriver, "-o", "PageSize=A4"}, &ok);
    if (ok) out = run("lpadmin", {"-d", Queue}, &ok);
    if (!ok) error_ = "the cups-pdf queues could not be set up: " + out;
}

PrivateCups::~PrivateCups()
{
    removeOwnFiles();
    // SIGTERM then a blocking waitpid, so the server has exited and been reaped when the
    // destructor returns.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

bool PrivateCups::setDefault(const QString& queue, QString* why)
{
    bool ok = false;
    const QString out = run("lpadmin", {"-d", queue}, &ok);
    // why must point to a string whenever the call fails.
    if (!ok) *why = QString("lpadmin -d %1: %2").arg(queue, out);
    return ok;
}

QString PrivateCups::run(const QString& program, const QStringList& args, bool* ok) const
{
    QProcess p;
    // Standard output and standard error are merged, so the returned text carries error messages
    // too.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Success needs the process to finish within 60 seconds, exit normally and return 0; a program
    // that fails to start counts as a failure.
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // A process still running after the timeout is killed and reaped.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    if (ok) *ok = done;
    return QString::fromLocal8Bit(p.readAll());
}

QString PrivateCups::logTail() const
{
    QFile f(QDir(dir_.path()).filePath("log/error_log"));
    if (!f.open(QIODevice::ReadOnly)) return "(no log)";
    // Only the last 2000 bytes of the log go into the message.
    return QString::fromLocal8Bit(f.readAll().right(2000));
}

QString PrivateCups::waitForPdf(int job, QString* why)
{
    // Later jobs must be numbered past any job already seen, so nextJob_ rises to at least job +
    // 1.
    nextJob_ = qMax(nextJob_, job + 1);
    const QString id = QString("-%1").arg(job);
    // Matches an lpstat -o line whose first word ends in -job followed by whitespace: for job
    // 123456 it takes "Queue-123456 user …" but not the line for job 1234567.
    const QRegularExpression completed(QString("^\\S+%1\\s").arg(id), QRegularExpression::MultilineOption);
    // Printing is a pipeline of filters: on a loaded machine it may take a while.
    for (QDeadlineTimer until(120000); !until.hasExpired();) {
        if (completed.match(run("lpstat", {"-W", "completed", "-o"})).hasMatch()) {
            // The PDF is found by the suffix -job_<number>.pdf, and zero or several matches both
            // count as a failure.
            const QStringList files = QDir(pdfFolder()).entryList({QString("*-job_%1.pdf").arg(job)}, QDir::Files);
            if (files.size() == 1) {
                const QString file = QDir(pdfFolder()).filePath(files.first());
                ownFiles_ << file;
                return file;
            }
            *why = QString("job %1 completed without its PDF in %2: %3").arg(job).arg(pdfFolder(), logTail());
            return {};
        }
        QThread::msleep(200);
    }
    *why = QString("job %1 did not complete: %2").arg(job).arg(logTail());
    return {};
}

void PrivateCups::removeOwnFiles()
{
    // Deletes every recorded PDF and forgets them, so a second call does nothing.
    for (const QString& file : std::as_const(ownFiles_)) QFile::remove(file);
    ownFiles_.clear();
}

PrivateCups& privateCups()
{
    // Created on first use; a failed construction stays recorded in error_, and later calls return
    // that same instance.
    if (!shared) shared = std::make_unique<PrivateCups>();
    return *shared;
}

void stopPrivateCups() { shared.reset(); }

}  // namespace testing_support
