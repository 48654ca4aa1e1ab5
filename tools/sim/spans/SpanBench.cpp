// What a pixel costs filled by the game's span, beside pixman doing the same job in the same process: a yardstick
// that every machine has, whose paths are held by PIXMAN_DISABLE as ours are by QUORVANE_CPU.

#include "bench/Stopwatch.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/render/Png.h"
#include "engine/render/fill/InstructionSet.h"
#include "engine/render/fill/Span.h"

#include <CLI/CLI.hpp>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Image;
using engine::Laying;
using engine::Pixel;

constexpr int targetWidth = 960, targetHeight = 1440;

struct Case {
    const char* name;
    double texelsAPixel;
    double degrees;
    std::uint8_t fade; ///< The tint's every channel, premultiplied: 255 leaves the picture as it is.
    Laying laying;
};

// As the game fills them: backdrops and sprites a little smaller or larger than their pictures, a turned sprite, a
// faded one, an opaque backdrop drawn larger, and a buffer laid at its pixels.
constexpr Case cases[]{
    {"upright, 1.07 texels a pixel", 1.07, 0, 255, Laying::Blended},
    {"upright, 1.5", 1.5, 0, 255, Laying::Blended},
    {"turned 30 degrees", 1.07, 30, 255, Laying::Blended},
    {"tinted", 1.07, 0, 160, Laying::Blended},
    {"opaque, 0.5", 0.5, 0, 255, Laying::Opaque},
    {"texel on pixel", 1, 0, 255, Laying::Blended},
};

/// Where the target's pixel centres fall in the picture: its centre on the picture's, scaled and turned about it.
/// Both centres are whole, so that at one texel a pixel, upright, each pixel lies on a texel's centre.
struct Placing {
    double xx, xy, yx, yy; ///< Picture coordinates, per target pixel right (xx, yx) and down (xy, yy).
    double x0, y0;         ///< The picture coordinates of the target's point (0, 0).

    Placing(const Case& job, const Image& picture) {
        const double turn = job.degrees * std::numbers::pi / 180;
        xx = job.texelsAPixel * std::cos(turn), yx = job.texelsAPixel * std::sin(turn);
        xy = -yx, yy = xx;
        const double centreX = picture.width / 2, centreY = picture.height / 2;
        x0 = centreX - (xx * targetWidth / 2 + xy * targetHeight / 2);
        y0 = centreY - (yx * targetWidth / 2 + yy * targetHeight / 2);
    }
};

std::int32_t fixed(double texels) {
    return static_cast<std::int32_t>(std::lround(texels * 65536));
}

void fillOurs(std::uint32_t* target, const Case& job, const Image& picture, const Placing& at) {
    const Pixel tint{job.fade, job.fade, job.fade, job.fade};
    const engine::TexelRows texture = engine::rowsOf(picture);
    for (int y = 0; y < targetHeight; ++y) {
        // A span measures from its first texel's centre, half a texel in.
        const double x = at.x0 + at.xx * 0.5 + at.xy * (y + 0.5) - 0.5;
        const double v = at.y0 + at.yx * 0.5 + at.yy * (y + 0.5) - 0.5;
        engine::fillSpan(target + static_cast<std::ptrdiff_t>(y) * targetWidth, targetWidth, texture,
                         {fixed(x), fixed(v), fixed(at.xx), fixed(at.yx)}, tint, job.laying);
    }
}

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

PixmanImage wrap(pixman_image_t* image) {
    if (!image)
        throw std::runtime_error("pixman made no image");
    return {image, pixman_image_unref};
}

// Pixman is given our words as its own first format, 0xAARRGGBB, in which it has its fast paths for every case here:
// in the format of our bytes (a8b8g8r8) it has none for a turned picture nor for its plain C filters. Read so, red and
// blue trade places alike in the picture, the tint and the target, and every channel is filtered and blended as the
// others, so its bytes are the same as it would fill in ours.
constexpr pixman_format_code_t pixmansFormat = PIXMAN_a8r8g8b8;

PixmanImage wrapBits(const Image& picture) {
    // Pixman reads a source without writing it.
    auto* words = const_cast<std::uint32_t*>(engine::rowsOf(picture).pixels);
    return wrap(pixman_image_create_bits(pixmansFormat, picture.width, picture.height, words, picture.width * 4));
}

/// The same job through pixman: a transform for the scale and the turn, bilinear, edges clamped as ours are, and a
/// solid mask for the tint.
struct PixmanJob {
    PixmanImage source, mask{nullptr, pixman_image_unref};
    pixman_op_t op;

    PixmanJob(const Case& job, const Image& picture, const Placing& at)
        : source(wrapBits(picture)), op(job.laying == Laying::Opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER) {
        // Pixman maps each target pixel's centre through the transform and weighs the texels around the point.
        pixman_transform_t transform;
        pixman_transform_init_identity(&transform);
        transform.matrix[0][0] = pixman_double_to_fixed(at.xx);
        transform.matrix[0][1] = pixman_double_to_fixed(at.xy);
        transform.matrix[0][2] = pixman_double_to_fixed(at.x0);
        transform.matrix[1][0] = pixman_double_to_fixed(at.yx);
        transform.matrix[1][1] = pixman_double_to_fixed(at.yy);
        transform.matrix[1][2] = pixman_double_to_fixed(at.y0);
        pixman_image_set_transform(source.get(), &transform);
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
        if (job.fade != 255) {
            const std::uint16_t alpha = job.fade * 257;
            const pixman_color_t colour{alpha, alpha, alpha, alpha};
            mask = wrap(pixman_image_create_solid_fill(&colour));
        }
    }

    void fill(pixman_image_t* target) const {
        pixman_image_composite32(op, source.get(), mask.get(), target, 0, 0, 0, 0, 0, 0, targetWidth, targetHeight);
    }
};

Image load(const std::filesystem::path& file) {
    Image picture = engine::loadPng(file);
    if (picture.empty())
        throw std::runtime_error("cannot read " + file.string());
    return picture;
}

/// Of the picture's texels, the share that are clear and the share that are opaque, in percent.
std::pair<int, int> clearAndOpaque(const Image& picture) {
    const auto share = [&](std::uint8_t alpha) {
        const auto count = std::ranges::count_if(picture.pixels, [&](const Pixel& pixel) { return pixel.a == alpha; });
        return static_cast<int>(std::lround(100.0 * static_cast<double>(count) / picture.pixels.size()));
    };
    return {share(0), share(255)};
}

int mostApart(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>& second) {
    int most = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>((first[i] >> shift) & 0xFF) -
                                           static_cast<int>((second[i] >> shift) & 0xFF)));
    return most;
}

struct Options {
    std::filesystem::path resources;
    std::filesystem::path picture = "large/frostbomb.png", opaquePicture = "large/bg_red_hd.png";
    int rounds = 25;
    bool tabs = false;
};

void measure(const Options& options) {
    const Image translucent = load(options.resources / options.picture);
    const Image opaque = load(options.resources / options.opaquePicture);
    const std::size_t pixels = static_cast<std::size_t>(targetWidth) * targetHeight;
    // What lies beneath, laid anew before each fill, so that every fill meets the same pixels.
    const std::vector<std::uint32_t> beneath(pixels, 0xFF5A3C28u);
    std::vector<std::uint32_t> ours(pixels), theirs(pixels);
    const PixmanImage theirTarget =
        wrap(pixman_image_create_bits(pixmansFormat, targetWidth, targetHeight, theirs.data(), targetWidth * 4));

    struct Figures {
        double ours = std::numeric_limits<double>::infinity(), theirs = std::numeric_limits<double>::infinity();
    };
    std::vector<Figures> least(std::size(cases));
    {
        const auto [clear, full] = clearAndOpaque(translucent);
        double load = 0;
        getloadavg(&load, 1);
        // Where only the rows are asked for, what they are stays beside them, marked as no row.
        const char* heading = options.tabs ? "# " : "";
        std::printf("%s%d x %d on one core, ns a pixel, the least of %d rounds; load %.2f\n", heading, targetWidth,
                    targetHeight, options.rounds, load);
        std::printf("%sfrom %s, %d x %d, %d %% clear and %d %% opaque; opaque from %s, %d x %d\n", heading,
                    options.picture.filename().c_str(), translucent.width, translucent.height, clear, full,
                    options.opaquePicture.filename().c_str(), opaque.width, opaque.height);
        if (!options.tabs)
            std::printf("%-30s %8s %8s %12s\n", "case", "ours", "pixman", "most apart");
    }
    for (int round = 0; round < options.rounds; ++round)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& job = cases[i];
            const Image& picture = job.laying == Laying::Opaque ? opaque : translucent;
            const Placing at(job, picture);
            const PixmanJob pixman(job, picture, at);
            const auto timeOurs = [&] {
                ours = beneath;
                least[i].ours =
                    std::min(least[i].ours, sim::secondsFor([&] { fillOurs(ours.data(), job, picture, at); }));
            };
            const auto timeTheirs = [&] {
                theirs = beneath;
                least[i].theirs = std::min(least[i].theirs, sim::secondsFor([&] { pixman.fill(theirTarget.get()); }));
            };
            // Each goes first in every other round, so that neither always meets the caches the other left.
            if (round % 2 == 0)
                timeOurs(), timeTheirs();
            else
                timeTheirs(), timeOurs();
            if (round == options.rounds - 1) {
                const double scale = 1e9 / static_cast<double>(pixels);
                const int apart = mostApart(ours, theirs);
                if (options.tabs)
                    std::printf("%s\t%.2f\t%.2f\t%d\n", job.name, least[i].ours * scale, least[i].theirs * scale,
                                apart);
                else
                    std::printf("%-30s %8.2f %8.2f %12d\n", job.name, least[i].ours * scale, least[i].theirs * scale,
                                apart);
            }
        }
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("What a pixel costs filled by Quorvane's span and by pixman, the same job in turns; QUORVANE_CPU "
                     "holds ours to an instruction set, and PIXMAN_DISABLE pixman");
        app.add_option("--resources", options.resources, "The built assets (where the game finds them)")
            ->type_name("DIR");
        app.add_option("--picture", options.picture, "Filled in every case but the opaque one, within the assets")
            ->capture_default_str();
        app.add_option("--opaque-picture", options.opaquePicture, "Filled in the opaque case, within the assets")
            ->capture_default_str();
        app.add_option("--rounds", options.rounds, "Each figure is the least of this many (25)")
            ->check(CLI::PositiveNumber);
        app.add_flag("--tabs", options.tabs, "The rows' fields apart by tabs, and the heading's lines marked with #");
        bool listsSets = false;
        app.add_flag("--sets", listsSets,
                     "Name the instruction sets that this processor runs, a line each with the form that it fills "
                     "with (x86-64-v2 SSE4), and measure nothing");
        CLI11_PARSE(app, argc, argv);
        if (listsSets) {
            for (const engine::InstructionSet set : engine::setsThisProcessorRuns()) {
                // Each as a span is filled with it, so that the form named is the one that fills.
                const engine::FillingWith filling(set);
                const std::string_view name = engine::nameOf(set), form = engine::fillingForm();
                std::printf("%.*s %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(form.size()),
                            form.data());
            }
            return EXIT_SUCCESS;
        }
        if (options.resources.empty())
            options.resources = engine::locateResources();
        measure(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::warn("%s", error.what());
        return EXIT_FAILURE;
    }
}
