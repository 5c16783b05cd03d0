// The object templates of the waves: every "Monsters/" + name from its data file in assets/Monsters/,
// the life bar and its tick, the shooter's bullet, the base's ruin and life tick, and the pickups
// the monsters and the base spawn.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace df {

// One monster template's data file: the kind and its values (absent values keep the kind's defaults).
struct MonsterTemplateData {
    std::string kind = "Monster";  // Monster, MonsterBomb, MonsterDig, MonsterOX or MonsterShooter
    std::optional<int> lifeMax;
    std::optional<float> speed, attackSpeed, monsterValue, scalingSpeed, scalingAmplitude;
    std::optional<float> distanceFromGunRadius, attackInterval;  // shooters only
    std::string level1Sprite, level2Sprite;
    bool shadow = true;
};

// None, with one log line, when the file is not a monster or a value is out of its range.
std::optional<MonsterTemplateData> ParseMonsterTemplate(std::string_view xml, std::string_view name);

// "Monsters/" + name, built from the data.
void RegisterMonsterTemplate(const std::string& name, const MonsterTemplateData& data);
void RegisterWaveTemplates();

}  // namespace df
