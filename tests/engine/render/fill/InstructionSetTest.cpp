// The instruction set that spans are filled with: the best that this processor runs, as the kernel tells what it has,
// one held lower while it is held, and each with its own form.

#include "engine/render/fill/InstructionSet.h"
#include "engine/render/fill/Span.h"
#include "support/EverySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

/// The portable-vector library's form that each set is made to fill with, as the library names it.
std::string_view formOf(InstructionSet set) {
    switch (set) {
    case InstructionSet::Portable:
    case InstructionSet::X86_64: return "EMU128";
    case InstructionSet::X86_64_ssse3: return "SSSE3";
    case InstructionSet::X86_64_v2: return "SSE4";
    case InstructionSet::X86_64_v3: return "AVX2";
    case InstructionSet::X86_64_v4: return "AVX3";
    case InstructionSet::Arm64: return "NEON";
    }
    return "?";
}

/// The best set that this processor runs, as the kernel tells what it has, apart from the fill's own test of it; none
/// where the kernel does not say. The library's AVX2 and AVX-512 forms ask for AES and PCLMUL too; the fill's
/// x86-64-v2 does not.
std::optional<InstructionSet> bestThatTheKernelSees() {
#if defined(__x86_64__)
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line) && !line.starts_with("flags")) {
    }
    if (!line.starts_with("flags"))
        return std::nullopt;
    std::istringstream words(line.substr(line.find(':') + 1));
    const std::set<std::string> flags{std::istream_iterator<std::string>(words), {}};
    const auto has = [&](std::initializer_list<const char*> wanted) {
        return std::ranges::all_of(wanted, [&](const char* flag) { return flags.contains(flag); });
    };
    if (!has({"avx", "avx2", "bmi1", "bmi2", "fma", "f16c", "abm", "movbe", "aes", "pclmulqdq", "ssse3", "sse4_1",
              "sse4_2", "popcnt"}))
        return has({"ssse3", "sse4_1", "sse4_2", "popcnt"}) ? InstructionSet::X86_64_v2
               : has({"ssse3"})                             ? InstructionSet::X86_64_ssse3
                                                            : InstructionSet::X86_64;
    return has({"avx512f", "avx512bw", "avx512dq", "avx512vl"}) ? InstructionSet::X86_64_v4 : InstructionSet::X86_64_v3;
#elif defined(__aarch64__)
    return InstructionSet::Arm64;
#else
    return InstructionSet::Portable;
#endif
}

class FormTest : public testing::TestWithParam<InstructionSet> {};

INSTANTIATE_TEST_SUITE_P(EverySetThisProcessorRuns, FormTest, testing::ValuesIn(setsThisProcessorRuns()), nameOfSet);

TEST_P(FormTest, ASetFillsWithItsOwnForm) {
    const FillingWith filling(GetParam());
    EXPECT_EQ(fillingNow(), GetParam());
    EXPECT_EQ(fillingForm(), formOf(GetParam()));
}

TEST(InstructionSetTest, AProcessorRunsEverySetBelowTheBestThatItRuns) {
    const std::vector<InstructionSet> runs = setsThisProcessorRuns();
#if defined(__x86_64__)
    const InstructionSet levels[]{InstructionSet::Portable,  InstructionSet::X86_64,    InstructionSet::X86_64_ssse3,
                                  InstructionSet::X86_64_v2, InstructionSet::X86_64_v3, InstructionSet::X86_64_v4};
    ASSERT_GE(runs.size(), 2u);
    ASSERT_LE(runs.size(), std::size(levels));
    EXPECT_EQ(runs, std::vector(std::begin(levels), std::begin(levels) + static_cast<std::ptrdiff_t>(runs.size())));
#elif defined(__aarch64__)
    EXPECT_EQ(runs, (std::vector{InstructionSet::Portable, InstructionSet::Arm64}));
#endif
    if (const std::optional<InstructionSet> best = bestThatTheKernelSees()) {
        EXPECT_EQ(runs.back(), *best);
    }
}

TEST(InstructionSetTest, WithNothingHeldTheBestThatThisProcessorRunsFills) {
    if (std::getenv("QUORVANE_CPU") != nullptr)
        GTEST_SKIP() << "QUORVANE_CPU holds this run";
    EXPECT_EQ(fillingSet(), setsThisProcessorRuns().back());
    EXPECT_EQ(fillingNow(), fillingSet());
    EXPECT_EQ(fillingForm(), formOf(fillingSet()));
}

TEST(InstructionSetTest, ASetHeldIsLetGoAfterwards) {
    const std::optional<InstructionSet> best = bestThatTheKernelSees();
    if (!best)
        GTEST_SKIP() << "the kernel does not say what this processor has";
    const InstructionSet before = fillingNow();
    const std::string_view formBefore = fillingForm();
    {
        const FillingWith plain(InstructionSet::Portable);
        {
            // A set that this processor does not run fills with the best that it does, which a set held lower does
            // not hide.
#if defined(__aarch64__)
            const FillingWith other(InstructionSet::X86_64_v2);
#else
            const FillingWith other(InstructionSet::Arm64);
#endif
            EXPECT_EQ(fillingNow(), *best);
            EXPECT_EQ(fillingForm(), formOf(*best));
        }
        EXPECT_EQ(fillingNow(), InstructionSet::Portable);
        EXPECT_EQ(fillingForm(), "EMU128");
    }
    EXPECT_EQ(fillingNow(), before);
    EXPECT_EQ(fillingForm(), formBefore);
}

} // namespace
} // namespace engine
