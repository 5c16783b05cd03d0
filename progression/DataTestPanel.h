// A hidden input for testing, in developer runs only: Return shows it, a second Return adds the
// typed number of diamonds to the mothership's store and saves them. Anything but a number that
// fits a count adds nothing.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class InputField;

class DataTestPanel : public Component {
public:
    Ref<InputField> inputField;  // set in the scene
    bool show = false;

    void Awake() override;
    void Update() override;

    // The count a submitted text stands for, or none (logged) when it is not one.
    static std::optional<int32_t> ParseDiamonds(std::string_view text);

private:
    void Open();
    void Submit();
};

}  // namespace df
