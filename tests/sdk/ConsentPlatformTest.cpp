/*
 * Checks the consent flow against a simulated platform: an update finds out whether consent is
 * needed, a form asks the player, and the outcome shows in the status, the form counts and the
 * keys kept in PlayerPrefs. The requests are asynchronous, so the fixture's helpers make one, step
 * until its completion has run and hand back what it received. The chosen profile decides how
 * update and form turn out. An obtained consent outlives a change of profile, so tests that go
 * through several profiles call Reset before each.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/sdk/SdkFixture.h"

namespace engine {
namespace {

using testing_support::SdkTest;

// What a completion delivered. An empty error means success, so arrived is needed to tell success
// from no answer yet.
struct Answer {
    bool arrived = false;
    std::optional<SdkError> error;
    std::thread::id thread;
};

// The completion writes through a reference, so the Answer must outlive the request. The thread id
// is read inside the lambda and so names the thread that answers, not the one that asked.
ConsentPlatform::Completion Into(Answer& answer) {
    return [&answer](std::optional<SdkError> error) {
        answer = {true, std::move(error), std::this_thread::get_id()};
    };
}

class ConsentTest : public SdkTest {
protected:
    ConsentPlatform& consent() { return Sdk::consent(); }
    SimulatedConsentPlatform& simulated() { return Simulated<SimulatedConsentPlatform>(Sdk::consent()); }
    // Runs one update to its end. The first check makes sure the answer is deferred, so a caller
    // can finish its own work before the completion runs. The checks are EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value; after a timeout the result
    // has arrived still false.
    Answer Update() {
        Answer answer;
        consent().RequestConsentInfoUpdate({}, Into(answer));
        EXPECT_FALSE(answer.arrived) << "answered inside the call";
        EXPECT_TRUE(StepUntil([&] { return answer.arrived; }));
        return answer;
    }
    // The completion also runs when no form is needed: with the default profile it comes without
    // an error and no form is counted.
    Answer ShowForm() {
        Answer answer;
        consent().LoadAndShowConsentFormIfRequired(Into(answer));
        EXPECT_FALSE(answer.arrived) << "answered inside the call";
        EXPECT_TRUE(StepUntil([&] { return answer.arrived; }));
        return answer;
    }
};

TEST_F(ConsentTest, EachProfileLeadsThroughUpdateAndFormToItsOutcome) {
    struct Case {
        const char* profile;
        // Empty means the update must succeed.
        std::optional<std::string> updateError;
        PrivacyOptionsRequirement privacy;
        ConsentStatus afterUpdate;
        // Counted from the last UseProfile, so each row that shows a form expects 1 and not a
        // running total.
        int formsShown;
        std::optional<std::string> formError;
        // Obtained means that the player has answered, not agreed: the reject profile ends here
        // too, and ads may be requested after it.
        ConsentStatus afterForm;
        bool canRequestAds;
    };
    using P = PrivacyOptionsRequirement;
    using S = ConsentStatus;
    const Case cases[] = {
        {"default", {}, P::NotRequired, S::NotRequired, 0, {}, S::NotRequired, true},
        {"consent-required-accept", {}, P::Required, S::Required, 1, {}, S::Obtained, true},
        {"consent-required-reject", {}, P::Required, S::Required, 1, {}, S::Obtained, true},
        {"consent-update-error",
         "the consent service could not be reached",
         P::Unknown,
         S::Unknown,
         0,
         {},
         S::Unknown,
         false},
        {"consent-form-error",
         {},
         P::Required,
         S::Required,
         0,
         "the consent form could not be loaded",
         S::Required,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // Without this the consent obtained by the accept row would be remembered, and the reject
        // row would show no form.
        consent().Reset();
        UseProfile(c.profile);
        const Answer update = Update();
        // Turns the error into an optional message, so success compares equal to an empty
        // expectation and a failure is compared by its text.
        EXPECT_EQ(update.error ? update.error->message : std::optional<std::string>(), c.updateError);
        EXPECT_EQ(consent().privacyOptionsRequirement(), c.privacy);
        EXPECT_EQ(consent().consentStatus(), c.afterUpdate);
        const Answer form = ShowForm();
        EXPECT_EQ(form.error ? form.error->message : std::optional<std::string>(), c.formError);
        EXPECT_EQ(simulated().consentFormsShown(), c.formsShown);
        EXPECT_EQ(consent().consentStatus(), c.afterForm);
        EXPECT_EQ(consent().canRequestAds(), c.canRequestAds);
    }
}

TEST_F(ConsentTest, TheFormTakesTheUsersTimeAndRecordsTheAnswer) {
    UseProfile("consent-required-reject");  // form delay 2 s
    Update();
    Answer form;
    // Called directly because ShowForm would step until the answer, and the test has to look while
    // the form is still up: at 1.9 seconds it is showing, at 2.1 it has been answered.
    consent().LoadAndShowConsentFormIfRequired(Into(form));
    RunFor(1.9);
    EXPECT_TRUE(simulated().formShowing());
    EXPECT_FALSE(form.arrived);
    RunFor(0.2);
    EXPECT_TRUE(form.arrived);
    EXPECT_FALSE(simulated().formShowing());
    EXPECT_EQ(simulated().answer(), ConsentAnswer::Reject);
}

// What the platform learnt is recorded under the TCF keys, as a phone's consent platform records it: whether
// consent applies at each update, the purposes at each answered form, on whichever thread the answers come.
TEST_F(ConsentTest, UpdatesAndFormsRecordTheTcfKeys) {
    struct Case {
        const char* profile;
        std::optional<ConsentAnswer> told;  // the answer given from the console, over the profile's
        // Empty means the key must be absent, which differs from 0: the default profile learns
        // that consent does not apply and stores 0, while a failed update stores nothing.
        std::optional<int> gdprApplies;
        // Eleven characters, all 1 after an accept and all 0 after a reject. Empty where no form
        // was answered, even if consent applies, as with consent-form-error.
        std::optional<std::string> purposes;
    };
    const Case cases[] = {
        {"default", {}, 0, {}},
        {"consent-required-accept", {}, 1, "11111111111"},
        {"consent-required-reject", {}, 1, "00000000000"},
        {"consent-required-accept", ConsentAnswer::Reject, 1, "00000000000"},
        {"consent-worker-thread", {}, 1, "11111111111"},
        {"consent-update-error", {}, {}, {}},
        {"consent-form-error", {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        consent().Reset();
        EXPECT_FALSE(PlayerPrefs::HasKey(SimulatedConsentPlatform::kTcfGdprApplies)) << "Reset forgets them";
        EXPECT_FALSE(PlayerPrefs::HasKey(SimulatedConsentPlatform::kTcfPurposeConsents));
        UseProfile(c.profile);
        // Set after UseProfile so that it replaces the answer the profile brings:
        // consent-required-accept told Reject must store zeros.
        if (c.told) simulated().SetAnswer(*c.told);
        Update();
        ShowForm();
        // HasKey is asked first so that a missing key cannot pass for a stored 0.
        const auto applies =
            PlayerPrefs::HasKey(SimulatedConsentPlatform::kTcfGdprApplies)
                ? std::optional(PlayerPrefs::GetInt(SimulatedConsentPlatform::kTcfGdprApplies))
                : std::nullopt;
        const auto purposes =
            PlayerPrefs::HasKey(SimulatedConsentPlatform::kTcfPurposeConsents)
                ? std::optional(PlayerPrefs::GetString(SimulatedConsentPlatform::kTcfPurposeConsents))
                : std::nullopt;
        EXPECT_EQ(applies, c.gdprApplies);
        EXPECT_EQ(purposes, c.purposes);
    }
}

// The privacy-options form is where the player changes the answer later: each one shown records the answer it
// got, in both directions, as the first form did.
TEST_F(ConsentTest, ThePrivacyOptionsFormRecordsAChangedAnswer) {
    UseProfile("consent-required-reject");
    Update();
    ShowForm();
    const auto purposes = [] {
        return PlayerPrefs::GetString(SimulatedConsentPlatform::kTcfPurposeConsents);
    };
    // Starts from a known reject, so Accept in the first pass and Reject in the second are both
    // real changes.
    ASSERT_EQ(purposes(), "00000000000");
    for (const ConsentAnswer told : {ConsentAnswer::Accept, ConsentAnswer::Reject}) {
        simulated().SetAnswer(told);
        Answer options;
        consent().ShowPrivacyOptionsForm(Into(options));
        ASSERT_TRUE(StepUntil([&] { return options.arrived; }));
        EXPECT_FALSE(options.error.has_value());
        EXPECT_EQ(simulated().answer(), told);
        EXPECT_EQ(purposes(), told == ConsentAnswer::Accept ? "11111111111" : "00000000000");
    }
    // Counts the privacy-options forms alone; the first consent form is not among them.
    EXPECT_EQ(simulated().privacyOptionsFormsShown(), 2);
}

TEST_F(ConsentTest, WorkerThreadProfileAnswersFromAnotherThread) {
    const auto mainThread = std::this_thread::get_id();
    UseProfile("consent-worker-thread");
    const Answer update = Update();
    // An answer that never came would also differ from the main thread, as a default thread id
    // names no thread; the arrival check inside Update covers that case.
    EXPECT_NE(update.thread, mainThread);
    const Answer form = ShowForm();
    EXPECT_NE(form.thread, mainThread);
    EXPECT_FALSE(form.error.has_value());
    Answer options;
    consent().ShowPrivacyOptionsForm(Into(options));
    ASSERT_TRUE(StepUntil([&] { return options.arrived; }));
    EXPECT_NE(options.thread, mainThread);

    UseProfile("default");
    EXPECT_EQ(Update().thread, mainThread);
}

// A remembered consent is there before any update, a new update does not turn it back to Required,
// and no second form is shown. After Reset a new run starts from Unknown.
TEST_F(ConsentTest, AnObtainedConsentIsRememberedUntilReset) {
    UseProfile("consent-required-accept");
    Update();
    ShowForm();
    UseProfile("consent-required-accept");  // a new run of the platform on the same data folder
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
    Update();
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
    ShowForm();
    EXPECT_EQ(simulated().consentFormsShown(), 0);

    consent().Reset();
    UseProfile("consent-required-accept");
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentTest, OfflineUpdateAndUnrequiredPrivacyFormFail) {
    UseProfile("consent-required-accept");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    const Answer update = Update();
    ASSERT_TRUE(update.error.has_value());
    EXPECT_NE(update.error->message.find("no internet"), std::string::npos);
    // Reachability is held by Application and not by the consent platform, so the test puts it
    // back before its second half.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);

    UseProfile("default");
    // This update finds that no privacy options are required. Asking for their form is then an
    // error, unlike LoadAndShowConsentFormIfRequired, which succeeds when there is nothing to
    // show.
    Update();
    Answer options;
    consent().ShowPrivacyOptionsForm(Into(options));
    ASSERT_TRUE(StepUntil([&] { return options.arrived; }));
    ASSERT_TRUE(options.error.has_value());
    EXPECT_EQ(simulated().privacyOptionsFormsShown(), 0);
}

TEST_F(ConsentTest, AnswerForADestroyedRequesterIsDropped) {
    auto& object = GameObject::Create("requester");
    auto& owner = object.AddComponent<Component>();
    int calls = 0;
    // The completion is tied to a component as its owner, and the object goes before any step,
    // while the request is still pending. No arrival can be waited for here, so the test runs a
    // full second and checks that the count stayed at zero.
    consent().RequestConsentInfoUpdate({}, {owner, [&](std::optional<SdkError>) { ++calls; }});
    Destroy(object);
    RunFor(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
