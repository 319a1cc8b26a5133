#include "backend_link.h"

#include "commands.h"
#include "pipe_client.h"
#include "platform/process.h"
#include "platform/runtime_dir.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The backend outlives plexctl, so it is started from a helper process in a
// session of its own with its standard streams on /dev/null: a script that
// reads plexctl's output through a pipe must not wait for the backend to end,
// and a Ctrl-C or hang-up meant for plexctl must not reach the backend.
bool StartDetachedBackend()
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t helper = ::fork();
    if (helper < 0)
        return StartBackend();
    if (helper == 0) {
        ::setsid();
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0)
            for (int fd = 0; fd < 3; ++fd)
                ::dup2(null, fd);
        ::_exit(StartBackend() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(helper, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int EnsureBackend()
{
    // A refused runtime directory would refuse the backend as well: say so now.
    std::string why;
    if (platform::PipeSocketPath(&why).empty()) {
        std::fprintf(stderr, "plexctl: the backend is unreachable: %s\n", why.c_str());
        return EXIT_UNREACHABLE;
    }
    if (bPipeTryConnect())
        return 0;
    const bool launched = StartDetachedBackend();
    if (!launched && !bPipeTryConnect()) {
        std::fprintf(stderr, "plexctl: no backend is running and %s/Plexard cannot be started\n",
                     platform::OwnProgramDir().c_str());
        return EXIT_UNREACHABLE;
    }
    if (!bPipeIsConnected() && !bPipeConnect()) {
        std::fprintf(stderr, "plexctl: the backend is unreachable: %s\n", PipeLastConnectError().c_str());
        return EXIT_UNREACHABLE;
    }
    return 0;
}

int ExchangeFailed(const std::string& what, const char* failedText)
{
    const PipeOutcome outcome = PipeLastOutcome();
    const char* why = outcome == PipeOutcome::Failed && failedText ? failedText : PipeOutcomeText(outcome);
    std::fprintf(stderr, "plexctl: %s: %s\n", what.c_str(), why);
    switch (outcome) {
    case PipeOutcome::Failed: return EXIT_COMMAND_FAILED;
    case PipeOutcome::BadArgument: return EXIT_USAGE;
    default: return EXIT_UNREACHABLE;
    }
}
