/*
 * Checks the names an application goes by: the identity held in static state by Application, the
 * identifier changed while an engine runs, and the folder name DataFolder derives from the
 * identity. Since that identity outlives an Engine, the fixture puts it back after each test,
 * along with the two environment variables that steer the folder look-up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Puts an environment variable back as it was.
class EnvironmentVariable {
public:
    // An unset variable leaves saved_ empty, which the destructor tells apart from one set to an
    // empty string. The value is copied at once, because a later setenv may invalidate the pointer
    // from getenv.
    explicit EnvironmentVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the fixture passes string
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// Every test leaves the process with the engine's own identity, as the other tests expect it.
class Identity : public ::testing::Test {
protected:
    ~Identity() override { Application::SetIdentity({}); }
    EnvironmentVariable xdg_{"XDG_DATA_HOME"};
    EnvironmentVariable home_{"HOME"};
};

ApplicationIdentity Named(const char* identifier, const char* folder) {
    ApplicationIdentity identity;
    identity.identifier = identifier;
    identity.userAgent = "Tester";
    identity.dataFolderName = folder;
    return identity;
}

TEST_F(Identity, TheEngineAloneNamesNoGame) {
    Engine engine;
    const ApplicationIdentity& identity = Application::identity();
    for (const std::string* text : {&identity.identifier, &identity.userAgent, &identity.dataFolderName}) {
        SCOPED_TRACE(*text);
        EXPECT_FALSE(text->empty());
        EXPECT_EQ(text->find("orvask"), std::string::npos);
    }
    EXPECT_EQ(Application::identifier(), identity.identifier);
    EXPECT_EQ(DataFolder::DefaultRoot().filename(), identity.dataFolderName);
}

TEST_F(Identity, AnIdentitySetAtStartOutlivesEveryNewEngineWhileARunTimeIdentifierDoesNot) {
    Application::SetIdentity(Named("com.example.first", "first"));
    EXPECT_EQ(Application::identifier(), "com.example.first");
    {
        // The scope ends the first engine before the next one starts, so the changed identifier
        // has to go with it.
        Engine engine;
        Application::SetIdentifier("com.example.changed");
        EXPECT_EQ(Application::identifier(), "com.example.changed");
    }
    Engine next;
    EXPECT_EQ(Application::identifier(), "com.example.first");
    EXPECT_EQ(Application::identity().userAgent, "Tester");
}

TEST_F(Identity, TheDataFolderTakesTheIdentitysName) {
    Application::SetIdentity(Named("com.example.folder", "folder"));
    // The rows walk down the fallbacks. An empty variable counts as unset: the last row ends in
    // the working directory, where the folder name gets the suffix "-data".
    const struct {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"/data/home", "/users/me", "/data/home/folder"},
        {nullptr, "/users/me", "/users/me/.local/share/folder"},
        {"", "", std::filesystem::current_path() / "folder-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A null entry removes the variable, while "" sets it to empty; the 1 lets setenv
        // overwrite the value of the row before.
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(DataFolder::DefaultRoot(), c.expected);
    }
}

}  // namespace
