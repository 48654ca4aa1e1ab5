// Passes text between the game and Java through Java's own UTF-8 codec, so that a name with emoji in it reaches the
// other side as the player typed it.

#include "JavaStrings.h"

namespace host {

jstring toJava(JNIEnv& env, const std::string& utf8) {
    const auto length = static_cast<jsize>(utf8.size());
    const jstring charset = env.NewStringUTF("UTF-8");
    const jbyteArray bytes = charset ? env.NewByteArray(length) : nullptr;
    if (!bytes)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));

    const jclass stringClass = env.GetObjectClass(charset);
    const jmethodID decode = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(stringClass, decode, bytes, charset));
}

std::string fromJava(JNIEnv& env, jstring text) {
    const jstring charset = text && !env.ExceptionCheck() ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return {};
    const jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, charset));
    if (env.ExceptionCheck())
        return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

} // namespace host
