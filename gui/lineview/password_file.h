// The per-user password file (stand-in declarations until the dialog lands).
#pragma once

void vRecordNewDevices();
bool bCheckDeviceNeedCFG(int deviceIndex);
void vSetWirelessConfig(const char* macText, const char* flag);
