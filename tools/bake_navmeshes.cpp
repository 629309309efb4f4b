// The build's nav mesh bake: every game scene is loaded as the game loads it, and the nav mesh of the
// geometry it then has is baked and written, with the digest of that geometry, into a C++ source file whose
// static initialiser hands the meshes to the engine (NavMesh::AddBaked). A scene load then takes its mesh
// from there instead of running Recast; a scene whose geometry differs at run time bakes its own.
//
// Usage: bake_navmeshes OUTPUT.cpp DATA_FOLDER. Offline and deterministic: its only input is the game's own
// scene builders, run on a data folder of its own that it empties first; the output is written only when it
// changes, so a rebuild recompiles it only then.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

constexpr scenes::GameScene kScenes[] = {scenes::kFirstScene,      scenes::kMainMenuScene,
                                         scenes::kTutorialScene,   scenes::kChapterOneScene,
                                         scenes::kChapterTwoScene, scenes::kChapterThreeScene};

void WriteBytes(std::ostream& out, const unsigned char* bytes, std::size_t count) {
    char hex[8];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
        out << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    out << "\n";
}

// The meshes of every game scene with walkable geometry, as source; false (with the reason printed) when a
// scene does not load.
bool BakeScenes(std::ostream& source) {
    engine::Physics::ResetSettings();
    auto engine = std::make_unique<engine::Engine>();
    engine::PlayerPrefs::Reopen();
    scenes::RegisterGameScenes(*engine);
    std::ostringstream tiles, table;
    int count = 0;
    for (const scenes::GameScene& scene : kScenes) {
        if (auto loaded = engine->LoadSceneNow(scene.buildIndex); !loaded) {
            std::fprintf(stderr, "bake_navmeshes: %s\n", loaded.error().c_str());
            return false;
        }
        auto bake = engine::NavMesh::BakeAhead(engine->activeScene());
        if (!bake) continue;  // a menu without a floor has no mesh
        const std::string name = "kTile" + std::to_string(count++);
        tiles << "// " << scene.name << "\nconst unsigned char " << name << "[] = {";
        WriteBytes(tiles, bake->tile.data(), bake->tile.size());
        tiles << "};\n\n";
        table << "    {{";
        WriteBytes(table, bake->digest.data(), bake->digest.size());
        table << "    }, " << name << "},\n";
    }
    engine.reset();
    engine::PlayerPrefs::Close();
    source << "// Made by the build (tools/bake_navmeshes.cpp) from the game's scene builders.\n"
           << "#include \"engine/navigation/NavMesh.h\"\n\nnamespace {\n\n"
           << tiles.str();
    if (count > 0)
        source << "const engine::BakedNavMesh kMeshes[] = {\n"
               << table.str()
               << "};\n\n[[maybe_unused]] const bool kAdded = engine::NavMesh::AddBaked(kMeshes);\n\n";
    source << "}  // namespace\n";
    return true;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake_navmeshes OUTPUT.cpp DATA_FOLDER\n");
        return 2;
    }
    const fs::path output = argv[1], data = argv[2];
    std::error_code ec;
    fs::remove_all(data, ec);
    fs::create_directories(data);
    engine::DataFolder::SetRoot(data);
    std::ostringstream source;
    const bool baked = BakeScenes(source);
    for (const auto& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Error)
            std::fprintf(stderr, "bake_navmeshes: %s\n", entry.message.c_str());
    fs::remove_all(data, ec);
    if (!baked) return 1;
    if (Contents(output) != source.str()) {
        fs::create_directories(output.parent_path());
        std::ofstream(output, std::ios::binary) << source.str();
    }
    return 0;
}
