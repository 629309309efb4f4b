// The JSON binder on any text, with every record a remote document fills: a refusal is an error naming the
// member, never a crash; an accepted record writes out as JSON that reads back and writes out the same.
#include <cstdint>
#include <string>

#include "engine/json/JsonRecord.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/services/AllGameMetaData.h"
#include "game/services/CustomGdprPopUpSettings.h"

namespace {

template <class Record>
void CheckRecord(const nlohmann::json& document) {
    auto record = engine::json::FromJson<Record>(document);
    if (!record) {
        fuzz::Require(!record.error().empty(), "a refused record gave no reason");
        return;
    }
    const std::string written = engine::json::ToJson(*record);
    auto again = engine::json::Parse<Record>(written);
    fuzz::Require(again.ok(), "a written record does not read back");
    fuzz::Require(engine::json::ToJson(*again) == written, "a written record reads back as another");
}

template <class... Records>
void CheckRecords(const nlohmann::json& document) {
    (CheckRecord<Records>(document), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    auto document = engine::json::ParseDocument(fuzz::AsText(data, size));
    if (!document) return 0;
    CheckRecords<game::AllGameMetaData, game::SocialMediaMetaData, game::MoreGManagerMetaData,
                 game::ServersSyncMetaData, game::OneGamePromoMetaData, game::RatingManagerMetaData,
                 game::CrossPromoMetaData, game::AdsMetaData, game::AppOpenAdsMetaData,
                 game::SpecialGameMetaDataRemoteData, game::CustomGdprPopUpSettings>(*document);
    // The game's own form of the local copy.
    auto all = game::AllGameMetaData::Parse(fuzz::AsText(data, size));
    if (all) {
        auto copy = game::AllGameMetaData::Parse(all->ToJson());
        fuzz::Require(copy.ok() && copy->ToJson() == all->ToJson(),
                      "the local copy does not read back as itself");
    }
    return 0;
}
