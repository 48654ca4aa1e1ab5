// Lets BridgeTest.java make any call through the bridge.

#include "JavaStrings.h"
#include "JniCallBridge.h"

// Copies the Java arguments into C++ strings once, then repeats one static call `times` times
// through a single bridge object.
extern "C" JNIEXPORT void JNICALL Java_BridgeTest_call(JNIEnv* env, jclass, jint times, jstring className,
                                                       jstring method, jobjectArray utf8Arguments) {
    std::vector<std::string> arguments;
    for (jsize i = 0; i < env->GetArrayLength(utf8Arguments); ++i) {
        const auto bytes = static_cast<jbyteArray>(env->GetObjectArrayElement(utf8Arguments, i));
        const jsize length = env->GetArrayLength(bytes);
        // Sized first, because the region copy writes straight into the string; bytes pass
        // unconverted, so even a zero byte or malformed UTF-8 arrives intact.
        std::string& argument = arguments.emplace_back(length, '\0');
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(argument.data()));
    }
    const std::string target = host::fromJava(*env, className);
    const std::string name = host::fromJava(*env, method);

    host::JniCallBridge bridge(*env);
    // Zero or less builds the bridge but calls nothing.
    for (jint i = 0; i < times; ++i)
        bridge.callStatic(target, name, arguments);
}
