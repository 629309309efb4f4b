#include "app/GameSetup.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/ui/Text.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "scenes/demo/DemoScene.h"

namespace app {
namespace {

// The analytics events recorded by the simulated SDK; nothing when a test installed another one.
class AnalyticsFeed : public EventFeed {
public:
    std::size_t size() const override { return events() ? events()->size() : 0; }
    FeedRecord at(std::size_t index) const override {
        const auto& e = events()->at(index);
        return {e.name, e.value.value_or("")};
    }

private:
    static const std::vector<engine::AnalyticsEvent>* events() {
        if (!engine::Engine::HasCurrent()) return nullptr;
        const auto* simulated = dynamic_cast<const engine::SimulatedAnalytics*>(&engine::Sdk::analytics());
        return simulated ? &simulated->events() : nullptr;
    }
};

// What the simulated ad SDKs put on screen: "interstitial shown", "banner shown" with "at bottom", ...
class AdFeed : public EventFeed {
public:
    std::size_t size() const override { return engine::Engine::HasCurrent() ? records().size() : 0; }
    FeedRecord at(std::size_t index) const override {
        const engine::AdRecord& r = records().at(index);
        return {r.what(), r.detail};
    }

private:
    static const std::vector<engine::AdRecord>& records() { return engine::Sdk::system().adLog().records(); }
};

// The audio log since the start; only plays carry the bare item name, so `expect audio` matches a play.
class AudioFeed : public EventFeed {
public:
    std::size_t size() const override {
        return engine::AudioLog::Dropped() + engine::AudioLog::Entries().size();
    }
    FeedRecord at(std::size_t index) const override {
        const std::size_t dropped = engine::AudioLog::Dropped();
        if (index < dropped) return {"(dropped)", ""};
        const auto& e = engine::AudioLog::Entries().at(index - dropped);
        const std::string text = engine::Describe(e);  // "play DoorOPEN at (...)", "stop DoorOPEN"
        if (e.event == engine::AudioEvent::Play) return {e.item, text};
        return {"(" + text.substr(0, text.find(' ')) + ") " + e.item, text};
    }
};

// The prompt and the hand as the interaction manager shows them; a held baby is named by its object.
class GameProbe : public ScreenProbe {
public:
    std::string prompt() const override {
        auto* manager = game::InteractionManager::instance.get();
        if (!manager || !manager->interactionDesc) return "";
        return manager->interactionDesc->plainText();
    }
    std::string hand() const override {
        auto* manager = game::InteractionManager::instance.get();
        if (!manager) return "";
        const game::Hand& held = manager->hand();
        if (held.isHoldingBaby() && held.lastHandledItem()) return held.lastHandledItem()->name;
        return held.lastHandledItemName();
    }
    float lookSensitivity() const override {
        auto* player = game::PlayerController::instance.get();
        return player ? player->rotationSensitivity : 0.0f;
    }
};

}  // namespace

void SetGameIdentity() {
    engine::ApplicationIdentity identity;
    identity.identifier = "com.norvask.horror3";
    identity.userAgent = "Norvask3";
    identity.dataFolderName = "norvask";
    engine::Application::SetIdentity(std::move(identity));
}

// The game's scenes at their build indices; the demo stays at a spare index for the console's own checks.
void RegisterScenes(engine::Engine& engine) {
    constexpr int kDemoBuildIndex = 90;
    scenes::RegisterGameScenes(engine);
    scenes::RegisterDemoScene(engine, kDemoBuildIndex);
}

ConsoleHooks MakeConsoleHooks() {
    ConsoleHooks hooks;
    hooks.analytics = std::make_shared<AnalyticsFeed>();
    hooks.audio = std::make_shared<AudioFeed>();
    hooks.probe = std::make_shared<GameProbe>();
    hooks.ads = std::make_shared<AdFeed>();
    return hooks;
}

engine::Result<void> ApplySimulationProfile(engine::Engine& /*engine*/,
                                            const std::filesystem::path& profile) {
    auto read = engine::SimulationProfile::Read(profile);
    if (!read) return engine::Fail(read.error());
    engine::Sdk::UseProfile(std::move(read).value());
    return {};
}

}  // namespace app
