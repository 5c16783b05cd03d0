// Everything the game loads by resource path: object templates, text assets, sprites and clips.
// Assets are parsed once and kept; a missing one logs one line and gives none.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"

namespace df {

class GameObject;
class Transform;
struct Sprite;
struct AudioClip;

// An object template: a builder registered under a resource path ("Prefab/Coin").
class Template {
public:
    using Builder = std::function<GameObject*()>;
    Template(std::string path, Builder build) : path(std::move(path)), build(std::move(build)) {}
    std::string path;
    Builder build;
};

struct TextAsset {
    std::string name;  // the file name without its extension
    std::string path;  // resource path
    std::string text;
};

namespace Resources {
// The assets folder that every resource path starts from.
void SetRoot(std::filesystem::path root);
const std::filesystem::path& Root();
// The file of a resource path, trying the usual extensions; empty when there is none.
std::filesystem::path Resolve(std::string_view path, std::initializer_list<std::string_view> extensions);

void RegisterTemplate(std::string path, Template::Builder build);
const Template* LoadTemplate(std::string_view path);
void ClearTemplates();

const TextAsset* LoadText(std::string_view path);
std::vector<const TextAsset*> LoadAllText(std::string_view folder);
const Sprite* LoadSprite(std::string_view path);
// Clips are synthesised from their preset ("Clips/gold"); music from its description ("Music/bgm").
const AudioClip* LoadClip(std::string_view path);
std::vector<const AudioClip*> LoadAllClips(std::string_view folder);
const AudioClip* LoadMusic(std::string_view path);
}  // namespace Resources

// Runs the template's builder; Awake of everything built runs inside the call.
GameObject* Instantiate(const Template* original, Transform* parent = nullptr);
GameObject* Instantiate(const Template* original, Vec3 position, Quat rotation, Transform* parent = nullptr);
// A copy of an object made by a template, built again so its references point at its own children.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace df
