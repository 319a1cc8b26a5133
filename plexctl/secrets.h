// Reading passwords, keys and passphrases: from a file named by an option, or
// from standard input (a prompt with echo off when it is a terminal). Never
// from the command line, where other users can read them in the process list;
// never echoed, never logged.
#pragma once

#include <string>

// Holds a secret and wipes it when done.
class Secret {
public:
    Secret() = default;
    ~Secret();
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;

    const std::string& text() const { return text_; }
    std::string& text() { return text_; }

private:
    std::string text_;
};

// Lines of one source: a file, or standard input.
class SecretSource {
public:
    // path "" (or "-") means standard input.
    explicit SecretSource(const std::string& path);
    ~SecretSource();
    SecretSource(const SecretSource&) = delete;
    SecretSource& operator=(const SecretSource&) = delete;

    // Reads the next line (without "\n" or "\r\n") into out. On a terminal,
    // prompts "Enter the <what>: " on standard error with echo off. A missing
    // line is an error unless allowMissing (out is then empty).
    bool readLine(const std::string& what, Secret* out, std::string* error, bool allowMissing = false);

private:
    std::string path_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool openFailed_ = false;
    int openErrno_ = 0;
};
