#pragma once
// The more-games list document: its one member "allData", the games in the order the panel may show them.
// A null or missing list reads as a list of no games.
#include <optional>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "game/services/GameData.h"

namespace game {

struct allGamesData {
    allGamesData() = default;
    explicit allGamesData(std::vector<GameData> games) : allData(std::move(games)) {}

    std::optional<std::vector<GameData>> allData;

    const std::vector<GameData>& Games() const {
        static const std::vector<GameData> kNone;
        return allData ? *allData : kNone;
    }

    template <class B>
    void Bind(B& b) {
        b("allData", allData);
    }
};

}  // namespace game
