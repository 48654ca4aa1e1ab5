// The shipped assets themselves: every folder holds the same pictures and all decode, each says truly where it
// shows, every file the sources name is there, and every sound plays at the game's own rate.

#include "engine/audio/Mixer.h"
#include "engine/render/Coverage.h"
#include "engine/render/FrameList.h"
#include "engine/render/ParticleDef.h"
#include "engine/render/Png.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <fstream>
#include <regex>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const fs::path resources = RESOURCES_DIR;

/// The files of a resource folder, and the frames of its sheets.
Names contentsOf(const char* folder) {
    Names names;
    for (const fs::path& file : fs::directory_iterator(resources / folder)) {
        names.insert(file.filename());
        if (file.extension() != ".plist")
            continue;
        // A folder's own particle definition, for effects that its screens draw at another scale, has no frames.
        if (const auto list = FrameList::read(file))
            for (const auto& [name, pixels] : list->frames)
                names.insert(name);
        else
            EXPECT_TRUE(ParticleDef::read(file)) << file;
    }
    return names;
}

/// The file and frame names that the game's sources spell out whole; not the endings that they add to a stem.
Names namedInSources() {
    const std::regex name(R"re((\+ |[?:] )?"([\w-]+\.(png|plist|ogg))")re");
    Names names;
    for (const fs::path& file : fs::recursive_directory_iterator(TESTS_DIR "/../Classes")) {
        std::ifstream source(file);
        for (std::string line; is_regular_file(file) && std::getline(source, line);) {
            if (line.find('"') == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), name), end; match != end; ++match)
                if (match->str(1) != "+ " && !match->str(2).starts_with('_'))
                    names.insert(match->str(2));
        }
    }
    return names;
}

using ResourcesTest = GameTest;

TEST_F(ResourcesTest, EveryFolderHoldsTheSamePicturesAndAllDecode) {
    EXPECT_THAT(contentsOf("small"), testing::ContainerEq(contentsOf("medium")));
    EXPECT_THAT(contentsOf("large"), testing::ContainerEq(contentsOf("medium")));
    for (const fs::path& file : fs::recursive_directory_iterator(resources))
        EXPECT_TRUE(file.extension() != ".png" || !loadPng(file).empty()) << file;
}

// The builder works out where each picture shows, for the game to draw it so from its first frame on; had it judged
// one pixel otherwise than the game would, a tile of it would be missing or blended wrongly.
TEST_F(ResourcesTest, EveryPictureSaysWhereItShowsAsTheGameWouldFindIt) {
    for (const char* folder : {"small", "medium", "large"}) {
        for (const fs::path& file : fs::directory_iterator(resources / folder)) {
            if (file.extension() != ".png")
                continue;
            const std::string start = engine::pngStart(file);
            const auto text = engine::pngText(start, "shape");
            const auto size = engine::pngSize(start);
            const auto read = text && size ? engine::readShapes(*text, *size) : std::nullopt;
            ASSERT_TRUE(read) << file;
            const std::vector<engine::Shape> found = engine::shapesOf(engine::loadPng(file));
            ASSERT_EQ(read->size(), found.size()) << file;
            for (std::size_t halvings = 0; halvings < found.size(); ++halvings) {
                const engine::Shape &got = (*read)[halvings], &wanted = found[halvings];
                const engine::Octagon &a = got.outline, &b = wanted.outline;
                EXPECT_TRUE(got.tiles.columns == wanted.tiles.columns && got.tiles.rows == wanted.tiles.rows &&
                            got.tiles.tiles == wanted.tiles.tiles)
                    << file << " tiles at " << halvings;
                EXPECT_TRUE(a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom &&
                            a.leastSum == b.leastSum && a.mostSum == b.mostSum && a.leastDiff == b.leastDiff &&
                            a.mostDiff == b.mostDiff && a.cornerShare == b.cornerShare)
                    << file << " outline at " << halvings;
            }
        }
    }
}

// This reaches what only a rare event asks for, such as the sound and the blast of each way to lose.
TEST_F(ResourcesTest, WhateverTheSourcesNameIsThere) {
    const Names pictures = contentsOf("medium");
    const Names named = namedInSources();
    ASSERT_TRUE(named.contains("coin.ogg"));
    for (const std::string& name : named) {
        EXPECT_TRUE(pictures.contains(name) || exists(resources / name)) << name;
        if (name.ends_with(".plist") && !pictures.contains(name))
            assets().particles(name);
    }
}

// The game converts no rate: it refuses a sound of another as damaged.
TEST_F(ResourcesTest, EverySoundIsAtTheOutputsRate) {
    int sounds = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(resources)) {
        if (file.extension() != ".ogg")
            continue;
        OggVorbis_File ogg;
        ASSERT_EQ(ov_fopen(file.c_str(), &ogg), 0) << file;
        EXPECT_EQ(ov_info(&ogg, -1)->rate, engine::outputRate) << file;
        ov_clear(&ogg);
        ++sounds;
    }
    EXPECT_GT(sounds, 0);
}

} // namespace
} // namespace game
