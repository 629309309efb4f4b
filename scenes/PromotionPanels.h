#pragma once
// The promotions' scene content: the main menu's more-games button with its panel of game spots and the
// single-game promo card, and the next-chapter TV's screens on a TV of the house. Builders only: the
// behaviour is the game's (game/services).
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace scenes {

inline constexpr int kMoreGamesSpots = 4;
// Over the menu's own controls, under the consent and internet pop-ups.
inline constexpr int kPromotionSortingOrder = 10;

// A canvas "PromotionCanvas" under `parent` (a root one without it) with "MoreGamesBtn" (disabled until the
// pictures are cached), its panel "MoreGamesPanel" with "MoreGamesSpot0".. and a close button, and the promo
// card "OneGamePromo".
void BuildMainMenuPromotions(engine::Scene& scene, engine::Transform* parent = nullptr);
// Puts the next-chapter promoter on the "TVScreen" under `house` (made usable by the interaction ray) with
// its two screens.
void BuildNextChapterTV(engine::Scene& scene, engine::Transform& house);

}  // namespace scenes
