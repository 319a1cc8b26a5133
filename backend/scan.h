// The device scan: finds the local powerline device and the stations it
// reaches, identifies each, asks the extenders on the LAN for their wireless
// state, and keeps the resulting device table for the commands that follow.
//
// Runs on the backend's main thread only, like the engine it drives; the table
// is module state and is not locked.
#pragma once

#include "backend/engine/settings.h"
#include "common/pipe_records.h"

#include <cstdint>

namespace scan {

// The whole scan. *reply receives the table with the count a client is told:
// the number of records (1-16) when they were built, else 0. Returns "built".
bool ScanDevices(DeviceTable* reply);

// Rebuilds the backend's table from the engine's current tables (local device
// first, then the stations in use). False when the local device was busy and
// no cached record of it exists; the table is then empty.
bool BuildDeviceRecords();

// The table of the last scan (count never above 16).
const DeviceTable& LastDeviceTable();
engine::DeviceList LastDeviceList();

// The record with this MAC in the last scan's table; null when absent.
const DeviceRecord* FindScannedDevice(const uint8_t mac[6]);
// Its chip class, 0 when absent (the earlier message set).
uint8_t ScannedChipClass(const uint8_t mac[6]);
// Its model text ("--" when unknown); null when absent.
const char* ScannedModel(const uint8_t mac[6]);

// What the last scan's local-management search found on each interface it
// searched (zeroed first); false with reason LOCAL_ADAPTERS_NO_SCAN before any
// scan. Sends nothing.
bool ReadLocalAdapters(LocalAdapterTable& out);

// Forgets the table and the cached local record (tests).
void ResetScanState();

}  // namespace scan
