/*
 * Carries out the move-key, join and pair commands. Each checks its arguments and passwords before
 * EnsureBackend, sends one request through the pipe client, and turns the reply into messages and
 * an exit code. After a join, or a pairing that enters join mode, FollowWatch polls the backend's
 * add watch until an adapter joins, the time runs out or SIGINT or SIGTERM arrives. It cancels the
 * watch on an interrupt and on its own timeout. When FollowWatch returns -1, the time ran out, and
 * the caller prints what did not happen.
 */
#include "add_commands.h"

#include "backend_link.h"
#include "common/mac_text.h"
#include "common/text_rules.h"
#include "pipe_client.h"
#include "pipe_client_add.h"
#include "secrets.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

void Out(const std::string& text) { std::fputs(text.c_str(), stdout); }
void Err(const std::string& text) { std::fputs(text.c_str(), stderr); }

// ---------------------------------------------------------------------------
// Secrets
// ---------------------------------------------------------------------------

// A password by the rule the backend applies: 8 to 64 printable ASCII characters.
bool ReadRulePassword(const std::string& file, const char* what, Secret* out, std::string* error)
{
    SecretSource source(file);
    if (!source.readLine(what, out, error))
        return false;
    // The rule is checked here, before the backend is started, so a bad password ends as a usage
    // error.
    if (textrules::NetworkPasswordProblem(out->text()) != textrules::PasswordProblem::None) {
        *error = std::string("the ") + what + " must have 8 to 64 printable ASCII characters";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Waiting for an adapter, with progress and Ctrl+C
// ---------------------------------------------------------------------------

volatile sig_atomic_t g_interrupted = 0;
// The handler only sets a sig_atomic_t flag. FollowWatch tests that flag between steps.
void OnInterrupt(int) { g_interrupted = 1; }

// SIGINT and SIGTERM end the wait at the next step instead of the program, so
// the backend's watch is ended too; no SA_RESTART, so a pause ends at once.
void CatchInterrupts()
{
    struct sigaction sa {};
    sa.sa_handler = OnInterrupt;
    // sa_flags stays zero, so no SA_RESTART is set.
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

// Between two readings of the watch; PLEXCTL_POLL_MS shortens it in tests.
int PollMs()
{
    const char* v = std::getenv("PLEXCTL_POLL_MS");
    if (v == nullptr || *v == '\0')
        return 1000;
    char* end = nullptr;
    const long ms = std::strtol(v, &end, 10);
    // Anything but a whole number from 10 to 10000 falls back to 1000: "abc", "5", "20000" and
    // "100x" all give 1000, while "50" gives 50.
    return *end == '\0' && ms >= 10 && ms <= 10000 ? static_cast<int>(ms) : 1000;
}

void Pause(int ms)
{
    // Splits milliseconds into seconds and nanoseconds: 1500 gives {1, 500000000}.
    struct timespec t {ms / 1000, (ms % 1000) * 1000000L};
    ::nanosleep(&t, nullptr);   // a signal ends it early, as it should
}

bool ParseTimeout(const ParsedArgs& args, int maxS, int* seconds, std::string* error)
{
    *seconds = maxS;
    if (!args.has("timeout"))
        return true;
    const std::string text = args.value("timeout");
    char* end = nullptr;
    const long s = std::strtol(text.c_str(), &end, 10);
    // Refuses trailing characters and values outside 1..maxS: "30s" and "0" are refused. strtol
    // skips leading blanks, so " 5" is taken as 5.
    if (text.empty() || *end != '\0' || s < 1 || s > maxS) {
        *error = "--timeout takes whole seconds from 1 to " + std::to_string(maxS) + ", not '" + text + "'";
        return false;
    }
    *seconds = static_cast<int>(s);
    return true;
}

std::string JoinedList(const AddWatchRecord& r)
{
    std::string list;
    // The count is also capped at PIPE_MAX_JOINED, so a larger count in the record never reads
    // past the joined array.
    for (size_t i = 0; i < r.count && i < PIPE_MAX_JOINED; ++i)
        list += (i ? ", " : "") + FormatMac(r.joined[i]);
    return list;
}

// Why an add did not start.
std::string NotStartedText(const AddWatchRecord& r)
{
    switch (r.state) {
    case ADD_REFUSED:
        return "the backend refused it (has a scan found the local adapter since the backend started? "
               "the MAC must be one adapter's, not the local adapter's)";
    case ADD_BUSY: return "another join or pairing is running, or the last join was a moment ago; try again";
    case ADD_NO_ANSWER: return "the local adapter did not answer";
    case ADD_NO_CONFIRM: return "the local adapter did not confirm the request";
    case ADD_BUTTON_FAILED:
        return "the local adapter refused the pairing request (status " + std::to_string(r.mstatus) + ")";
    // Any state not listed is shown by its number.
    default: return "it did not start (state " + std::to_string(r.state) + ")";
    }
}

// Reads the watch until the adapter is there, the time is up or Ctrl+C.
// whoText names what is awaited in the messages.
int FollowWatch(const char* what, const std::string& whoText, int timeoutS)
{
    // Installed again here, so the wait can be ended even when the caller did not install the
    // handlers.
    CatchInterrupts();
    const int pollMs = PollMs();
    const auto start = std::chrono::steady_clock::now();
    AddWatchRecord r {};
    for (;;) {
        // The flag is tested at the top of every pass, so every interrupt, including one during
        // the pause, cancels the backend's watch before returning.
        if (g_interrupted) {
            bPipeAddCancel(&r);
            Err(std::string("plexctl: ") + what + ": cancelled; stopped watching for " + whoText + "\n");
            return EXIT_INTERRUPTED;
        }
        Pause(pollMs);
        // A signal that cut the pause short goes back to the top to cancel, instead of reading the
        // watch once more.
        if (g_interrupted)
            continue;
        const bool ok = bPipeAddWatch(&r);
        // Only an exchange that got no reply at all is an exchange failure. A reply with ok false
        // still goes through the state switch.
        if (!ok && !PipeLastReplyCame())
            return ExchangeFailed(what);
        const auto waited = std::chrono::steady_clock::now() - start;
        // Whole seconds, cut down, used only in the progress line.
        const long waitedS = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(waited).count());
        switch (r.state) {
        case ADD_JOINED:
            Out("Joined the network: " + JoinedList(r) + "\n");
            return EXIT_SUCCESS_CODE;
        case ADD_WAITING:
            // The timeout is checked only while the backend still reports waiting. With a 60 s
            // timeout and 1000 ms polls, that is about 60 readings.
            if (waited >= std::chrono::seconds(timeoutS)) {
                bPipeAddCancel(&r);
                return -1;   // the caller says what did not happen
            }
            Err("Waiting for " + whoText + " ... " + std::to_string(waitedS) + " s of " + std::to_string(timeoutS) +
                " s (Ctrl+C ends the wait)\n");
            break;
        // The backend's own timeout is reported like this function's own, through -1.
        case ADD_TIMED_OUT:
            return -1;
        case ADD_CANCELLED:
            Err(std::string("plexctl: ") + what + ": the watch was ended by another client\n");
            return EXIT_COMMAND_FAILED;
        // Every other state, including ones this switch does not list, ends the command as failed.
        default:
            Err(std::string("plexctl: ") + what + ": the backend has no watch any more (did it restart?)\n");
            return EXIT_COMMAND_FAILED;
        }
    }
}

// ---------------------------------------------------------------------------
// The commands
// ---------------------------------------------------------------------------

int RunMoveKey(const ParsedArgs& args)
{
    // The MAC and both passwords are checked before EnsureBackend, so bad input never starts the
    // backend.
    std::string error;
    uint8_t mac[6];
    if (!CheckMac(args.positional[0], mac, &error))
        return Usage(error);
    Secret network, device;
    // The network password is read first and the device password second, the order the help text
    // gives when both come from standard input.
    if (!ReadRulePassword(args.value("network-password-file"), "network password", &network, &error) ||
        !ReadRulePassword(args.value("device-password-file"), "device password", &device, &error))
        return Usage(error);
    if (int rc = EnsureBackend())
        return rc;
    PipeReplyMoveKey reply;
    const bool ok = bPipeMoveKey(mac, device.text().c_str(), network.text().c_str(), nullptr, &reply);
    const std::string who = FormatMac(mac);
    if (ok) {
        // A device already on that key also counts as success, with nothing sent.
        Out(reply.outcome == KEY_MOVE_ALREADY ? who + " is on that key already; nothing was sent.\n"
                                              : who + " moved to the new key.\n");
        return EXIT_SUCCESS_CODE;
    }
    // Without a reply nothing can be said about the outcome. With a reply, the outcome names the
    // reason.
    if (!PipeLastReplyCame())
        return ExchangeFailed("move-key");
    switch (reply.outcome) {
    case KEY_MOVE_NOT_TAKEN:
        Err("plexctl: move-key: " + who + " did not take the key (device password?); it is still on this "
            "network after " + std::to_string(reply.settle_ms / 1000) + " s\n");
        break;
    case KEY_MOVE_GONE:
        Err("plexctl: move-key: " + who + " is gone: it is not on this network now, so nothing was sent\n");
        break;
    case KEY_MOVE_NO_CONFIRM: Err("plexctl: move-key: the local adapter did not confirm the key\n"); break;
    case KEY_MOVE_NO_ANSWER: Err("plexctl: move-key: the local adapter did not answer\n"); break;
    default:
        Err("plexctl: move-key: the backend refused it (is " + who +
            " a remote device of the last scan? has a scan run since the backend started?)\n");
        break;
    }
    return EXIT_COMMAND_FAILED;
}

int RunJoin(const ParsedArgs& args)
{
    std::string error;
    uint8_t mac[6];
    int timeoutS = 0;
    if (!CheckMac(args.positional[0], mac, &error) || !ParseTimeout(args, 60, &timeoutS, &error))
        return Usage(error);
    // The low bit of the first octet marks a group address: 01:00:5E:00:00:01 is refused.
    if ((mac[0] & 0x01) != 0)
        return Usage("MAC must be one adapter's (a unicast MAC), not a group address");
    Secret device;
    if (!ReadRulePassword(args.value("password-file"), "device password", &device, &error))
        return Usage(error);
    if (int rc = EnsureBackend())
        return rc;
    // From here Ctrl+C ends the backend's watch too, even while the key is on its way.
    CatchInterrupts();
    AddWatchRecord r;
    const bool ok = bPipeJoinAdapter(mac, device.text().c_str(), &r);
    const std::string who = FormatMac(mac);
    if (!ok) {
        if (!PipeLastReplyCame())
            return ExchangeFailed("join");
        // A device already on the network comes back with ok false, but it is reported as success.
        if (r.state == ADD_ALREADY_MEMBER) {
            Out(who + " is on this network already; nothing was sent.\n");
            return EXIT_SUCCESS_CODE;
        }
        Err("plexctl: join: " + NotStartedText(r) + "\n");
        return EXIT_COMMAND_FAILED;
    }
    Err("The network key went to " + who + ", sealed with its device password; watching for it.\n");
    const int rc = FollowWatch("join", who, timeoutS);
    // Zero or more is a final exit code from FollowWatch. -1 means the time ran out.
    if (rc >= 0)
        return rc;
    Err("plexctl: join: " + who + " did not join within " + std::to_string(timeoutS) +
        " s: it did not take the key (wrong device password?) or is not plugged in\n");
    return EXIT_COMMAND_FAILED;
}

// Only the listed codes have a text. Any other value, such as 0x05, gives "unknown".
const char* MembershipText(uint8_t status)
{
    switch (status) {
    case 0x00:
    case 0x01:
    case 0x02: return "not in a network";
    case 0x03: return "in a network";
    case 0x04: return "in a network (proxy coordinator)";
    case 0x08: return "coordinator of its network";
    default: return "unknown";
    }
}

int RunPair(const ParsedArgs& args)
{
    std::string error;
    // --status, --leave and --yes are checked against each other before any password prompt or
    // backend start.
    const bool status = args.has("status");
    const bool leave = args.has("leave");
    if (status && leave)
        return Usage("--status and --leave exclude each other");
    if ((status || leave) && args.has("timeout"))
        return Usage("--timeout is for pairing only");
    if (args.has("yes") && !leave)
        return Usage("--yes is for --leave only");
    int timeoutS = 0;
    // Runs for --status and --leave too. There --timeout was already refused, so this only sets
    // the unused default of 120.
    if (!ParseTimeout(args, 120, &timeoutS, &error))
        return Usage(error);
    if (leave && !args.has("yes")) {
        // Without a terminal, no question is asked and the command stops with a usage error.
        if (!::isatty(STDIN_FILENO))
            return Usage("--leave takes the local adapter off its network: confirm with --yes when standard "
                         "input is not a terminal");
        Err("This takes the local adapter off its powerline network: this PC loses every other adapter.\n"
            "Continue? [y/N] ");
        char answer[16] = {};
        // Only an answer starting with y or Y continues. End of input or an empty line leaves
        // everything as it was.
        if (std::fgets(answer, sizeof answer, stdin) == nullptr || (answer[0] != 'y' && answer[0] != 'Y')) {
            Err("Nothing was changed.\n");
            return EXIT_COMMAND_FAILED;
        }
    }
    if (int rc = EnsureBackend())
        return rc;
    // --status wins over --leave, and the two were already refused together. Without either option
    // the adapter goes into join mode.
    const uint8_t action = status ? PUSH_BUTTON_STATUS : leave ? PUSH_BUTTON_LEAVE : PUSH_BUTTON_JOIN;
    if (action == PUSH_BUTTON_JOIN)
        CatchInterrupts();   // a Ctrl+C from here on also ends the backend's watch
    AddWatchRecord r;
    if (!bPipePushButton(action, &r)) {
        if (!PipeLastReplyCame())
            return ExchangeFailed("pair");
        Err("plexctl: pair: " + NotStartedText(r) + "\n");
        return EXIT_COMMAND_FAILED;
    }
    char code[8];
    // Two uppercase hex digits, so 3 prints as "0x03". Eight bytes hold "0xFF" and the terminator.
    std::snprintf(code, sizeof code, "0x%02X", r.avln_status);
    if (status) {
        Out(std::string("Local adapter: ") + MembershipText(r.avln_status) + " (membership status " + code + ")\n");
        return EXIT_SUCCESS_CODE;
    }
    if (leave) {
        Out("The local adapter left its network.\n");
        return EXIT_SUCCESS_CODE;
    }
    Err("The local adapter is in join mode: press the pairing button on the new adapter now.\n");
    const int rc = FollowWatch("pair", "a new adapter", timeoutS);
    if (rc >= 0)
        return rc;
    Err("plexctl: pair: no adapter joined within " + std::to_string(timeoutS) + " s\n");
    return EXIT_COMMAND_FAILED;
}

}  // namespace

Command MoveKeyCommand()
{
    // The help text follows RunMoveKey: passwords come from the file options or standard input,
    // never from the arguments.
    return {"move-key", "MAC [--network-password-file FILE] [--device-password-file FILE]", 1,
            "Move one remote device to a new network key and check that it went.",
            "The network password and then the device's password (printed on it) are\n"
            "read from standard input (a prompt with echo off on a terminal) or from the\n"
            "files given, never from the command line. The key is sealed with the\n"
            "device's own key; the backend then watches the local adapter's station list\n"
            "for the device's settle time (by model): a device that took the key leaves\n"
            "this network. Exits 0 when it moved; 1 when it did not take the key (device\n"
            "password?) or was not on this network (nothing is sent then).\n\n"
            "  --network-password-file FILE   first line is the network password\n"
            "  --device-password-file FILE    first line is the device password\n",
            {{"network-password-file", true, false}, {"device-password-file", true, false}},
            RunMoveKey};
}

Command JoinCommand()
{
    // The 60 in the help text must match the maxS that RunJoin passes to ParseTimeout.
    return {"join", "MAC [--password-file FILE] [--timeout S]", 1,
            "Bring an adapter that is not on this network into it, by its printed password.",
            "For a new adapter (MAC and password on its label) or one left on another\n"
            "key. The device password is read from standard input (a prompt with echo off\n"
            "on a terminal) or from --password-file, never from the command line. The\n"
            "adapter gets the key the local adapter holds now, sealed with its device\n"
            "key; plexctl then waits up to S seconds (default and most 60) for it to\n"
            "appear, printing progress; Ctrl+C ends the wait (exit 130). Exits 1 when it\n"
            "did not appear: a wrong password changes nothing.\n\n"
            "  --password-file FILE   first line is the device password\n"
            "  --timeout S            seconds to wait, 1-60\n",
            {{"password-file", true, false}, {"timeout", true, false}}, RunJoin};
}

Command PairCommand()
{
    // The 120 in the help text must match the maxS that RunPair passes to ParseTimeout.
    return {"pair", "[--timeout S] | --status | --leave [--yes]", 0,
            "Pair a new adapter by its pairing button, or show or leave the local adapter's network.",
            "Without options the local adapter goes into join mode: press the pairing\n"
            "button on the new adapter within S seconds (default and most 120). plexctl\n"
            "prints progress and which adapter joined, or that none did; Ctrl+C ends the\n"
            "wait (exit 130).\n\n"
            "  --timeout S   seconds to wait, 1-120\n"
            "  --status      the local adapter's membership status\n"
            "  --leave       the local adapter leaves its network (asks first; --yes\n"
            "                answers for scripts)\n",
            {{"timeout", true, false}, {"status", false, false}, {"leave", false, false}, {"yes", false, false}},
            RunPair};
}
