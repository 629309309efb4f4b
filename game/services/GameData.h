#pragma once
// One game of the more-games list document: whether to promote it, the file its picture is cached in (in the
// data folder), where the picture comes from and the link a tap on it opens. The texts may be null in a
// remote document; the more-games manager skips an entry it cannot use.
#include <string>
#include <utility>

#include "engine/json/JsonRecord.h"

namespace game {

struct GameData {
    GameData() = default;
    GameData(engine::json::NullableString identifier, bool state, engine::json::NullableString textureName,
             engine::json::NullableString imageLink, engine::json::NullableString link)
        : gameIdentifier(std::move(identifier)),
          gameState(state),
          textureFullName(std::move(textureName)),
          advertisingImageLink(std::move(imageLink)),
          destinationLink(std::move(link)) {}

    engine::json::NullableString gameIdentifier;
    bool gameState = false;
    engine::json::NullableString textureFullName;
    engine::json::NullableString advertisingImageLink;
    engine::json::NullableString destinationLink;

    template <class B>
    void Bind(B& b) {
        b("gameIdentifier", gameIdentifier);
        b("gameState", gameState);
        b("textureFullName", textureFullName);
        b("advertisingImageLink", advertisingImageLink);
        b("destinationLink", destinationLink);
    }
};

}  // namespace game
