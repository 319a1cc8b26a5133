// plexctl: the command-line client of Plexard, for scripts and headless machines.
#include "commands.h"
#include "monitor_commands.h"
#include "doctor_commands.h"
#include "pipe_client.h"
#include "plex_version.h"

#include <cstdio>
#include <string>

namespace {

// Writes the top-level help to the given stream: stdout when it is asked for, stderr when no
// command was given.
void PrintOverview(FILE* to)
{
    std::string text =
        "usage: plexctl [--json] COMMAND [ARGUMENTS]\n"
        "       plexctl COMMAND --help\n\n"
        "Manages powerline adapters through the Plexard backend, which is started\n"
        "from beside plexctl when none is running.\n\n"
        "Commands:\n";
    // Lists the commands of the three tables in turn, one line each.
    for (const std::vector<Command>* list : {&Commands(), &MonitorCommands(), &DoctorCommands()})
        for (const Command& c : *list) {
            std::string name = std::string("  ") + c.name;
            // Pads the indented name to 18 columns so that the summaries line up; a name longer
            // than 16 characters would be cut.
            name.resize(18, ' ');
            text += name + c.summary + "\n";
        }
    text +=
        "\nOptions:\n"
        "  --json         machine-readable output, for commands whose reply carries data\n"
        "  -h, --help     this text, or a command's own help\n"
        "  --version      the version of plexctl (and of the Plexard installed with it)\n\n"
        "MAC addresses are written AA:BB:CC:DD:EE:FF, AA-BB-CC-DD-EE-FF or AABBCCDDEEFF.\n"
        "Device and network passwords, Wi-Fi passphrases and keys are read from standard\n"
        "input or files, never from arguments.\n\n"
        "Exit status: 0 success, 1 the command failed, 2 usage error (nothing was sent),\n"
        "3 the backend is unreachable.\n";
    std::fputs(text.c_str(), to);
}

}  // namespace

int main(int argc, char** argv)
{
    bool json = false;
    int i = 1;
    // Only options before the command are global; a lone "-" ends the loop and is then taken as
    // the command name.
    for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintOverview(stdout);
            return EXIT_SUCCESS_CODE;
        }
        if (arg == "--version") {
            std::printf("plexctl %s\n", PLEX_VERSION);
            return EXIT_SUCCESS_CODE;
        }
        if (arg == "--json") {
            json = true;
            continue;
        }
        return Usage("unknown option '" + arg + "' (see plexctl --help)");
    }
    // With no command the help goes to stderr and the exit is a usage error.
    if (i >= argc) {
        PrintOverview(stderr);
        return EXIT_USAGE;
    }
    const Command* command = FindCommand(argv[i]);
    if (command == nullptr)
        return Usage(std::string("unknown command '") + argv[i] + "' (see plexctl --help)");

    // A copy, so adding help leaves the command's own table alone; this way every command accepts
    // --help.
    std::vector<OptionSpec> specs = command->options;
    specs.push_back({"help", false, false});
    ParsedArgs args;
    std::string error;
    if (!ParseArgs(argc, argv, i + 1, specs, &args, &error))
        return Usage(std::string(command->name) + ": " + error + " (see plexctl " + command->name + " --help)");
    if (args.has("help")) {
        std::fputs(CommandHelp(*command).c_str(), stdout);
        return EXIT_SUCCESS_CODE;
    }
    // A global --json is accepted only by commands that declare a json option, and it is then
    // passed on as if it had been given after the command.
    if (json) {
        bool takesJson = false;
        for (const OptionSpec& spec : command->options)
            takesJson = takesJson || std::string(spec.name) == "json";
        if (!takesJson)
            return Usage(std::string(command->name) + ": its reply carries no data for --json");
        args.options["json"].push_back("");
    }
    // The number of positional arguments must match the declared count exactly, and this is
    // checked before anything runs.
    if (args.positional.size() != command->positional)
        return Usage(std::string(command->name) + ": expected " + std::to_string(command->positional) +
                     " argument(s), got " + std::to_string(args.positional.size()) + " (usage: plexctl " +
                     command->name + " " + command->synopsis + ")");
    const int rc = command->run(args);
    // The pipe to the backend is closed after the command returns, before the output is checked.
    vPipeDisconnect();
    // Output that could not be written is a failure, not a success nobody saw.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "plexctl: %s: the output could not be written\n", command->name);
        // A command that already failed keeps its own exit code; only a success is turned into a
        // failure.
        return rc == EXIT_SUCCESS_CODE ? EXIT_COMMAND_FAILED : rc;
    }
    return rc;
}
