// Finds each picture, sheet frame, font and particle file along the screen's folders, and knows each picture's size and
// shape from the file's first bytes, so that a scene is laid out before any pixel is decoded.

#include "engine/render/Assets.h"

#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FrameList.h"
#include "engine/render/ParticleDef.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>

namespace engine {
namespace {

/// The entry for `name`, which `make` supplies the first time.
template <class Map, class Make>
auto& remembered(Map& map, std::string_view name, Make make) {
    auto entry = map.find(name);
    if (entry == map.end())
        entry = map.emplace(name, make()).first;
    return entry->second;
}

/// `measured` is the frame's size in the search order's pictures, whatever the texture drawn; `scale` is picture
/// pixels per point.
SpriteFrame atContentScale(float scale, const Texture* texture, const TexelRect& pixels, Size measured,
                           const TexelRect& kept = {}) {
    return {texture, pixels, {measured.width / scale, measured.height / scale}, kept};
}

bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// What a file's text chunk "measured" says, if one comes before the pixels: "WxH", the size that a picture stored at
/// fewer texels than the folder's density stands for, or "WxH+X+Y" for one stored trimmed to what shows, whose
/// texels lie at X, Y in the whole. The builder writes it; a chunk that says anything else, or a part that does not
/// fit its whole, is not heeded.
struct Measured {
    Size whole;
    std::optional<Vec2> trimmedAt;
};

std::optional<Measured> readMeasured(std::string_view start, Size stored) {
    const std::optional<std::string> text = pngText(start, "measured");
    if (!text)
        return std::nullopt;
    const char* at = text->data();
    const char* end = text->data() + text->size();
    // A number, after `separator` unless that is empty; false where there is none, or it is negative.
    const auto read = [&](std::string_view separator, int& number) {
        if (!separator.empty() && (at == end || *at++ != separator[0]))
            return false;
        const auto [next, error] = std::from_chars(at, end, number);
        at = next;
        return error == std::errc{} && number >= 0;
    };
    int width = 0;
    int height = 0;
    if (!read("", width) || !read("x", height) || width == 0 || height == 0)
        return std::nullopt;
    const Size whole{static_cast<float>(width), static_cast<float>(height)};
    if (at == end)
        return Measured{whole};
    int x = 0;
    int y = 0;
    if (!read("+", x) || !read("+", y) || at != end || static_cast<float>(x) + stored.width > whole.width ||
        static_cast<float>(y) + stored.height > whole.height)
        return std::nullopt;
    return Measured{whole, Vec2{static_cast<float>(x), static_cast<float>(y)}};
}

/// Pictures are decoded in frames of play, so memory that runs out there says which picture it was for.
Image decodeSayingWhich(const std::filesystem::path& path) {
    try {
        return loadPng(path, Palette::Keep);
    } catch (const std::bad_alloc&) {
        std::throw_with_nested(std::runtime_error("decoding the picture " + path.filename().string()));
    }
}

/// Null if the file's header cannot be read. The pixels are decoded only when a renderer wants them.
std::unique_ptr<Texture> openPicture(std::string_view name, const std::filesystem::path& path) {
    const std::string start = pngStart(path);
    const auto size = pngSize(start);
    if (!size)
        return nullptr;
    const Measured measured = readMeasured(start, *size).value_or(Measured{*size});
    // A shape that does not fit the picture would draw it wrongly, or have memory set aside for tiles that it has
    // not. Like a "measured" that says anything else, such a chunk is not heeded, and the picture is drawn whole.
    std::optional<std::vector<Shape>> shapes;
    if (const std::optional<std::string> shapeText = pngText(start, "shape")) {
        shapes = readShapes(*shapeText, *size);
        if (!shapes)
            warn("%s: its shape chunk is damaged or does not fit its %gx%g pixels, so it is drawn whole",
                 quotedName(path.string()).c_str(), size->width, size->height);
    }
    return std::make_unique<Texture>(Texture{.name = std::string(name),
                                             .size = *size,
                                             .decode = [path] { return decodeSayingWhich(path); },
                                             .decodesOnAnyThread = true,
                                             .measured = measured.whole,
                                             .trimmedAt = measured.trimmedAt,
                                             .shapes = std::move(shapes).value_or(std::vector<Shape>{})});
}

} // namespace

Assets::Assets(std::filesystem::path root, const View& view) : root_(std::move(root)), view_(view) {
    setSearchOrder({});
}

Assets::~Assets() = default;

void Assets::setSearchOrder(std::vector<std::string> folders) {
    searchOrder_ = std::move(folders);
    selectLibrary();
}

void Assets::setSharperFolder(std::string folder) {
    sharper_ = std::move(folder);
    selectLibrary();
}

void Assets::selectLibrary() {
    library_ = &libraries_[{searchOrder_, sharper_}];
}

std::optional<std::filesystem::path> Assets::find(std::string_view name) {
    return remembered(library_->paths, name, [&]() -> std::optional<std::filesystem::path> {
        for (const std::string& folder : searchOrder_)
            if (isFile(root_ / folder / name))
                return root_ / folder / name;
        if (isFile(root_ / name))
            return root_ / name;
        reportFaulty(name);
        return std::nullopt;
    });
}

template <class T, class Read>
const T* Assets::openOnce(ByName<std::unique_ptr<T>>& opened, std::string_view file, Source source, Read read) {
    return remembered(opened, file,
                      [&]() -> std::unique_ptr<T> {
                          std::optional<std::filesystem::path> path;
                          if (source == Source::SearchOrder)
                              path = find(file);
                          else if (!sharper_.empty() && isFile(root_ / sharper_ / file))
                              path = root_ / sharper_ / file;
                          else
                              return nullptr; // the sharper folder need not have it
                          auto result = path ? read(file, *path) : nullptr;
                          if (!result)
                              reportFaulty(source == Source::SearchOrder ? std::string(file)
                                                                         : sharper_ + "/" + std::string(file));
                          return result;
                      })
        .get();
}

const Texture* Assets::texture(std::string_view file, Source source) {
    return openOnce(source == Source::SearchOrder ? library_->textures : library_->sharperTextures, file, source,
                    openPicture);
}

SpriteFrame Assets::picture(std::string_view file) {
    const Texture* whole = texture(file);
    if (!whole)
        return {};
    const Texture* drawn = texture(file, Source::Sharper);
    if (!drawn)
        drawn = whole;
    // Measured in each folder's own density, whatever the file stores, so their ratio is that of the densities. Of
    // the first only: a few pictures, as the comic's, are drawn at densities of their own, and one looked up last
    // would set the budget of all by its own.
    else if (!library_->pixelsPerFittedPixel && whole->measured.width > 0)
        library_->pixelsPerFittedPixel = std::pow(drawn->measured.width / whole->measured.width, 2.0f);
    // A trimmed picture is drawn as a trimmed sheet frame is: its whole, of which only the part kept is stored.
    if (drawn->trimmedAt)
        return atContentScale(view_.contentScale(), drawn, {-*drawn->trimmedAt, drawn->measured}, whole->measured,
                              {{}, drawn->size});
    return atContentScale(view_.contentScale(), drawn, {{}, drawn->size}, whole->measured);
}

const FrameList* Assets::readFrameList(std::string_view file, Source source) {
    const auto read = [](std::string_view, const std::filesystem::path& path) -> std::unique_ptr<FrameList> {
        auto list = FrameList::read(path);
        return list ? std::make_unique<FrameList>(std::move(*list)) : nullptr;
    };
    return openOnce(source == Source::SearchOrder ? library_->frameLists : library_->sharperFrameLists, file, source,
                    read);
}

void Assets::loadSheet(std::string_view frameList) {
    const FrameList* list = readFrameList(frameList);
    if (!list || loadedSheets_.contains(list))
        return;
    const Texture* sheet = texture(list->texture);
    const FrameList* finer = readFrameList(frameList, Source::Sharper);
    const Texture* finerSheet = finer ? texture(finer->texture, Source::Sharper) : nullptr;
    // Outside the picture a frame would show its edges smeared, and nothing would say why. A trimmed frame's whole
    // may reach off the sheet; what it stores may not.
    const auto isOutside = [&](const auto& frame) {
        const auto trimmed = list->kept.find(frame.first);
        const TexelRect& stored = trimmed == list->kept.end() ? frame.second : trimmed->second;
        return stored.right() > sheet->size.width || stored.bottom() > sheet->size.height;
    };
    if (sheet && std::ranges::any_of(list->frames, isOutside))
        reportFaulty(frameList);
    for (const auto& [name, pixels] : list->frames) {
        CachedFrame& cached = frames_[name];
        loadedSheets_.erase(cached.list);
        const auto kept = [](const FrameList& from, const std::string& frame) {
            const auto part = from.kept.find(frame);
            return part == from.kept.end() ? TexelRect{} : part->second;
        };
        cached = {sheet, pixels, pixels.size, kept(*list, name), list};
        if (finerSheet)
            if (const auto finerFrame = finer->frames.find(name); finerFrame != finer->frames.end())
                cached = {finerSheet, finerFrame->second, pixels.size, kept(*finer, name), list};
    }
    loadedSheets_.insert(list);
}

std::optional<SpriteFrame> Assets::findFrame(std::string_view name) const {
    const auto entry = frames_.find(name);
    if (entry == frames_.end())
        return std::nullopt;
    return atContentScale(view_.contentScale(), entry->second.texture, entry->second.pixels, entry->second.measured,
                          entry->second.kept);
}

SpriteFrame Assets::frame(std::string_view name) {
    if (const auto found = findFrame(name))
        return *found;
    reportFaulty(name);
    return {};
}

Animation Assets::animation(std::string_view frameList, const char* pattern, int count, float secondsPerFrame) {
    loadSheet(frameList);
    Animation result{.secondsPerFrame = secondsPerFrame};
    for (int number = 1; number <= count; ++number) {
        std::array<char, 128> name{};
        std::snprintf(name.data(), name.size(), pattern, number);
        if (const auto found = findFrame(name.data()))
            result.frames.push_back(*found);
    }
    return result;
}

const ParticleDef& Assets::particles(std::string_view definition) {
    return *remembered(library_->particles, definition, [&] {
        const auto path = find(definition);
        auto def = path ? ParticleDef::read(*path) : std::nullopt;
        if (!def) {
            reportFaulty(definition);
            def.emplace();
        }
        for (EmitterDef& emitter : def->emitters)
            emitter.frame = picture(emitter.texture);
        return std::make_unique<ParticleDef>(std::move(*def));
    });
}

Font* Assets::font(std::string_view name) {
    const std::string file = std::string(name) + (name.ends_with(".ttf") ? "" : ".ttf");
    const auto open = [&] {
        auto opened = Font::open(root_ / file);
        if (!opened)
            reportFaulty(file);
        return opened;
    };
    return remembered(fonts_, file, open).get();
}

void Assets::purge() {
    frames_.clear();
    loadedSheets_.clear();
    ++purges_;
}

void Assets::reportFaulty(std::string_view name) {
    if (const auto [entry, isNew] = faulty_.emplace(name); isNew)
        warn("missing or broken asset: %s", quotedName(*entry).c_str());
}

} // namespace engine
