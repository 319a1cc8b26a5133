/*
 * Puts each SOAP peer on the network and answers its HTTP requests. Start validates the peers from
 * the description and opens the request record. It then gives each peer its address, either a
 * plain /32 on the interface or a macvlan interface carrying the extender's MAC, and a listener,
 * and finally starts the server, whose thread calls Answer for each request. Every command that
 * added something queues its inverse in undo_, which the destructor runs in reverse after stopping
 * the server. Answer holds the mutex while the SOAP service changes a peer and while a record line
 * is written.
 */
#include "sim/soap_peers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace plcsim {
namespace {

// True when ip is already an address of this namespace (a listener could bind it).
bool IsLocal(uint32_t ip)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(ip);
    // Binding a socket to the address with port 0 succeeds only when the address is assigned in
    // this namespace; the socket is closed at once and never listens.
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin) == 0;
    ::close(fd);
    return ok;
}

void WriteProc(const std::string& path, const char* value)
{
    std::ofstream f(path);
    if (f) f << value;
}

}  // namespace

SoapPeers::~SoapPeers()
{
    // The server stops first, so no request thread is in Answer while the addresses and interfaces
    // are removed.
    server_.Stop();
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        std::string ignored;
        Run(*it, &ignored);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (record_) std::fclose(record_);
}

// Runs a command by its argument list (no shell), output discarded.
bool SoapPeers::Run(const std::vector<std::string>& argv, std::string* error)
{
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        *error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    // Only the child runs this: stdout and stderr go to /dev/null, and exit code 127 marks a
    // program that could not be started, which the parent treats like any other non-zero exit.
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    std::string line;
    for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
    // A signal death or a non-zero exit counts as failure, and the message shows the command as
    // one line, e.g. "ip link del spx4242n0" failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        *error = "\"" + line + "\" failed";
        return false;
    }
    return true;
}

bool SoapPeers::GiveAddress(const SoapPeer& peer, size_t index, const std::string& iface, std::string* error)
{
    if (IsLocal(peer.ip)) return true;   // the namespace has it already (e.g. the interface's own)
    const std::string address = Ipv4Text(peer.ip) + "/32";
    if (!peer.mac) {
        if (!Run({"ip", "addr", "add", address, "dev", iface}, error)) return false;
        undo_.push_back({"ip", "addr", "del", address, "dev", iface});
        return true;
    }
    // The simulator answers ARP for the extender from its MAC; a macvlan interface with that
    // MAC makes the kernel take the TCP frames sent to it.
    const std::string name = "spx" + std::to_string(::getpid() % 100000) + "n" + std::to_string(index);
    // The pid is cut to five digits, so the name stays short: pid 123456 and index 0 give
    // "spx23456n0".
    if (!Run({"ip", "link", "add", name, "link", iface, "address", MacText(*peer.mac), "type", "macvlan", "mode",
              "bridge"},
             error))
        return false;
    // Queued before the link is brought up, so a failure in the later steps still leaves the
    // macvlan to be deleted; deleting the link drops its address too.
    undo_.push_back({"ip", "link", "del", name});
    WriteProc("/proc/sys/net/ipv6/conf/" + name + "/disable_ipv6", "1");
    WriteProc("/proc/sys/net/ipv4/conf/" + name + "/rp_filter", "0");
    return Run({"ip", "link", "set", name, "up"}, error) && Run({"ip", "addr", "add", address, "dev", name}, error);
}

bool SoapPeers::Start(const NetworkSpec& spec, const std::string& origin, const std::string& iface,
                      const std::string& stateDir, std::string* error)
{
    if (!BuildSoapPeers(spec, origin, &peers_, error)) return false;
    if (peers_.empty()) return true;
    if (!stateDir.empty()) {
        const std::string path = stateDir + "/soap-requests.log";
        // The log holds passphrases and keys: only the simulator's user may read it.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // fchmod also covers a file that already existed, since the open mode applies only on
        // creation and is reduced by the umask; if fchmod or fdopen fails, the descriptor is
        // closed and record_ stays null.
        if (fd >= 0 && (::fchmod(fd, 0600) != 0 || !(record_ = ::fdopen(fd, "w"))))
            ::close(fd);
        if (!record_) {
            *error = "cannot open " + path + ": " + std::strerror(errno);
            return false;
        }
    }
    // Each peer's address must be in place before its listener binds to it; a failure stops at
    // that peer and leaves what was added so far to the destructor's undo.
    for (size_t i = 0; i < peers_.size(); ++i) {
        if (!GiveAddress(peers_[i], i, iface, error) || !server_.Listen(peers_[i].ip, peers_[i].port, error))
            return false;
        log_("plcsim: SOAP " + std::string(peers_[i].kind == SoapPeer::Router ? "router" : "extender") + " " +
             peers_[i].label + " on " + Ipv4Text(peers_[i].ip) + ":" + std::to_string(peers_[i].port));
    }
    return server_.Start([this](size_t peer, const HttpRequest& r) { return Answer(peer, r); },
                         [this](const std::string& note) { verbose_(note); }, error);
}

HttpResponse SoapPeers::Answer(size_t index, const HttpRequest& request)
{
    // HandleSoapRequest changes the peer (session and WLAN settings) and the record is shared, so
    // requests are serialized with each other and with the destructor.
    std::lock_guard<std::mutex> lock(mutex_);
    SoapPeer& peer = peers_[index];
    const std::string where = peer.label + " " + Ipv4Text(peer.ip) + ":" + std::to_string(peer.port);
    HttpResponse response;
    if (request.target != "/soap/server_sa/") {
        response.status = 404;
        verbose_("soap " + where + " <- " + request.method + " " + request.target + " -> 404");
        return response;
    }
    if (request.method != "POST") {
        response.status = 405;
        verbose_("soap " + where + " <- " + request.method + " -> 405");
        return response;
    }
    SoapResult result = HandleSoapRequest(peer, request.Header("SOAPAction"), request.body);
    // Counts each request that reached the service, faults included; the same number ties a
    // request line of the record to its element lines.
    ++seq_;
    verbose_("soap " + where + " <- " + result.action + " -> " + std::to_string(result.status) + " " + result.outcome);
    if (record_) {
        const std::string lines = SoapRecordLines(seq_, peer, result);
        std::fwrite(lines.data(), 1, lines.size(), record_);
        std::fflush(record_);
    }
    response.status = result.status;
    response.body = std::move(result.body);
    return response;
}

}  // namespace plcsim
