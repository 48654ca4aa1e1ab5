#include "engine/render/Assets.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FrameList.h"
#include "engine/render/ParticleDef.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cstdio>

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

SpriteFrame atContentScale(const Texture* texture, const Rect& pixels) {
    const float scale = view().contentScale();
    return {texture, pixels, {pixels.size.width / scale, pixels.size.height / scale}};
}

bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {
    setSearchOrder({});
}

Assets::~Assets() = default;

void Assets::setSearchOrder(std::vector<std::string> folders) {
    searchOrder_ = std::move(folders);
    library_ = &libraries_[searchOrder_];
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

const Texture* Assets::texture(std::string_view file) {
    const auto open = [&]() -> std::unique_ptr<Texture> {
        const auto path = find(file);
        if (const auto size = path ? pngSize(*path) : std::nullopt)
            return std::make_unique<Texture>(Texture{.name = std::string(file),
                                                     .size = *size,
                                                     .decode = [path] { return loadPng(*path); },
                                                     .decodesOnAnyThread = true});
        reportFaulty(file);
        return nullptr;
    };
    return remembered(library_->textures, file, open).get();
}

SpriteFrame Assets::picture(std::string_view file) {
    const Texture* whole = texture(file);
    return whole ? atContentScale(whole, {{}, whole->size}) : SpriteFrame{};
}

const FrameList* Assets::readFrameList(std::string_view file) {
    const auto read = [&]() -> std::unique_ptr<FrameList> {
        const auto path = find(file);
        if (auto list = path ? FrameList::read(*path) : std::nullopt)
            return std::make_unique<FrameList>(std::move(*list));
        reportFaulty(file);
        return nullptr;
    };
    return remembered(library_->frameLists, file, read).get();
}

void Assets::loadSheet(std::string_view frameList) {
    const FrameList* list = readFrameList(frameList);
    if (!list || loadedSheets_.contains(list))
        return;
    const Texture* sheet = texture(list->texture);
    // Outside the picture a frame would show its edges smeared, and nothing would say why.
    const auto isOutside = [&](const auto& frame) {
        return frame.second.right() > sheet->size.width || frame.second.top() > sheet->size.height;
    };
    if (sheet && std::ranges::any_of(list->frames, isOutside))
        reportFaulty(frameList);
    for (const auto& [name, pixels] : list->frames) {
        CachedFrame& cached = frames_[name];
        loadedSheets_.erase(cached.list);
        cached = {sheet, pixels, list};
    }
    loadedSheets_.insert(list);
}

void Assets::removeSheet(std::string_view frameList) {
    if (const FrameList* list = readFrameList(frameList))
        for (const auto& [name, pixels] : list->frames)
            removeFrame(name);
}

void Assets::removeFrame(std::string_view name) {
    if (const auto entry = frames_.find(name); entry != frames_.end()) {
        loadedSheets_.erase(entry->second.list);
        frames_.erase(entry);
    }
}

std::optional<SpriteFrame> Assets::findFrame(std::string_view name) const {
    const auto entry = frames_.find(name);
    if (entry == frames_.end())
        return std::nullopt;
    return atContentScale(entry->second.texture, entry->second.pixels);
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
        warn("missing or broken asset: %s", entry->c_str());
}

} // namespace engine
