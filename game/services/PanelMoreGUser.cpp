/*
 * Fills the panel's spots with promoted games when the panel is enabled. FillMoreGamesSpots asks
 * MoreGManager for its data and either schedules itself again or picks game indices, activates as
 * many spots and passes them to ShowGameOn. Picks and spots are matched by position: the k-th pick
 * goes to the k-th spot. ShowGameOn then sets the click and the picture, or hides the spot.
 */
#include "game/services/PanelMoreGUser.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/MoreGManager.h"
#include "game/services/PromoPictures.h"

namespace game {

void PanelMoreGUser::OnEnable() {
    FillMoreGamesSpots();
}

std::vector<int> PanelMoreGUser::PickGamesIndices(int n, const std::vector<GameData>& games) {
    const int count = static_cast<int>(games.size());
    std::vector<int> picks;
    // With 2 games and 4 spots this returns 0, 1. The drawing loop below would never end here, as
    // it could not find 4 distinct indices.
    if (count < n) {
        for (int i = 0; i < count; ++i) picks.push_back(i);
        return picks;
    }
    // Draws until n distinct indices are found, dropping repeats: for n = 3, draws of 4, 4, 1, 0
    // give 4, 1, 0. When count equals n, all games come out in random order.
    while (static_cast<int>(picks.size()) < n) {
        const int drawn = engine::Random::Range(0, count);
        if (std::find(picks.begin(), picks.end(), drawn) == picks.end()) picks.push_back(drawn);
    }
    return picks;
}

void PanelMoreGUser::FillMoreGamesSpots() {
    // Counts tries, including those that find no data and only reschedule.
    ++_fillsRun;
    const auto* manager = MoreGManager::instance.get();
    if (!manager || !manager->HAS_GRABBED_DATA()) {
        // One chain of tries: an opening while one waits takes its place instead of adding another.
        CancelInvoke("FillMoreGamesSpots");
        Invoke("FillMoreGamesSpots", kRefillSeconds);
        return;
    }
    // All spots go dark first, so those beyond the picks stay hidden: 5 spots and 3 games leave 2
    // off.
    for (const auto& spot : _moreGamesSpots)
        if (auto* s = spot.get()) s->SetActive(false);
    const auto& games = manager->PROMOTABLE_GAMESDATA();
    const std::vector<int> picks = PickGamesIndices(static_cast<int>(_moreGamesSpots.size()), games);
    for (std::size_t k = 0; k < picks.size(); ++k)
        if (auto* s = _moreGamesSpots[k].get()) s->SetActive(true);
    // There are never more picks than spots, so k stays in range. A spot under an inactive parent
    // is not active in the hierarchy and is left unfilled.
    for (std::size_t k = 0; k < picks.size(); ++k) {
        auto* spot = _moreGamesSpots[k].get();
        if (spot && spot->activeInHierarchy()) ShowGameOn(*spot, games[static_cast<std::size_t>(picks[k])]);
    }
}

void PanelMoreGUser::ShowGameOn(engine::GameObject& spot, const GameData& game) {
    const std::string& fileName = *game.textureFullName;  // the manager keeps only games with a safe name
    auto sprite = PromoPictures::LoadSpriteFromFile(fileName);
    if (auto* button = spot.GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        // The listener outlives this call, so it holds its own copy of the link and a Ref to the
        // panel; a tap after the panel is gone does nothing.
        button->onClick.AddListener(
            [self = engine::Ref<PanelMoreGUser>(this), link = game.destinationLink.value_or("")] {
                if (auto* panel = self.get()) panel->OnOpenMoreGameBtnClicked(link);
            });
    }
    auto* image = spot.GetComponent<engine::Image>();
    // The spot is hidden rather than given another game, so the panel may show fewer games than
    // were picked.
    if (!sprite || !image) {
        spot.SetActive(false);
        return;
    }
    PromoPictures::ShowOn(*image, std::move(sprite), fileName);
}

void PanelMoreGUser::OnOpenMoreGameBtnClicked(std::string link) {
    engine::Application::OpenURL(link);
}

}  // namespace game
