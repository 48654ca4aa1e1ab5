// Carries the game's calls, such as opening a page or logging an event, into the Java shell, and keeps any failure over
// there from reaching the game as a pending exception or a leaked reference.

#include "JniCallBridge.h"

#include "JavaStrings.h"

namespace host {
namespace {

constexpr jint referencesPerString = 4;

std::string signatureFor(std::size_t stringCount) {
    std::string signature = "(";
    for (std::size_t i = 0; i < stringCount; ++i)
        signature += "Ljava/lang/String;";
    return signature + ")V";
}

/// Gives up at the first step that throws in Java.
void call(JNIEnv& env, const std::string& className, const std::string& method,
          const std::vector<std::string>& arguments) {
    const jclass target = env.FindClass(className.c_str());
    if (!target)
        return;
    const jmethodID id = env.GetStaticMethodID(target, method.c_str(), signatureFor(arguments.size()).c_str());
    if (!id)
        return;

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = toJava(env, argument)});
        if (env.ExceptionCheck())
            return;
    }
    env.CallStaticVoidMethodA(target, id, values.data());
}

} // namespace

JniCallBridge::JniCallBridge(JNIEnv& env) {
    env.GetJavaVM(&vm_);
}

void JniCallBridge::callStatic(const std::string& className, const std::string& method,
                               const std::vector<std::string>& arguments) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;
    if (env->PushLocalFrame(1 + referencesPerString * static_cast<jint>(arguments.size())) == JNI_OK) {
        call(*env, className, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    env->ExceptionClear();
}

} // namespace host
