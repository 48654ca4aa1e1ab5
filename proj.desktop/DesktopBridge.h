#pragma once

#include "engine/CallBridge.h"

#include <functional>

namespace desktop {

/// Stands in for the phone app: web addresses go to the system's browser, events to the log, and nothing else
/// leaves the game.
class DesktopBridge : public engine::CallBridge {
public:
    using Browser = std::function<void(const std::string& url)>;

    explicit DesktopBridge(Browser browser) : browser_(std::move(browser)) {}

    void callStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& arguments) override;

private:
    Browser browser_;
};

/// Hands a web address to the system's opener, which starts the browser, or says in one line why it cannot.
void openInBrowser(const std::string& url);

} // namespace desktop
