#pragma once

// The instruction sets that the fill is made for, and which of them fills: chosen once, held lower for a while.

#include <string_view>
#include <vector>

namespace engine {

/// The instruction sets that the fill is made for, from the plainest. Each fills the same pixels; a later one fills
/// more of them at once. `Portable` is plain C++, which any processor runs; `X86_64` is what every x86-64 processor
/// runs (SSE2); `X86_64_ssse3` what a processor with SSSE3 and no SSE4 adds (Core 2 class); and each level after it
/// what the processors of that level add (x86-64-v2: SSE4; v3: AVX2; v4: AVX-512); `Arm64` is NEON.
enum class InstructionSet { Portable, X86_64, X86_64_ssse3, X86_64_v2, X86_64_v3, X86_64_v4, Arm64 };

/// The best set that this processor runs, held lower by the environment's QUORVANE_CPU, which names a set as
/// `nameOf` spells it, as though the processor ran no more. A name that is unknown, or of a set that this processor
/// does not run, is said once on the log and the best set is taken. Chosen once.
InstructionSet fillingSet();

/// As QUORVANE_CPU spells it: "portable", "x86-64", "x86-64-ssse3", "x86-64-v2", "x86-64-v3", "x86-64-v4" or
/// "arm64".
std::string_view nameOf(InstructionSet set);

/// Every set that this processor runs, from the plainest.
std::vector<InstructionSet> setsThisProcessorRuns();

/// For tests and measuring: while one is alive, spans are filled with its set, held to what this processor runs.
/// Meant for one thread while nothing else fills.
class FillingWith {
public:
    explicit FillingWith(InstructionSet set);
    ~FillingWith();
    FillingWith(const FillingWith&) = delete;
    FillingWith& operator=(const FillingWith&) = delete;

private:
    InstructionSet before_;
};

/// The set that spans are filled with now: `fillingSet()`, or what a `FillingWith` holds. What holds it is this alone:
/// `fillSpan` in Span.cpp fills with its form.
InstructionSet fillingNow();

} // namespace engine
