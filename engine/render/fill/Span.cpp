// Compiled once for each of Highway's targets, the forms that the fill's instruction sets fill with (InstructionSet.h):
// Highway includes this file again for each, with HWY_NAMESPACE naming the target, and what is not the same for all of
// them stands under HWY_ONCE, where the set in use chooses its form.

// GCC before 12.3 can vectorise the plain form's 16-bit high multiply wrongly on some processors, so Highway would
// fall back to one lane at a time, which cannot view a pixel as its channels; the span tests fill with the plain form
// on every machine, against a reference of their own, and would show such a fault.
#ifndef HWY_BROKEN_EMU128
#define HWY_BROKEN_EMU128 0
#endif
// Every form that this processor's kind can run is built, the plain one too, so that tests can fill with each.
#ifndef HWY_COMPILE_ALL_ATTAINABLE
#define HWY_COMPILE_ALL_ATTAINABLE
#endif
// Vectors whose length is known only at run time cannot be halved and joined as a span's pairs of texels are.
#ifndef HWY_DISABLED_TARGETS
#define HWY_DISABLED_TARGETS (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128 | HWY_RVV)
#endif
// The forms from SSE4 up are built without AES and PCLMUL, which the fill never uses, so that the SSE4 form runs on an
// x86-64-v2 processor that has neither, which Highway's own test of its SSE4 target would refuse (InstructionSet.cpp).
#ifndef HWY_DISABLE_PCLMUL_AES
#define HWY_DISABLE_PCLMUL_AES
#endif

#include "engine/render/fill/Span.h"
#include "engine/render/fill/InstructionSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#ifndef ENGINE_RENDER_FILL_SPAN_FORM
#define ENGINE_RENDER_FILL_SPAN_FORM
namespace engine {
/// One form of filling, built for one of Highway's targets, which the set in use chooses.
struct SpanForm {
    std::int64_t target; ///< Highway's bit for the target, as `hwy::TargetName` takes it.
    void (*fill)(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, Laying laying);
    void (*swap)(const std::uint32_t* from, std::uint32_t* into, int count);
    void (*widen)(const std::uint32_t* from, std::uint32_t* into, int count);
};
} // namespace engine
#endif

// x86-64's own form. Highway has no SSE2 target: on x86-64 its plain form, whose vectors are arrays of 16 bytes, is
// what every x86-64 processor runs, compiled at the baseline and vectorised by the compiler. Most of its steps become
// SSE2's own; those that do not, a pair of texels split into two vectors lane by lane through memory (two stalls a
// vector, waiting on the store, over half of an upright span's time), a rounding 16-bit multiply and a high one widened
// to 32 bits, a test of all lanes and a 16-bit least, are written here with SSE2's instructions, each as a second text
// of one lane operation below, the rest of the arithmetic left to the one text. Those five are where the compiler's
// text of the plain form cost the most, and each second text is a few lines; a target of our own would have been a
// second text of every step, and Highway's SSSE3 target asks for SSSE3. The portable form on x86-64 is this one;
// ARM64's plain form, which the ARM64 tests run, is the arrays alone.
#ifndef QUORVANE_SSE2_LANES
#define QUORVANE_SSE2_LANES (HWY_TARGET == HWY_EMU128 && HWY_ARCH_X86_64)
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/render/fill/Span.cpp"
#include <hwy/cache_control.h>
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>
#if HWY_ARCH_X86_64
#include <emmintrin.h>
#endif

HWY_BEFORE_NAMESPACE();
namespace engine::HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Every step below is forced inline (HWY_INLINE): the plain form's vectors are arrays, which GCC otherwise passes
// through memory from one small function to the next, at five times the cost a pixel.

// The arithmetic: each filter pass weighs two texels in 256ths and rounds once, the two rows first and then the two
// columns, a tint and a blend divide by 255 rounding to the nearest, and every sum stays within 16 bits. Weighing the
// rows first lets a span whose pixels all read the same two rows weigh them once for each texel that it reads, rather
// than for each pixel.
//
// A pixel's channels are held in two vectors of 16-bit lanes, red and blue in one and green and alpha in the other, so
// that each lane of 32 bits is still one pixel: a pixel's share and where it reads stay in its own lane.

using Words = hn::ScalableTag<std::uint32_t>;
using Signed = hn::Repartition<std::int32_t, Words>;
using Halves = hn::Repartition<std::uint16_t, Words>;
using SignedHalves = hn::Repartition<std::int16_t, Words>;
using Pairs64 = hn::Repartition<std::uint64_t, Words>;
using Word = hn::Vec<Words>;
using Int = hn::Vec<Signed>;
using Half = hn::Vec<Halves>;
using Share = hn::Vec<SignedHalves>;

constexpr Words words;
constexpr Signed ints;
constexpr Halves halves;
constexpr SignedHalves signedHalves;
constexpr std::size_t mostLanes = hn::MaxLanes(words);

// A step written once for a span's whole vectors and its last few is inlined into each, as a function would be.
#ifndef QUORVANE_INLINE_STEP
#if defined(__GNUC__)
#define QUORVANE_INLINE_STEP __attribute__((always_inline))
#else
#define QUORVANE_INLINE_STEP
#endif
#endif

HWY_INLINE int lanes() {
    return static_cast<int>(hn::Lanes(words));
}

#if QUORVANE_SSE2_LANES
/// A plain vector's 16 bytes as SSE2 holds them, and back; the compiler keeps both in the same register.
template <class V>
HWY_INLINE __m128i sse2Of(V v) {
    static_assert(sizeof(v.raw) == sizeof(__m128i));
    __m128i held;
    std::memcpy(&held, v.raw, sizeof held);
    return held;
}

template <class D>
HWY_INLINE hn::Vec<D> lanesOf(D, __m128i held) {
    hn::Vec<D> v;
    std::memcpy(v.raw, &held, sizeof held);
    return v;
}
#endif

/// A pixel's four channels: red and blue in `rb`, green and alpha in `ga`, each of 16 bits.
struct Channels {
    Half rb, ga;
};

HWY_INLINE Channels channelsOf(Word pixels) {
    const Half both = hn::BitCast(halves, pixels);
    return {hn::And(both, hn::Set(halves, 0xFF)), hn::ShiftRight<8>(both)};
}

/// Back into words, where each channel is known to be within a byte.
HWY_INLINE Word wordsOf(Channels channels) {
    return hn::BitCast(words, hn::Or(channels.rb, hn::ShiftLeft<8>(channels.ga)));
}

/// Each pixel's share, below 256, in both of its 16-bit lanes, held as 128 times itself, which is what `mix`
/// multiplies by; from a coordinate whose second byte is the share, so that 128 times it is the byte's place halved.
/// A whole share, which only a coordinate clamped to the last column takes, is 32767 (`fillAnyWay`).
HWY_INLINE Share spreadBelowWhole(Int at) {
#if HWY_TARGET == HWY_EMU128
    // One lane at a time, moving bytes costs more than shifting.
    const Word place = hn::And(hn::BitCast(words, at), hn::Set(words, 0xFF00));
    return hn::BitCast(signedHalves, hn::Or(hn::ShiftRight<1>(place), hn::ShiftLeft<15>(place)));
#else
    // The share's byte into the upper byte of both lanes, in one step, and halved.
    alignas(16) static constexpr std::uint8_t shareTwice[16]{0x80, 1, 0x80, 1, 0x80, 5,  0x80, 5,
                                                             0x80, 9, 0x80, 9, 0x80, 13, 0x80, 13};
    const hn::Repartition<std::uint8_t, Words> bytes;
    const Half twice =
        hn::TableLookupBytesOr0(hn::BitCast(halves, at), hn::BitCast(halves, hn::LoadDup128(bytes, shareTwice)));
    return hn::BitCast(signedHalves, hn::ShiftRight<1>(twice));
#endif
}

// With d = second - first and s the share, first + (d * s * 128 + 16384) >> 15 is first + floor((d * s + 128) / 256),
// which is (first * (256 - s) + second * s + 128) >> 8 since first * 256 is a whole multiple of 256; and
// (x + 128) * 257 >> 16 is (x + 128 + ((x + 128) >> 8)) >> 8, x divided by 255 to the nearest, for every x of 16 bits.

HWY_INLINE Half mix(Half first, Half second, Share share) {
#if QUORVANE_SSE2_LANES
    // SSE2 has no rounding fixed-point multiply, but low 16-bit products in one step: the share back from 128 times
    // itself (32767, whole, to 256), and (first * (256 - s) + second * s + 128) >> 8, which stays within 16 bits.
    const __m128i s = _mm_srli_epi16(_mm_add_epi16(sse2Of(share), _mm_set1_epi16(1)), 7);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(sse2Of(first), _mm_sub_epi16(_mm_set1_epi16(256), s)),
                                      _mm_mullo_epi16(sse2Of(second), s));
    return lanesOf(halves, _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8));
#else
    const Share difference = hn::BitCast(signedHalves, hn::Sub(second, first));
    return hn::Add(first, hn::BitCast(halves, hn::MulFixedPoint15(difference, share)));
#endif
}

HWY_INLINE Channels mix(Channels first, Channels second, Share share) {
    return {mix(first.rb, second.rb, share), mix(first.ga, second.ga, share)};
}

HWY_INLINE Half divideBy255(Half x) {
#if QUORVANE_SSE2_LANES
    return lanesOf(halves, _mm_mulhi_epu16(_mm_add_epi16(sse2Of(x), _mm_set1_epi16(128)), _mm_set1_epi16(257)));
#else
    return hn::MulHigh(hn::Add(x, hn::Set(halves, 128)), hn::Set(halves, 257));
#endif
}

/// A tint in the channels' two vectors.
HWY_INLINE Channels tintsOf(Pixel tint) {
    const auto two = [](std::uint32_t low, std::uint32_t high) {
        return hn::BitCast(halves, hn::Set(words, low | (high << 16)));
    };
    return {two(tint.r, tint.b), two(tint.g, tint.a)};
}

/// Each pixel's alpha, from green and alpha, into both of its lanes.
HWY_INLINE Half alphaTwice(Half ga) {
#if HWY_TARGET == HWY_EMU128
    // One lane at a time, moving bytes costs more than shifting.
    const Word alpha = hn::ShiftRight<16>(hn::BitCast(words, ga));
    return hn::BitCast(halves, hn::Or(alpha, hn::ShiftLeft<16>(alpha)));
#else
    // The alpha's two bytes copied into the lower lane, in one step.
    alignas(16) static constexpr std::uint8_t upperTwice[16]{2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15};
    const hn::Repartition<std::uint8_t, Words> bytes;
    return hn::TableLookupBytes(ga, hn::BitCast(halves, hn::LoadDup128(bytes, upperTwice)));
#endif
}

/// Each lane at most 255; a lane is below 32768.
HWY_INLINE Half atMost255(Half x) {
#if QUORVANE_SSE2_LANES
    // SSE2's least is of signed lanes.
    return lanesOf(halves, _mm_min_epi16(sse2Of(x), _mm_set1_epi16(255)));
#else
    return hn::Min(x, hn::Set(halves, 255));
#endif
}

/// Pixels' channels tinted and laid over `under`.
template <bool tinted, Laying laying>
HWY_INLINE Word lay(Channels source, Channels tint, Word under) {
    if constexpr (tinted)
        source = {divideBy255(hn::Mul(source.rb, tint.rb)), divideBy255(hn::Mul(source.ga, tint.ga))};
    if constexpr (laying == Laying::Blended) {
        const Half keptTwice = hn::Sub(hn::Set(halves, 255), alphaTwice(source.ga));
        const Channels beneath = channelsOf(under);
        source.rb = atMost255(hn::Add(source.rb, divideBy255(hn::Mul(beneath.rb, keptTwice))));
        source.ga = atMost255(hn::Add(source.ga, divideBy255(hn::Mul(beneath.ga, keptTwice))));
    }
    return wordsOf(source);
}

/// Each lane's number, as a share of the lanes from `first` by `step`.
HWY_INLINE Int alongLanes(std::int32_t first, std::int32_t step) {
    return hn::Add(hn::Set(ints, first), hn::Mul(hn::Iota(ints, 0), hn::Set(ints, step)));
}

// Highway reads a whole vector for a masked read on processors that cannot mask one, so a span's last few pixels
// are copied through a vector's room of their own, which keeps every read and write within the span.

HWY_INLINE Word readUpTo(const std::uint32_t* at, int left) {
    if (left >= lanes())
        return hn::LoadU(words, at);
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX2
    return hn::MaskedLoad(hn::FirstN(words, static_cast<std::size_t>(left)), words, at);
#else
    alignas(64) std::uint32_t few[mostLanes]{};
    std::memcpy(few, at, sizeof(std::uint32_t) * static_cast<std::size_t>(left));
    return hn::Load(words, few);
#endif
}

HWY_INLINE void writeUpTo(std::uint32_t* at, int left, Word pixels) {
    if (left >= lanes()) {
        hn::StoreU(pixels, words, at);
        return;
    }
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX2
    hn::BlendedStore(pixels, hn::FirstN(words, static_cast<std::size_t>(left)), words, at);
#else
    alignas(64) std::uint32_t few[mostLanes];
    hn::Store(pixels, words, few);
    std::memcpy(at, few, sizeof(std::uint32_t) * static_cast<std::size_t>(left));
#endif
}

HWY_INLINE bool allClear(Word pixels) {
#if QUORVANE_SSE2_LANES
    return _mm_movemask_epi8(_mm_cmpeq_epi32(sse2Of(pixels), _mm_setzero_si128())) == 0xFFFF;
#else
    return hn::AllTrue(words, hn::Eq(pixels, hn::Zero(words)));
#endif
}

HWY_INLINE bool allOpaque(Word pixels) {
#if QUORVANE_SSE2_LANES
    // Every pixel's alpha byte all ones.
    constexpr int alphaBytes = 0x8888;
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(sse2Of(pixels), _mm_set1_epi8(-1))) & alphaBytes) == alphaBytes;
#else
    const Word alpha = hn::Set(words, 0xFF000000u);
    return hn::AllTrue(words, hn::Eq(hn::And(pixels, alpha), alpha));
#endif
}

/// The step that every way of filling ends with, for a vector of pixels at `out`, `left` of them at most: where every
/// texel that they weigh is opaque and nothing tints them (`everyTexel` is those texels' bits and), what lies beneath
/// is covered whatever the filter, and where all of them are clear (`anyTexel` is their bits or), there is nothing to
/// lay. Otherwise `weigh` gives their channels, which are tinted and laid.
template <bool tinted, Laying laying, class Weigh>
HWY_INLINE void layWeighed(std::uint32_t* out, int left, Word everyTexel, Word anyTexel, Channels tints,
                           Weigh&& weigh) {
    const bool covers = laying == Laying::Opaque || (!tinted && allOpaque(everyTexel));
    if constexpr (laying == Laying::Blended) {
        // As where a picture's outline is loose.
        if (!covers && allClear(anyTexel))
            return;
    }
    const Channels source = weigh();
    writeUpTo(out, left,
              covers ? lay<tinted, Laying::Opaque>(source, tints, hn::Zero(words))
                     : lay<tinted, Laying::Blended>(source, tints, readUpTo(out, left)));
}

/// Texels side by side, as 64-bit words from where `where` says, each pair read at once: narrow reads cost less than
/// gathering. The pairs are those of every `stride`th place from the first.
template <class D, typename Place>
HWY_INLINE hn::Vec<D> pairsFrom(D d, const std::uint32_t* texels, const Place* where, int stride) {
    if constexpr (hn::MaxLanes(D{}) == 1) {
        std::uint64_t pair;
        std::memcpy(&pair, texels + where[0], sizeof pair);
        return hn::Set(d, pair);
    } else {
        const hn::Half<D> half;
        return hn::Combine(d, pairsFrom(half, texels, where + stride * static_cast<int>(hn::MaxLanes(half)), stride),
                           pairsFrom(half, texels, where, stride));
    }
}

/// The texels side by side at each lane's place of a texture.
struct Pair {
    Word left, right;
};

/// The pairs from the places that `where` holds, a lane's each.
template <typename Place>
HWY_INLINE Pair pairsOf(const std::uint32_t* texels, const Place* where) {
    const Pairs64 pairs;
    if constexpr (hn::MaxLanes(words) <= 4) {
        // Within one block of lanes, taking every other word of the pairs in order keeps their order.
        const Word first = hn::BitCast(words, pairsFrom(pairs, texels, where, 1));
        const Word second = hn::BitCast(words, pairsFrom(pairs, texels, where + lanes() / 2, 1));
#if QUORVANE_SSE2_LANES
        // Split lane by lane through memory, the pairs would wait for their words to be stored before reading them.
        const __m128 low = _mm_castsi128_ps(sse2Of(first)), high = _mm_castsi128_ps(sse2Of(second));
        return {lanesOf(words, _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)))),
                lanesOf(words, _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))))};
#else
        return {hn::ConcatEven(words, second, first), hn::ConcatOdd(words, second, first)};
#endif
    } else {
        // Across blocks, the pairs of even and odd places apart, each moved by a word into its place: no lane leaves
        // its block.
        const auto evens = pairsFrom(pairs, texels, where, 2), odds = pairsFrom(pairs, texels, where + 1, 2);
        return {hn::OddEven(hn::BitCast(words, hn::ShiftLeft<32>(odds)), hn::BitCast(words, evens)),
                hn::OddEven(hn::BitCast(words, odds), hn::BitCast(words, hn::ShiftRight<32>(evens)))};
    }
}

/// `at` is never below 0: as unsigned, each place is ready to be added to an address.
HWY_INLINE Pair pairsAt(const std::uint32_t* texels, Int at) {
    alignas(64) std::uint32_t where[mostLanes];
    hn::Store(hn::BitCast(words, at), words, where);
    return pairsOf(texels, where);
}

/// Where a texel coordinate is clamped to, and which two texels a pass weighs.
struct Between {
    int first, second;
    std::uint32_t share;
};

HWY_INLINE Between betweenAt(std::int32_t at, int last) {
    const std::int32_t clamped = std::clamp<std::int32_t>(at, 0, last << 16);
    const int first = clamped >> 16;
    return {first, std::min(first + 1, last), static_cast<std::uint32_t>((clamped >> 8) & 0xFF)};
}

/// Where every pixel of a span reads the same two rows (upright or mirrored) at no more than `mostTexelsWeighed`
/// texels a pixel, the rows are weighed once for each texel that it reads, into one row that its pixels then read as a
/// picture one texel high: a picture drawn larger than its texels, as a sky is, weighs each texel's rows for one to
/// three pixels at once. Beyond two texels a pixel most of the texels weighed would be read by no pixel, and the rows
/// are weighed for each pixel instead.
constexpr std::int32_t mostTexelsWeighed = 2 * 65536;

/// The two rows of `texture` that `rows` names weighed into `weighed`, from the column `first` to `last`, both
/// included; each as the pixels would weigh them. `weighed` may be written a vector past `last`.
void weighRows(std::uint32_t* weighed, const TexelRows& texture, const Between& rows, int first, int last) {
    // A row's share is below 256, so held as 128 times itself it stays within 16 bits.
    const Share share = hn::Set(signedHalves, static_cast<std::int16_t>(rows.share << 7));
    const std::uint32_t* upper = texture.pixels + static_cast<std::ptrdiff_t>(rows.first) * texture.width;
    const std::uint32_t* lower = texture.pixels + static_cast<std::ptrdiff_t>(rows.second) * texture.width;
    const std::uint32_t* next =
        texture.pixels + static_cast<std::ptrdiff_t>(std::min(rows.second + 1, texture.height - 1)) * texture.width;
    // Whole vectors while the texture has them, then what is left of it.
    const int wholeUpTo = std::min(last + 1, texture.width - lanes() + 1);
    int column = first;
    for (; column < wholeUpTo; column += lanes()) {
        // The row below is what the next span most likely reads: asked for now, it is in the cache by then.
        hwy::Prefetch(next + column);
        const Channels above = channelsOf(hn::LoadU(words, upper + column));
        const Channels below = channelsOf(hn::LoadU(words, lower + column));
        hn::StoreU(wordsOf(mix(above, below, share)), words, weighed + (column - first));
    }
    if (column <= last) {
        const int left = texture.width - column;
        const Channels above = channelsOf(readUpTo(upper + column, left));
        const Channels below = channelsOf(readUpTo(lower + column, left));
        hn::StoreU(wordsOf(mix(above, below, share)), words, weighed + (column - first));
    }
}

/// Runs of four texels side by side, a block of lanes each, from the columns that `starts` names.
template <class D>
HWY_INLINE hn::Vec<D> runsFrom(D d, const std::uint32_t* texels, const int* starts) {
    if constexpr (hn::MaxLanes(D{}) <= 4) {
        return hn::LoadU(d, texels + starts[0]);
    } else {
        const hn::Half<D> half;
        return hn::Combine(d, runsFrom(half, texels, starts + hn::MaxLanes(half) / 4), runsFrom(half, texels, starts));
    }
}

/// At no more than two texels a pixel, the pairs that two pixels side by side read lie within four texels from the
/// first column of the two. So each block of four lanes takes its pixels' pairs out of two runs of four, read
/// whole: one from the column of its first pixel for its first two lanes, one from its third's for the other two;
/// mirrored, from its second's and its fourth's.
template <bool mirrored>
HWY_INLINE Pair pairsInRuns(const std::uint32_t* texels, Int columns, const int* lowerStarts, const int* upperStarts) {
    const Words d;
    const Word lower = runsFrom(d, texels, lowerStarts), upper = runsFrom(d, texels, upperStarts);
    // Each lane's texel within its run, from 0 to 2, as the first of its four bytes there.
    const Int within = hn::Sub(columns, mirrored ? hn::DupOdd(columns) : hn::DupEven(columns));
    alignas(16) static constexpr std::uint8_t firstByte[16]{0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12};
    const hn::Repartition<std::uint8_t, Words> bytes;
    const Word leftBytes = hn::Add(hn::TableLookupBytes(hn::BitCast(words, hn::ShiftLeft<2>(within)),
                                                        hn::BitCast(words, hn::LoadDup128(bytes, firstByte))),
                                   hn::Set(words, 0x03020100u));
    const Word rightBytes = hn::Add(leftBytes, hn::Set(words, 0x04040404u));
    const auto pick = [&](Word at) QUORVANE_INLINE_STEP {
        return hn::BitCast(
            words, hn::OddEven(hn::BitCast(hn::Repartition<std::uint64_t, Words>(), hn::TableLookupBytes(upper, at)),
                               hn::BitCast(hn::Repartition<std::uint64_t, Words>(), hn::TableLookupBytes(lower, at))));
    };
    return {pick(leftBytes), pick(rightBytes)};
}

/// A span whose pixels read the same two rows, weighed first (`mostTexelsWeighed`).
template <bool tinted, Laying laying, bool mirrored>
void fillUpright(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint) {
    const Channels tints = tintsOf(tint);
    // The columns that the first pixel and the last lane of the last vector read from, which are the outermost; they
    // may lie beyond the texture.
    const int lastLane = (count + lanes() - 1) / lanes() * lanes() - 1;
    const auto columnOf = [&](int pixel) {
        return static_cast<int>((texels.u + std::int64_t{texels.du} * pixel) >> 16);
    };
    // Taken to meet the texture at least at its edge, which a span wholly beside it does not.
    const int first = std::min(std::min(columnOf(0), columnOf(lastLane)), texture.width - 1);
    const int last = std::max(std::max(columnOf(0), columnOf(lastLane)) + 1, 0);
    const int inFirst = std::clamp(first, 0, texture.width - 1), inLast = std::clamp(last, 0, texture.width - 1);
    const Between rows = betweenAt(texels.v, texture.height - 1);
    // The row that the pixels read, weighed or as it is, from `first` to `last`, where each column beyond the texture
    // is its nearest edge's texel: a pixel off the texture then takes that texel whole whatever its share, as clamping
    // gives, and no coordinate or pair is clamped.
    thread_local std::vector<std::uint32_t> weighed;
    weighed.resize(static_cast<std::size_t>(last - first + 1 + lanes()));
    std::uint32_t* const inside = weighed.data() + (inFirst - first);
    if (rows.share != 0)
        weighRows(inside, texture, rows, inFirst, inLast);
    else {
        const std::uint32_t* row = texture.pixels + static_cast<std::ptrdiff_t>(rows.first) * texture.width;
        std::memcpy(inside, row + inFirst, sizeof(std::uint32_t) * static_cast<std::size_t>(inLast - inFirst + 1));
        // The row below, as weighing asks for it.
        if (rows.first + 1 < texture.height)
            for (int column = inFirst; column <= inLast; column += 64 / static_cast<int>(sizeof(std::uint32_t)))
                hwy::Prefetch(row + texture.width + column);
    }
    std::fill(weighed.data(), inside, inside[0]);
    std::fill(inside + (inLast - inFirst + 1), weighed.data() + (last - first + 1), inside[inLast - inFirst]);
    const std::uint32_t* row = weighed.data();
    Int u = alongLanes(texels.u, texels.du);
    const Int du = hn::Set(ints, texels.du * lanes());
    const auto pairsFor = [&](int i) QUORVANE_INLINE_STEP {
        // One block's pairs read in two runs take fewer steps than four pairs read apart, but more than one vector's
        // four pairs, which is what a block is where a vector is one.
        if constexpr (hn::MaxLanes(words) <= 4) {
            // Each pixel's column found apart, as a word: taking it out of a vector would compete with the vector's
            // steps.
            const std::int32_t at = texels.u + texels.du * i;
            std::uint32_t c0 = static_cast<std::uint32_t>((at >> 16) - first);
            std::uint32_t c1 = static_cast<std::uint32_t>(((at + texels.du) >> 16) - first);
            std::uint32_t c2 = static_cast<std::uint32_t>(((at + 2 * texels.du) >> 16) - first);
            std::uint32_t c3 = static_cast<std::uint32_t>(((at + 3 * texels.du) >> 16) - first);
#if defined(__GNUC__)
            // Kept words: gathered into a vector, the columns would only be taken out of it again.
            asm("" : "+r"(c0), "+r"(c1), "+r"(c2), "+r"(c3));
#endif
            const std::uint32_t where[4]{c0, c1, c2, c3};
            return pairsOf(row, where);
        } else {
            // Each block's runs, from the columns of its first and third pixels (second and fourth, mirrored).
            constexpr int blocks = static_cast<int>(mostLanes / 4);
            int lowerStarts[blocks], upperStarts[blocks];
            for (int block = 0; block < lanes() / 4; ++block) {
                const std::int32_t at = texels.u + texels.du * (i + 4 * block + (mirrored ? 1 : 0));
                lowerStarts[block] = (at >> 16) - first;
                upperStarts[block] = ((at + 2 * texels.du) >> 16) - first;
            }
            return pairsInRuns<mirrored>(row, hn::ShiftRight<16>(u), lowerStarts, upperStarts);
        }
    };
    const auto fill = [&](int i, int remaining) QUORVANE_INLINE_STEP {
        // A pair, not its two bound apart: the fuzzers' older compiler lets no lambda capture a structured binding.
        const Pair pair = pairsFor(i);
        layWeighed<tinted, laying>(out + i, remaining, hn::And(pair.left, pair.right), hn::Or(pair.left, pair.right),
                                   tints, [&]() QUORVANE_INLINE_STEP {
                                       return mix(channelsOf(pair.left), channelsOf(pair.right), spreadBelowWhole(u));
                                   });
    };
    int i = 0;
    for (; i + lanes() <= count; i += lanes(), u = hn::Add(u, du))
        fill(i, lanes());
    if (i < count)
        fill(i, count - i);
}

template <bool tinted, Laying laying>
void fillAnyWay(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint) {
    const Int zero = hn::Zero(ints);
    const Int lastU = hn::Set(ints, (texture.width - 1) << 16);
    const Int lastV = hn::Set(ints, (texture.height - 1) << 16);
    const Int lastPair = hn::Set(ints, texture.width - 2), lastRow = hn::Set(ints, texture.height - 1);
    const Int width = hn::Set(ints, texture.width);
    const Channels tints = tintsOf(tint);
    Int u = alongLanes(texels.u, texels.du), v = alongLanes(texels.v, texels.dv);
    const Int du = hn::Set(ints, texels.du * lanes()), dv = hn::Set(ints, texels.dv * lanes());
    // Upright or mirrored, every pixel reads the same two rows.
    const Between rows = betweenAt(texels.v, texture.height - 1);
    const std::uint32_t* upperRow = texture.pixels + static_cast<std::ptrdiff_t>(rows.first) * texture.width;
    const std::uint32_t* lowerRow = texture.pixels + static_cast<std::ptrdiff_t>(rows.second) * texture.width;
    for (int i = 0; i < count; i += lanes(), u = hn::Add(u, du), v = hn::Add(v, dv)) {
        const Int cu = hn::Min(hn::Max(u, zero), lastU);
        const Int cv = hn::Min(hn::Max(v, zero), lastV);
        // A pair begins at the last column but one at most: a coordinate clamped to the last column then takes all
        // of the second texel, which is what it would take of the first.
        const Int x0 = hn::ShiftRight<16>(cu);
        const auto pastLastPair = hn::Gt(x0, lastPair);
        const Int pairColumn = hn::IfThenElse(pastLastPair, lastPair, x0);
        const Int y0 = hn::ShiftRight<16>(cv);
        // The row below, or the same on the last row.
        const Int above = hn::Add(hn::Mul(y0, width), pairColumn);
        const Int below = hn::Add(above, hn::IfThenElseZero(hn::Lt(y0, lastRow), width));
        const Pair upper = texels.dv == 0 ? pairsAt(upperRow, pairColumn) : pairsAt(texture.pixels, above);
        const Pair lower = texels.dv == 0 ? pairsAt(lowerRow, pairColumn) : pairsAt(texture.pixels, below);
        const auto weigh = [&]() QUORVANE_INLINE_STEP {
            // Clamped to the last column, a coordinate takes all of the second texel of the last pair, and its
            // share's byte is 0. A whole share would be 32768, which is -32768 as 16 bits; 32767 gives the same mix,
            // exactly the second texel, for every difference of two channels.
            const Share xShare =
                hn::Or(spreadBelowWhole(cu),
                       hn::BitCast(signedHalves, hn::IfThenElseZero(pastLastPair, hn::Set(ints, 0x7FFF7FFF))));
            // A coordinate clamped to the last row takes none of the row below it.
            const Share yShare = spreadBelowWhole(cv);
            return mix(mix(channelsOf(upper.left), channelsOf(lower.left), yShare),
                       mix(channelsOf(upper.right), channelsOf(lower.right), yShare), xShare);
        };
        layWeighed<tinted, laying>(
            out + i, count - i, hn::And(hn::And(upper.left, upper.right), hn::And(lower.left, lower.right)),
            hn::Or(hn::Or(upper.left, upper.right), hn::Or(lower.left, lower.right)), tints, weigh);
    }
}

/// The same where each pixel lies at a texel's centre, along its row, and reads no texel beyond the texture: each
/// takes that texel whole, which is what filtering gives there, so the four reads and weighing of each are spared.
template <bool tinted, Laying laying>
void layAtCentres(std::uint32_t* out, int count, const std::uint32_t* texels, const std::uint32_t* next, Pixel tint) {
    const Channels tints = tintsOf(tint);
    const auto fill = [&](int i, int left) QUORVANE_INLINE_STEP {
        // The next span most likely reads the row below, as an upright span's weighing asks for it.
        hwy::Prefetch(next + i);
        const Word source = readUpTo(texels + i, left);
        layWeighed<tinted, laying>(out + i, left, source, source, tints,
                                   [&]() QUORVANE_INLINE_STEP { return channelsOf(source); });
    };
    int i = 0;
    for (; i + lanes() <= count; i += lanes())
        fill(i, lanes());
    if (i < count)
        fill(i, count - i);
}

/// Whether every pixel of the span lies at a texel's centre of one row, one texel to the next, within the texture.
bool atTexelCentres(int count, const TexelRows& texture, SpanTexels texels) {
    constexpr std::int32_t fraction = 0xFFFF;
    return texels.du == 65536 && texels.dv == 0 && (texels.u & fraction) == 0 && (texels.v & fraction) == 0 &&
           texels.u >= 0 && texels.v >= 0 && (texels.u >> 16) + count <= texture.width &&
           (texels.v >> 16) < texture.height;
}

/// Calls `fill` with whether a span is tinted and how it is laid as constants, so that each way of filling is made
/// in the four forms that those two choose between.
template <typename Fill>
void inForm(bool tinted, Laying laying, Fill&& fill) {
    constexpr std::integral_constant<Laying, Laying::Opaque> opaque;
    constexpr std::integral_constant<Laying, Laying::Blended> blended;
    if (laying == Laying::Opaque)
        tinted ? fill(std::true_type{}, opaque) : fill(std::false_type{}, opaque);
    else
        tinted ? fill(std::true_type{}, blended) : fill(std::false_type{}, blended);
}

/// A texture one texel wide has no pair side by side: it is read as one two texels wide, both columns the same.
void fillOneColumn(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, bool tinted,
                   Laying laying);

} // namespace

void FillSpan(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, Laying laying) {
    if (count <= 0)
        return;
    const bool tinted = tint != Pixel{255, 255, 255, 255};
    // What a frame drawn smaller kept sharp, and a group, are laid so.
    if (atTexelCentres(count, texture, texels)) {
        const std::uint32_t* row =
            texture.pixels + static_cast<std::ptrdiff_t>(texels.v >> 16) * texture.width + (texels.u >> 16);
        // The row below, where there is one, which is only asked for and never read.
        const std::uint32_t* next = (texels.v >> 16) + 1 < texture.height ? row + texture.width : row;
        inForm(tinted, laying, [&](auto t, auto l) { layAtCentres<t(), l()>(out, count, row, next, tint); });
        return;
    }
    if (texture.width == 1) {
        fillOneColumn(out, count, texture, texels, tint, tinted, laying);
        return;
    }
    // An upright span reads a row laid out as far as its pixels reach, within what a coordinate holds.
    const std::int64_t reach = texels.u + std::int64_t{texels.du} * (count + lanes());
    if (texels.dv == 0 && std::abs(texels.du) <= mostTexelsWeighed &&
        reach >= std::numeric_limits<std::int32_t>::min() && reach <= std::numeric_limits<std::int32_t>::max()) {
        if (texels.du < 0)
            inForm(tinted, laying,
                   [&](auto t, auto l) { fillUpright<t(), l(), true>(out, count, texture, texels, tint); });
        else
            inForm(tinted, laying,
                   [&](auto t, auto l) { fillUpright<t(), l(), false>(out, count, texture, texels, tint); });
        return;
    }
    inForm(tinted, laying, [&](auto t, auto l) { fillAnyWay<t(), l()>(out, count, texture, texels, tint); });
}

namespace {

void fillOneColumn(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, bool tinted,
                   Laying laying) {
    // The rows that the first pixel and the last lane of the last vector read, which are the outermost, each texel
    // twice: every pixel then takes the one column whatever its share between the two, as clamping to it gives.
    const int last = texture.height - 1;
    const auto rowAt = [&](int pixel) {
        const std::int64_t at =
            std::clamp<std::int64_t>(texels.v + std::int64_t{texels.dv} * pixel, 0, std::int64_t{last} << 16);
        return static_cast<int>(at >> 16);
    };
    const int lastLane = (count + lanes() - 1) / lanes() * lanes() - 1;
    const int top = std::min(rowAt(0), rowAt(lastLane));
    const int bottom = std::min(std::max(rowAt(0), rowAt(lastLane)) + 1, last);
    thread_local std::vector<std::uint32_t> doubled;
    doubled.resize(2 * static_cast<std::size_t>(bottom - top + 1));
    for (int y = top; y <= bottom; ++y)
        doubled[2 * static_cast<std::size_t>(y - top)] = doubled[2 * static_cast<std::size_t>(y - top) + 1] =
            texture.pixels[y];
    const TexelRows wider{doubled.data(), 2, bottom - top + 1};
    // A pixel above the first row taken or below the last is clamped to it, as it would be to the texture's.
    texels.v -= top << 16;
    texels.u = 0;
    texels.du = 0;
    inForm(tinted, laying, [&](auto t, auto l) { fillAnyWay<t(), l()>(out, count, wider, texels, tint); });
}

} // namespace

void SwapRow(const std::uint32_t* from, std::uint32_t* into, int count) {
    const Word kept = hn::Set(words, 0xFF00FF00u), swapped = hn::Set(words, 0x00FF00FFu);
    for (int x = 0; x < count; x += lanes()) {
        const Word pixels = readUpTo(from + x, count - x);
        writeUpTo(into + x, count - x, hn::Or(hn::And(pixels, kept), hn::RotateRight<16>(hn::And(pixels, swapped))));
    }
}

void WidenRow(const std::uint32_t* from, std::uint32_t* into, int count) {
    const Word byte = hn::Set(words, 0xFFu), opaque = hn::Set(words, 0xC0000000u);
    // A channel's 8 bits, and again its top 2 below them.
    const auto wide = [&](Word channel) { return hn::Or(hn::ShiftLeft<2>(channel), hn::ShiftRight<6>(channel)); };
    for (int x = 0; x < count; x += lanes()) {
        const Word pixels = readUpTo(from + x, count - x);
        const Word red = wide(hn::And(pixels, byte)), green = wide(hn::And(hn::ShiftRight<8>(pixels), byte)),
                   blue = wide(hn::And(hn::ShiftRight<16>(pixels), byte));
        writeUpTo(into + x, count - x,
                  hn::Or(hn::Or(opaque, hn::ShiftLeft<20>(red)), hn::Or(hn::ShiftLeft<10>(green), blue)));
    }
}

/// This form: its target and its ways of filling, handed out together so that what says which form fills is what
/// fills.
const SpanForm& ThisForm() {
    static constexpr SpanForm form{HWY_TARGET, &FillSpan, &SwapRow, &WidenRow};
    return form;
}

} // namespace engine::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

namespace engine {

namespace {

/// The form that spans are filled with now: the set in use's own (InstructionSet.h), which this processor runs, of
/// those built for its kind; the plain form for `portable` and `x86-64`, and for any set not built here.
const SpanForm& formInUse() {
    switch (fillingNow()) {
#if HWY_TARGETS & HWY_SSSE3
    case InstructionSet::X86_64_ssse3: return N_SSSE3::ThisForm();
#endif
#if HWY_TARGETS & HWY_SSE4
    case InstructionSet::X86_64_v2: return N_SSE4::ThisForm();
#endif
#if HWY_TARGETS & HWY_AVX2
    case InstructionSet::X86_64_v3: return N_AVX2::ThisForm();
#endif
#if HWY_TARGETS & HWY_AVX3
    case InstructionSet::X86_64_v4: return N_AVX3::ThisForm();
#endif
#if HWY_TARGETS & HWY_NEON
    case InstructionSet::Arm64: return N_NEON::ThisForm();
#endif
    default: return N_EMU128::ThisForm();
    }
}

} // namespace

std::string_view fillingForm() {
    return hwy::TargetName(formInUse().target);
}

void fillSpan(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, Laying laying) {
    formInUse().fill(out, count, texture, texels, tint, laying);
}

void swapRow(const std::uint32_t* from, std::uint32_t* into, int count) {
    formInUse().swap(from, into, count);
}

void widenRow(const std::uint32_t* from, std::uint32_t* into, int count) {
    formInUse().widen(from, into, count);
}

void stretchRow(std::uint32_t* out, const Image& frame, int width, int height, int y) {
    const auto step = [](int texels, int pixels) { return (texels - 1) * 65536.0 / pixels; };
    const double du = step(frame.width, width), dv = step(frame.height, height);
    const auto at = [](double step, int pixel) { return static_cast<std::int32_t>(std::floor(step * (pixel + 0.5))); };
    fillSpan(out, width, rowsOf(frame), {at(du, 0), at(dv, y), static_cast<std::int32_t>(std::floor(du + 0.5)), 0},
             {255, 255, 255, 255}, Laying::Opaque);
}

} // namespace engine

#endif
