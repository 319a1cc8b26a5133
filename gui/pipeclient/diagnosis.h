// The diagnosis behind `plexctl doctor`, the support report and Lineview's
// diagnosis window: what was found (Facts), the checks made from it, in the
// order a person works through them, each with what it found and the one
// thing to do next. No Qt and no backend code here: plexctl and the GUI
// gather the facts they can reach and share the rest.
#pragma once

#include "common/pipe_records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace diagnosis {

enum class Verdict { Ok, Attention, Skipped };

// A step that a client can take itself (Lineview offers a button for it).
enum class Action { None, Refresh, SecurityWizard, AddAdapter };

// A text of a check as a stable id and the values that fill its %1, %2, ...,
// so that a client can show it in its own language (see EnglishTemplate).
struct Message {
    std::string id;                 // empty: no text
    std::vector<std::string> args;
    // When not empty, each part's own text, joined by the separator, fills %1
    // (a line per interface, say, each translated on its own); the args then
    // fill %2 on.
    std::vector<Message> parts {};
    const char* separator = "; ";
};

// The English of a message, its parts included.
std::string MessageText(const Message& message);
// The same with the template templateOf gives each id (a client's own
// language), every part with its own.
std::string MessageText(const Message& message, const std::function<std::string(const std::string& id)>& templateOf);

struct Check {
    std::string id;        // stable, for --json and scripts
    std::string title;
    Verdict verdict = Verdict::Ok;
    std::string found;     // one line, English
    std::string next;      // one line, English; empty when nothing is to be done
    Action action = Action::None;
    Message foundMessage;  // found and next as id and values
    Message nextMessage;
};

// The message id that stands for its single value, shown as it is (a text the
// backend wrote, e.g. its own fix for missing raw sockets).
inline constexpr const char* kVerbatim = "verbatim";

// Every message id Diagnose uses with its English template; EnglishTemplate
// gives "" for an id it does not know.
struct MessageTemplate {
    const char* id;
    const char* english;
};
const std::vector<MessageTemplate>& MessageTemplates();
std::string EnglishTemplate(const std::string& id);

// The template with each %1..%9 replaced by its value in one pass (a value
// holding "%2" stays as it is); a number with no value stays as written.
std::string FillTemplate(const std::string& tmpl, const std::vector<std::string>& args);

// A network interface of the host as the scan meets it (the scan searches every
// non-loopback Ethernet-type interface, bridges, bonds and their ports alike).
struct HostInterface {
    std::string name;
    bool up = false;        // administratively up
    bool carrier = false;
    bool wireless = false;
    bool bridge = false;
    bool bond = false;
    std::string master;     // the bridge or bond this one is a port of
};

// What the last scan's local-management search found on one interface it
// searched (the backend's per-interface record).
struct LocalInterface {
    std::string name;
    bool answered = false;
    std::string adapterMac;  // "00:B0:52:..." when one answered
    std::string model;       // "" when the scan has no record of it
    std::string firmware;
};

// The backend's record as the diagnosis takes it: every interface listed, texts
// cut at their terminator.
std::vector<LocalInterface> LocalInterfacesOf(const LocalAdapterTable& table);

// A remote the user has seen before: from the per-user password file or the
// history's last reading.
struct KnownRemote {
    std::string macText;    // "00:B0:52:..."
    std::string name;       // may be empty
    std::string source;     // "password file" or "history"
};

// A link now and its own median over the history (Mbit/s).
struct LinkRate {
    std::string macText;
    std::string name;
    int txNow = 0;
    double txMedian = 0;
};

struct Facts {
    bool backendReachable = false;
    std::string backendError;       // why not, when not
    std::string accessProblem;      // PipeBackendNetworkAccessProblem(), "" when fine
    std::vector<HostInterface> interfaces;
    bool scanned = false;           // a scan completed
    std::string scanError;          // why it did not, when one was tried
    std::vector<DeviceRecord> devices;
    bool haveLocalInterfaces = false;  // the per-interface search results could be read
    std::vector<LocalInterface> localInterfaces;
    std::vector<KnownRemote> known;
    bool haveHistory = false;
    std::vector<LinkRate> rates;
};

// The interfaces under a sysfs class/net folder (the system's by default).
std::vector<HostInterface> ReadHostInterfaces(const std::string& classNet = "/sys/class/net");

// MAC texts named in the per-user password file ("MAC MAC PASSWORD FLAG"
// lines); only the first field is read, never the password.
std::vector<std::string> PasswordFileMacs(const std::string& path);
// $LINEVIEW_DATA_DIR, else $XDG_DATA_HOME/lineview, else ~/.local/share/lineview,
// followed by "/res/PASSWORD.txt".
std::string PasswordFilePath();

// The checks, in order.
std::vector<Check> Diagnose(const Facts& facts);
bool NeedsAttention(const std::vector<Check>& checks);

// For people: one block per check; and one JSON object for scripts.
std::string ChecksText(const std::vector<Check>& checks);
std::string ChecksJson(const std::vector<Check>& checks);

// The devices of a scan, one line each, with no key, password or passphrase.
std::string DeviceListText(const std::vector<DeviceRecord>& devices);

// The support report's text: versions, the diagnosis, the devices (nullptr:
// no scan), the last events (lines, oldest first; eventsNote when there are none).
std::string ReportText(const std::string& writtenAt, const std::string& versions, const std::vector<Check>& checks,
                       const std::vector<DeviceRecord>* devices, const std::vector<std::string>& events,
                       const std::string& eventsNote);

// A link below this share of its own median needs attention.
constexpr double kSlowShare = 0.5;

// Writes text to path as a file only the user can read (0600): written to a
// new file beside it and renamed over it, so a reader never sees half a file.
// Refuses a destination that is a symbolic link or not a regular file.
bool WritePrivateText(const std::string& path, const std::string& text, std::string* error);

}  // namespace diagnosis
