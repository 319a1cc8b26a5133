// Runs a program with given arguments and standard input; captures its output.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;        // -1 when it did not exit normally or in time
    std::string out;
    std::string err;
    bool timedOut = false;
};

// Waits at most timeoutMs for the program to exit and for its output streams
// to close (a child that keeps them open past that counts as timed out).
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::string& input = "", int timeoutMs = 20000);
