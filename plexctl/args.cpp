/*
 * Splits a command's arguments into positional ones and named options against that command's
 * option specs. It also checks the text forms of the values the commands take. Every check returns
 * false and fills error with a message that quotes the value. On success it stores the parsed
 * value through the given pointer, where there is one.
 */
#include "args.h"

#include "common/mac_text.h"
#include "common/text_rules.h"

#include <arpa/inet.h>
#include <cstring>

namespace {

const OptionSpec* Find(const std::vector<OptionSpec>& specs, const std::string& name)
{
    for (const OptionSpec& spec : specs)
        if (name == spec.name)
            return &spec;
    return nullptr;
}

bool AllDigits(const std::string& text)
{
    // At most nine digits, so std::stoul cannot overflow. "65536" passes here and fails
    // CheckPort's range check.
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseArgs(int argc, char** argv, int first, const std::vector<OptionSpec>& specs,
               ParsedArgs* out, std::string* error)
{
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" and anything not starting with '-' is positional, and so is everything after
        // "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            out->positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h") {
            // -h becomes a "help" option without being looked up in specs, so every command
            // accepts it.
            out->options["help"].push_back("");
            continue;
        }
        // Every other single-dash option is refused.
        if (arg.compare(0, 2, "--") != 0) {
            *error = "unknown option '" + arg + "'";
            return false;
        }
        std::string name = arg.substr(2);
        std::string value;
        bool hasValue = false;
        // "--timeout=30" gives the name "timeout" and the value "30". "--status=" counts as having
        // a value, so a flag option refuses it.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        const OptionSpec* spec = Find(specs, name);
        if (spec == nullptr) {
            *error = "unknown option '--" + name + "'";
            return false;
        }
        if (spec->takesValue && !hasValue) {
            if (i + 1 >= argc) {
                *error = "option '--" + name + "' needs a value";
                return false;
            }
            // The next argument is taken even if it starts with '-': "--timeout --status" makes
            // the value "--status".
            value = argv[++i];
        } else if (!spec->takesValue && hasValue) {
            *error = "option '--" + name + "' takes no value";
            return false;
        }
        auto& values = out->options[name];
        // A second use of an option that is not repeatable is refused, whichever form each use
        // took.
        if (!values.empty() && !spec->repeatable) {
            *error = "option '--" + name + "' given more than once";
            return false;
        }
        values.push_back(value);
    }
    return true;
}

bool CheckMac(const std::string& text, uint8_t mac[6], std::string* error)
{
    switch (ParseMacText(text.c_str(), nullptr, mac)) {
    case MAC_TEXT_OK:
        return true;
    case MAC_TEXT_EMPTY:
        *error = "the MAC address is empty";
        return false;
    default:
        *error = "'" + text + "' is not a device MAC address (expected AA:BB:CC:DD:EE:FF, "
                 "AA-BB-CC-DD-EE-FF or AABBCCDDEEFF; not all-zero or broadcast)";
        return false;
    }
}

bool CheckHost(const std::string& text, std::string* error)
{
    in_addr addr;
    if (text.empty() || text.size() > 15 || ::inet_pton(AF_INET, text.c_str(), &addr) != 1) {
        *error = "'" + text + "' is not an IPv4 address in dotted decimal (e.g. 192.168.0.10)";
        return false;
    }
    return true;
}

bool CheckDeviceName(const std::string& name, std::string* error)
{
    *error = textrules::DeviceNameProblem(name);
    return error->empty();
}

bool CheckPasswordLength(const std::string& what, const std::string& password, std::string* error)
{
    // Counts bytes only. Unlike ReadRulePassword, it does not require printable ASCII.
    if (password.size() < 8 || password.size() > 64) {
        *error = "the " + what + " must have 8 to 64 characters (it has " +
                 std::to_string(password.size()) + ")";
        return false;
    }
    return true;
}

bool CheckOnOff(const std::string& text, bool* on, std::string* error)
{
    if (text == "on" || text == "off") {
        *on = text == "on";
        return true;
    }
    *error = "expected 'on' or 'off', not '" + text + "'";
    return false;
}

bool CheckPriority(const std::string& text, uint8_t* priority, std::string* error)
{
    static const char* const names[] = {"low", "normal", "high", "highest"};
    for (uint8_t p = 0; p < 4; ++p) {
        // A name or its digit: "high" and "2" both give 2.
        if (text == names[p] || text == std::to_string(p)) {
            *priority = p;
            return true;
        }
    }
    *error = "priority '" + text + "' is not 0-3 (0 low, 1 normal, 2 high, 3 highest)";
    return false;
}

bool CheckPort(const std::string& text, uint32_t* port, std::string* error)
{
    if (AllDigits(text)) {
        const unsigned long value = std::stoul(text);
        if (value >= 1 && value <= 65535) {
            *port = static_cast<uint32_t>(value);
            return true;
        }
    }
    *error = "port '" + text + "' is not a number from 1 to 65535";
    return false;
}

bool CheckChipClass(const std::string& text, uint8_t* chipClass, std::string* error)
{
    // Only these exact strings are taken, so "03" and "+1" are refused.
    for (uint8_t c : {0, 1, 2, 3, 32}) {
        if (text == std::to_string(c)) {
            *chipClass = c;
            return true;
        }
    }
    *error = "chip class '" + text + "' is not one of 0, 1, 2, 3, 32";
    return false;
}

bool CheckHex(const std::string& what, const std::string& text, size_t digits, uint8_t* bytes,
              std::string* error)
{
    // The length must be exactly digits, and every character must be a hex digit of either case.
    bool ok = text.size() == digits;
    for (size_t i = 0; ok && i < digits; ++i)
        ok = HexDigit(text[i]) >= 0;
    if (!ok) {
        *error = "the " + what + " must be exactly " + std::to_string(digits) + " hexadecimal digits";
        return false;
    }
    // Pairs of digits fill bytes high nibble first: "A1" gives 0xA1. bytes needs room for digits/2
    // bytes, and an odd last digit is checked but not stored.
    if (bytes)
        for (size_t i = 0; i + 1 < digits; i += 2)
            bytes[i / 2] = static_cast<uint8_t>(HexDigit(text[i]) << 4 | HexDigit(text[i + 1]));
    return true;
}

bool CheckPlainText(const std::string& what, const std::string& text, size_t maxLen, bool allowEmpty,
                    std::string* error)
{
    // With allowEmpty, an empty text passes every check below.
    if (text.empty() && !allowEmpty) {
        *error = "the " + what + " is empty";
        return false;
    }
    if (text.size() > maxLen) {
        *error = "the " + what + " has " + std::to_string(text.size()) + " characters; at most " +
                 std::to_string(maxLen) + " are allowed";
        return false;
    }
    // Read as unsigned char, so bytes from 0x80 up are refused along with tab, newline and DEL.
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7F) {
            *error = "the " + what + " may hold printable ASCII characters only";
            return false;
        }
    }
    return true;
}
