/*
 * Loads and keeps assets by resource path, and builds objects from registered templates. A file
 * load looks in its map first, then resolves the path under root, reads and parses the file, and
 * stores the result, even a null one, so a failure is neither retried nor logged again. Clips get
 * their text through LoadText and so use its cache too. The Instantiate overloads all end in the
 * plain template one, which runs the builder and records the source template. SetRoot has to come
 * before the first load, since remembered results are not looked up again.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicGenerator.h"
#include "engine/audio/MusicSpecXml.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthPresetXml.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace df {
namespace fs = std::filesystem;

namespace {
fs::path root;
// The maps hold pointers so that an asset keeps its address while its map grows; callers keep
// these addresses. The transparent comparison lets a string_view be looked up without making a
// string.
std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts;
std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;

bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// True also for a remembered failure, with out set to null, so callers must test the result and
// not the pointer.
template <typename Map>
bool Cached(const Map& map, std::string_view key, typename Map::mapped_type::element_type*& out) {
    auto found = map.find(key);
    if (found == map.end()) return false;
    out = found->second.get();
    return true;
}

// Pixel size of an SVG: its width and height, else its view box.
bool ReadSvgSize(const std::string& text, Sprite& sprite) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return false;
    const pugi::xml_node svg = doc.child("svg");
    if (!svg) return false;
    sprite.width = svg.attribute("width").as_float();
    sprite.height = svg.attribute("height").as_float();
    // A missing width or height reads as 0 and lands here: with a view box of "0 0 64 32" the
    // sprite becomes 64 by 32. Fewer than four numbers separated by spaces fail the load.
    if (sprite.width <= 0 || sprite.height <= 0) {
        float x, y, w, h;
        if (std::sscanf(svg.attribute("viewBox").as_string(), "%f %f %f %f", &x, &y, &w, &h) != 4) return false;
        sprite.width = w, sprite.height = h;
    }
    // Optional hints of ours: data-pivot="0.5 0" and data-border="left bottom right top".
    std::sscanf(svg.attribute("data-pivot").as_string(), "%f %f", &sprite.pivot.x, &sprite.pivot.y);
    // A missing hint changes nothing, and a short one sets just the leading fields: "4 6" gives
    // left 4 and bottom 6.
    std::sscanf(svg.attribute("data-border").as_string(), "%f %f %f %f", &sprite.borderLeft, &sprite.borderBottom,
                &sprite.borderRight, &sprite.borderTop);
    return sprite.width > 0 && sprite.height > 0;
}

// A clip from its text, read once; a text that cannot be read gives none. Its sound is
// synthesised only when first played on a real device.
template <typename Parse, typename Render>
const AudioClip* CachedClip(std::string_view path, Parse parse, Render render) {
    // LoadClip and LoadMusic share this map, so whichever asks for a path first decides how its
    // text is parsed.
    AudioClip* clip = nullptr;
    if (Cached(clips, path, clip)) return clip;
    // The stored function owns a copy of the description, because the parse result is gone by the
    // time the sound is rendered.
    std::unique_ptr<AudioClip> made;
    if (const TextAsset* text = Resources::LoadText(path))
        if (auto description = parse(*text))
            made = std::make_unique<AudioClip>(text->name, kAudioSampleRate,
                                               [description = *description, render] { return render(description).samples; });
    // Taken before the move below, which leaves made empty.
    clip = made.get();
    clips.emplace(std::string(path), std::move(made));
    return clip;
}
}  // namespace

void Resources::SetRoot(fs::path path) { root = std::move(path); }
const fs::path& Resources::Root() { return root; }

fs::path Resources::Resolve(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (path.find("..") != std::string_view::npos) return {};  // resource paths stay inside the assets
    std::error_code error;
    for (std::string_view extension : extensions) {
        fs::path file = root / (std::string(path) + std::string(extension));
        if (fs::is_regular_file(file, error)) return file;
    }
    return {};
}

// A template registered again keeps its object: what was built from it still points there.
void Resources::RegisterTemplate(std::string path, Template::Builder build) {
    if (auto found = templates.find(path); found != templates.end()) {
        found->second->build = std::move(build);
        return;
    }
    // Made before the insertion because the template copies path, which is then moved into the
    // key.
    auto made = std::make_unique<Template>(path, std::move(build));
    templates.emplace(std::move(path), std::move(made));
}

// Misses are not remembered here: each one logs again, and a template registered later is found.
const Template* Resources::LoadTemplate(std::string_view path) {
    if (auto found = templates.find(path); found != templates.end()) return found->second.get();
    LogWarningf("no template \"{}\"", path);
    return nullptr;
}

// Frees the templates, so pointers from LoadTemplate, and the sourceTemplate of objects still
// alive, must not be used afterwards.
void Resources::ClearTemplates() { templates.clear(); }

// The key is the path as asked for, so "Data/a" and "Data/a.xml" become two assets even when they
// come from one file.
const TextAsset* Resources::LoadText(std::string_view path) {
    TextAsset* asset = nullptr;
    if (Cached(texts, path, asset)) return asset;
    const fs::path file = Resolve(path, {".xml", ".txt", ".json", ""});
    auto made = std::make_unique<TextAsset>();
    if (file.empty() || !ReadFile(file, made->text)) {
        LogWarningf("no text asset \"{}\"", path);
        made.reset();
    } else {
        made->name = file.stem().string();
        made->path = std::string(path);
    }
    asset = made.get();
    texts.emplace(std::string(path), std::move(made));
    return asset;
}

// Looks at the folder's own files, not at subfolders. Each path keeps its extension, so
// "Clips/gold.xml" loaded here is a separate asset from "Clips/gold". Files that give no asset are
// left out.
std::vector<const TextAsset*> Resources::LoadAllText(std::string_view folder) {
    std::vector<const TextAsset*> out;
    std::error_code error;
    const fs::path dir = root / std::string(folder);
    if (folder.find("..") != std::string_view::npos || !fs::is_directory(dir, error)) {
        LogWarningf("no asset folder \"{}\"", folder);
        return out;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the same order on every machine
    for (const fs::path& file : files)
        if (const TextAsset* asset = LoadText(std::string(folder) + "/" + file.filename().string())) out.push_back(asset);
    return out;
}

// The text is read for its size and hints alone; the texture is registered by file name. Two
// resource paths that resolve to the same file string therefore give two sprites with one texture
// id.
const Sprite* Resources::LoadSprite(std::string_view path) {
    Sprite* sprite = nullptr;
    if (Cached(sprites, path, sprite)) return sprite;
    const fs::path file = Resolve(path, {".svg", ""});
    auto made = std::make_unique<Sprite>();
    std::string text;
    if (file.empty() || !ReadFile(file, text) || !ReadSvgSize(text, *made)) {
        LogWarningf("no sprite \"{}\"", path);
        made.reset();
    } else {
        made->path = std::string(path);
        made->texture = TextureRegistry::ForFile(file.string());
    }
    sprite = made.get();
    sprites.emplace(std::string(path), std::move(made));
    return sprite;
}

const AudioClip* Resources::LoadClip(std::string_view path) {
    return CachedClip(
        path, [](const TextAsset& text) { return ParsePreset(text.text, text.path); },
        [](const SynthPreset& preset) { return RenderPreset(preset, kAudioSampleRate); });
}

// Every file in the folder is tried as a preset, and those that do not parse are skipped. The
// lookup inside LoadClip finds the text already cached under the same path.
std::vector<const AudioClip*> Resources::LoadAllClips(std::string_view folder) {
    std::vector<const AudioClip*> out;
    for (const TextAsset* text : LoadAllText(folder))
        if (const AudioClip* clip = LoadClip(text->path)) out.push_back(clip);
    return out;
}

const AudioClip* Resources::LoadMusic(std::string_view path) {
    return CachedClip(
        path, [](const TextAsset& text) { return ParseMusicSpec(text.text, text.path); },
        [](const MusicSpec& description) { return RenderMusicLoop(description, kAudioSampleRate); });
}

// Needs a current scene, which is dereferenced unchecked once original is known to be set. A null
// original or a builder that makes nothing gives null.
GameObject* Instantiate(const Template* original, Transform* parent) {
    if (!original) return nullptr;
    Scene::BuildScope scope(*Scene::current());
    GameObject* made = original->build();
    if (!made) return nullptr;
    made->sourceTemplate = original;
    if (parent) made->transform().SetParent(parent, false);
    return made;
}

GameObject* Instantiate(const Template* original, Vec3 position, Quat rotation, Transform* parent) {
    if (!original) return nullptr;
    // Opened before the inner call and closed after it, so position and rotation are set while a
    // scope is still open.
    Scene::BuildScope scope(*Scene::current());
    GameObject* made = Instantiate(original, parent);
    if (!made) return nullptr;
    made->transform().SetPosition(position);
    made->transform().SetRotation(rotation);
    return made;
}

// The copy comes from running the builder again, so only the local transform and the active flag
// are carried over; other changes made to the original since it was built are not.
GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    if (!original->sourceTemplate) {
        LogWarningf("\"{}\" was not built from a template and cannot be copied", original->name);
        return nullptr;
    }
    Scene::BuildScope scope(*Scene::current());
    GameObject* made = Instantiate(original->sourceTemplate, parent);
    if (!made) return nullptr;
    Transform& from = original->transform();
    made->transform().SetLocalPosition(from.localPosition());
    made->transform().SetLocalRotation(from.localRotation());
    made->transform().SetLocalScale(from.localScale());
    made->SetActive(original->activeSelf());
    return made;
}

// Scale and active flag still come from the original; its position and rotation are replaced after
// the parent is set.
GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation, Transform* parent) {
    if (!original) return nullptr;
    Scene::BuildScope scope(*Scene::current());
    GameObject* made = Instantiate(original, parent);
    if (!made) return nullptr;
    made->transform().SetPosition(position);
    made->transform().SetRotation(rotation);
    return made;
}

}  // namespace df
