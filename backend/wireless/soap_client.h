// Client of the SOAP control service of routers and extenders.
//
// Every operation is one synchronous HTTP exchange on the calling thread and
// answers 1 for success, 0 for failure. Writes configure an extender inside a
// configuration session; reads fill the router record, the wireless read
// block, the shared-folder table or the USB type list.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "common/router_records.h"
#include "backend/wireless/soap_envelope.h"
#include "common/pipe_records.h"

// ---------------------------------------------------------------------------
// Writes (to the extender address of the block, port 80)
// ---------------------------------------------------------------------------

enum class SoapWriteOp {
    ConfigurationStarted,
    ConfigurationFinished,
    SetWlanNoSecurity,
    SetWlanWepByPassphrase,
    SetWlanWepByKeys,
    SetWlanWpaByPassphrase,   // SetWLANWPAPSKByPassphrase for "WPA-PSK"
    SetWlanWpa2ByPassphrase,  // SetWLANWPAPSKByPassphrase for "WPA2-PSK" and "WPA-PSK/WPA2-PSK"
};

// Writes are refused while the last extender discovery found nothing. By
// default the count is that of the extender list; tests put their own source
// here, and nullptr restores the default.
void SoapSetExtenderCountSource(std::function<size_t()> source);

// The request a write sends: action, service, header and parameters in order.
SoapWriteRequest SoapWriteRequestFor(SoapWriteOp op, const WirelessSettingsBlock& block);

// Sends nothing and answers 0 when the extender list is empty or the block's
// address is empty (or not a dotted IPv4 address).
int SoapWrite(SoapWriteOp op, const WirelessSettingsBlock& block);

// ---------------------------------------------------------------------------
// Reads
// ---------------------------------------------------------------------------

// The router's address (at most 31 characters), host of the router reads.
// Returns false and keeps the old address when the text is too long.
bool SoapSetRouterAddress(std::string_view address);
const char* SoapRouterAddress();

// What a read answers when the reply came but one of its values is longer than
// its field: the read fails (the caller wipes what it filled) and Plexard says
// which value on standard error.
constexpr int kSoapValueTooLong = -1;

// Router search reads, against the router address on the given port ("80" or "5000").
// 1 read, 0 no reply, kSoapValueTooLong (the model read cuts its one value instead).
int SoapReadRouterInfo(std::string_view port, RouterRecord& record);      // GetInfo, WLANConfiguration
int SoapReadRouterWepKeys(std::string_view port, RouterRecord& record);   // GetWEPSecurityKeys
int SoapReadRouterWpaKeys(std::string_view port, RouterRecord& record);   // GetWPASecurityKeys
int SoapReadRouterModel(std::string_view port, RouterRecord& record);     // GetInfo, DeviceInfo

// Wireless read of a device by its address, port 80: 1, 0 or kSoapValueTooLong.
int SoapReadWirelessInfo(std::string_view host, WirelessReadBlock& block);
int SoapReadWirelessWepKeys(std::string_view host, WirelessReadBlock& block);
int SoapReadWirelessWpaKeys(std::string_view host, WirelessReadBlock& block);

// GetQuillaspanInfo on port 80: sets the table's host prefix (first four
// characters of the host), then its count and entries; 0 unless the reply came
// and its ResponseCode is 0, with the count and entries zero.
int SoapGetQuillaspanInfo(std::string_view host, SharedFolderTable& table);

// GetUSBType on port 80: USBTypeList into the text.
int SoapGetUsbType(std::string_view host, char (&text)[USB_TYPES_TEXT_SIZE]);

