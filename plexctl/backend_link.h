// Reaching the backend the way the GUI does, and turning a failed exchange
// into a message and an exit code.
#pragma once

#include <string>

// Connects to the running backend, or starts the Plexard beside plexctl and
// connects to it. Returns 0, or EXIT_UNREACHABLE after saying why.
int EnsureBackend();

// After an exchange returned false: prints "plexctl: <what>: <why>" and returns
// EXIT_COMMAND_FAILED when the backend answered with failure (why is then
// failedText when given), else EXIT_UNREACHABLE.
int ExchangeFailed(const std::string& what, const char* failedText = nullptr);
