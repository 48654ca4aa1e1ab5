// The game's links opened in the player's browser: only web addresses are handed on, never a file or an option, and a
// desktop with nothing to open them with is told once.

#include "proj.desktop/DesktopBridge.h"

#include "support/TemporaryFolder.h"

#include <cstdlib>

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

TEST(DesktopBridge, SaysOnceThatThereIsNoOpenerToStartABrowserWith) {
    const TemporaryFolder bin;
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    setenv("PATH", bin.path().c_str(), 1);
    testing::internal::CaptureStderr();
    openInBrowser("https://example.org");
    openInBrowser("https://example.org/again");
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(said, "cannot open https://example.org: there is no xdg-open to start a browser with\n");
}

} // namespace
} // namespace desktop
