#pragma once
// The more-games panel: each time it opens it fills its spots with a random choice of distinct promoted
// games (all of them, in order, when there are fewer games than spots), each spot showing the game's cached
// picture and opening its link when tapped; a spot whose picture cannot be shown is hidden. Until the
// pictures are cached it tries again every 7 s of game time while it stays open, one chain of tries however
// often it is opened.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/services/GameData.h"

namespace game {

class PanelMoreGUser : public engine::Component {
    NV_COMPONENT(PanelMoreGUser, engine::Component)

protected:
    void OnEnable() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<PanelMoreGUser>& m) {
        m.Bind(NV_METHOD(FillMoreGamesSpots));
        m.Bind(NV_METHOD(OnOpenMoreGameBtnClicked));
    }
    static void RegisterFields(engine::FieldRegistrar<PanelMoreGUser>& f) {
        f.Required(NV_FIELD(_moreGamesSpots));
    }

    static constexpr double kRefillSeconds = 7;

    // n distinct indices drawn at random when there are at least n games; otherwise every index in order.
    static std::vector<int> PickGamesIndices(int n, const std::vector<GameData>& games);

    void FillMoreGamesSpots();
    // Opens the link through the platform, which refuses what is no web or store link.
    void OnOpenMoreGameBtnClicked(std::string link);
    int FillsRun() const { return _fillsRun; }

    // Each spot holds a button and an image.
    std::vector<engine::Ref<engine::GameObject>> _moreGamesSpots;

private:
    void ShowGameOn(engine::GameObject& spot, const GameData& game);

    int _fillsRun = 0;
};

}  // namespace game
