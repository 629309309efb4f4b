#pragma once
// A chapter's scene as the game loads it, for the tests that play it: its objects by name, its objective
// list as text, and the console's driver for the uses that need a look and a press.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/chapters/ChapterManager.h"
#include "scenes/GameScenes.h"
#include "tests/game_chapters/ChapterScene.h"

namespace chapter_tests {

class LoadedChapterTest : public ChapterTest {
protected:
    explicit LoadedChapterTest(int buildIndex) {
        scenes::RegisterGameScenes(engine());
        EXPECT_TRUE(engine().LoadSceneNow(buildIndex).ok());
        Frames(1);
    }
    ~LoadedChapterTest() override { engine::Physics::ResetSettings(); }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = engine().FindObject(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string TextOf(const std::string& name) { return Object(name).GetComponent<engine::Text>()->text(); }
    // Every objective line's and sub-line's text, shown state and colour.
    static std::string ObjectivesOf(const game::ChapterManager& manager) {
        std::ostringstream out;
        for (const auto& line : manager.allGroups) {
            std::vector<engine::Text*> texts{line.get()};
            for (int i = 0; i < line->transform().childCount(); ++i)
                texts.push_back(line->transform().GetChild(i).gameObject().GetComponent<engine::Text>());
            for (engine::Text* t : texts)
                out << t->gameObject().name << (t->gameObject().activeSelf() ? " on " : " off ") << t->text()
                    << (t->color == engine::Color::Green() ? " green" : "") << "\n";
        }
        return out.str();
    }
    // A pair one step before its row's step is dropped without a trace: the counter, the lines and the
    // milestone events stay as they were. Leaves the counter there and returns the events sent so far.
    std::size_t ExpectRefusedAStepEarly(game::ChapterManager& manager, const std::string& milestones,
                                        int group, int stone, int step) {
        manager.levelStepCount = step - 1;
        const std::string before = ObjectivesOf(manager);
        const std::size_t sent = EventsNamed(milestones).size();
        manager.ValidateMilestone(group, stone);
        EXPECT_EQ(manager.levelStepCount, step - 1) << "refused a step early";
        EXPECT_EQ(ObjectivesOf(manager), before) << "a refused pair changes no line";
        EXPECT_EQ(EventsNamed(milestones).size(), sent);
        return sent;
    }
    // Runs console lines; a failed expectation fails the test with the console's words.
    void Play(const std::string& script) {
        std::ostringstream out;
        app::ScriptDriver driver(engine(), out, app::MakeConsoleHooks());
        auto played = driver.RunScript(script);
        EXPECT_TRUE(played.ok()) << played.error() << "\n" << out.str();
    }
};

inline std::string Value(int g, int s) {
    return "groupIndex=" + std::to_string(g) + ";stoneIndex=" + std::to_string(s) + ";";
}

}  // namespace chapter_tests
