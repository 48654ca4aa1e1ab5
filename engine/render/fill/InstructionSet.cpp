#include "engine/render/fill/InstructionSet.h"

#include "engine/Log.h"

#include <hwy/targets.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace engine {
namespace {

constexpr InstructionSet everySet[]{InstructionSet::Portable,  InstructionSet::X86_64,    InstructionSet::X86_64_ssse3,
                                    InstructionSet::X86_64_v2, InstructionSet::X86_64_v3, InstructionSet::X86_64_v4,
                                    InstructionSet::Arm64};

/// Highway's target that a set fills with: the best that holding Highway to the set leaves it (`holdTo`).
std::int64_t formOf(InstructionSet set) {
    switch (set) {
    // The plain form (HWY_BROKEN_EMU128 in Span.cpp), which on x86-64 is x86-64's own.
    case InstructionSet::Portable:
    case InstructionSet::X86_64: return HWY_EMU128;
    case InstructionSet::X86_64_ssse3: return HWY_SSSE3;
    case InstructionSet::X86_64_v2: return HWY_SSE4;
    case InstructionSet::X86_64_v3: return HWY_AVX2;
    case InstructionSet::X86_64_v4: return HWY_AVX3;
    case InstructionSet::Arm64: return HWY_NEON;
    }
    return HWY_EMU128;
}

/// The targets that Highway finds this processor runs, asked before any set holds it lower.
std::int64_t highwayRuns() {
    static const std::int64_t targets = hwy::SupportedTargets();
    return targets;
}

bool runs(InstructionSet set) {
    if (set == InstructionSet::Portable)
        return true;
#if HWY_ARCH_X86_64
    switch (set) {
    case InstructionSet::X86_64: return true;
    // Highway's SSE4 target asks the processor for AES and PCLMUL too, for operations that the fill never uses (and
    // Span.cpp builds its forms without them: HWY_DISABLE_PCLMUL_AES). Many x86-64-v2 processors have neither, those
    // of Nehalem's class and Pentiums, Celerons and Atoms sold for years after, where Highway would choose its SSSE3
    // form, slower at turned and tinted spans. So this one set is the processor's own test of what its form is built
    // for: SSE4.1 and SSE4.2, with SSSE3 and the POPCNT that GCC's SSE4.2 target may emit.
    case InstructionSet::X86_64_v2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1") &&
               __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("popcnt");
    // The others are Highway's own test: the target that it would dispatch to.
    case InstructionSet::X86_64_ssse3:
    case InstructionSet::X86_64_v3:
    case InstructionSet::X86_64_v4: return (highwayRuns() & formOf(set)) != 0;
    default: return false;
    }
#elif HWY_ARCH_ARM_A64
    return set == InstructionSet::Arm64 && (highwayRuns() & HWY_NEON) != 0;
#else
    return false;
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

/// Highway's own dispatch held to a set that this processor runs: every target better than the set's form is
/// disabled, and Highway chooses the best of the rest, which is that form (but for `runs`'s x86-64-v2, where
/// Span.cpp calls the form itself).
void holdTo(InstructionSet set) {
    // What Highway finds that the processor runs, read before the first cap hides what lies above it.
    highwayRuns();
    // Highway's targets are bits from the best, the lowest first.
    hwy::DisableTargets(formOf(set) - 1);
}

std::atomic<InstructionSet>& inUse() {
    static std::atomic<InstructionSet> set{[] {
        const InstructionSet held = fillingSet();
        holdTo(held);
        return held;
    }()};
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
    case InstructionSet::X86_64_ssse3: return "x86-64-ssse3";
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
    const InstructionSet held = runs(set) ? set : best();
    holdTo(held);
    inUse().store(held);
}

FillingWith::~FillingWith() {
    holdTo(before_);
    inUse().store(before_);
}

InstructionSet fillingNow() {
    return inUse().load(std::memory_order_relaxed);
}

} // namespace engine
