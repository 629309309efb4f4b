/*
 * Issues numbered review tickets and accepts each for one launch. RequestReviewFlow puts a new id
 * into unused_ when its delay ends, and LaunchReviewFlow takes it out again. Both return their
 * operation at once and complete it from a scheduled task.
 */
#include "engine/sdk/SimulatedInAppReview.h"

namespace engine {

namespace {
constexpr json::EnumName<ReviewErrorCode> kReviewErrorCodes[] = {
    {"NoError", ReviewErrorCode::NoError},
    {"ServiceUnavailable", ReviewErrorCode::ServiceUnavailable},
    {"NetworkError", ReviewErrorCode::NetworkError},
    {"InvalidRequest", ReviewErrorCode::InvalidRequest},
    {"InternalError", ReviewErrorCode::InternalError}};
}  // namespace

std::span<const json::EnumName<ReviewErrorCode>> NamesOf(ReviewErrorCode) {
    return kReviewErrorCodes;
}

const char* ToString(ReviewErrorCode code) {
    return json::NameOf(code).data();
}

SdkOperation<ReviewFlowResult> SimulatedInAppReview::RequestReviewFlow() {
    ++requests_;
    SdkOperation<ReviewFlowResult> operation;
    scheduler_.After(profile_.delay, [this, operation] {
        if (profile_.requestError != ReviewErrorCode::NoError) {
            operation.Complete({profile_.requestError, std::nullopt});
            return;
        }
        // Ids start at 1, since the counter is raised before use. A failed request takes no id.
        unused_.insert(++lastId_);
        operation.Complete({ReviewErrorCode::NoError, ReviewInfo{lastId_}});
    });
    return operation;
}

SdkOperation<ReviewErrorCode> SimulatedInAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    SdkOperation<ReviewErrorCode> operation;
    // The id is spent at the call, not when the delay ends, so a second launch with the same
    // information gets InvalidRequest even while the first is pending. It stays spent if the
    // launch ends with the profile's error.
    const bool valid = unused_.erase(info.id) > 0;
    scheduler_.After(profile_.delay, [this, operation, valid] {
        const ReviewErrorCode result = valid ? profile_.launchError : ReviewErrorCode::InvalidRequest;
        // Adds 1 for a success and 0 otherwise.
        shown_ += result == ReviewErrorCode::NoError;
        operation.Complete(result);
    });
    return operation;
}

}  // namespace engine
