/*
 * Runs work in a forked child and carries its bytes back through a pipe. The parent closes its
 * copy of the write end, reads until the child's end closes and only then collects the exit
 * status. The result counts only if the child exited with zero, so a crash, a signal or an
 * incomplete write yields nothing.
 */
#include "platform/data/separate_process.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvek {
namespace {

qint64 addressSpaceInUse()
{
    QFile status("/proc/self/statm");
    return status.open(QIODevice::ReadOnly) ? status.readAll().split(' ').first().toLongLong() * getpagesize()
                                            : 0;
}

void limit(int resource, qint64 amount)
{
    const rlimit bound{rlim_t(amount), rlim_t(amount)};
    setrlimit(resource, &bound);
}

[[noreturn]] void runChild(Allowance allowance, const std::function<QByteArray()>& work, int output) noexcept
{
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    if (const qint64 inUse = addressSpaceInUse())
        limit(RLIMIT_AS, inUse + allowance.bytes);
    limit(RLIMIT_CPU, allowance.processorTime.count());
    alarm(unsigned(10 * allowance.processorTime.count())); // a child that waits uses no processor time
    prctl(PR_SET_DUMPABLE, 0);

    const QByteArray result = work();
    QFile pipe;
    const bool sent = pipe.open(output, QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                      pipe.write(result) == result.size();
    // Leaves without running exit handlers or flushing stdio buffers copied from the parent.
    _exit(sent ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

std::optional<QByteArray> inSeparateProcess(Allowance allowance, const std::function<QByteArray()>& work)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0)
        runChild(allowance, work, ends[1]);
    // While the parent held a write end, readAll would never meet the end of the pipe.
    close(ends[1]);

    QFile pipe;
    pipe.open(ends[0], QIODevice::ReadOnly | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    // Read before waiting: a result larger than the pipe's buffer would otherwise leave child and
    // parent blocked on each other.
    const QByteArray result = pipe.readAll();

    int status = EXIT_FAILURE;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == EXIT_SUCCESS ? std::optional(result) : std::nullopt;
}

} // namespace morvek
