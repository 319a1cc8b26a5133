// The runtime directory holds the socket that receives passwords: one that
// group or others can write to is refused, whatever else is right about it.
#include "platform/runtime_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Points PLEXARD_RUNTIME_DIR at a fresh temporary directory and walks it through each mode in the
// table. Only the group-write and other-write bits decide the outcome, so 0755 and 0711 pass while
// 0720 and 0702 each fail on a single bit.
TEST(RuntimeDir, RefusedWhenGroupOrOthersCanWrite)
{
    char pattern[] = "/tmp/plexard-rtdir-XXXXXX";
    // mkdtemp rewrites the X's in place, so afterwards pattern holds the real path. A nullptr
    // means no directory was made, and the test stops here.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const char* old = std::getenv("PLEXARD_RUNTIME_DIR");
    // The old value is copied now because the setenv below may invalidate the pointer getenv
    // returned. old itself is kept only to tell an unset variable apart from one set to the empty
    // string.
    const std::string saved = old ? old : "";
    ::setenv("PLEXARD_RUNTIME_DIR", dir.c_str(), 1);
    struct Case {
        mode_t mode;
        bool usable;
    };
    // 01777 is a world-writable mode with the sticky bit set. It shows that the sticky bit does
    // not make a directory acceptable when others can write to it.
    const Case cases[] = {
        {0700, true}, {0755, true}, {0711, true},
        {0720, false}, {0702, false}, {0770, false}, {0777, false}, {01777, false},
    };
    for (const Case& c : cases) {
        // The trace prints the mode in decimal, so 0700 shows up as 448.
        SCOPED_TRACE(std::to_string(c.mode));
        // chmod sets the whole mode on each pass, so no bits from an earlier case carry into the
        // next one.
        ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
        std::string error;
        const std::string got = platform::RuntimeDir(&error);
        if (c.usable) {
            EXPECT_EQ(got, dir) << error;
            // The socket path follows RuntimeDir: the accepted directory plus the fixed socket
            // name, or empty when the directory is refused.
            EXPECT_EQ(platform::PipeSocketPath(), dir + "/PLC_Pipe_Server");
        } else {
            EXPECT_EQ(got, "");
            EXPECT_EQ(platform::PipeSocketPath(), "");
            // A refusal has to explain itself in the error text; an empty path alone does not
            // satisfy this check.
            EXPECT_NE(error.find("group or others can write"), std::string::npos) << error;
        }
    }
    // Puts the variable back as it was, including unsetting it if it was unset before, so later
    // tests see the original environment.
    if (old)
        ::setenv("PLEXARD_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("PLEXARD_RUNTIME_DIR");
    // The error_code overload of remove_all does not throw, so a failed cleanup is ignored rather
    // than failing the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// Sets or clears environment variables for one scope, then puts them back.
class EnvScope {
public:
    // Saves the variable's current value, or its absence, and then changes it; a nullopt value
    // unsets it. Each call pushes one entry, so setting the same name twice saves both earlier
    // states.
    void Set(const char* name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Restores entries newest first. If a name was set twice, the last restore writes the value it
    // had before the scope began.
    ~EnvScope()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first, it->second->c_str(), 1);
            else
                ::unsetenv(it->first);
        }
    }

private:
    // Names are kept as the caller's pointers, not copies, so they must outlive the scope; the
    // string literals passed here do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The buffer starts zeroed and gethostname is given one byte less than its size, so the name stays
// terminated even if it is truncated.
std::string HostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// Without PLEXARD_RUNTIME_DIR and XDG_RUNTIME_DIR (su, ssh without a login
// session, cron) the directory lies under the user's own home, where no other
// user can create it first, and never in /tmp.
TEST(RuntimeDir, FallbackIsUnderTheUsersOwnHome)
{
    // Every case gets its own home under this one root, so links or modes set by one case cannot
    // affect another.
    char pattern[] = "/tmp/plexard-home-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    namespace fs = std::filesystem;
    const std::string longName(100, 'h');
    struct Case {
        const char* what;
        std::function<void(const std::string& home)> prepare;
        // The text expected somewhere in the error message.
        const char* error;   // nullptr: the fallback is used
        bool needsRoot = false;
    } cases[] = {
        {"a fresh home", [](const std::string&) {}, nullptr},
        {"a cache that is a link to a folder of the user's own",
         [](const std::string& home) {
             // The link points to a folder in the same home, owned by the same user. That is
             // accepted; only a link in place of the host's own folder is refused, as the last
             // case checks.
             fs::create_directory(home + "/elsewhere");
             fs::create_directory_symlink(home + "/elsewhere", home + "/.cache");
         },
         nullptr},
        {"a home others can write to", [](const std::string& home) { ::chmod(home.c_str(), 0777); },
         "only this user can write to"},
        {"a cache others can write to",
         [](const std::string& home) {
             fs::create_directory(home + "/.cache");
             ::chmod((home + "/.cache").c_str(), 0777);
         },
         "only this user can write to"},
        {"a home of another user", [](const std::string& home) { ASSERT_EQ(::chown(home.c_str(), 65534, 65534), 0); },
         "a directory of this user's own", true},
        {"the host's folder a symbolic link",
         [](const std::string& home) {
             // The parent folders are created first so that the host-named entry can be a symbolic
             // link instead of a directory the code makes itself.
             fs::create_directories(home + "/.cache/plexard");
             fs::create_directory(home + "/other");
             fs::create_directory_symlink(home + "/other", home + "/.cache/plexard/" + HostName());
         },
         "symbolic links are refused"},
    };
    // n only has to keep the home names unique, so a skipped case does not need to use up a
    // number.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only root can chown a folder to another uid. Without root the case is skipped instead of
        // failing.
        if (c.needsRoot && ::geteuid() != 0)
            continue;   // only root can give a folder to another user
        const std::string home = root + "/home" + std::to_string(n++);
        ASSERT_TRUE(fs::create_directory(home));
        // The mode is set explicitly because mkdir's mode is filtered by the umask. Every case
        // starts from a home only the user can write to, and prepare may loosen it afterwards.
        ASSERT_EQ(::chmod(home.c_str(), 0700), 0);
        c.prepare(home);
        // A new scope on each pass, so this case's environment is restored when the iteration
        // ends.
        EnvScope env;
        // With both directory variables unset, HOME alone decides where the directory goes.
        env.Set("PLEXARD_RUNTIME_DIR", std::nullopt);
        env.Set("XDG_RUNTIME_DIR", std::nullopt);
        env.Set("HOME", home);
        std::string error;
        const std::string dir = platform::RuntimeDir(&error);
        if (c.error == nullptr) {
            const std::string expected = home + "/.cache/plexard/" + HostName();
            EXPECT_EQ(dir, expected) << error;
            struct stat st {};
            // lstat does not follow links, so a symbolic link at this path would fail the mode
            // check instead of the test reading its target's mode.
            ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
            // The fallback directory must come out as exactly 0700.
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(platform::PipeSocketPath(), expected + "/PLC_Pipe_Server");
        } else {
            EXPECT_EQ(dir, "");
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // The error message must name the home where the problem was found.
            EXPECT_NE(error.find(home), std::string::npos) << "the message names where: " << error;
            EXPECT_EQ(platform::PipeSocketPath(), "");
            // A refused directory also leaves the lock path empty, not only the socket path.
            EXPECT_EQ(platform::BackendLockPath(), "");
        }
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// A local socket's path holds at most 107 bytes: a longer one is a clear error
// on both sides, whichever way the directory was chosen.
TEST(RuntimeDir, SocketPathTooLongForALocalSocketIsAClearError)
{
    char pattern[] = "/tmp/plexard-long-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    // The root "/tmp/plexard-long-XXXXXX" is 24 bytes. Adding "/" and 100 d's makes 125 bytes,
    // already past 107 before the socket name is appended.
    const std::string deep = root + "/" + std::string(100, 'd');
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
    const struct {
        const char* what;
        std::optional<std::string> runtimeDir;
        std::string home;
    } cases[] = {
        {"named by PLEXARD_RUNTIME_DIR", deep, root},
        {"the fallback under a deep home", std::nullopt, deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvScope env;
        // A nullopt here unsets the variable, which makes the second case go through the HOME
        // fallback.
        env.Set("PLEXARD_RUNTIME_DIR", c.runtimeDir);
        env.Set("XDG_RUNTIME_DIR", std::nullopt);
        env.Set("HOME", c.home);
        std::string error;
        EXPECT_EQ(platform::PipeSocketPath(&error), "");
        EXPECT_NE(error.find("longer than the 107"), std::string::npos) << error;
        // Both cases must name PLEXARD_RUNTIME_DIR in the message, even the fallback case where
        // the variable was not set.
        EXPECT_NE(error.find("PLEXARD_RUNTIME_DIR"), std::string::npos) << error;
        // The message is cleared so text left over from the socket check cannot satisfy the
        // lock-path check.
        error.clear();
        EXPECT_EQ(platform::BackendLockPath(&error), "");
        EXPECT_NE(error.find("longer than the 107"), std::string::npos) << error;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace
