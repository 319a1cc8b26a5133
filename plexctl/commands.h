// The subcommands of plexctl, one per pipe command.
#pragma once

#include "args.h"

#include <string>
#include <vector>

// Exit codes: scripts tell these apart.
enum : int {
    EXIT_SUCCESS_CODE = 0,
    EXIT_COMMAND_FAILED = 1,   // the backend answered status 2
    EXIT_USAGE = 2,            // bad arguments; nothing was sent
    EXIT_UNREACHABLE = 3,      // no backend could be reached, or it stopped answering
};

struct Command {
    const char* name;
    const char* synopsis;      // arguments after the name
    size_t positional;         // how many arguments it takes
    const char* summary;       // one line for the overview
    const char* details;       // the rest of the subcommand's help
    std::vector<OptionSpec> options;   // besides --help
    int (*run)(const ParsedArgs& args);
};

const std::vector<Command>& Commands();
const Command* FindCommand(const std::string& name);

// Prints "plexctl: <message>" on standard error and returns EXIT_USAGE.
int Usage(const std::string& message);

// The full help of one subcommand.
std::string CommandHelp(const Command& command);
