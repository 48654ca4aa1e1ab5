#include "engine/render/fill/InstructionSet.h"
#include "engine/render/fill/Span.h"
#include "support/EverySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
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
}

TEST(InstructionSetTest, WithNothingHeldTheBestThatThisProcessorRunsFills) {
    if (std::getenv("QUORVANE_CPU") != nullptr)
        GTEST_SKIP() << "QUORVANE_CPU holds this run";
    EXPECT_EQ(fillingSet(), setsThisProcessorRuns().back());
    EXPECT_EQ(fillingNow(), fillingSet());
    EXPECT_EQ(fillingForm(), formOf(fillingSet()));
}

TEST(InstructionSetTest, ASetHeldIsLetGoAfterwards) {
    const InstructionSet before = fillingNow();
    const std::string_view formBefore = fillingForm();
    {
        const FillingWith plain(InstructionSet::Portable);
        {
            // A set that this processor does not run fills with the best that it does.
#if defined(__aarch64__)
            const FillingWith other(InstructionSet::X86_64_v2);
#else
            const FillingWith other(InstructionSet::Arm64);
#endif
            EXPECT_EQ(fillingNow(), setsThisProcessorRuns().back());
            EXPECT_EQ(fillingForm(), formOf(setsThisProcessorRuns().back()));
        }
        EXPECT_EQ(fillingNow(), InstructionSet::Portable);
        EXPECT_EQ(fillingForm(), "EMU128");
    }
    EXPECT_EQ(fillingNow(), before);
    EXPECT_EQ(fillingForm(), formBefore);
}

} // namespace
} // namespace engine
