#include <string>
std::string PipeBackendNetworkAccessProblem() { return {}; }
