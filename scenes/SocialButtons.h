#pragma once
// The social-link buttons "YoutubeBtn", "DiscordBtn" and "TwitterBtn" under `parent`, each enabling itself
// once the social links manager knows the remote answer.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void BuildSocialButtons(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scenes
