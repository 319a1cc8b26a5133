/*
 * Client side of the local socket to the backend: each request is a zeroed pipe_command sent as
 * one record, answered by one fixed-size reply whose header status decides success. One
 * process-wide Connection carries every exchange under its mutex. After a transport failure the
 * socket is dropped and flagged, and the next exchange reconnects. A first connection is opened
 * only by bPipeConnect or bPipeTryConnect. The outcome of each call is kept per thread for
 * PipeLastOutcome, and the backend program beside this one is launched and ended under a separate
 * launch mutex.
 */
#include "pipe_client.h"

#include "platform/local_socket.h"
#include "platform/proc_status.h"
#include "platform/process.h"
#include "platform/runtime_dir.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Timings shared by all threads; each call copies them once at its start, so a
// SetPipeClientTimings made during a call takes effect on the next one.
std::mutex g_timingsMutex;
PipeClientTimings g_timings;

// The one connection of the process. Exchanges hold the mutex for their whole
// length so that two threads can never interleave requests and replies.
struct Connection {
    std::mutex mutex;
    platform::UniqueFd fd;
    // Set when an exchange failed part-way: a reply may still arrive on the old
    // socket, so the next exchange opens a new connection (the backend retires
    // the old one) instead of reading that reply as its own.
    bool mustReconnect = false;
    // Text of the last failed connect, cleared by ConnectWithin on success; PipeLastConnectError
    // returns it.
    std::string connectError;
    // The server process of fd (-1 without a connection), readable without the
    // mutex so that asking about the backend never waits behind an exchange.
    std::atomic<pid_t> peerPid{-1};

    // Takes a connect result whether valid or not; a failed attempt leaves peerPid at -1, so no
    // pid is published for a socket that does not exist.
    void adopt(platform::UniqueFd connected, pid_t pid)
    {
        fd = std::move(connected);
        peerPid = fd.valid() ? pid : -1;
    }
    // Only closes and clears the pid; each caller sets mustReconnect itself, which decides whether
    // the next exchange reopens the socket.
    void drop()
    {
        fd.reset();
        peerPid = -1;
    }
};

// Function-local static, built on first use with the language's thread-safe initialization.
Connection& Conn()
{
    static Connection c;
    return c;
}

// Guards g_backendPid only, so launching or ending the backend never waits behind an exchange on
// the connection mutex.
std::mutex g_launchMutex;
// Pid of the backend this process spawned, -1 when none; any positive value makes StartBackend
// skip launching.
pid_t g_backendPid = -1;   // the launch record

// Per thread, so PipeLastOutcome tells each thread about its own last call even when other threads
// exchange in between.
thread_local PipeOutcome t_lastOutcome = PipeOutcome::NotConnected;

// Zero or negative means no pause, so a timing of 0 turns the pause off.
void SleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// One connect attempt that never waits. A blocking connect to a backend whose
// listen queue is full (it hangs, and clients that gave up left connections
// queued) would wait without end; non-blocking, a full queue fails at once
// (EAGAIN) and the caller's bounded retry takes over.
platform::UniqueFd ConnectNoWait(const std::string& path)
{
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminator; on Linux, where sun_path is 108 bytes, a
    // 107-character path is the longest that fits.
    if (path.size() >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return {};
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    // SOCK_SEQPACKET keeps record boundaries, so a request or reply arrives whole or not at all;
    // CLOEXEC keeps the socket out of programs this process spawns.
    platform::UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid() || ::connect(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return {};
    // Transfers wait in poll() with MSG_DONTWAIT either way; keep the usual mode.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Retries connecting until it succeeds or waitMs has passed; at least one attempt.
// A server of another user (neither ours nor root) is refused at once.
// *peerPid receives the server's pid (0 when the kernel does not tell it).
platform::UniqueFd ConnectWithin(const PipeClientTimings& t, std::string* error, pid_t* peerPid)
{
    std::string why;
    // An empty path means the runtime directory could not be used; no connect is tried then.
    const std::string path = platform::PipeSocketPath(&why);
    if (path.empty()) {
        *error = "runtime directory refused: " + why;
        return {};
    }
    // The deadline is fixed once; with connectWaitMs 0, as bPipeTryConnect sets it, the loop makes
    // exactly one attempt.
    const auto deadline = Clock::now() + std::chrono::milliseconds(t.connectWaitMs);
    for (;;) {
        platform::UniqueFd fd = ConnectNoWait(path);
        if (fd.valid()) {
            // Requests carry passwords: only a backend of this user or root may have them.
            pid_t pid = 0;
            uid_t uid = 0;
            // On any refusal below, fd goes out of scope and closes the socket before a byte is
            // sent.
            if (!platform::PeerCredentials(fd.get(), &pid, &uid)) {
                *error = "cannot tell who serves " + path;
                return {};
            }
            if (uid != ::geteuid() && uid != 0) {
                *error = path + " is served by uid " + std::to_string(uid) +
                         ", neither this user nor root: refused, nothing was sent";
                return {};
            }
            *peerPid = pid;
            error->clear();
            return fd;
        }
        // errno is saved at once, because the clock call and the string building below may change
        // it.
        const int saved = errno;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            *error = "cannot connect to " + path + ": " + std::strerror(saved);
            return {};
        }
        // Sleeps the smaller of the time left and the retry pause, with a pause of 0 or less taken
        // as 1 ms so the loop never spins; e.g. 30 ms left with a 100 ms pause sleeps 30 ms, tries
        // once more, then fails with left at or below 0.
        SleepMs(static_cast<int>(std::min<long long>(left, t.connectRetryMs > 0 ? t.connectRetryMs : 1)));
    }
}

// Any IoResult other than the three named becomes Error.
PipeOutcome FromIo(platform::IoResult r)
{
    switch (r) {
    case platform::IoResult::Ok: return PipeOutcome::Ok;
    case platform::IoResult::Timeout: return PipeOutcome::Timeout;
    case platform::IoResult::Closed: return PipeOutcome::Closed;
    default: return PipeOutcome::Error;
    }
}

// Records the outcome for this thread and returns false, so a caller can fail in one statement.
bool Fail(PipeOutcome outcome)
{
    t_lastOutcome = outcome;
    return false;
}

// One request, one reply of exactly replySize bytes. reply is zeroed first.
bool Exchange(const pipe_command& request, void* reply, size_t replySize)
{
    // Timings are copied before the connection lock is taken.
    const PipeClientTimings t = GetPipeClientTimings();
    // On any failure before a reply is read, the buffer holds zeros rather than stale bytes.
    std::memset(reply, 0, replySize);

    Connection& c = Conn();
    std::lock_guard lock(c.mutex);
    if (!c.fd.valid()) {
        // Without a socket, only a connection dropped by a failed exchange is reopened; after
        // vPipeDisconnect, or before any connect call, this fails NotConnected without trying.
        if (!c.mustReconnect)
            return Fail(PipeOutcome::NotConnected);
        pid_t pid = 0;
        // The reconnect waits up to connectWaitMs while holding the mutex, so other threads'
        // exchanges wait behind it.
        platform::UniqueFd fd = ConnectWithin(t, &c.connectError, &pid);
        c.adopt(std::move(fd), pid);
        if (!c.fd.valid())
            return Fail(PipeOutcome::NotConnected);
        // Cleared only when the connect worked; otherwise the flag stays set and the next exchange
        // tries again.
        c.mustReconnect = false;
    }

    // Used for transport faults, where the socket may still hold a late reply: it is closed and
    // flagged for a fresh connection.
    auto dropAndFail = [&](PipeOutcome outcome) {
        c.drop();
        c.mustReconnect = true;
        return Fail(outcome);
    };

    platform::IoResult r = platform::SendRecord(c.fd.get(), &request, sizeof request, t.transferMs);
    if (r != platform::IoResult::Ok)
        return dropAndFail(FromIo(r));

    size_t got = 0;
    bool truncated = false;
    r = platform::RecvRecord(c.fd.get(), reply, replySize, &got, &truncated, t.transferMs);
    if (r != platform::IoResult::Ok)
        return dropAndFail(FromIo(r));
    // A reply of another size is not the answer to this request.
    if (truncated || got != replySize)
        return dropAndFail(PipeOutcome::BadReply);

    // The header is copied out rather than cast, so the reply buffer's alignment does not matter.
    PipeReplyHeader header;
    std::memcpy(&header, reply, sizeof header);
    // A reported failure keeps the connection, because the whole reply of the right size was read;
    // the reply buffer keeps the backend's data, which bPipeLinkStatus and bPipeLocalAdapters
    // still use.
    if (header.status != PIPE_STATUS_OK)
        return Fail(PipeOutcome::Failed);
    t_lastOutcome = PipeOutcome::Ok;
    return true;
}

// The whole request is zeroed, so unused fields and padding travel as zeros and no stack bytes
// reach the backend.
pipe_command NewRequest(uint32_t code)
{
    pipe_command request;
    std::memset(&request, 0, sizeof request);
    request.code = code;
    return request;
}

// A text goes into its field with its terminator, and only when it fits.
bool PutText(char* field, size_t width, const char* text)
{
    // A null text is sent as empty.
    return PipeCopyText(field, width, text ? text : "");
}

// The width comes from the array type, so a caller cannot pass a wrong one.
template <size_t N>
bool PutText(char (&field)[N], const char* text)
{
    return PutText(field, N, text);
}

// Copies a reply text of a fixed field into an output of the same width,
// always terminated.
void TakeText(char* out, const char* field, size_t width)
{
    // strnlen stops at width - 1, leaving room for the terminator; e.g. a 30-byte field with no
    // terminator yields 29 characters. width must be at least 1.
    const size_t len = ::strnlen(field, width - 1);
    std::memcpy(out, field, len);
    out[len] = '\0';
}

bool HostRequest(uint32_t code, const char* host, void* reply, size_t size)
{
    pipe_command request = NewRequest(code);
    // A host that does not fit fails BadArgument without touching the connection.
    if (!PutText(request.host, host))
        return Fail(PipeOutcome::BadArgument);
    return Exchange(request, reply, size);
}

// For commands whose whole reply is the status header.
bool StatusOnly(const pipe_command& request)
{
    PipeReplyHeader reply;
    return Exchange(request, &reply, sizeof reply);
}

bool WirelessRequest(uint32_t code, const char* macText, const WirelessSettingsBlock& block)
{
    pipe_command request = NewRequest(code);
    // The block is copied in only after the MAC text fits, so this early return leaves no secret
    // in request; after the exchange the request is wiped on success and failure alike.
    if (!PutText(request.mac_text, macText))
        return Fail(PipeOutcome::BadArgument);
    request.wireless = block;
    const bool ok = StatusOnly(request);
    ::explicit_bzero(&request, sizeof request);   // the block carries passphrases and keys
    return ok;
}

}  // namespace

// Entry to Exchange for callers that build their own requests; the same outcome and reconnect
// rules hold.
bool PipeExchangeRecord(const pipe_command& request, void* reply, size_t replySize)
{
    return Exchange(request, reply, replySize);
}

// Lets code outside this file record a BadArgument outcome the same way the calls here do.
bool PipeRefuseArgument() { return Fail(PipeOutcome::BadArgument); }

void SetPipeClientTimings(const PipeClientTimings& timings)
{
    std::lock_guard lock(g_timingsMutex);
    g_timings = timings;
}

PipeClientTimings GetPipeClientTimings()
{
    std::lock_guard lock(g_timingsMutex);
    return g_timings;
}

PipeOutcome PipeLastOutcome() { return t_lastOutcome; }

// True when the backend answered, with success or a reported failure; false for connection,
// argument and transport outcomes.
bool PipeLastReplyCame()
{
    const PipeOutcome o = PipeLastOutcome();
    return o == PipeOutcome::Ok || o == PipeOutcome::Failed;
}

const char* PipeOutcomeText(PipeOutcome outcome)
{
    switch (outcome) {
    case PipeOutcome::Ok: return "success";
    case PipeOutcome::Failed: return "the backend reported failure";
    case PipeOutcome::NotConnected: return "not connected to the backend";
    case PipeOutcome::BadArgument: return "an argument does not fit its field";
    case PipeOutcome::Timeout: return "the backend did not answer in time";
    case PipeOutcome::Closed: return "the backend closed the connection";
    case PipeOutcome::BadReply: return "the backend sent a reply of the wrong size";
    case PipeOutcome::Error: return "local socket error";
    }
    return "unknown";
}

// Takes the connection mutex, so it waits behind an exchange in progress.
std::string PipeLastConnectError()
{
    Connection& c = Conn();
    std::lock_guard lock(c.mutex);
    return c.connectError;
}

// ---------------------------------------------------------------------------

bool StartBackend()
{
    const PipeClientTimings t = GetPipeClientTimings();
    std::lock_guard lock(g_launchMutex);
    const std::string dir = platform::OwnProgramDir();
    // With no known program directory nothing is launched; the result says whether an earlier
    // launch was recorded.
    if (dir.empty())
        return g_backendPid > 0;
    const std::string program = dir + "/Plexard";
    // Up to launchPasses spawns, each followed by launchPauseMs even after the one that worked,
    // all under the launch mutex; e.g. two failed spawns and a third that returns a pid make three
    // pauses.
    for (int pass = 0; pass < t.launchPasses; ++pass) {
        if (g_backendPid > 0)
            break;
        g_backendPid = platform::SpawnProgram(program);
        SleepMs(t.launchPauseMs);
    }
    return g_backendPid > 0;
}

void EndBackend()
{
    const PipeClientTimings t = GetPipeClientTimings();
    std::lock_guard lock(g_launchMutex);
    // Only a backend this process spawned is ended; one started otherwise is left alone. The
    // record is cleared either way.
    if (g_backendPid > 0)
        platform::EndProcess(g_backendPid, t.endBackendMs);
    g_backendPid = -1;
}

// The launch record, not the pid of the connected server, which is Connection::peerPid.
pid_t BackendPid()
{
    std::lock_guard lock(g_launchMutex);
    return g_backendPid;
}

bool bPipeConnect()
{
    const PipeClientTimings t = GetPipeClientTimings();
    Connection& c = Conn();
    std::lock_guard lock(c.mutex);
    // An existing connection is kept, since the loop does not run; otherwise up to connectPasses
    // rounds of ConnectWithin, each with its own connectWaitMs, pausing connectPauseMs after a
    // failed round.
    for (int pass = 0; pass < t.connectPasses && !c.fd.valid(); ++pass) {
        pid_t pid = 0;
        platform::UniqueFd fd = ConnectWithin(t, &c.connectError, &pid);
        c.adopt(std::move(fd), pid);
        if (!c.fd.valid())
            SleepMs(t.connectPauseMs);
    }
    // Cleared even on failure, so later exchanges fail NotConnected instead of reconnecting by
    // themselves.
    c.mustReconnect = false;
    return c.fd.valid();
}

bool bPipeTryConnect()
{
    PipeClientTimings t = GetPipeClientTimings();
    // A private copy with no wait: ConnectWithin makes exactly one attempt.
    t.connectWaitMs = 0;
    Connection& c = Conn();
    std::lock_guard lock(c.mutex);
    if (!c.fd.valid()) {
        pid_t pid = 0;
        platform::UniqueFd fd = ConnectWithin(t, &c.connectError, &pid);
        c.adopt(std::move(fd), pid);
    }
    c.mustReconnect = false;
    return c.fd.valid();
}

void vPipeDisconnect()
{
    Connection& c = Conn();
    std::lock_guard lock(c.mutex);
    c.drop();
    // Cleared so that no exchange reopens the connection until a connect call.
    c.mustReconnect = false;
}

namespace {

// A path as one shell word, for a command the user may paste.
std::string ShellWord(const std::string& text)
{
    bool plain = !text.empty();
    for (char c : text)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+:,@%=", c));
    if (plain)
        return text;
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string PipeBackendNetworkAccessProblem()
{
    // Read without the connection mutex, so this never waits behind an exchange. The result is
    // empty with no connection, when the process's credentials cannot be read, or when it holds
    // CAP_NET_RAW.
    const pid_t pid = Conn().peerPid.load();
    if (pid <= 0)
        return "";
    const std::optional<platform::ProcCredentials> cred = platform::ReadProcCredentials(pid);
    // Raw sockets are granted by the capability alone; root without it is refused too.
    if (!cred || cred->hasCapability(platform::CAP_NET_RAW_BIT))
        return "";
    const std::string who = "Plexard (pid " + std::to_string(pid) + ") cannot open raw sockets: ";
    if (cred->euid == 0)
        return who + "it runs as root but without CAP_NET_RAW. Fix: start it without dropping CAP_NET_RAW";
    // An unknown program path becomes a placeholder in the suggested command, so it still reads as
    // one.
    const std::string program = platform::ProcessProgramPath(pid);
    return who + "it lacks CAP_NET_RAW and is not root. Fix: sudo setcap cap_net_raw+ep " +
           (program.empty() ? std::string("<path of Plexard>") : ShellWord(program)) + " (or run it as root)";
}

bool bPipeIsConnected()
{
    // Only whether a socket is held: a socket the backend closed still counts until an exchange
    // fails on it.
    Connection& c = Conn();
    std::lock_guard lock(c.mutex);
    return c.fd.valid();
}

// ---------------------------------------------------------------------------

bool bPipeScan(uint32_t* count, DeviceRecord table[PIPE_MAX_DEVICES])
{
    PipeReplyScan reply;
    if (!Exchange(NewRequest(PIPE_CMD_SCAN), &reply, sizeof reply))
        return false;
    // The count indexes the caller's table; never let it run past the 16 slots.
    *count = reply.table.count > PIPE_MAX_DEVICES ? PIPE_MAX_DEVICES : reply.table.count;
    // All slots are copied, those past the clamped count included.
    std::memcpy(table, reply.table.devices, sizeof reply.table.devices);
    return true;
}

bool bPipeFindRouter(uint32_t* count, uint8_t router[ROUTER_RECORD_SIZE])
{
    PipeReplyRouter reply;
    if (!Exchange(NewRequest(PIPE_CMD_FIND_ROUTER), &reply, sizeof reply))
        return false;
    *count = reply.count;
    // The router bytes are copied whole; count is passed on as received.
    std::memcpy(router, reply.router, sizeof reply.router);
    return true;
}

bool bPipeGetSharedFolders(const char* host, SharedFolderTable* table)
{
    PipeReplySharedFolders reply;
    if (!HostRequest(PIPE_CMD_GET_SHARED_FOLDERS, host, &reply, sizeof reply))
        return false;
    std::memcpy(table, &reply.table, sizeof reply.table);
    return true;
}

bool bPipeGetWireless(const char* host, uint8_t block[WIRELESS_READ_BLOCK_SIZE])
{
    PipeReplyWireless reply;
    if (!HostRequest(PIPE_CMD_GET_WIRELESS, host, &reply, sizeof reply))
        return false;
    std::memcpy(block, reply.block, sizeof reply.block);
    return true;
}

bool bPipeGetUsbTypes(const char* host, char text[USB_TYPES_TEXT_SIZE])
{
    PipeReplyUsbTypes reply;
    if (!HostRequest(PIPE_CMD_GET_USB_TYPES, host, &reply, sizeof reply))
        return false;
    // The text is cut to its field and always terminated.
    TakeText(text, reply.text, sizeof reply.text);
    return true;
}

bool bPipeSetDeviceName(const uint8_t mac[6], const char* name)
{
    pipe_command request = NewRequest(PIPE_CMD_SET_DEVICE_NAME);
    // The name may fill all 12 bytes; it then travels without a terminator.
    const char* text = name ? name : "";
    // Reading stops one byte past the field, so a name one byte too long is caught without
    // scanning further; a shorter name is followed by NewRequest's zeros.
    const size_t len = ::strnlen(text, sizeof request.device_name + 1);
    if (len > sizeof request.device_name)
        return Fail(PipeOutcome::BadArgument);
    std::memcpy(request.device_name, text, len);
    std::memcpy(request.mac, mac, 6);
    return StatusOnly(request);
}

bool bPipeSetNetworkKey(bool remote, const uint8_t mac[6], const char* networkPassword,
                        const char* devicePassword)
{
    pipe_command request = NewRequest(PIPE_CMD_SET_NETWORK_KEY);
    request.remote = remote ? 1 : 0;
    std::memcpy(request.mac, mac, 6);
    const bool fits = PutText(request.network_password, networkPassword) &&
                      PutText(request.device_password, devicePassword);
    // Both passwords must fit; the wipe runs on every path because the first password may already
    // be copied when the second does not fit.
    const bool ok = fits ? StatusOnly(request) : Fail(PipeOutcome::BadArgument);
    ::explicit_bzero(&request, sizeof request);
    return ok;
}

bool bPipeSetQos(QosBlock block)
{
    pipe_command request = NewRequest(PIPE_CMD_SET_QOS);
    request.qos = block;
    return StatusOnly(request);
}

bool bPipeSetLed(const uint8_t mac[6], uint8_t mode)
{
    pipe_command request = NewRequest(PIPE_CMD_SET_LED);
    std::memcpy(request.mac, mac, 6);
    // The mode is sent as given; LedModeFor derives it from on and chip class.
    request.led = mode;
    return StatusOnly(request);
}

bool bPipeSetWirelessOpen(const char* macText, const WirelessSettingsBlock& block)
{
    return WirelessRequest(PIPE_CMD_SET_WIRELESS_OPEN, macText, block);
}

bool bPipeSetWirelessWep(const char* macText, const WirelessSettingsBlock& block)
{
    return WirelessRequest(PIPE_CMD_SET_WIRELESS_WEP, macText, block);
}

bool bPipeSetWirelessWpa(const char* macText, const WirelessSettingsBlock& block)
{
    return WirelessRequest(PIPE_CMD_SET_WIRELESS_WPA, macText, block);
}

bool bPipeFactoryReset(const uint8_t mac[6])
{
    pipe_command request = NewRequest(PIPE_CMD_FACTORY_RESET);
    std::memcpy(request.mac, mac, 6);
    return StatusOnly(request);
}

bool bPipeReloadExtender(const char* macText)
{
    pipe_command request = NewRequest(PIPE_CMD_RELOAD_EXTENDER);
    if (!PutText(request.mac_text, macText))
        return Fail(PipeOutcome::BadArgument);
    return StatusOnly(request);
}

bool bPipeSetLedByParameters(const uint8_t mac[6], uint8_t on, uint8_t chipClass)
{
    pipe_command request = NewRequest(PIPE_CMD_SET_LED_BY_PARAMETERS);
    std::memcpy(request.mac, mac, 6);
    request.led = on;
    // The on flag and chip class are sent as they are, with no mode derived here.
    request.chip_class = chipClass;
    return StatusOnly(request);
}

bool bPipeCheckPassword(const char* password)
{
    pipe_command request = NewRequest(PIPE_CMD_CHECK_PASSWORD);
    const bool ok = PutText(request.network_password, password) ? StatusOnly(request)
                                                                : Fail(PipeOutcome::BadArgument);
    ::explicit_bzero(&request, sizeof request);
    return ok;
}

bool bPipeSetDeviceKey(const uint8_t mac[6], const char* devicePassword, const uint8_t nmk[16])
{
    pipe_command request = NewRequest(PIPE_CMD_SET_DEVICE_KEY);
    std::memcpy(request.mac, mac, 6);
    std::memcpy(request.nmk, nmk, sizeof request.nmk);
    const bool ok = PutText(request.device_password, devicePassword) ? StatusOnly(request)
                                                                     : Fail(PipeOutcome::BadArgument);
    ::explicit_bzero(&request, sizeof request);
    return ok;
}

bool bPipeMakeWep64Keys(const char* passphrase, char key1[30], char key2[30], char key3[30],
                        char key4[30])
{
    pipe_command request = NewRequest(PIPE_CMD_MAKE_WEP64_KEYS);
    if (!PutText(request.wep_passphrase, passphrase))
        return Fail(PipeOutcome::BadArgument);
    PipeReplyWep64 reply;
    if (!Exchange(request, &reply, sizeof reply))
        return false;
    char* keys[4] = {key1, key2, key3, key4};
    // Each output must hold sizeof reply.keys[i] bytes; TakeText writes up to that many,
    // terminator included.
    for (int i = 0; i < 4; ++i)
        TakeText(keys[i], reply.keys[i], sizeof reply.keys[i]);
    return true;
}

bool bPipeMakeWep128Key(const char* passphrase, char key[120])
{
    pipe_command request = NewRequest(PIPE_CMD_MAKE_WEP128_KEY);
    if (!PutText(request.wep_passphrase, passphrase))
        return Fail(PipeOutcome::BadArgument);
    PipeReplyWep128 reply;
    if (!Exchange(request, &reply, sizeof reply))
        return false;
    // The output must hold sizeof reply.key bytes, terminator included.
    TakeText(key, reply.key, sizeof reply.key);
    return true;
}

bool bPipeLinkStatus(LinkStatusTable* table)
{
    PipeReplyLinkStatus reply;
    const bool ok = Exchange(NewRequest(PIPE_CMD_LINK_STATUS), &reply, sizeof reply);
    // On a reported failure the backend's table is still handed out with its count clamped, though
    // the call returns false.
    if (ok || PipeLastOutcome() == PipeOutcome::Failed) {
        *table = reply.table;
        table->count = std::min<uint32_t>(table->count, PIPE_MAX_LINK_STATIONS);
    }
    return ok;
}

bool bPipeLocalAdapters(LocalAdapterTable* table)
{
    if (table == nullptr)
        return Fail(PipeOutcome::BadArgument);
    PipeReplyLocalAdapters reply;
    const bool ok = Exchange(NewRequest(PIPE_CMD_LOCAL_ADAPTERS), &reply, sizeof reply);
    if (ok || PipeLastOutcome() == PipeOutcome::Failed) {
        *table = reply.table;
        table->count = std::min<uint32_t>(table->count, PIPE_MAX_LOCAL_INTERFACES);
        for (LocalInterfaceEntry& e : table->interfaces) {
            // Every slot, including those past count, ends in a zero byte, so the texts can be
            // read as C strings.
            e.ifname[sizeof e.ifname - 1] = 0;
            e.model[sizeof e.model - 1] = 0;
            e.firmware[sizeof e.firmware - 1] = 0;
        }
    }
    return ok;
}

uint8_t LedModeFor(bool on, uint8_t chipClass)
{
    // Starts at 0 or 1 and adds a chip-class offset: 2 for the 7400 and 7420 classes, 4 for the
    // 6400_42 class, none otherwise. E.g. on with CHIP_CLASS_6400_42 gives 5, and off with
    // CHIP_CLASS_7400 gives 2.
    uint8_t mode = on ? 1 : 0;
    if (chipClass == CHIP_CLASS_7400 || chipClass == CHIP_CLASS_7420)
        mode += 2;
    else if (chipClass == CHIP_CLASS_6400_42)
        mode += 4;
    return mode;
}
