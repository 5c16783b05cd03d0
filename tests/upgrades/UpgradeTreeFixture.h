// A fresh scene with a wallet, the node colours and a tree controller laid out like the game's,
// a recording sound device, English texts and a fresh save folder; nodes are added by hand so
// each test builds only the branch it needs.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "progression/CoinsManager.h"
#include "scene/ConfirmDialogs.h"
#include "scene/Listeners.h"
#include "scene/UpgradeTreeBuilder.h"
#include "tests/TestAssets.h"
#include "tests/progression/ProgressionSceneTest.h"
#include "text/LanguageManager.h"
#include "upgrades/ColorManagerObject.h"
#include "upgrades/ContainerBase.h"
#include "upgrades/PriceLabel.h"
#include "upgrades/UpgradeTreeManager.h"
#include "upgrades/UpgradeProcess.h"

namespace df::test {

class UpgradeTreeTest : public ProgressionSceneTest {
public:
    static constexpr Vec3 kOrigin{1.5f, 0.5f, 0};
    static constexpr Vec3 kSpaceOrigin{2.5f, -0.5f, 0};
    static constexpr float kSize = 0.75f, kColumn = 3.0f, kRow = 0.95f;
    static constexpr Color kChosen = Color::Hex(0xffd45a), kOther = Color::Hex(0x8ea0c8);
    static constexpr Color kDefault{0.6f, 0.6f, 0.7f}, kAffordable{1, 0.8f, 0.3f}, kLocked{0.3f, 0.3f, 0.4f},
        kSoldOut{0.3f, 0.9f, 1};

protected:
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        Resources::SetRoot(TestAssetsDir());
        LanguageManager::currentLanguage = "english";
        auto device = std::make_unique<NullAudioDevice>();
        audio = device.get();
        AudioDevice::Install(std::move(device));
        RegisterUpgradeTemplates();
        RegisterConfirmPanelTemplate();
        Scene::BuildScope build(*scene);
        wallet = Make<CoinsManager>("Wallet");
        HearWallet(*wallet);
        auto* colors = Make<ColorManagerObject>("Colors");
        colors->upgradeContainerDefaultColor = kDefault;
        colors->upgradeMoneyEnoughColor = kAffordable;
        colors->upgradeLockedColor = kLocked;
        colors->upgradeSoldOutColor = kSoldOut;
        tree = Make<UpgradeTreeManager>("Tree");
        HearUpgradeTree(*tree);
        tree->leftTopOriginalPos = kOrigin;
        tree->leftTopSpaceOriginalPos = kSpaceOrigin;
        tree->containerSize = kSize;
        tree->containerHorizontalDistance = kColumn;
        tree->containerVerticalDistance = kRow;
        tree->currentChooseRootContainerColor = kChosen;
        tree->notChoosedRootContainerColor = kOther;
    }
    void TearDown() override {
        ProgressionSceneTest::TearDown();
        AudioDevice::Install(nullptr);
    }

    // A node under its parent's object (nested, as the tree is authored), or under the tree for a root.
    // Its creation steps wait for the enclosing build scope, when there is one.
    ContainerBase* Node(std::string type, std::string detail, ContainerBase* parent = nullptr, int32_t levelMax = 15,
                        float height = 0) {
        Transform* under = parent ? &parent->transform() : &tree->transform();
        GameObject* object = scene->CreateGameObject(type + "/" + detail, under);
        object->transform().SetLocalPosition({0, height, 0});
        object->AddComponent<SpriteRenderer>()->sprite =
            Resources::LoadSprite(parent ? ContainerBase::kUnlockedSprite : "Sprite/upgrades/rootContainer");
        auto* node = object->AddComponent<ContainerBase>();
        node->upgradeTypeString = std::move(type);
        node->updateDetail = std::move(detail);
        node->rootContainerBase = parent;
        node->isRoot = parent == nullptr;
        node->levelMax = levelMax;
        node->textLabel = scene->CreateGameObject("Label", &object->transform())->AddComponent<TextMesh>();
        if (!parent) tree->rootContainerBaseList.push_back(node);
        tree->currentShowContainerBaseList.push_back(node);
        return node;
    }
    // Four roots, the fourth chosen at start: the base branch, two locked weapons and the gun.
    struct Branches {
        ContainerBase *base, *missile, *laser, *gun;
    };
    Branches FourRoots() {
        Scene::BuildScope build(*scene);
        return {Node("base", "base"), Node("missile", "missile"), Node("laser", "laser"), Node("gun", "gun")};
    }

    void Open() {
        tree->ShowPanel();
        Settle();
    }
    // Long enough for every tween and every unfolding step.
    void Settle() { Frames(50); }
    // The price read off the tag; empty when the tag is hidden.
    static std::string ShownPrice(const ContainerBase& node) {
        if (!node.priceLabel || node.priceLabel->transform().localScale().x == 0) return {};
        return node.priceLabel->priceText->text;
    }
    static std::string Label(const ContainerBase& node) { return node.textLabel->text; }
    static Color Tint(const ContainerBase& node) { return node.nodeSprite->color; }
    std::vector<std::string> Clips() const {
        std::vector<std::string> names;
        for (const auto& played : audio->played) names.push_back(played.clip);
        return names;
    }
    static std::string English(std::string_view key) { return LanguageManager::GetText(key, "english"); }

    CoinsManager* wallet = nullptr;
    UpgradeTreeManager* tree = nullptr;
    NullAudioDevice* audio = nullptr;
};

}  // namespace df::test
