#pragma once
// Runs part of a test in a forked child process. What might hang (opening a named pipe) is
// stopped after a bound instead of stopping the whole test, and what changes the process (a
// limit on the size of its files) stays in the child. The child reports by its exit code.
// POSIX only: on Windows, the tests that need it are left out.

#include <QtGlobal>

#ifndef Q_OS_WIN

#include <QDeadlineTimer>
#include <QThread>

#include <chrono>
#include <optional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The exit code of AArbeit() run in a child; nothing when the child crashed or had not ended
// within AGrenze, which is generous so that a loaded machine does not fail the test.
template <typename TArbeit>
std::optional<int> ImKindprozess(TArbeit AArbeit,
                                 std::chrono::milliseconds AGrenze = std::chrono::seconds(30)) {
    const pid_t Kind = fork();
    if (Kind < 0)
        return std::nullopt;
    // No exit handlers in the child: the parent's objects are the parent's to clean up.
    if (Kind == 0)
        _exit(int(AArbeit()));
    const QDeadlineTimer Frist(AGrenze);
    int Status = 0;
    while (waitpid(Kind, &Status, WNOHANG) == 0) {
        if (Frist.hasExpired()) {
            kill(Kind, SIGKILL);
            waitpid(Kind, &Status, 0);
            return std::nullopt;
        }
        QThread::msleep(2);
    }
    if (!WIFEXITED(Status))
        return std::nullopt;
    return WEXITSTATUS(Status);
}

// Exit code of a child whose limit on file sizes could not be set.
constexpr int OhneGrenze = 125;

// Runs AArbeit() in a child whose files cannot grow beyond ABytes: a write past that point
// fails (EFBIG) as a write to a full disk does.
template <typename TArbeit> std::optional<int> MitPlatzFuer(qint64 ABytes, TArbeit AArbeit) {
    return ImKindprozess([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit Grenze{rlim_t(ABytes), rlim_t(ABytes)};
        if (setrlimit(RLIMIT_FSIZE, &Grenze) != 0)
            return OhneGrenze;
        return int(AArbeit());
    });
}

#endif
