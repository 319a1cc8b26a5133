// plexctl as a user runs it, against a scripted backend: bad arguments are
// refused before anything is sent; good ones become the right requests; the
// exit status tells failure, usage and an unreachable backend apart.
#include "run_program.h"
#include "scripted_server.h"

#include "platform/proc_status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <iterator>
#include <unistd.h>

namespace {

// Every test runs the built plexctl binary from PLEX_BIN_DIR as a separate process through
// RunProgram, so only its exit status, standard output and standard error are observed.
const std::string PLEXCTL = std::string(PLEX_BIN_DIR) + "/plexctl";
const std::string MAC = "00:B0:52:00:00:02";

// One refused command line: args are passed as given, input is fed to standard input, and message
// only has to appear somewhere in standard error.
struct BadCase {
    std::vector<std::string> args;
    std::string input;
    std::string message;   // part of what plexctl must say
};

// Builds option/value pairs in order; for example Repeat("--mac", MAC + "=1", 9) gives 18
// arguments, one rule more than the 8 a qos command accepts.
std::vector<std::string> Repeat(const std::string& option, const std::string& value, int times)
{
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) {
        out.push_back(option);
        out.push_back(value);
    }
    return out;
}

// Repeats a text; Times("\xC3\xA9", 17) is 17 characters but 34 bytes, which lets the SSID cases
// test the character limit and the byte limit separately.
std::string Times(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// a is taken by value, so the caller's vector is copied and the result is a new list of b appended
// to a.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Plexctl, BadArgumentsExitTwoWithAMessageAndSendNothing)
{
    const std::vector<std::string> wifi = {"--address", "10.0.0.5", "--ssid", "home"};
    // Where input has two lines, the first is read as the network password and the second as the
    // device password or key, matching the order the valid cases below send them in.
    const std::vector<BadCase> cases = {
        {{}, "", "usage: plexctl"},
        {{"frob"}, "", "unknown command 'frob'"},
        {{"--bogus", "scan"}, "", "unknown option '--bogus'"},
        {{"scan", "--bogus"}, "", "unknown option '--bogus'"},
        {{"scan", "--json=yes"}, "", "takes no value"},
        {{"scan", "extra"}, "", "expected 0 argument(s), got 1"},
        {{"--json", "rename", MAC, "den"}, "", "no data for --json"},
        {{"rename", "00:B0:52:00:00", "den"}, "", "is not a device MAC address"},
        {{"rename", "FF:FF:FF:FF:FF:FF", "den"}, "", "is not a device MAC address"},
        {{"rename", "", "den"}, "", "the MAC address is empty"},
        {{"rename", MAC, "thirteen-char"}, "", "has 13 characters; at most 12"},
        {{"rename", MAC, ""}, "", "device name is empty"},
        {{"rename", MAC, "tab\there"}, "", "may not hold control characters (allowed: 1 to 12 characters of Latin-1"},
        {{"rename", MAC, "\xE2\x82\xAC" "uro"}, "", "holds '\xE2\x82\xAC', which the adapter cannot store"},
        {{"shared-folders", "192.168.1"}, "", "not an IPv4 address"},
        {{"wireless", "router.example"}, "", "not an IPv4 address"},
        {{"usb-types", "256.1.1.1"}, "", "not an IPv4 address"},
        {{"set-key", MAC, "password-on-argv"}, "", "expected 1 argument(s), got 2"},
        {{"set-key", MAC}, "short\n", "network password must have 8 to 64 characters (it has 5)"},
        {{"set-key", MAC}, std::string(65, 'p') + "\n", "must have 8 to 64 characters (it has 65)"},
        {{"set-key", MAC}, "", "no network password on standard input"},
        {{"set-key", "--remote", MAC}, "good-password\nshort\n", "device password must have 8 to 64"},
        {{"set-key", "--device-password-file", "/dev/null", MAC}, "", "only with --remote"},
        {{"set-key", "--network-password-file", "/nonexistent/pw", MAC}, "", "No such file"},
        {{"qos", "--mac", MAC + "=4"}, "", "priority '4' is not 0-3"},
        {{"qos", "--mac", "00:B0:52=1"}, "", "is not a device MAC address"},
        {{"qos", "--port", "0=1"}, "", "port '0' is not a number from 1 to 65535"},
        {{"qos", "--port", "65536=highest"}, "", "port '65536' is not a number from 1 to 65535"},
        {{"qos", "--port", "80"}, "", "is not PORT=PRIORITY"},
        {Concat({"qos"}, Repeat("--mac", MAC + "=1", 9)), "", "at most 8 MAC rules"},
        {Concat({"qos"}, Repeat("--port", "80=1", 9)), "", "at most 8 port rules"},
        {{"qos", "--vlan", "maybe"}, "", "--vlan: expected 'on' or 'off'"},
        {{"led", MAC, "blink"}, "", "expected 'on' or 'off', not 'blink'"},
        {{"led", MAC, "on", "--class", "5"}, "", "chip class '5' is not one of"},
        {{"led-params", MAC, "on"}, "", "--class is required"},
        {{"factory-reset", "not-a-mac"}, "", "is not a device MAC address"},
        {{"reload", "00:B0:52:00:00:0G"}, "", "is not a device MAC address"},
        {{"wireless-open", MAC, "--ssid", "home"}, "", "--address"},
        {{"wireless-open", MAC, "--address", "10.0.0.5"}, "", "--ssid is required"},
        {{"wireless-open", MAC, "--address", "10.0.0.5", "--ssid", std::string(33, 's')}, "", "1 to 32 characters"},
        {Concat({"wireless-wpa", MAC, "--mode", "wep"}, wifi), "", "--mode must be wpa, wpa2 or wpa-wpa2"},
        {Concat({"wireless-wpa", MAC}, wifi), "short\n", "or be 64 hexadecimal digits"},
        {Concat({"wireless-wpa", MAC}, wifi), "tab\tin the phrase\n", "8 to 63 printable ASCII characters"},
        {Concat({"wireless-wpa", MAC}, wifi), std::string(63, 'a') + "g\n", "or be 64 hexadecimal digits"},
        {Concat({"wireless-wep", MAC, "--key-length", "64"}, wifi), "\n0123456789AB\n", "exactly 10 hexadecimal digits"},
        {Concat({"wireless-wep", MAC, "--auth", "open"}, wifi), "", "--auth must be auto or shared"},
        {{"set-device-key", MAC}, "good-password\n0011\n", "exactly 32 hexadecimal digits"},
        {{"set-device-key", MAC}, "good-password\n", "no network membership key"},
        {{"check-password"}, std::string(65, 'p') + "\n", "more than 64 characters"},
        {{"wep64"}, std::string(33, 'w') + "\n", "has 33 characters; at most 32"},
        // Never from the command line, where every user reads it in ps.
        {{"wep128", "secret"}, "", "expected 0 argument(s), got 1"},
        {{"wep64"}, "\n", "the WEP passphrase is empty"},
        {{"wep128"}, "\n", "the WEP passphrase is empty"},
        {{"--json", "wep64"}, "", "no WEP passphrase"},
        // One rule for network passwords: the password check's.
        {{"move-key", MAC, "password-on-argv"}, "", "expected 1 argument(s), got 2"},
        {{"move-key", MAC}, "good-password\nshort\n", "device password must have 8 to 64"},
        {{"join", MAC, "password-on-argv"}, "", "expected 1 argument(s), got 2"},
        {{"join", MAC}, "tab\tinside-the-password\n", "device password must have 8 to 64 printable ASCII"},
        {{"join", "01:00:5E:00:00:01"}, "", "unicast"},
        {{"join", MAC, "--timeout", "0"}, "", "--timeout takes whole seconds from 1 to 60"},
        {{"join", MAC, "--timeout", "61"}, "", "--timeout takes whole seconds from 1 to 60"},
        {{"pair", "--timeout", "121"}, "", "--timeout takes whole seconds from 1 to 120"},
        {{"pair", "--timeout", "5s"}, "", "--timeout takes whole seconds"},
        {{"pair", "--status", "--leave"}, "", "exclude each other"},
        {{"pair", "--status", "--timeout", "5"}, "", "--timeout is for pairing only"},
        {{"pair", "--yes"}, "", "--yes is for --leave only"},
        {{"pair", "--leave"}, "", "confirm with --yes"},
        {{"set-key", MAC}, "tab\tinside\n", "printable ASCII characters only"},
        {{"set-key", MAC}, "caf\xC3\xA9-au-lait\n", "printable ASCII characters only"},
        // A mistyped option value may be the secret itself: never repeated.
        {{"set-key", "--network-password-file=MySecretPw", MAC}, "", "cannot open the file given for the network password"},
        {{"qos", "--port", "80=1", "--port", "80=3"}, "", "port 80 has more than one rule"},
        {{"qos", "--mac", MAC + "=1", "--mac", "00-b0-52-00-00-02=high"}, "", "MAC 00:B0:52:00:00:02 has more than one rule"},
        {{"led-params", MAC, "off", "--class", "3"}, "", "chip class 3 keeps no LED setting"},
        // SSIDs are UTF-8, counted in characters, at most 32 bytes on the air.
        {{"wireless-open", MAC, "--address", "10.0.0.5", "--ssid", "Caf\xE9"}, "", "the SSID is not UTF-8 text"},
        {{"wireless-open", MAC, "--address", "10.0.0.5", "--ssid", "tab\there"}, "", "may not hold control characters"},
        {{"wireless-open", MAC, "--address", "10.0.0.5", "--ssid", Times("\xC3\xA9", 33)}, "",
         "the SSID has 33 characters; at most 32"},
        {{"wireless-open", MAC, "--address", "10.0.0.5", "--ssid", Times("\xC3\xA9", 17)}, "",
         "the SSID takes 34 bytes in UTF-8; at most 32"},
        {{"set-key", MAC, "--network-password-file"}, "", "option '--network-password-file' needs a value"},
        // The fast status repeats at a bounded rate, a bounded number of times.
        {{"status", "--watch", "0"}, "", "--watch takes a number of seconds from 0.5 to 86400"},
        {{"status", "--watch", "0.4"}, "", "from 0.5 to 86400 (e.g. 5 or 2.5), not '0.4'"},
        {{"status", "--watch", "86401"}, "", "not '86401'"},
        {{"status", "--watch", "-5"}, "", "not '-5'"},
        {{"status", "--watch", "1e3"}, "", "not '1e3'"},
        {{"status", "--watch", "nan"}, "", "not 'nan'"},
        {{"status", "--watch", "2."}, "", "not '2.'"},
        {{"status", "--watch", "99999999999999999999"}, "", "not '99999999999999999999'"},
        {{"status", "--watch", ""}, "", "not ''"},
        {{"status", "--watch"}, "", "option '--watch' needs a value"},
        {{"status", "--count", "3"}, "", "--count is used only with --watch"},
        {{"status", "--watch", "1", "--count", "0"}, "", "--count takes a number of readings from 1 to 1000000"},
        {{"status", "--watch", "1", "--count", "99999999999"}, "", "not '99999999999'"},
        {{"status", "extra"}, "", "expected 0 argument(s), got 1"},
    };

    // A backend is listening throughout, so a refusal cannot be explained by an unreachable
    // backend; the checks after the loop prove nothing was sent to it.
    ScriptedServer server;
    std::atomic<bool> stop{false};
    // The loop drains any request that does arrive, so a wrongly sending plexctl is recorded
    // rather than left blocked.
    server.Run([&stop](ScriptedServer& s) {
        while (!stop) {
            // A short accept timeout lets the loop see stop soon after the last case.
            platform::UniqueFd fd = s.Accept(50);
            pipe_command request;
            if (fd.valid())
                s.Recv(fd.get(), &request, 1000);
        }
    });
    for (const BadCase& c : cases) {
        // The joined arguments label each failure so the offending case can be found among many.
        std::string name;
        for (const std::string& a : c.args)
            name += a + " ";
        const ProgramResult r = RunProgram(PLEXCTL, c.args, c.input);
        EXPECT_EQ(r.exitCode, 2) << name << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << name << "\nstderr: " << r.err;
        EXPECT_EQ(r.out, "") << name;
        // Checked for every case, not only the one holding it, so no error message anywhere
        // repeats that option value.
        EXPECT_EQ(r.err.find("MySecretPw"), std::string::npos) << name << "\nstderr: " << r.err;
    }
    // Stopping and joining before the checks makes the server's counts final.
    stop = true;
    server.Join();
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(server.requests().empty());
}

// A backend that answers every request with one status and records them.
class PlexctlAgainstScript : public ::testing::Test {
protected:
    // Each request is answered with the same status, so a test sets the outcome it wants before
    // running plexctl.
    void Serve(uint32_t status) { server_.Run([status](ScriptedServer& s) { s.ServeAll(status, 300); }); }
    std::vector<pipe_command> Requests()
    {
        // Join comes first so that the server thread has finished and its record of requests is
        // complete; call this only after every plexctl run of the test.
        server_.Join();
        return server_.requests();
    }
    ScriptedServer server_;
};

TEST_F(PlexctlAgainstScript, SetKeyReadsBothPasswordsFromStandardInput)
{
    Serve(PIPE_STATUS_OK);
    // The MAC without separators is accepted, and the trailing "\r" of the first line is dropped,
    // so the stored network password is "network secret".
    const ProgramResult r = RunProgram(PLEXCTL, {"set-key", "--remote", "00b052000002"},
                                       "network secret\r\nDEVICE-PASSWORD\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Both passwords contain "secret", so this catches either being echoed.
    EXPECT_EQ(r.out.find("secret"), std::string::npos);   // never shown
    EXPECT_EQ(r.err.find("secret"), std::string::npos);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].code, PIPE_CMD_SET_NETWORK_KEY);
    EXPECT_EQ(requests[0].remote, 1);
    EXPECT_STREQ(requests[0].network_password, "network secret");
    EXPECT_STREQ(requests[0].device_password, "DEVICE-PASSWORD");
    const uint8_t mac[6] = {0x00, 0xB0, 0x52, 0x00, 0x00, 0x02};
    EXPECT_EQ(std::memcmp(requests[0].mac, mac, 6), 0);
}

TEST_F(PlexctlAgainstScript, PasswordsOfEightAndSixtyFourCharactersAreSent)
{
    struct Case {
        std::vector<std::string> args;
        std::string network;
        std::string device;
    };
    // The lengths sit on the accepted bounds 8 and 64; the refused cases use 5 and 65. Without
    // --remote the second input line is not sent, so the device password stays empty.
    const Case cases[] = {
        {{"set-key", MAC}, std::string(8, 'n'), ""},
        {{"set-key", MAC}, std::string(64, 'n'), ""},
        {{"set-key", "--remote", MAC}, "network-pw", std::string(64, 'd')},
        {{"set-key", "--remote", MAC}, "network-pw", std::string(8, 'd')},
    };
    Serve(PIPE_STATUS_OK);
    for (const Case& c : cases) {
        const ProgramResult r = RunProgram(PLEXCTL, c.args, c.network + "\n" + c.device + "\n");
        EXPECT_EQ(r.exitCode, 0) << c.network.size() << "/" << c.device.size() << ": " << r.err;
    }
    const auto requests = Requests();
    // One request per run, in the order the cases ran, lets requests[i] be matched to cases[i].
    ASSERT_EQ(requests.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(requests[i].network_password, cases[i].network);
        EXPECT_EQ(requests[i].device_password, cases[i].device);
    }
}

TEST_F(PlexctlAgainstScript, PasswordsComeFromFilesWhenNamed)
{
    Serve(PIPE_STATUS_OK);
    const std::string file = server_.dir() + "/device.pw";
    // The trailing newlines written to both files are not part of the values sent.
    std::ofstream(file) << "ABCD-EFGH-IJKL\n";
    const std::string nmk = server_.dir() + "/nmk";
    // Each pair of hexadecimal digits becomes one byte of nmk, in order, as the comparison below
    // requires.
    std::ofstream(nmk) << "50D3E4933F855B7040784DF815AA8DB7\n";
    const ProgramResult r = RunProgram(PLEXCTL, {"set-device-key", MAC, "--device-password-file", file,
                                                 "--nmk-file", nmk});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_STREQ(requests[0].device_password, "ABCD-EFGH-IJKL");
    const uint8_t want[16] = {0x50, 0xD3, 0xE4, 0x93, 0x3F, 0x85, 0x5B, 0x70,
                              0x40, 0x78, 0x4D, 0xF8, 0x15, 0xAA, 0x8D, 0xB7};
    EXPECT_EQ(std::memcmp(requests[0].nmk, want, 16), 0);
}

TEST_F(PlexctlAgainstScript, QosRulesLandInTheBlock)
{
    Serve(PIPE_STATUS_OK);
    // The rules must arrive in command-line order with their values converted: "highest" becomes
    // priority 3, and VLAN classification, not given, stays 0.
    const ProgramResult r = RunProgram(PLEXCTL, {"qos", "--mac", MAC + "=highest", "--port", "443=2", "--port",
                                                 "8080=0", "--tos", "on"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    const QosBlock& q = requests[0].qos;
    EXPECT_EQ(q.mac_rule_count, 1);
    EXPECT_EQ(q.mac_rules[0].mac[5], 0x02);
    EXPECT_EQ(q.mac_rules[0].priority, 3);
    EXPECT_EQ(q.port_rule_count, 2);
    // 443 is 0x01BB, so the block holds low byte 0xBB, high byte 0x01 and the whole port 443.
    EXPECT_EQ(q.port_rules[0].port_low, 0xBB);
    EXPECT_EQ(q.port_rules[0].port_high, 0x01);
    EXPECT_EQ(q.port_rules[0].port, 443u);
    EXPECT_EQ(q.port_rules[0].priority, 2);
    EXPECT_EQ(q.port_rules[1].port, 8080u);
    EXPECT_EQ(q.vlan_classification, 0);
    EXPECT_EQ(q.tos_classification, 1);
}

TEST_F(PlexctlAgainstScript, LedTakesTheModeFromTheChipClass)
{
    Serve(PIPE_STATUS_OK);
    // With --class given, the mode is taken from the class and only one SET_LED request is sent.
    ProgramResult r = RunProgram(PLEXCTL, {"led", MAC, "on", "--class", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Without --class the device must be found by a scan; the scripted scan finds none.
    r = RunProgram(PLEXCTL, {"led", MAC, "off"});
    // Exit 1 is a failure reported by the backend path, distinct from 2 for usage and 3 for a lost
    // backend.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("not in the scan"), std::string::npos) << r.err;
    const auto requests = Requests();
    // Two requests in order: the LED set from the first run, then the scan the second run needed.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].code, PIPE_CMD_SET_LED);
    EXPECT_EQ(requests[0].led, 5);
    EXPECT_EQ(requests[1].code, PIPE_CMD_SCAN);
}

TEST_F(PlexctlAgainstScript, StatusTwoExitsOne)
{
    // A failed status from the backend must make plexctl exit 1 and name the command in its
    // message.
    Serve(PIPE_STATUS_FAILED);
    const ProgramResult r = RunProgram(PLEXCTL, {"factory-reset", MAC});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("factory-reset"), std::string::npos) << r.err;
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(PlexctlAgainstScript, ABackendThatHangsUpExitsThree)
{
    // The server reads one request and ends, which closes the connection without an answer.
    server_.Run([](ScriptedServer& s) {
        platform::UniqueFd fd = s.Accept();
        pipe_command request;
        s.Recv(fd.get(), &request);
    });
    const ProgramResult r = RunProgram(PLEXCTL, {"wep64"}, "abc\n");
    EXPECT_EQ(r.exitCode, 3);
    // The message tells a lost backend apart from a refused request.
    EXPECT_NE(r.err.find("closed the connection"), std::string::npos) << r.err;
}

TEST_F(PlexctlAgainstScript, ReloadSendsTheMacInRecordForm)
{
    Serve(PIPE_STATUS_OK);
    // The MAC is accepted lowercase with dashes and sent in colon-separated upper-case form.
    const ProgramResult r = RunProgram(PLEXCTL, {"reload", "00-b0-52-00-00-02"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_STREQ(requests[0].mac_text, "00:B0:52:00:00:02");
}

// 64 hexadecimal digits fill the 64-byte field exactly: all of them travel.
// An SSID travels as the UTF-8 the user typed.
TEST_F(PlexctlAgainstScript, WpaPassphraseOfSixtyFourHexDigitsTravelsWhole)
{
    Serve(PIPE_STATUS_OK);
    // Four copies of sixteen digits make exactly 64 characters, so it is compared by length since
    // the field has no room for a terminator.
    const std::string hex = Times("0123456789abcdef", 4);
    const ProgramResult r = RunProgram(PLEXCTL, {"wireless-wpa", MAC, "--address", "10.0.0.5", "--ssid",
                                                 "Caf\xC3\xA9 \xC3\xA9t\xC3\xA9"}, hex + "\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::string(requests[0].wireless.wpa_passphrase, 64), hex);
    EXPECT_STREQ(requests[0].wireless.ssid, "Caf\xC3\xA9 \xC3\xA9t\xC3\xA9");
    // No --mode was given, so the test expects the WPA2-PSK default.
    EXPECT_STREQ(requests[0].wireless.security_mode, "WPA2-PSK");
}

TEST_F(PlexctlAgainstScript, WepPassphraseComesFromStandardInputOrAFile)
{
    Serve(PIPE_STATUS_OK);
    const std::string file = server_.dir() + "/wep.pw";
    std::ofstream(file) << "from a file\n";
    // The first run reads standard input and the second the named file; both drop the trailing
    // newline.
    EXPECT_EQ(RunProgram(PLEXCTL, {"wep64"}, "from stdin\n").exitCode, 0);
    EXPECT_EQ(RunProgram(PLEXCTL, {"wep128", "--passphrase-file", file}).exitCode, 0);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_STREQ(requests[0].wep_passphrase, "from stdin");
    EXPECT_STREQ(requests[1].wep_passphrase, "from a file");
}

// Hidden secrets keep their keys, as null: a script sees the same keys every time.
TEST_F(PlexctlAgainstScript, JsonKeepsTheKeysOfHiddenSecrets)
{
    Serve(PIPE_STATUS_OK);
    // The scripted reply carries only a status, so the texts come out empty while the secret
    // fields are still present as null.
    const ProgramResult r = RunProgram(PLEXCTL, {"--json", "wireless", "10.0.0.5"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "{\"ssid\":\"\",\"security\":\"\",\"wpa_passphrase\":null,\"wep_passphrase\":null,"
                     "\"wep_key\":null,\"wlan_mac\":\"\",\"region\":\"\",\"wep_auth_type\":\"\","
                     "\"wep_key_length\":\"\"}\n");
}

// Output that could not be written is a failure.
TEST_F(PlexctlAgainstScript, OutputThatCannotBeWrittenExitsOne)
{
    Serve(PIPE_STATUS_OK);
    // The shell redirection writes to /dev/full, where every write fails, and standard error is
    // discarded, so only the exit status is checked.
    const int status = std::system((PLEXCTL + " --json scan >/dev/full 2>/dev/null").c_str());
    // std::system returns a wait status, which must show a normal exit before its code can be
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(PlexctlAgainstScript, ScanJsonOfAnEmptyNetwork)
{
    Serve(PIPE_STATUS_OK);
    const ProgramResult r = RunProgram(PLEXCTL, {"--json", "scan"});
    // The scripted backend is this test process: an empty network is an answer
    // only when it could have opened raw sockets.
    const auto self = platform::ReadProcCredentials(::getpid());
    // The expectation depends on whether this process holds CAP_NET_RAW, read from its own
    // credentials.
    ASSERT_TRUE(self.has_value());
    if (self->hasCapability(platform::CAP_NET_RAW_BIT)) {
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "{\"count\":0,\"devices\":[]}\n");
    } else {
        EXPECT_EQ(r.exitCode, 1) << r.err;
        // rfind with position 0 is a prefix check: the error object still carries count 0 and an
        // empty devices list so a script can read it.
        EXPECT_EQ(r.out.rfind("{\"count\":0,\"devices\":[],\"error\":\"Plexard (pid ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("cannot open raw sockets"), std::string::npos) << r.out;
    }
}

}  // namespace

namespace {

// Three MACs differing only in the last byte: the local adapter and the two stations of the reply.
const uint8_t kLocalMac[6] = {0x00, 0xB0, 0x52, 0x10, 0x00, 0x01};
const uint8_t kDenMac[6] = {0x00, 0xB0, 0x52, 0x10, 0x00, 0x02};
const uint8_t kAtticMac[6] = {0x00, 0xB0, 0x52, 0x10, 0x00, 0x03};

// A fast-status reply: two stations, one named (with an escape sequence in
// its name, as a hostile device might report), read at 2026-12-13T13:40:01.123Z.
std::vector<uint8_t> StatusReply(uint32_t status, uint32_t reason)
{
    // Value-initialized, so every field not set below is zero; a failure reply carries only
    // status, reason and the local MAC.
    PipeReplyLinkStatus r{};
    r.header.status = status;
    r.table.reason = reason;
    std::memcpy(r.table.local_mac, kLocalMac, 6);
    if (status == PIPE_STATUS_OK) {
        r.table.time_ms = 1797169201123;
        r.table.default_key = 1;
        r.table.count = 2;
        std::memcpy(r.table.stations[0].mac, kDenMac, 6);
        r.table.stations[0].tei = 2;
        r.table.stations[0].tx_rate = 200;
        r.table.stations[0].rx_rate = 100;
        // Eight bytes copy the seven visible bytes ("Den", the ESC byte and "[2J") plus the
        // terminator; the second station's name stays all zero.
        std::memcpy(r.table.stations[0].name, "Den\x1b[2J", 8);
        std::memcpy(r.table.stations[1].mac, kAtticMac, 6);
        r.table.stations[1].tei = 3;
        r.table.stations[1].tx_rate = 1312;
        r.table.stations[1].rx_rate = 9;
    }
    // The reply is sent as the raw bytes of the struct.
    const auto* p = reinterpret_cast<const uint8_t*>(&r);
    return std::vector<uint8_t>(p, p + sizeof r);
}

// Answers every fast status with the reply given, until no request comes for a while.
void ServeStatus(ScriptedServer& server, std::vector<uint8_t> reply)
{
    server.Run([reply](ScriptedServer& s) {
        for (;;) {
            // The server stops after 700 ms without a new connection, so Join returns soon after
            // plexctl is done.
            platform::UniqueFd fd = s.Accept(700);
            if (!fd.valid())
                return;
            pipe_command request;
            // Every request on one connection is answered until Recv fails or times out, so a
            // watching plexctl can ask several times over one connection.
            while (s.Recv(fd.get(), &request, 700))
                s.Send(fd.get(), reply);
        }
    });
}

TEST(PlexctlStatus, ShowsTheStationsAsATableAndAsJson)
{
    ScriptedServer server;
    ServeStatus(server, StatusReply(PIPE_STATUS_OK, LINK_STATUS_OK));
    ProgramResult r = RunProgram(PLEXCTL, {"status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The ESC byte reaches the table as '?', the unnamed station shows as "-", and a nonzero
    // default_key prints as "network key: default".
    EXPECT_EQ(r.out,
              "Local adapter 00:B0:52:10:00:01 at 2026-12-13T13:40:01.123Z, network key: default\n"
              "NAME     MAC                TEI  TX Mbit/s  RX Mbit/s\n"
              "Den?[2J  00:B0:52:10:00:02  2    200        100\n"
              "-        00:B0:52:10:00:03  3    1312       9\n");
    r = RunProgram(PLEXCTL, {"--json", "status"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"time\":\"2026-12-13T13:40:01.123Z\",\"time_ms\":1797169201123,"
              "\"local_mac\":\"00:B0:52:10:00:01\",\"default_key\":true,\"count\":2,\"stations\":["
              "{\"mac\":\"00:B0:52:10:00:02\",\"tei\":2,\"name\":\"Den\\u001b[2J\",\"tx_rate\":200,\"rx_rate\":100},"
              "{\"mac\":\"00:B0:52:10:00:03\",\"tei\":3,\"name\":\"\",\"tx_rate\":1312,\"rx_rate\":9}]}\n");
    server.Join();
    // Whatever the number of requests, each of them must be a link status request.
    for (const pipe_command& request : server.requests())
        EXPECT_EQ(request.code, PIPE_CMD_LINK_STATUS);
}

TEST(PlexctlStatus, AFailureSaysWhyAndExitsOne)
{
    struct Case {
        uint32_t reason;
        const char* text;
        const char* word;
    };
    // Each failure reason maps to one sentence for people and one word for scripts.
    const Case cases[] = {
        {LINK_STATUS_NO_SCAN, "no scan has found a local adapter yet (run 'plexctl scan' first)", "no_scan"},
        {LINK_STATUS_NO_ANSWER, "the local adapter 00:B0:52:10:00:01 did not answer", "no_answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // A fresh server per case, joined at the end, keeps each case's replies and serve loop
        // separate.
        ScriptedServer server;
        ServeStatus(server, StatusReply(PIPE_STATUS_FAILED, c.reason));
        ProgramResult r = RunProgram(PLEXCTL, {"status"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        // The text mode writes only to standard error, prefixed with the program and command
        // names.
        EXPECT_EQ(r.err, std::string("plexctl: status: ") + c.text + "\n");
        r = RunProgram(PLEXCTL, {"--json", "status"});
        EXPECT_EQ(r.exitCode, 1);
        // In JSON the error goes to standard output as one object holding the sentence and the
        // reason word.
        EXPECT_EQ(r.out, std::string("{\"error\":\"") + c.text + "\",\"reason\":\"" + c.word + "\"}\n");
        server.Join();
    }
}

TEST(PlexctlStatus, WatchRepeatsTheReadingAsManyTimesAsAsked)
{
    ScriptedServer server;
    ServeStatus(server, StatusReply(PIPE_STATUS_OK, LINK_STATUS_OK));
    // --watch 0.5 is the smallest interval allowed, keeping the test short; --count 3 makes it end
    // by itself.
    ProgramResult r = RunProgram(PLEXCTL, {"--json", "status", "--watch", "0.5", "--count", "3"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    size_t lines = 0;
    // Each reading starts with {"time":, so counting them counts readings; three newlines then
    // means one object per line.
    for (size_t at = 0; (at = r.out.find("{\"time\":", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 3u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << "one object per line";
    r = RunProgram(PLEXCTL, {"status", "--watch", "0.5", "--count", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("network key: default\n"), std::string::npos);
    // The last row of a reading ends with "9", so "9\n\nLocal adapter" shows a blank line between
    // two readings.
    EXPECT_NE(r.out.find("9\n\nLocal adapter"), std::string::npos) << "readings apart by a blank line:\n" << r.out;
    server.Join();
    // Three JSON readings plus two text readings give five requests, one per reading.
    EXPECT_EQ(server.requests().size(), 5u);
}

}  // namespace
