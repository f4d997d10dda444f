/*
 * Starts Xvfb on the first display in a range that has no socket or lock file under /tmp, waits
 * for its socket, and starts openbox with the server's environment when openbox is installed.
 * spawn forks and execs with the child's output discarded. end terminates a child, reaps it and
 * zeroes its id, so stop can run both from start and from the destructor.
 */
#include "support/x_server.h"

#include "support/runtime_folder.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

namespace {

// Starts `command` with its output discarded; with `environment` in place of this process's own when
// one is given.
pid_t spawn(const QStringList& command, const QProcessEnvironment& environment = {})
{
    // Built before the fork: the child of a threaded program should do little more than exec.
    std::vector<std::string> args;
    // The strings stay in vectors that outlive the exec, so the char pointers into them remain
    // valid; both arrays end with the null that execvpe needs.
    for (const QString& a : command) args.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> settings;
    for (const QString& setting : environment.toStringList()) settings.push_back(setting.toStdString());
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // An empty environment means the caller gave none, and the child then inherits this
        // process's own.
        execvpe(argv[0], argv.data(), environment.isEmpty() ? environ : envp.data());
        // Reached only when exec fails; _exit skips atexit handlers and stdio flushing in the
        // child.
        _exit(127);
    }
    return pid;
}

void end(pid_t& pid)
{
    // Zero means the child was never started or has already ended, and a failed fork gives -1;
    // neither of these is signalled.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Waiting reaps the child, so no zombie is left behind.
    waitpid(pid, nullptr, 0);
    pid = 0;
}

bool displayTaken(int n)
{
    return QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n));
}

}  // namespace

bool XServer::start(QSize size, int first, int last)
{
    // Any running server and window manager are ended first, so a second start leaks neither.
    stop();
    for (int n = first; n <= last; ++n) {
        if (displayTaken(n)) continue;
        const QString name = QString(":%1").arg(n);
        server_ = spawn({"Xvfb", name, "-screen", "0", QString("%1x%2x24").arg(size.width()).arg(size.height()),
                         "-nolisten", "tcp"});
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
        // Up to 100 polls of 50 ms each, which gives the server five seconds to make its socket.
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(50);
        if (!QFile::exists(socket)) {
            end(server_);  // another took the display meanwhile, or the server could not start
            continue;
        }
        display_ = name;
        // Made only after a display has been won, so a failed start leaves no folder behind.
        runtime_ = privateRuntimeFolder();
        if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
            // environment() reads display_, so display_ must be set above before this spawn.
            windowManager_ = spawn({"openbox", "--sm-disable"}, environment());
            // A fixed pause that gives openbox time to start before start returns.
            QThread::msleep(700);
        }
        return true;
    }
    return false;
}

void XServer::stop()
{
    end(windowManager_);
    end(server_);
    display_.clear();
    // The folder goes only after both programs have ended, so neither is still using it.
    runtime_.reset();
}

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    if (runtime_) environment.insert("XDG_RUNTIME_DIR", runtime_->path());
    return environment;
}

}  // namespace testing_support
