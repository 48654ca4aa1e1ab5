#include "DesktopBridge.h"

#include "engine/Log.h"

namespace desktop {

void DesktopBridge::callStatic(const std::string& className, const std::string& method,
                               const std::vector<std::string>& arguments) {
    if (className != "com/tarnvale/quorvane/QuorvaneXBridge")
        return;
    if (method == "LogEvent" && arguments.size() == 3) {
        const std::string parameter = arguments[1].empty() ? "" : ": " + arguments[1] + " = " + arguments[2];
        engine::log("event %s%s", arguments[0].c_str(), parameter.c_str());
    } else if (method == "OpenURL" && arguments.size() == 1) {
        // The system's opener would just as gladly run a file.
        const std::string& url = arguments[0];
        if (url.starts_with("http://") || url.starts_with("https://"))
            browser_(url);
        else
            engine::warn("not a web address: \"%s\"", url.c_str());
    }
}

} // namespace desktop
