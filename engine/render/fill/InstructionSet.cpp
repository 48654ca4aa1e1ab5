#include "engine/render/fill/InstructionSet.h"

#include "engine/Log.h"

#include <hwy/targets.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr InstructionSet everySet[]{InstructionSet::Portable,  InstructionSet::X86_64,    InstructionSet::X86_64_v2,
                                    InstructionSet::X86_64_v3, InstructionSet::X86_64_v4, InstructionSet::Arm64};

/// The plain form of Highway's that the fill is built with (HWY_BROKEN_EMU128 in Span.cpp).
constexpr std::int64_t plain = HWY_EMU128;

bool runs(InstructionSet set) {
#if defined(__x86_64__)
    __builtin_cpu_init();
    switch (set) {
    case InstructionSet::Portable:
    case InstructionSet::X86_64: return true;
    // Highway's own test of each level is what it dispatches by; the level's defining features hold it to processors
    // of that level, so that a processor with SSSE3 and no SSE4 is not said to be x86-64-v2. (Named by feature, not
    // by level, which older compilers' builtin does not know.)
    case InstructionSet::X86_64_v2:
        return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("sse4.2") &&
               (hwy::SupportedTargets() & (HWY_SSSE3 | HWY_SSE4)) != 0;
    case InstructionSet::X86_64_v3:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma") &&
               (hwy::SupportedTargets() & HWY_AVX2) != 0;
    case InstructionSet::X86_64_v4:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
               (hwy::SupportedTargets() & HWY_AVX3) != 0;
    case InstructionSet::Arm64: return false;
    }
    return false;
#elif defined(__aarch64__)
    return set == InstructionSet::Portable || (set == InstructionSet::Arm64 && (hwy::SupportedTargets() & HWY_NEON));
#else
    return set == InstructionSet::Portable;
#endif
}

InstructionSet best() {
    InstructionSet found = InstructionSet::Portable;
    for (const InstructionSet set : everySet)
        if (runs(set))
            found = set;
    return found;
}

InstructionSet chosen() {
    const InstructionSet most = best();
    const char* asked = std::getenv("QUORVANE_CPU");
    if (asked == nullptr || *asked == '\0')
        return most;
    const auto named = std::find_if(std::begin(everySet), std::end(everySet),
                                    [&](InstructionSet set) { return nameOf(set) == asked; });
    if (named == std::end(everySet)) {
        warn("QUORVANE_CPU=%s names no instruction set; filling with %s", asked, std::string(nameOf(most)).c_str());
        return most;
    }
    if (!runs(*named)) {
        warn("QUORVANE_CPU=%s: this processor does not run it; filling with %s", asked,
             std::string(nameOf(most)).c_str());
        return most;
    }
    return *named;
}

std::atomic<InstructionSet>& inUse() {
    static std::atomic<InstructionSet> set{fillingSet()};
    return set;
}

} // namespace

InstructionSet fillingSet() {
    static const InstructionSet set = chosen();
    return set;
}

std::string_view nameOf(InstructionSet set) {
    switch (set) {
    case InstructionSet::Portable: return "portable";
    case InstructionSet::X86_64: return "x86-64";
    case InstructionSet::X86_64_v2: return "x86-64-v2";
    case InstructionSet::X86_64_v3: return "x86-64-v3";
    case InstructionSet::X86_64_v4: return "x86-64-v4";
    case InstructionSet::Arm64: return "arm64";
    }
    return "portable";
}

std::vector<InstructionSet> setsThisProcessorRuns() {
    std::vector<InstructionSet> sets;
    std::copy_if(std::begin(everySet), std::end(everySet), std::back_inserter(sets), runs);
    return sets;
}

FillingWith::FillingWith(InstructionSet set) : before_(inUse().load()) {
    inUse().store(runs(set) ? set : best());
}

FillingWith::~FillingWith() {
    inUse().store(before_);
}

InstructionSet fillingNow() {
    return inUse().load(std::memory_order_relaxed);
}

std::int64_t highwayTargetsOf(InstructionSet set) {
    switch (set) {
    case InstructionSet::Portable:
    case InstructionSet::X86_64: return plain;
    case InstructionSet::X86_64_v2: return plain | HWY_SSSE3 | HWY_SSE4;
    case InstructionSet::X86_64_v3: return plain | HWY_SSSE3 | HWY_SSE4 | HWY_AVX2;
    case InstructionSet::X86_64_v4: return plain | HWY_SSSE3 | HWY_SSE4 | HWY_AVX2 | HWY_AVX3;
    case InstructionSet::Arm64: return plain | HWY_NEON;
    }
    return plain;
}

} // namespace engine
