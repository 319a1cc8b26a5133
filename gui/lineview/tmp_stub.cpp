#include <string>
void vRecordNewDevices() {}
bool bCheckDeviceNeedCFG(int) { return true; }
void vSetWirelessConfig(const char*, const char*) {}
