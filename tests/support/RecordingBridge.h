#pragma once

#include "engine/CallBridge.h"

namespace game {

/// A host that notes each call as one line: the method, then its arguments, with blanks between.
class RecordingBridge : public engine::CallBridge {
public:
    explicit RecordingBridge(std::vector<std::string>& calls) : calls_(calls) {}

    void callStatic(const std::string& /*className*/, const std::string& method,
                    const std::vector<std::string>& arguments) override {
        std::string& line = calls_.emplace_back(method);
        for (const std::string& argument : arguments)
            if (!argument.empty())
                line += ' ' + argument;
    }

private:
    std::vector<std::string>& calls_;
};

} // namespace game
