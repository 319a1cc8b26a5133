#include <string>
std::string PipeBackendNetworkAccessProblem() { return {}; }
void vRecordNewDevices() {}
bool bCheckDeviceNeedCFG(int) { return true; }
void vSetWirelessConfig(const char*, const char*) {}
