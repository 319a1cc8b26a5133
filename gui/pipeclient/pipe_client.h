// Client end of the local socket to Plexard: starting and ending the backend,
// one process-wide connection, and one blocking exchange function per command.
//
// No Qt here: plexctl and the GUI link this library unchanged.
//
// Every exchange sends one zeroed 1432-byte request and reads back one reply of
// the command's exact size, each transfer bounded. It returns true only when
// both transfers completed, the reply had the expected size and its status was
// PIPE_STATUS_OK; outputs are written only then. A text that does not fit its
// field fails the exchange before anything is sent: a shortened or empty field
// could otherwise install a key derived from a different password.
#pragma once

#include "common/pipe_records.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

// Waits of the client. The defaults are the product's; tests shorten them.
struct PipeClientTimings {
    int transferMs = 60000;      // each send and each receive of an exchange
    int connectWaitMs = 5000;    // retrying connect, per connection pass
    int connectRetryMs = 20;     // between connect attempts within a pass
    int connectPauseMs = 200;    // after a failed connection pass
    int connectPasses = 3;
    int launchPauseMs = 350;     // after each launch of the backend
    int launchPasses = 3;
    int endBackendMs = 5000;     // SIGTERM to reap; then SIGKILL
};

void SetPipeClientTimings(const PipeClientTimings& timings);
PipeClientTimings GetPipeClientTimings();

// How the last exchange ended; lets a caller tell "the backend said no" from
// "the backend could not be reached".
enum class PipeOutcome {
    Ok,            // status 1
    Failed,        // a full reply whose status was not 1
    NotConnected,  // no connection (never connected, or reconnecting failed)
    BadArgument,   // a text did not fit its field; nothing was sent
    Timeout,       // a transfer ran out of time
    Closed,        // the backend went away
    BadReply,      // a reply of the wrong size
    Error,
};

PipeOutcome PipeLastOutcome();
// Whether the last exchange got a whole reply, whatever its status.
bool PipeLastReplyCame();
const char* PipeOutcomeText(PipeOutcome outcome);
// Why the last connection attempt failed, for messages ("" when it did not).
std::string PipeLastConnectError();

// ---------------------------------------------------------------------------
// The backend process
// ---------------------------------------------------------------------------

// Starts the Plexard that lies beside the running program (never one found on
// PATH or in the working directory). Up to launchPasses passes, skipped once a
// pid was obtained, each launch followed by launchPauseMs. Returns whether a
// pid was obtained. A second Plexard ends at once when one already serves.
bool StartBackend();

// Ends the backend this process launched (SIGTERM, reaped within endBackendMs,
// killed after that) and clears the launch record.
void EndBackend();

// The pid kept in the launch record, or -1.
pid_t BackendPid();

// ---------------------------------------------------------------------------
// The connection
// ---------------------------------------------------------------------------

// connectPasses passes; in each, while not connected, retries connecting for
// up to connectWaitMs, then pauses connectPauseMs after a failed pass.
bool bPipeConnect();

// One connection attempt without waiting: is a backend serving now?
bool bPipeTryConnect();

void vPipeDisconnect();

bool bPipeIsConnected();

// Whether the backend serving the current connection can open raw sockets.
// "" when it can, or when it cannot be told (no connection, /proc unreadable);
// otherwise one line saying what is wrong and how to fix it, with the exact
// command for the Plexard in use, e.g.
// "Plexard (pid 123) cannot open raw sockets: it lacks CAP_NET_RAW and is not root. Fix: sudo setcap cap_net_raw+ep /usr/lib/lineview/Plexard (or run it as root)"
std::string PipeBackendNetworkAccessProblem();

// ---------------------------------------------------------------------------
// Exchanges, one per command code
// ---------------------------------------------------------------------------

// count is clamped to PIPE_MAX_DEVICES; table receives all 16 slots as they came.
bool bPipeScan(uint32_t* count, DeviceRecord table[PIPE_MAX_DEVICES]);
bool bPipeFindRouter(uint32_t* count, uint8_t router[ROUTER_RECORD_SIZE]);
bool bPipeGetSharedFolders(const char* host, SharedFolderTable* table);
bool bPipeGetWireless(const char* host, uint8_t block[WIRELESS_READ_BLOCK_SIZE]);
bool bPipeGetUsbTypes(const char* host, char text[USB_TYPES_TEXT_SIZE]);
// name: at most 12 characters; a 12-character name fills its field without terminator.
bool bPipeSetDeviceName(const uint8_t mac[6], const char* name);
bool bPipeSetNetworkKey(bool remote, const uint8_t mac[6], const char* networkPassword,
                        const char* devicePassword);
bool bPipeSetQos(QosBlock block);
bool bPipeSetLed(const uint8_t mac[6], uint8_t mode);
bool bPipeSetWirelessOpen(const char* macText, const WirelessSettingsBlock& block);
bool bPipeSetWirelessWep(const char* macText, const WirelessSettingsBlock& block);
bool bPipeSetWirelessWpa(const char* macText, const WirelessSettingsBlock& block);
bool bPipeFactoryReset(const uint8_t mac[6]);
bool bPipeReloadExtender(const char* macText);
bool bPipeSetLedByParameters(const uint8_t mac[6], uint8_t on, uint8_t chipClass);
bool bPipeCheckPassword(const char* password);
bool bPipeSetDeviceKey(const uint8_t mac[6], const char* devicePassword, const uint8_t nmk[16]);
// Each key field is 30 bytes; a key text is copied up to its terminator.
bool bPipeMakeWep64Keys(const char* passphrase, char key1[30], char key2[30], char key3[30],
                        char key4[30]);
bool bPipeMakeWep128Key(const char* passphrase, char key[120]);
// The fast status (code 40): the local adapter's stations and rates now. Unlike
// the others, *table is also written when the backend said no (outcome Failed),
// so that table->reason (LINK_STATUS_*) tells why; count is clamped to 64.
bool bPipeLinkStatus(LinkStatusTable* table);
// The local adapter per interface the last scan searched (code 50); *table is
// written on a Failed outcome too (reason LOCAL_ADAPTERS_NO_SCAN); count is
// clamped to 8 and every text field ends in a zero.
bool bPipeLocalAdapters(LocalAdapterTable* table);

// The LED mode of command 9: on/off plus 2 for chip classes 1 and 32, plus 4 for class 2.
uint8_t LedModeFor(bool on, uint8_t chipClass);
