#include "backend_link.h"

#include "commands.h"
#include "pipe_client.h"
#include "platform/process.h"
#include "platform/runtime_dir.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The backend outlives plexctl. It must not keep plexctl's standard streams:
// a script reading plexctl's output through a pipe would wait for the
// backend to end. The streams are pointed at /dev/null while it is launched.
class QuietStreamsForChild {
public:
    QuietStreamsForChild()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null < 0)
            return;
        for (int fd = 0; fd < 3; ++fd) {
            saved_[fd] = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
            if (saved_[fd] >= 0)
                ::dup2(null, fd);
        }
        ::close(null);
    }
    ~QuietStreamsForChild()
    {
        for (int fd = 0; fd < 3; ++fd) {
            if (saved_[fd] >= 0) {
                ::dup2(saved_[fd], fd);
                ::close(saved_[fd]);
            }
        }
    }

private:
    int saved_[3] = {-1, -1, -1};
};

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
    bool launched;
    {
        QuietStreamsForChild quiet;
        launched = StartBackend();
    }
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
