// Reading a process's effective capabilities and user from /proc/<pid>/status:
// the fields the network-access check relies on, and text it must not guess from.
#include "platform/proc_status.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using platform::ParseProcStatus;

// The lines around the two fields, as the kernel writes them.
std::string Status(const std::string& uid, const std::string& capEff)
{
    return "Name:\tPlexard\nUmask:\t0022\nState:\tS (sleeping)\nTgid:\t4242\nPid:\t4242\n"
           "Uid:" + uid + "\nGid:\t1000\t1000\t1000\t1000\nCapInh:\t0000000000000000\n"
           "CapPrm:\t" + "0000000000000000\nCapEff:" + capEff + "\nCapBnd:\t000001ffffffffff\n"
           "NoNewPrivs:\t0\n";
}

TEST(ProcStatus, ReadsTheEffectiveUidAndCapabilities)
{
    struct Case {
        const char* what;
        std::string text;
        bool parsed;
        uid_t euid;
        bool netRaw;
    };
    const Case cases[] = {
        {"ordinary user, no capabilities", Status("\t1000\t1000\t1000\t1000", "\t0000000000000000"), true, 1000, false},
        {"full root", Status("\t0\t0\t0\t0", "\t000001ffffffffff"), true, 0, true},
        {"only CAP_NET_RAW (after setcap)", Status("\t1000\t1000\t1000\t1000", "\t0000000000002000"), true, 1000, true},
        {"every capability but CAP_NET_RAW", Status("\t0\t0\t0\t0", "\t000001ffffffdfff"), true, 0, false},
        {"CAP_NET_ADMIN alone is not enough", Status("\t1000\t1000\t1000\t1000", "\t0000000000001000"), true, 1000, false},
        // The effective uid is the second field, not the real one.
        {"setuid: real 1000, effective 0", Status("\t1000\t0\t0\t0", "\t0000000000000000"), true, 0, false},
        {"upper-case hex", Status("\t5\t5\t5\t5", "\t00000000000020FF"), true, 5, true},
        {"spaces instead of tabs", Status(" 7 7 7 7", " 0000000000002000 "), true, 7, true},
        {"largest uid", Status("\t4294967295\t4294967295\t0\t0", "\t0000000000000000"), true, 4294967295u, false},
        {"no CapEff line", "Name:\tPlexard\nUid:\t1000\t1000\t1000\t1000\n", false, 0, false},
        {"no Uid line", "Name:\tPlexard\nCapEff:\t0000000000002000\n", false, 0, false},
        {"empty text", "", false, 0, false},
        {"CapEff not hex", Status("\t1000\t1000\t1000\t1000", "\t00000000000020zz"), false, 0, false},
        {"CapEff empty", Status("\t1000\t1000\t1000\t1000", "\t"), false, 0, false},
        {"CapEff longer than 64 bits", Status("\t1000\t1000\t1000\t1000", "\t10000000000000000"), false, 0, false},
        {"only the real uid", Status("\t1000", "\t0000000000002000"), false, 0, false},
        {"uid not a number", Status("\t1000\tx\t1000\t1000", "\t0000000000002000"), false, 0, false},
        {"uid past 32 bits", Status("\t1\t4294967296\t1\t1", "\t0000000000002000"), false, 0, false},
        // A field name that merely starts like the one wanted is another field.
        {"CapEffX is not CapEff", "Uid:\t1\t1\t1\t1\nCapEffX:\t0000000000002000\n", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cred = ParseProcStatus(c.text);
        ASSERT_EQ(cred.has_value(), c.parsed);
        if (!cred)
            continue;
        EXPECT_EQ(cred->euid, c.euid);
        EXPECT_EQ(cred->hasCapability(platform::CAP_NET_RAW_BIT), c.netRaw);
    }
}

TEST(ProcStatus, ReadsThisProcessFromProc)
{
    const auto cred = platform::ReadProcCredentials(::getpid());
    ASSERT_TRUE(cred.has_value());
    EXPECT_EQ(cred->euid, ::geteuid());
    EXPECT_FALSE(platform::ProcessProgramPath(::getpid()).empty());
    // No such process: nothing to tell, never a guess.
    EXPECT_FALSE(platform::ReadProcCredentials(-1).has_value());
    EXPECT_EQ(platform::ProcessProgramPath(0), "");
}

}  // namespace
