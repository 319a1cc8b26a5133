#include "secrets.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr size_t MAX_LINE = 1024;

// Echo is restored even when the user interrupts the prompt.
termios g_savedTerm;
volatile sig_atomic_t g_echoOff = 0;

void RestoreEchoAndDie(int sig)
{
    if (g_echoOff)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerm);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

class EchoOff {
public:
    EchoOff()
    {
        if (::tcgetattr(STDIN_FILENO, &g_savedTerm) != 0)
            return;
        termios quiet = g_savedTerm;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::signal(SIGINT, RestoreEchoAndDie);
        ::signal(SIGTERM, RestoreEchoAndDie);
        ::signal(SIGHUP, RestoreEchoAndDie);
        if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0)
            g_echoOff = 1;
    }
    ~EchoOff()
    {
        if (g_echoOff)
            ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerm);
        g_echoOff = 0;
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
    }
};

}  // namespace

Secret::~Secret()
{
    if (!text_.empty())
        ::explicit_bzero(text_.data(), text_.size());
}

SecretSource::SecretSource(const std::string& path) : path_(path)
{
    if (path.empty() || path == "-") {
        fd_ = STDIN_FILENO;
        return;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ownsFd_ = fd_ >= 0;
    openFailed_ = fd_ < 0;
    openErrno_ = errno;
}

SecretSource::~SecretSource()
{
    if (ownsFd_)
        ::close(fd_);
}

bool SecretSource::readLine(const std::string& what, Secret* out, std::string* error, bool allowMissing)
{
    std::string& line = out->text();
    if (!line.empty())
        ::explicit_bzero(line.data(), line.size());
    line.clear();
    line.reserve(MAX_LINE + 1);   // no reallocation: no stray copies of the secret
    // The file is never named in a message: a mistyped option may have put the
    // secret itself where its file name belongs.
    if (openFailed_) {
        *error = "cannot open the file given for the " + what + ": " + std::strerror(openErrno_);
        return false;
    }
    const bool terminal = fd_ == STDIN_FILENO && ::isatty(fd_);
    const std::string from = fd_ == STDIN_FILENO ? "standard input" : "the file given for the " + what;
    EchoOff* echo = nullptr;
    if (terminal) {
        const std::string prompt = "Enter the " + what + ": ";
        [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, prompt.data(), prompt.size());
        echo = new EchoOff;
    }
    // One byte at a time: nothing is read past this line (the next secret may
    // follow on the same input) and no buffer keeps a copy.
    bool endOfInput = false;
    bool ok = true;
    for (;;) {
        char c;
        const ssize_t n = ::read(fd_, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = from + ": " + std::strerror(errno);
            ok = false;
            break;
        }
        if (n == 0) {
            endOfInput = true;
            break;
        }
        if (c == '\n')
            break;
        if (line.size() >= MAX_LINE) {
            *error = from + ": line too long";
            ok = false;
            break;
        }
        line.push_back(c);
    }
    if (echo) {
        delete echo;
        [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, "\n", 1);
    }
    if (!ok)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // An empty line is a value; input that ends before the line starts is not.
    if (endOfInput && line.empty() && !allowMissing) {
        *error = "no " + what + " on " + from;
        return false;
    }
    return true;
}
