// Which instruction set the fill fills with: the best that this processor runs, held lower by QUORVANE_CPU or, for
// tests and measuring, by a FillingWith.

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

/// Whether Highway finds that this processor runs its `target`: nothing disables any of its targets, so it tells what
/// the processor has whatever set is held.
[[maybe_unused]] bool highwayRuns(std::int64_t target) {
    return (hwy::SupportedTargets() & target) != 0;
}

bool runs(InstructionSet set) {
    if (set == InstructionSet::Portable)
        return true;
#if HWY_ARCH_X86_64
    switch (set) {
    case InstructionSet::X86_64: return true;
    // Highway's SSE4 target asks the processor for AES and PCLMUL too, for operations that the fill never uses (and
    // Span.cpp builds its forms without them: HWY_DISABLE_PCLMUL_AES). Many x86-64-v2 processors have neither, those
    // of Nehalem's class and Pentiums, Celerons and Atoms sold for years after, where Highway's test leaves its SSSE3
    // form, slower at turned and tinted spans. So this one set is the processor's own test of what its form is built
    // for: SSE4.1 and SSE4.2, with SSSE3 and the POPCNT that GCC's SSE4.2 target may emit.
    case InstructionSet::X86_64_v2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1") &&
               __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("popcnt");
    // The others are Highway's own test of what its form of the set asks for.
    case InstructionSet::X86_64_ssse3: return highwayRuns(HWY_SSSE3);
    case InstructionSet::X86_64_v3: return highwayRuns(HWY_AVX2);
    case InstructionSet::X86_64_v4: return highwayRuns(HWY_AVX3);
    default: return false;
    }
#elif HWY_ARCH_ARM_A64
    return set == InstructionSet::Arm64 && highwayRuns(HWY_NEON);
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
    // Quoted as names are: what the environment holds reaches the terminal as text, not as its controls.
    if (named == std::end(everySet)) {
        warn("QUORVANE_CPU=%s names no instruction set; filling with %s", quotedName(asked).c_str(),
             std::string(nameOf(most)).c_str());
        return most;
    }
    if (!runs(*named)) {
        warn("QUORVANE_CPU=%s: this processor does not run it; filling with %s", quotedName(asked).c_str(),
             std::string(nameOf(most)).c_str());
        return most;
    }
    return *named;
}

/// The set that spans are filled with now: the one place that holds it, which each span's form is chosen by
/// (`fillSpan` in Span.cpp).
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
    inUse().store(runs(set) ? set : best());
}

FillingWith::~FillingWith() {
    inUse().store(before_);
}

InstructionSet fillingNow() {
    return inUse().load(std::memory_order_relaxed);
}

} // namespace engine
