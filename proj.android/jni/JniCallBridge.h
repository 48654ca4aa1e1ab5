#pragma once

#include "engine/CallBridge.h"

#include <jni.h>

namespace host {

/// Carries the game's calls into Java, on the calling thread. Whatever goes wrong over there stays there: a call
/// leaves neither a pending exception nor a local reference behind.
class JniCallBridge : public engine::CallBridge {
public:
    explicit JniCallBridge(JNIEnv& env);

    void callStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& arguments) override;

private:
    JavaVM* vm_ = nullptr;
};

} // namespace host
