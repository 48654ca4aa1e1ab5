#include "engine/render/fill/Span.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUORVANE_WIDE_SPANS 1
#endif

namespace engine {
namespace {

// The arithmetic, the same in both ways of filling: each filter pass weighs two texels in 256ths and rounds once,
// the two rows first and then the two columns, a tint and a blend divide by 255 rounding to the nearest, and every sum
// stays within 16 bits. Weighing the rows first lets a span whose pixels all read the same two rows weigh them once
// for each texel that it reads, rather than for each pixel.

constexpr std::uint32_t divideBy255(std::uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

constexpr std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t share) {
    return (first * (256 - share) + second * share + 128) >> 8;
}

constexpr std::uint32_t channel(std::uint32_t pixel, int index) {
    return (pixel >> (8 * index)) & 0xFFu;
}

/// Where a texel coordinate is clamped to, and which two texels a pass weighs.
struct Pair {
    int first, second;
    std::uint32_t share;
};

[[gnu::always_inline]] inline Pair pairAt(std::int32_t at, int last) {
    const std::int32_t clamped = std::clamp<std::int32_t>(at, 0, last << 16);
    const int first = clamped >> 16;
    return {first, std::min(first + 1, last), static_cast<std::uint32_t>((clamped >> 8) & 0xFF)};
}

std::uint32_t fillOne(std::uint32_t under, const TexelRows& texture, std::int32_t u, std::int32_t v, Pixel tint,
                      bool tinted, Laying laying) {
    const Pair x = pairAt(u, texture.width - 1), y = pairAt(v, texture.height - 1);
    const std::uint32_t* upper = texture.pixels + static_cast<std::ptrdiff_t>(y.first) * texture.width;
    const std::uint32_t* lower = texture.pixels + static_cast<std::ptrdiff_t>(y.second) * texture.width;
    const std::uint32_t tints[4]{tint.r, tint.g, tint.b, tint.a};
    std::uint32_t source[4];
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t left = mix(channel(upper[x.first], i), channel(lower[x.first], i), y.share);
        const std::uint32_t right = mix(channel(upper[x.second], i), channel(lower[x.second], i), y.share);
        source[i] = mix(left, right, x.share);
        if (tinted)
            source[i] = divideBy255(source[i] * tints[i]);
    }
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t value = source[i];
        if (laying == Laying::Blended)
            value = std::min<std::uint32_t>(255, value + divideBy255(channel(under, i) * (255 - source[3])));
        result |= value << (8 * i);
    }
    return result;
}

void fillNarrow(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, bool tinted,
                Laying laying) {
    for (int i = 0; i < count; ++i, texels.u += texels.du, texels.v += texels.dv)
        out[i] = fillOne(out[i], texture, texels.u, texels.v, tint, tinted, laying);
}

#ifdef QUORVANE_WIDE_SPANS

/// Each pixel's 32-bit share, from 0 to 256, as four 16-bit copies, in the order that unpacking its bytes gives: the
/// lower half for pixels 0, 1, 4 and 5, the upper for 2, 3, 6 and 7. Each is held as 128 times the share, which is what
/// `mixWide` multiplies by.
struct Shares {
    __m256i low, high;
};

[[gnu::target("avx2")]] inline Shares spread(__m256i share) {
    // A whole share of 256 would be 32768, which is -32768 as 16 bits; 32767 gives the same mix, exactly the second
    // texel, for every difference of two channels.
    const __m256i scaled = _mm256_min_epi32(_mm256_slli_epi32(share, 7), _mm256_set1_epi32(32767));
    const __m256i doubled = _mm256_or_si256(scaled, _mm256_slli_epi32(scaled, 16));
    return {_mm256_unpacklo_epi32(doubled, doubled), _mm256_unpackhi_epi32(doubled, doubled)};
}

// `mix` and `divideBy255` in fewer steps, to the same values. With d = second - first and s the share,
// first + (d * s * 128 + 16384) >> 15 is first + floor((d * s + 128) / 256), which is mix's rounded quotient since
// first * 256 is a whole multiple of 256; and (x + 128) * 257 >> 16 is divideBy255's sum for every x of 16 bits.

[[gnu::target("avx2")]] inline __m256i mixWide(__m256i first, __m256i second, __m256i scaledShare) {
    return _mm256_add_epi16(first, _mm256_mulhrs_epi16(_mm256_sub_epi16(second, first), scaledShare));
}

[[gnu::target("avx2")]] inline __m256i divideBy255Wide(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

/// One half of eight pixels, 16 bits a channel, tinted and laid.
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] inline __m256i layHalf(__m256i source, __m256i tint, __m256i under) {
    if constexpr (tinted)
        source = divideBy255Wide(_mm256_mullo_epi16(source, tint));
    if constexpr (laying == Laying::Opaque)
        return source;
    // Each pixel's alpha into its four channels.
    const __m256i alphas = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xFF), 0xFF);
    const __m256i kept = _mm256_sub_epi16(_mm256_set1_epi16(255), alphas);
    return _mm256_add_epi16(source, divideBy255Wide(_mm256_mullo_epi16(under, kept)));
}

/// The same, weighed between the texels to its left and right first.
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] inline __m256i layHalfBetween(__m256i left, __m256i right, __m256i share, __m256i tint,
                                                      __m256i under) {
    return layHalf<tinted, laying>(mixWide(left, right, share), tint, under);
}

/// The same, each of those weighed between its two rows first.
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] inline __m256i fillHalf(__m256i p00, __m256i p01, __m256i p10, __m256i p11, __m256i xShare,
                                                __m256i yShare, __m256i tint, __m256i under) {
    return layHalfBetween<tinted, laying>(mixWide(p00, p10, yShare), mixWide(p01, p11, yShare), xShare, tint, under);
}

/// Eight pixels from the four texels around each, filtered, tinted and laid over `under`.
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] inline __m256i layEight(__m256i p00, __m256i p01, __m256i p10, __m256i p11, Shares xShare,
                                                Shares yShare, __m256i tints, __m256i under) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = fillHalf<tinted, laying>(_mm256_unpacklo_epi8(p00, zero), _mm256_unpacklo_epi8(p01, zero),
                                                 _mm256_unpacklo_epi8(p10, zero), _mm256_unpacklo_epi8(p11, zero),
                                                 xShare.low, yShare.low, tints, _mm256_unpacklo_epi8(under, zero));
    const __m256i high = fillHalf<tinted, laying>(_mm256_unpackhi_epi8(p00, zero), _mm256_unpackhi_epi8(p01, zero),
                                                  _mm256_unpackhi_epi8(p10, zero), _mm256_unpackhi_epi8(p11, zero),
                                                  xShare.high, yShare.high, tints, _mm256_unpackhi_epi8(under, zero));
    return _mm256_packus_epi16(low, high);
}

/// Each lane's number, from 0 to 7.
[[gnu::target("avx2")]] inline __m256i laneNumbers() {
    return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
}

/// The first `left` of eight lanes, as a mask for reading and writing no further.
[[gnu::target("avx2")]] inline __m256i lanesUpTo(int left) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(left), laneNumbers());
}

/// Where eight pixels one after another lie, from `first` by `step`.
[[gnu::target("avx2")]] inline __m256i alongLanes(std::int32_t first, std::int32_t step) {
    return _mm256_add_epi32(_mm256_set1_epi32(first), _mm256_mullo_epi32(laneNumbers(), _mm256_set1_epi32(step)));
}

/// Up to eight words from `at`: as many as `left` says, whose lanes `mask` holds, and none beyond.
[[gnu::target("avx2")]] inline __m256i readUpTo(const std::uint32_t* at, int left, __m256i mask) {
    const auto* from = reinterpret_cast<const int*>(at);
    return left >= 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)) : _mm256_maskload_epi32(from, mask);
}

[[gnu::target("avx2")]] inline void writeUpTo(std::uint32_t* at, int left, __m256i mask, __m256i words) {
    auto* to = reinterpret_cast<int*>(at);
    if (left >= 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), words);
    else
        _mm256_maskstore_epi32(to, mask, words);
}

/// A tint in each channel of four pixels, as unpacking their bytes gives them.
[[gnu::target("avx2")]] inline __m256i tintsOf(Pixel tint) {
    return _mm256_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b,
                             tint.a, tint.r, tint.g, tint.b, tint.a);
}

/// Whether all eight are opaque.
[[gnu::target("avx2")]] inline bool allOpaque(__m256i texels) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(texels, alpha), alpha)) == -1;
}

/// The texels side by side at eight places of a texture, each pair read at once.
struct Pairs {
    __m256i left, right;
};

[[gnu::target("avx2")]] inline Pairs pairsAt(const std::uint32_t* texels, __m256i at) {
    // Eight narrow reads cost less than gathering, and each gives a pair.
    alignas(32) std::int32_t where[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(where), at);
    const auto two = [&](int first) {
        const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + where[first]));
        return _mm_castps_si128(
            _mm_loadh_pi(_mm_castsi128_ps(low), reinterpret_cast<const __m64*>(texels + where[first + 1])));
    };
    // The pairs of pixels 0, 1 with 4, 5, and of 2, 3 with 6, 7: taking every other word of them keeps the order.
    const __m256 outer = _mm256_castsi256_ps(_mm256_set_m128i(two(4), two(0)));
    const __m256 inner = _mm256_castsi256_ps(_mm256_set_m128i(two(6), two(2)));
    return {_mm256_castps_si256(_mm256_shuffle_ps(outer, inner, _MM_SHUFFLE(2, 0, 2, 0))),
            _mm256_castps_si256(_mm256_shuffle_ps(outer, inner, _MM_SHUFFLE(3, 1, 3, 1)))};
}

/// Where every pixel of a span reads the same two rows (upright or mirrored) at no more than `mostTexelsWeighed`
/// texels a pixel, the rows are weighed once for each texel that it reads, into one row that its pixels then read as a
/// picture one texel high: a picture drawn larger than its texels, as a sky is, weighs each texel's rows for one to
/// three pixels at once. Beyond two texels a pixel most of the texels weighed would be read by no pixel, and the rows
/// are weighed for each pixel instead.
constexpr std::int32_t mostTexelsWeighed = 2 * 65536;

/// The two rows of `texture` that `rows` names weighed into `weighed`, from the column `first` to `last`, both
/// included; each as the pixels would weigh them. `weighed` may be written a little past `last`.
[[gnu::target("avx2")]] void weighRows(std::vector<std::uint32_t>& weighed, const TexelRows& texture, const Pair& rows,
                                       int first, int last) {
    const __m256i zero = _mm256_setzero_si256();
    // A row's share is below 256, so held as 128 times itself it stays within 16 bits.
    const __m256i share = _mm256_set1_epi16(static_cast<std::int16_t>(rows.share << 7));
    const std::uint32_t* upper = texture.pixels + static_cast<std::ptrdiff_t>(rows.first) * texture.width;
    const std::uint32_t* lower = texture.pixels + static_cast<std::ptrdiff_t>(rows.second) * texture.width;
    weighed.resize(static_cast<std::size_t>(last - first + 1 + 8));
    for (int column = first; column <= last; column += 8) {
        const int left = std::min(8, texture.width - column);
        const __m256i mask = lanesUpTo(left);
        const __m256i above = readUpTo(upper + column, left, mask), below = readUpTo(lower + column, left, mask);
        const __m256i low = mixWide(_mm256_unpacklo_epi8(above, zero), _mm256_unpacklo_epi8(below, zero), share);
        const __m256i high = mixWide(_mm256_unpackhi_epi8(above, zero), _mm256_unpackhi_epi8(below, zero), share);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(weighed.data() + (column - first)),
                            _mm256_packus_epi16(low, high));
    }
}

/// Eight pixels from the two texels beside each of one row, weighed, tinted and laid over `under`.
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] inline __m256i layEightFromRow(__m256i left, __m256i right, Shares share, __m256i tints,
                                                       __m256i under) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low =
        layHalfBetween<tinted, laying>(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero), share.low,
                                       tints, _mm256_unpacklo_epi8(under, zero));
    const __m256i high =
        layHalfBetween<tinted, laying>(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero), share.high,
                                       tints, _mm256_unpackhi_epi8(under, zero));
    return _mm256_packus_epi16(low, high);
}

/// A span whose pixels read the same two rows, weighed first (`mostTexelsWeighed`).
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] void fillUprightWide(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels,
                                             Pixel tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lastU = _mm256_set1_epi32((texture.width - 1) << 16);
    const __m256i lastPair = _mm256_set1_epi32(texture.width - 2);
    const __m256i tints = tintsOf(tint);
    // The columns of the pairs that the first pixel and the last of the last eight read, which are the outermost.
    const auto pairColumn = [&](int pixel) {
        const std::int64_t at = std::clamp<std::int64_t>(texels.u + std::int64_t{texels.du} * pixel, 0,
                                                         std::int64_t{texture.width - 1} << 16);
        return std::min(static_cast<int>(at >> 16), texture.width - 2);
    };
    const int lastLane = (count + 7) / 8 * 8 - 1;
    const int first = std::min(pairColumn(0), pairColumn(lastLane));
    const int last = std::max(pairColumn(0), pairColumn(lastLane)) + 1;
    const Pair rows = pairAt(texels.v, texture.height - 1);
    // Where the pixels lie on a row's texels, the row is what they read.
    const std::uint32_t* row = texture.pixels + static_cast<std::ptrdiff_t>(rows.first) * texture.width;
    __m256i from = zero;
    if (rows.share != 0) {
        thread_local std::vector<std::uint32_t> weighed;
        weighRows(weighed, texture, rows, first, last);
        row = weighed.data();
        from = _mm256_set1_epi32(first);
    }
    __m256i u = alongLanes(texels.u, texels.du);
    const __m256i du = _mm256_set1_epi32(texels.du * 8);
    for (int i = 0; i < count; i += 8, u = _mm256_add_epi32(u, du)) {
        const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(u, zero), lastU);
        const __m256i pairColumns = _mm256_min_epi32(_mm256_srli_epi32(cu, 16), lastPair);
        const auto [left, right] = pairsAt(row, _mm256_sub_epi32(pairColumns, from));
        if constexpr (laying == Laying::Blended) {
            const __m256i any = _mm256_or_si256(left, right);
            if (_mm256_testz_si256(any, any))
                continue;
        }
        const Shares share = spread(_mm256_srli_epi32(_mm256_sub_epi32(cu, _mm256_slli_epi32(pairColumns, 16)), 8));
        const int remaining = count - i;
        const __m256i mask = lanesUpTo(remaining);
        __m256i laid;
        // Where both texels are opaque and nothing tints them, what lies beneath is covered whatever the filter.
        if (laying == Laying::Opaque || (!tinted && allOpaque(_mm256_and_si256(left, right))))
            laid = layEightFromRow<tinted, Laying::Opaque>(left, right, share, tints, zero);
        else
            laid =
                layEightFromRow<tinted, Laying::Blended>(left, right, share, tints, readUpTo(out + i, remaining, mask));
        writeUpTo(out + i, remaining, mask, laid);
    }
}

template <bool tinted, Laying laying>
[[gnu::target("avx2")]] void fillWide(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels,
                                      Pixel tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lastU = _mm256_set1_epi32((texture.width - 1) << 16);
    const __m256i lastV = _mm256_set1_epi32((texture.height - 1) << 16);
    const __m256i lastPair = _mm256_set1_epi32(texture.width - 2), lastRow = _mm256_set1_epi32(texture.height - 1);
    const __m256i width = _mm256_set1_epi32(texture.width), one = _mm256_set1_epi32(1);
    const __m256i shareMask = _mm256_set1_epi32(0xFF);
    const __m256i tints = tintsOf(tint);
    __m256i u = alongLanes(texels.u, texels.du), v = alongLanes(texels.v, texels.dv);
    const __m256i du = _mm256_set1_epi32(texels.du * 8), dv = _mm256_set1_epi32(texels.dv * 8);
    // Upright or mirrored, every pixel reads the same two rows.
    const Pair rows = pairAt(texels.v, texture.height - 1);
    const std::uint32_t* upperRow = texture.pixels + static_cast<std::ptrdiff_t>(rows.first) * texture.width;
    const std::uint32_t* lowerRow = texture.pixels + static_cast<std::ptrdiff_t>(rows.second) * texture.width;
    for (int i = 0; i < count; i += 8, u = _mm256_add_epi32(u, du), v = _mm256_add_epi32(v, dv)) {
        const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(u, zero), lastU);
        const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(v, zero), lastV);
        const __m256i x0 = _mm256_srli_epi32(cu, 16);
        // A pair begins at the last column but one at most: a coordinate clamped to the last column then takes all
        // of the second texel, which is what it would take of the first.
        const __m256i pairColumn = _mm256_min_epi32(x0, lastPair);
        Pairs upper, lower;
        if (texels.dv == 0) {
            upper = pairsAt(upperRow, pairColumn);
            lower = pairsAt(lowerRow, pairColumn);
        } else {
            const __m256i y0 = _mm256_srli_epi32(cv, 16);
            const __m256i y1 = _mm256_min_epi32(_mm256_add_epi32(y0, one), lastRow);
            upper = pairsAt(texture.pixels, _mm256_add_epi32(_mm256_mullo_epi32(y0, width), pairColumn));
            lower = pairsAt(texture.pixels, _mm256_add_epi32(_mm256_mullo_epi32(y1, width), pairColumn));
        }
        const __m256i p00 = upper.left, p01 = upper.right, p10 = lower.left, p11 = lower.right;
        if constexpr (laying == Laying::Blended) {
            // Nothing to lay where all four texels of every pixel are clear, as where a picture's outline is loose.
            const __m256i any = _mm256_or_si256(_mm256_or_si256(p00, p01), _mm256_or_si256(p10, p11));
            if (_mm256_testz_si256(any, any))
                continue;
        }
        const Shares xShare = spread(_mm256_srli_epi32(_mm256_sub_epi32(cu, _mm256_slli_epi32(pairColumn, 16)), 8));
        const Shares yShare = spread(_mm256_and_si256(_mm256_srli_epi32(cv, 8), shareMask));
        const int left = count - i;
        const __m256i mask = lanesUpTo(left);
        __m256i laid;
        // Where every texel is opaque and nothing tints them, what lies beneath is covered whatever the filter.
        if (laying == Laying::Opaque ||
            (!tinted && allOpaque(_mm256_and_si256(_mm256_and_si256(p00, p01), _mm256_and_si256(p10, p11)))))
            laid = layEight<tinted, Laying::Opaque>(p00, p01, p10, p11, xShare, yShare, tints, zero);
        else
            laid = layEight<tinted, Laying::Blended>(p00, p01, p10, p11, xShare, yShare, tints,
                                                     readUpTo(out + i, left, mask));
        writeUpTo(out + i, left, mask, laid);
    }
}

/// The same where each pixel lies at a texel's centre, along its row, and reads no texel beyond the texture: each
/// takes that texel whole, which is what filtering gives there, so the four reads and weighing of each are spared.
template <bool tinted, Laying laying>
[[gnu::target("avx2")]] void layWide(std::uint32_t* out, int count, const std::uint32_t* texels, Pixel tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tints = tintsOf(tint);
    for (int i = 0; i < count; i += 8) {
        const int left = count - i;
        const __m256i mask = lanesUpTo(left);
        const __m256i source = readUpTo(texels + i, left, mask);
        __m256i laid = source;
        if constexpr (laying == Laying::Blended) {
            if (_mm256_testz_si256(source, source))
                continue;
        }
        if (tinted || (laying == Laying::Blended && !allOpaque(source))) {
            const __m256i under = laying == Laying::Opaque ? zero : readUpTo(out + i, left, mask);
            laid = _mm256_packus_epi16(
                layHalf<tinted, laying>(_mm256_unpacklo_epi8(source, zero), tints, _mm256_unpacklo_epi8(under, zero)),
                layHalf<tinted, laying>(_mm256_unpackhi_epi8(source, zero), tints, _mm256_unpackhi_epi8(under, zero)));
        }
        writeUpTo(out + i, left, mask, laid);
    }
}

/// Whether every pixel of the span lies at a texel's centre of one row, one texel to the next, within the texture.
bool atTexelCentres(int count, const TexelRows& texture, SpanTexels texels) {
    constexpr std::int32_t fraction = 0xFFFF;
    return texels.du == 65536 && texels.dv == 0 && (texels.u & fraction) == 0 && (texels.v & fraction) == 0 &&
           texels.u >= 0 && texels.v >= 0 && (texels.u >> 16) + count <= texture.width &&
           (texels.v >> 16) < texture.height;
}

/// Calls `fill` with whether a span is tinted and how it is laid as constants, so that each wide way of filling is
/// made in the four forms that those two choose between.
template <typename Fill>
void inForm(bool tinted, Laying laying, Fill&& fill) {
    constexpr std::integral_constant<Laying, Laying::Opaque> opaque;
    constexpr std::integral_constant<Laying, Laying::Blended> blended;
    if (laying == Laying::Opaque)
        tinted ? fill(std::true_type{}, opaque) : fill(std::false_type{}, opaque);
    else
        tinted ? fill(std::true_type{}, blended) : fill(std::false_type{}, blended);
}

const bool hasWideSpans = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

#endif

} // namespace

void fillSpan(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint, Laying laying) {
    if (count <= 0)
        return;
    const bool tinted = tint != Pixel{255, 255, 255, 255};
#ifdef QUORVANE_WIDE_SPANS
    // What a frame drawn smaller kept sharp, and a group, are laid so.
    if (hasWideSpans && atTexelCentres(count, texture, texels)) {
        const std::uint32_t* row =
            texture.pixels + static_cast<std::ptrdiff_t>(texels.v >> 16) * texture.width + (texels.u >> 16);
        inForm(tinted, laying, [&](auto t, auto l) { layWide<t(), l()>(out, count, row, tint); });
        return;
    }
    // Eight at a time reads two texels side by side, which a texture one texel wide does not have.
    if (hasWideSpans && texture.width > 1 && texels.dv == 0 && std::abs(texels.du) <= mostTexelsWeighed) {
        inForm(tinted, laying, [&](auto t, auto l) { fillUprightWide<t(), l()>(out, count, texture, texels, tint); });
        return;
    }
    if (hasWideSpans && texture.width > 1) {
        inForm(tinted, laying, [&](auto t, auto l) { fillWide<t(), l()>(out, count, texture, texels, tint); });
        return;
    }
#endif
    fillNarrow(out, count, texture, texels, tint, tinted, laying);
}

void fillSpanOneByOne(std::uint32_t* out, int count, const TexelRows& texture, SpanTexels texels, Pixel tint,
                      Laying laying) {
    fillNarrow(out, count, texture, texels, tint, tint != Pixel{255, 255, 255, 255}, laying);
}

void stretchRow(std::uint32_t* out, const Image& frame, int width, int height, int y) {
    const auto step = [](int texels, int pixels) { return (texels - 1) * 65536.0 / pixels; };
    const double du = step(frame.width, width), dv = step(frame.height, height);
    const auto at = [](double step, int pixel) { return static_cast<std::int32_t>(std::floor(step * (pixel + 0.5))); };
    fillSpan(out, width, rowsOf(frame), {at(du, 0), at(dv, y), static_cast<std::int32_t>(std::floor(du + 0.5)), 0},
             {255, 255, 255, 255}, Laying::Opaque);
}

void noteDrawnRuns(const Image& image, int row, int from, int to, std::vector<std::pair<int, int>>& runs) {
    constexpr int joined = 8;
    runs.clear();
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(&image.at(0, row));
    to = std::min(to, image.width);
    for (int x = std::max(from, 0); x < to;) {
        if (pixels[x] == 0) {
            ++x;
            continue;
        }
        int end = x + 1;
        while (end < to && pixels[end] != 0)
            ++end;
        if (!runs.empty() && x - runs.back().second < joined)
            runs.back().second = end;
        else
            runs.emplace_back(x, end);
        x = end;
    }
}

} // namespace engine
