// Command-line parsing and the checks every argument passes before anything is sent.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct OptionSpec {
    const char* name;      // without the leading "--"
    bool takesValue;
    bool repeatable;
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> options;

    bool has(const std::string& name) const { return options.count(name) != 0; }
    // The value of a single-valued option, or fallback.
    std::string value(const std::string& name, const std::string& fallback = "") const
    {
        auto it = options.find(name);
        return it == options.end() || it->second.empty() ? fallback : it->second.back();
    }
    const std::vector<std::string>& values(const std::string& name) const
    {
        static const std::vector<std::string> none;
        auto it = options.find(name);
        return it == options.end() ? none : it->second;
    }
};

// Parses argv[first..argc): "--name value", "--name=value", flags, and "--"
// to end options; "-" alone is a positional argument. Unknown options, missing
// values and repeated single options are errors.
bool ParseArgs(int argc, char** argv, int first, const std::vector<OptionSpec>& specs,
               ParsedArgs* out, std::string* error);

// Checks; each returns false with a message that says exactly what is wrong.
bool CheckMac(const std::string& text, uint8_t mac[6], std::string* error);
bool CheckHost(const std::string& text, std::string* error);
// name is UTF-8 (what the terminal gives; other bytes are read as Latin-1
// before this check, by the rule that reads device texts).
bool CheckDeviceName(const std::string& name, std::string* error);
bool CheckPasswordLength(const std::string& what, const std::string& password, std::string* error);
bool CheckOnOff(const std::string& text, bool* on, std::string* error);
bool CheckPriority(const std::string& text, uint8_t* priority, std::string* error);
bool CheckPort(const std::string& text, uint32_t* port, std::string* error);
bool CheckChipClass(const std::string& text, uint8_t* chipClass, std::string* error);
bool CheckHex(const std::string& what, const std::string& text, size_t digits, uint8_t* bytes,
              std::string* error);
// Printable ASCII only, at most maxLen characters; empty allowed when allowEmpty.
bool CheckPlainText(const std::string& what, const std::string& text, size_t maxLen, bool allowEmpty,
                    std::string* error);
