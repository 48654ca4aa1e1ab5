#include "proj.desktop/DesktopBridge.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(DesktopBridge, HandsOnlyWebAddressesToTheBrowser) {
    std::vector<std::string> opened;
    DesktopBridge bridge([&](const std::string& url) { opened.push_back(url); });
    const std::string app = "com/tarnvale/quorvane/QuorvaneXBridge";

    for (const char* url : {"https://example.org/?a=1&b", "file:///etc/passwd", "--help", "", "http://example.org"})
        bridge.callStatic(app, "OpenURL", {url});
    bridge.callStatic(app, "OpenURL", {});
    bridge.callStatic("another/Class", "OpenURL", {"https://example.org"});

    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/?a=1&b", "http://example.org"}));
}

} // namespace
} // namespace desktop
