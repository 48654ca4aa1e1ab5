#pragma once

#include <jni.h>
#include <string>

/// JNI's own conversions speak a "modified" UTF-8 that mangles emoji and the like, so these go through Java's
/// real codec. Both leave local references for the caller's frame to drop.
namespace host {

/// Null, with an exception pending, if Java is out of memory.
jstring toJava(JNIEnv& env, const std::string& utf8);
/// Empty for null, or if Java is out of memory.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace host
