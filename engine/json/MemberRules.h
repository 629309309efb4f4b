#pragma once
// What a record asks of its document beyond each member's type, for JsonReader (the writer ignores it).
// A record states its options in a static member, `static constexpr json::RecordOptions kJsonOptions = ...;`
// (without one, unknown members are ignored and absent ones keep their defaults, as remote documents need),
// and a member may carry a rule: `b("loadDelay", loadDelay, kSeconds)`.
namespace engine::json {

struct RecordOptions {
    bool refuseUnknownMembers = false;  // "path.key: unknown key", a misspelt key is never silently ignored
    bool requireEveryMember = false;    // "path.key: missing"
};

// A file of our own, where a misspelt key is a mistake to report.
inline constexpr RecordOptions kRefuseUnknownMembers{true, false};
// A file that must state every entry; unknown ones are left for older or newer readers.
inline constexpr RecordOptions kRequireEveryMember{false, true};

// A check on a member's value. A value the member refuses, by its kind or by the check, is reported as
// "path: expected <expected>" and nothing more, so the value itself is never quoted.
template <class V>
struct Rule {
    bool (*valid)(const V&);
    const char* expected;
};

}  // namespace engine::json
