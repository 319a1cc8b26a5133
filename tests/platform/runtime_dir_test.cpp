// The runtime directory holds the socket that receives passwords: one that
// group or others can write to is refused, whatever else is right about it.
#include "platform/runtime_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(RuntimeDir, RefusedWhenGroupOrOthersCanWrite)
{
    char pattern[] = "/tmp/plexard-rtdir-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const char* old = std::getenv("PLEXARD_RUNTIME_DIR");
    const std::string saved = old ? old : "";
    ::setenv("PLEXARD_RUNTIME_DIR", dir.c_str(), 1);
    struct Case {
        mode_t mode;
        bool usable;
    };
    const Case cases[] = {
        {0700, true}, {0755, true}, {0711, true},
        {0720, false}, {0702, false}, {0770, false}, {0777, false}, {01777, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
        std::string error;
        const std::string got = platform::RuntimeDir(&error);
        if (c.usable) {
            EXPECT_EQ(got, dir) << error;
            EXPECT_EQ(platform::PipeSocketPath(), dir + "/PLC_Pipe_Server");
        } else {
            EXPECT_EQ(got, "");
            EXPECT_EQ(platform::PipeSocketPath(), "");
            EXPECT_NE(error.find("group or others can write"), std::string::npos) << error;
        }
    }
    if (old)
        ::setenv("PLEXARD_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("PLEXARD_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
