// URL splitting, relative URLs made absolute, and the gateway address taken
// from a description URL.
#include <gtest/gtest.h>

#include "backend/upnp/url.h"

namespace upnp {
namespace {

// Each row gives an input URL, whether SplitUrl must accept it, and the host, port and path it
// must produce. The rejected rows cover a missing "://", a missing path, an empty host or port, a
// non-digit port, port 0 and port 65536, and a blank or newline in the path.
TEST(SplitUrl, Table)
{
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        int port;
        const char* path;
    };
    const Case cases[] = {
        {"http://192.168.1.1:5000/rootDesc.xml", true, "192.168.1.1", 5000, "/rootDesc.xml"},
        {"http://10.0.0.1:5000/", true, "10.0.0.1", 5000, "/"},
        {"http://10.0.0.1/ctl/IPConn", true, "10.0.0.1", 80, "/ctl/IPConn"},
        {"HTTP://10.0.0.1/a:b", true, "10.0.0.1", 80, "/a:b"},  // ":" in the path is no port
        {"10.0.0.1:5000/rootDesc.xml", false, "", 0, ""},        // no "://"
        {"http://10.0.0.1:5000", false, "", 0, ""},              // no "/" after the host
        {"http://10.0.0.1", false, "", 0, ""},
        {"http:///x", false, "", 0, ""},                         // empty host
        {"http://10.0.0.1:/x", false, "", 0, ""},                // empty port
        {"http://10.0.0.1:80a/x", false, "", 0, ""},
        {"http://10.0.0.1:0/x", false, "", 0, ""},
        {"http://10.0.0.1:65536/x", false, "", 0, ""},
        {"http://10.0.0.1:5000/a b", false, "", 0, ""},          // blank in the request line
        {"http://10.0.0.1:5000/a\nHost: x", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        UrlParts parts;
        // ASSERT_EQ stops the whole test at the first wrong accept or reject, so the rows after it
        // are not checked.
        ASSERT_EQ(SplitUrl(c.url, &parts), c.ok);
        // For rejected URLs nothing about parts is compared.
        if (!c.ok) continue;
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.port, c.port);
        EXPECT_EQ(parts.path, c.path);
    }
}

TEST(MakeAbsoluteUrl, JoinsWithOneSlash)
{
    EXPECT_EQ(MakeAbsoluteUrl("http://10.0.0.1:5000", "/ctl/IPConn"), "http://10.0.0.1:5000/ctl/IPConn");
    EXPECT_EQ(MakeAbsoluteUrl("http://10.0.0.1:5000/", "/ctl/IPConn"), "http://10.0.0.1:5000/ctl/IPConn");
    EXPECT_EQ(MakeAbsoluteUrl("http://10.0.0.1:5000", "ctl/IPConn"), "http://10.0.0.1:5000/ctl/IPConn");
    EXPECT_EQ(MakeAbsoluteUrl("http://10.0.0.1:5000", "http://10.0.0.2/c"), "http://10.0.0.2/c");
    EXPECT_EQ(MakeAbsoluteUrl("http://10.0.0.1:5000", "HTTP://10.0.0.2/c"), "HTTP://10.0.0.2/c");
}

// The gateway address is the host of an http description URL, with or without a port or path. A
// host name instead of a numeric address, or another scheme, gives an empty string.
TEST(GatewayAddress, FromDescriptionUrl)
{
    EXPECT_EQ(GatewayAddressFromDescriptionUrl("http://192.168.1.1:5000/rootDesc.xml"), "192.168.1.1");
    // Without a port the host ends at the path.
    EXPECT_EQ(GatewayAddressFromDescriptionUrl("http://192.168.1.1/rootDesc.xml"), "192.168.1.1");
    EXPECT_EQ(GatewayAddressFromDescriptionUrl("http://192.168.1.1"), "192.168.1.1");
    EXPECT_EQ(GatewayAddressFromDescriptionUrl("http://router.lan:5000/x"), "");  // not dotted
    EXPECT_EQ(GatewayAddressFromDescriptionUrl("ftp://192.168.1.1/x"), "");
}

}  // namespace
}  // namespace upnp
