#include <gtest/gtest.h>

#include "engine/net/Http.h"

namespace engine {
namespace {

TEST(FetchableAddress, OnlyHttpAndHttpsWithAHostAndNoBlanks) {
    const struct {
        const char* url;
        bool fetchable;
    } cases[] = {
        {"https://example.invalid/pictures/a.png", true},
        {"HTTP://127.0.0.1:8080/a.png", true},
        {"market://details?id=com.example", false},
        {"file:///etc/passwd", false},
        {"ftp://example.invalid/a.png", false},
        {"https://", false},
        {"https:///a.png", false},
        {"example.invalid/a.png", false},
        {"https://example.invalid/a b.png", false},
        {"https://example.invalid/a.png\n", false},
        {"", false},
        {"https://user:secret@example.invalid/a.png", false},
        {"https://user@example.invalid/a.png", false},
        {"https:example.invalid/a.png", false},
        {"https:\\\\example.invalid\\a.png", false},
        {"https://%00/a.png", false},
        {"https://exa mple.invalid/a.png", false},
        {"https://[::1]:8080/a.png", true},
        {"https://example.invalid/a.png?user=x@y", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Http::IsFetchable(c.url), c.fetchable) << c.url;
}

}  // namespace
}  // namespace engine
