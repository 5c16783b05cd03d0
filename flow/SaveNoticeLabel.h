// A small line in a corner of the screen while progress is not being saved, and for a while after a
// damaged save file was set aside, in the chosen language.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progression/SaveSystem.h"

namespace df {

class Text;

class SaveNoticeLabel : public Component {
public:
    Text* label = nullptr;  // set in the scene

    // How long a file set aside is mentioned, real seconds.
    static constexpr float kSetAsideSeconds = 12;

    void Update() override;
    // The lines for the notices now due, empty when all is well.
    static std::string Compose(const std::vector<SaveNotice>& notices);

private:
    std::vector<SaveNotice> setAside_;
    float setAsideUntil_ = 0;
};

}  // namespace df
