// Records filled from the replies of the router and extender SOAP service.
//
// They travel inside pipe replies (router search, wireless read, shared
// folders), so their layout is the wire format: every field is an 8-bit,
// zero-terminated text in a fixed-width field, and every offset is asserted.
// In the router record and the wireless read block a value exactly as long as
// its field (a WPA key of 64 hexadecimal digits) fills it without a
// terminator: readers take each field up to its width.
#pragma once

#include <cstddef>

#include "common/pipe_records.h"

// Router settings read by the router search (reply of PIPE_CMD_FIND_ROUTER at 12).
struct RouterRecord {
    char ssid[64];                 // NewSSID, unescaped
    char basic_encryption[20];     // NewBasicEncryptionModes: "None", "WEP" or a WPA mode
    char wpa_passphrase[64];       // NewWPAPassphrase, unescaped
    char wep_passphrase[64];       // NewWEPPassphrase
    char wep_key[64];              // NewWEPKey
    char wlan_mac[20];             // NewWLANMACAddress
    char wep_auth_type[64];        // NewWEPAuthType
    char wep_key_length[64];       // "128" or "64", from the WEP key's length
    char model_name[64];           // ModelName, unescaped
};
static_assert(sizeof(RouterRecord) == ROUTER_RECORD_SIZE);
static_assert(offsetof(RouterRecord, basic_encryption) == 64);
static_assert(offsetof(RouterRecord, wpa_passphrase) == 84);
static_assert(offsetof(RouterRecord, wep_passphrase) == 148);
static_assert(offsetof(RouterRecord, wep_key) == 212);
static_assert(offsetof(RouterRecord, wlan_mac) == 276);
static_assert(offsetof(RouterRecord, wep_auth_type) == 296);
static_assert(offsetof(RouterRecord, wep_key_length) == 360);
static_assert(offsetof(RouterRecord, model_name) == 424);

// Wireless settings of a device read by address (reply of PIPE_CMD_GET_WIRELESS at 8).
struct WirelessReadBlock {
    char ssid[64];                 // NewSSID, unescaped
    char basic_encryption[20];     // NewBasicEncryptionModes
    char wpa_passphrase[64];       // NewWPAPassphrase, unescaped
    char wep_passphrase[64];       // NewWEPPassphrase
    char wep_key[128];             // NewWEPKey
    char wlan_mac[20];             // NewWLANMACAddress
    char region[64];               // NewRegion, unescaped
    char wep_auth_type[64];        // NewWEPAuthType, unescaped
    char wep_key_length[64];       // "128" or "64"
};
static_assert(sizeof(WirelessReadBlock) == WIRELESS_READ_BLOCK_SIZE);
static_assert(offsetof(WirelessReadBlock, basic_encryption) == 64);
static_assert(offsetof(WirelessReadBlock, wpa_passphrase) == 84);
static_assert(offsetof(WirelessReadBlock, wep_passphrase) == 148);
static_assert(offsetof(WirelessReadBlock, wep_key) == 212);
static_assert(offsetof(WirelessReadBlock, wlan_mac) == 340);
static_assert(offsetof(WirelessReadBlock, region) == 360);
static_assert(offsetof(WirelessReadBlock, wep_auth_type) == 424);
static_assert(offsetof(WirelessReadBlock, wep_key_length) == 488);

// One shared folder of a device's USB storage sharing. The fields take the
// "*"-separated parts of the folder's value, not in their order in the value:
// the GUI reads them by these places.
struct SharedFolderEntry {
    char part1[64];
    char part3[64];
    char part4[64];
    char part2[64];
    char part5[64];
    char part6[64];
    char part7[16];
    char rest[16];                 // everything after the seventh "*"
};
static_assert(sizeof(SharedFolderEntry) == SHARED_FOLDER_ENTRY_SIZE);
static_assert(offsetof(SharedFolderEntry, part3) == 64);
static_assert(offsetof(SharedFolderEntry, part4) == 128);
static_assert(offsetof(SharedFolderEntry, part2) == 192);
static_assert(offsetof(SharedFolderEntry, part5) == 256);
static_assert(offsetof(SharedFolderEntry, part6) == 320);
static_assert(offsetof(SharedFolderEntry, part7) == 384);
static_assert(offsetof(SharedFolderEntry, rest) == 400);
