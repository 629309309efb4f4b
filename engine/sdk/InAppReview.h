#pragma once
// The store's in-app review: first a review flow is requested (it ends with review information or an error),
// then launched with that information (it ends with success or an error). Both answers are awaitable.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/json/EnumNames.h"
#include "engine/sdk/SdkOperation.h"

namespace engine {

enum class ReviewErrorCode { NoError, ServiceUnavailable, NetworkError, InvalidRequest, InternalError };

// The member names, as the package prints them and the simulation profiles name them.
std::span<const json::EnumName<ReviewErrorCode>> NamesOf(ReviewErrorCode);
const char* ToString(ReviewErrorCode code);

// Good for one launch.
struct ReviewInfo {
    std::uint64_t id = 0;
};

struct ReviewFlowResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info{};  // set when error is NoError
};

class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual SdkOperation<ReviewFlowResult> RequestReviewFlow() = 0;
    virtual SdkOperation<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine
