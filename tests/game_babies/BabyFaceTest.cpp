// The baby's face: the four fixed expressions blend in over a second, the three looping ones jump to their
// weights at each cycle start and open and close the mouth, until another face clears the loop; and the
// horror look of each model.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/presentation/Renderer.h"
#include "game/babies/FaceBlendShape.h"
#include "tests/support/BabiesFixture.h"

using namespace engine;
using game::FaceExpression;

namespace game_babies_tests {
namespace {

// The enum value serves as an index into a Weights vector and as the shape index given to the
// face, so the two orders must agree: mouthOpen is entry 4 and sad is entry 0.
constexpr int kMouth = static_cast<int>(game::FaceBlendShape::mouthOpen);
constexpr int kSad = static_cast<int>(game::FaceBlendShape::sad);

// Indexes the list by the enum's number, so kNames must keep the enum's order, and a value outside
// the seven reads past the array. The result becomes a test name suffix, for which gtest accepts
// only letters, digits and underscores.
std::string Name(FaceExpression e) {
    static const char* const kNames[] = {"neutral", "crying",      "bigSmile", "Angry",
                                         "horror",  "normalSmile", "sadFace"};
    return kNames[static_cast<int>(e)];
}

// Weights in the order sad, angry, bigSmile, sadMouth, mouthOpen, baseNeutral.
using Weights = std::vector<float>;
// The starting point of each face test: a blend to another face is measured as a change from these
// numbers.
const Weights kNeutral{0, 0, 0, 15, 0, 100};

class BabyFaceTest : public BabiesTest {
protected:
    // The neutral face shown on creation has landed.
    BabyFaceTest() { Seconds(1.1); }
};

TEST_F(BabyFaceTest, CreationShowsTheNeutralFace) {
    EXPECT_EQ(FaceWeights(), kNeutral);
    EXPECT_EQ(baby->currentFaceExpression, FaceExpression::neutral);
    EXPECT_FALSE(baby->loopFaceAnimation);
}

struct FixedFace {
    FaceExpression expression;
    Weights weights;
};

class FixedFaceTest : public BabyFaceTest, public testing::WithParamInterface<FixedFace> {};

// The flag is raised by hand first, so that finding it false afterwards proves that a fixed face
// clears it.
TEST_P(FixedFaceTest, BlendsEveryShapeToItsWeightOverOneSecond) {
    const FixedFace& row = GetParam();
    baby->loopFaceAnimation = true;
    baby->ActivateAFaceExpression(row.expression);
    EXPECT_FALSE(baby->loopFaceAnimation);
    EXPECT_EQ(baby->currentFaceExpression, row.expression);

    // Half of the blend time, so each shape is due half-way between its neutral weight and its
    // target.
    Seconds(0.5);
    const Weights half = FaceWeights();
    for (int i = 0; i < 6; ++i) {
        const float change = row.weights[i] - kNeutral[i];
        // The tolerance is a twentieth of the change plus 0.01. For bigSmile, shape 2 goes from 0
        // to 75 and must read 37.5 within 3.76; a shape that does not change must stay within 0.01
        // of its weight.
        EXPECT_NEAR(half[i], kNeutral[i] + change / 2, std::abs(change) / 20 + 0.01f) << "shape " << i;
    }
    // Brings the total to 1.05 s, just past the blend. The comparison is exact, so the blend has
    // to land on its target and not merely come near it.
    Seconds(0.55);
    EXPECT_EQ(FaceWeights(), row.weights);
    Seconds(3);
    EXPECT_EQ(FaceWeights(), row.weights) << "a fixed face ends once blended";
}

INSTANTIATE_TEST_SUITE_P(Faces, FixedFaceTest,
                         testing::Values(FixedFace{FaceExpression::neutral, {0, 0, 0, 15, 0, 100}},
                                         FixedFace{FaceExpression::bigSmile, {0, 0, 75, 0, 0, 0}},
                                         FixedFace{FaceExpression::normalSmile, {0, 0, 30, 0, 0, 0}},
                                         FixedFace{FaceExpression::sadFace, {70, 0, 0, 60, 0, 0}}),
                         [](const auto& c) { return Name(c.param.expression); });

// One looping face: its resting weights, how far the mouth opens, and the bounds in seconds
// between the starts of two openings.
struct LoopingFace {
    FaceExpression expression;
    Weights weights;  // with the mouth closed
    float mouthOpensTo;
    float shortestCycle;
    float longestCycle;
};

class LoopingFaceTest : public BabyFaceTest, public testing::WithParamInterface<LoopingFace> {
protected:
    // Steps `seconds` frame by frame and returns the times at which the mouth started to open.
    std::vector<double> MouthOpenings(double seconds) {
        // An opening is the frame on which the weight leaves exactly 0, so a mouth already open
        // when the call begins is not counted until it has closed and opened again.
        std::vector<double> openings;
        float before = face->GetBlendShapeWeight(kMouth);
        // A frame is a hundredth of a second: 8 seconds make 800 steps. The clock really advances,
        // so the baby's routines run on during the measurement.
        for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
            Frames(1);
            const float now = face->GetBlendShapeWeight(kMouth);
            if (before == 0 && now > 0) openings.push_back(Time::time());
            before = now;
        }
        return openings;
    }
};

TEST_P(LoopingFaceTest, JumpsToItsWeightsThenOpensAndClosesTheMouthEachCycle) {
    const LoopingFace& row = GetParam();
    baby->ActivateAFaceExpression(row.expression);
    EXPECT_TRUE(baby->loopFaceAnimation);
    Weights now = FaceWeights();
    // The mouth takes the first tenth of its way within the activating call itself: 5 of 50 for
    // crying, 10 of 100 for horror.
    const float firstMouthStep = row.mouthOpensTo / 10;
    EXPECT_FLOAT_EQ(now[kMouth], firstMouthStep);
    // The mouth was checked on its own above; clearing its entry lets the other five be compared
    // with the row, which lists the mouth as closed.
    now[kMouth] = 0;
    EXPECT_EQ(now, row.weights) << "set at once, not blended";

    // The mouth peaks about now, and a reading may be one step off the peak: for crying, 50 give
    // or take 5.01.
    Seconds(0.5);
    EXPECT_NEAR(face->GetBlendShapeWeight(kMouth), row.mouthOpensTo, firstMouthStep + 0.01f);
    Seconds(0.55);
    EXPECT_EQ(face->GetBlendShapeWeight(kMouth), 0) << "closed again after a second";

    // Each cycle sets the weights again.
    face->SetBlendShapeWeight(kSad, 33);
    // The mouth is closed at this point and a cycle lasts 2.5 s at most, so eight seconds hold
    // several openings. Two are the minimum, for front() to be valid and for the loop below to
    // compare at least one gap.
    const std::vector<double> openings = MouthOpenings(8);
    ASSERT_GE(openings.size(), 2u);
    double previous = openings.front();
    for (std::size_t i = 1; i < openings.size(); ++i) {
        // Openings are seen only at frame ends, so a gap may be off by one frame of 0.01 s. Horror
        // has equal bounds, which leaves 2.489 to 2.511.
        EXPECT_GE(openings[i] - previous, row.shortestCycle - 0.011);
        EXPECT_LE(openings[i] - previous, row.longestCycle + 0.011);
        previous = openings[i];
    }
    // The 33 written above is no row's sad weight, so it survives only if no cycle set the weights
    // again: crying brings back 70, Angry and horror 0.
    EXPECT_EQ(face->GetBlendShapeWeight(kSad), row.weights[kSad]);
}

// The fixed face arrives 0.3 s into a cycle, while the mouth is still opening, so the loop's own
// mouth blend and the new blends overlap for a while.
TEST_P(LoopingFaceTest, AFixedFaceEndsTheLoopAtItsNextCycleStart) {
    baby->ActivateAFaceExpression(GetParam().expression);
    Seconds(0.3);
    baby->ActivateAFaceExpression(FaceExpression::neutral);
    Seconds(3.5);  // the mouth blend running at the time completes, the neutral blends land
    EXPECT_EQ(FaceWeights(), kNeutral);
    // Five seconds are two of the longest cycles. Even with the mouth closed at the moment of the
    // check, a further cycle would show, because it leaves its own sad, angry and sadMouth weights
    // behind.
    Seconds(5);
    EXPECT_EQ(FaceWeights(), kNeutral) << "no cycle of the loop ran again";
}

INSTANTIATE_TEST_SUITE_P(
    Faces, LoopingFaceTest,
    testing::Values(LoopingFace{FaceExpression::crying, {70, 0, 0, 60, 0, 0}, 50, 1.75f, 2.5f},
                    LoopingFace{FaceExpression::Angry, {0, 100, 0, 60, 0, 0}, 50, 1.75f, 2.5f},
                    LoopingFace{FaceExpression::horror, {0, 100, 0, 60, 0, 0}, 100, 2.5f, 2.5f}),
    [](const auto& c) { return Name(c.param.expression); });

// A second looping face does not end the first: both need the loop flag raised, so neither sees it
// cleared. The sad weight tells them apart, 70 for crying and 0 for horror.
TEST_F(BabyFaceTest, TwoLoopsInARowBothKeepSettingTheirWeights) {
    baby->ActivateAFaceExpression(FaceExpression::crying);
    Seconds(0.7);
    baby->ActivateAFaceExpression(FaceExpression::horror);
    bool sawCrying = false;
    bool sawHorror = false;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        // Horror's activation has just written 0 over the sad weight, so a 70 seen here comes from
        // a later crying cycle.
        sawCrying |= face->GetBlendShapeWeight(kSad) == 70;
        // Activating horror leaves a 0 straight away, so zeros count only once the clock is past
        // 3.
        sawHorror |= Time::time() > 3 && face->GetBlendShapeWeight(kSad) == 0;
    }
    EXPECT_TRUE(sawCrying);
    EXPECT_TRUE(sawHorror);
}

// The number is stored as the current expression, but no face belongs to it: the flag raised by
// hand stays up and no blend starts. The wait of 1.5 s is longer than a blend, so a started one
// would show.
TEST_F(BabyFaceTest, AValueOutsideTheExpressionsKeepsTheLoopFlagAndTheFace) {
    baby->loopFaceAnimation = true;
    baby->ActivateAFaceExpression(static_cast<FaceExpression>(42));
    EXPECT_TRUE(baby->loopFaceAnimation);
    EXPECT_EQ(static_cast<int>(baby->currentFaceExpression), 42);
    Seconds(1.5);
    EXPECT_EQ(FaceWeights(), kNeutral);
}

using MaterialNames = std::vector<std::string>;

// The horror look: material swaps on the renderers of the baby's model.
class HorrorLookTest : public BabiesTest {
protected:
    // Hangs a renderer with the given materials under the baby and returns the component itself,
    // whose address the tests hand to the baby as a mesh reference.
    Renderer& Mesh(const std::string& name, std::vector<Material> materials) {
        Renderer& r = GameObject::Create(name, &babyObject->transform()).AddComponent<Renderer>();
        r.SetMaterials(std::move(materials));
        return r;
    }
    static MaterialNames Names(const Renderer& r) {
        MaterialNames names;
        for (const Material& m : r.materials()) names.push_back(m.name);
        return names;
    }
};

// With two model flags raised, only the first model in the order of choice is swapped; the blue
// girl's eyes are wired as well to show that her branch does not run.
TEST_F(HorrorLookTest, ClownGirlSwapsTheFirstTwoSlotsOfBodyAndFace) {
    baby->useClownGirlModel = true;
    baby->useBabyGirlModel = true;  // the clown girl comes first
    baby->clownGBodyNormalMat = "BodyNormal";
    baby->clownGBodyScaryMat = "BodyScary";
    baby->clownGSkinColorMat = "Skin";
    baby->clownGFaceNormalMat = "FaceNormal";
    baby->clownGHorrorFaceMat = "FaceHorror";
    baby->clownGBrownMat = "Brown";
    Renderer& body = Mesh("Body", {"a", "b", "Hair"});
    Renderer& faceMesh = Mesh("FaceMesh", {"a", "b"});
    Renderer& eyes = Mesh("Eyes", {"a"});
    baby->clownGirlBodyMesh = &body;
    baby->clownGirlFaceMesh = &faceMesh;
    baby->clownGirlEyesMesh = &eyes;
    Renderer& blueEyes = Mesh("BlueEyes", {"untouched"});
    baby->blueGEyesMesh = &blueEyes;

    baby->ControlHorrorMode(true);
    // Slots 0 and 1 are replaced and slot 2 keeps its material, so a mesh with more slots loses
    // nothing.
    EXPECT_EQ(Names(body), (MaterialNames{"BodyScary", "Skin", "Hair"}));
    EXPECT_EQ(Names(faceMesh), (MaterialNames{"FaceHorror", "Brown"}));
    EXPECT_EQ(Names(eyes), MaterialNames{"FaceHorror"});
    EXPECT_EQ(Names(blueEyes), MaterialNames{"untouched"});
    EXPECT_TRUE(baby->isInHorror);

    baby->ControlHorrorMode(false);
    // Leaving horror writes the configured normal materials and does not bring back the earlier
    // "a" and "b"; the second slot holds the same material in both looks.
    EXPECT_EQ(Names(body), (MaterialNames{"BodyNormal", "Skin", "Hair"}));
    EXPECT_EQ(Names(faceMesh), (MaterialNames{"FaceNormal", "Brown"}));
    EXPECT_EQ(Names(eyes), MaterialNames{"FaceNormal"});
    EXPECT_FALSE(baby->isInHorror);
}

TEST_F(HorrorLookTest, BlueGirlSwapsEyesAndFaceAndShowsTheMask) {
    baby->useBabyGirlModel = true;
    baby->useClownBoyModel = true;  // the blue girl comes first
    baby->blueGNormalFaceMat = "Normal";
    baby->blueGHorrorFaceMat = "Horror";
    Renderer& faceMesh = Mesh("FaceMesh", {"a"});
    Renderer& eyes = Mesh("Eyes", {"a"});
    GameObject& mask = GameObject::Create("Mask", &babyObject->transform());
    // Starts hidden, so that the mask seen active below was switched on by the horror call.
    mask.SetActive(false);
    baby->blueGFaceMesh = &faceMesh;
    baby->blueGEyesMesh = &eyes;
    baby->blueGFaceMask = &mask;
    Renderer& clothes = Mesh("Clothes", {"untouched"});
    baby->clownBClothesMesh = &clothes;

    baby->ControlHorrorMode(true);
    EXPECT_EQ(Names(faceMesh), MaterialNames{"Horror"});
    EXPECT_EQ(Names(eyes), MaterialNames{"Horror"});
    EXPECT_TRUE(mask.activeSelf());
    EXPECT_EQ(Names(clothes), MaterialNames{"untouched"});
    baby->ControlHorrorMode(false);
    EXPECT_EQ(Names(faceMesh), MaterialNames{"Normal"});
    EXPECT_FALSE(mask.activeSelf());
}

// Only the first slot of the clothes is swapped, so "Buttons" stays. Body and eyes share one pair
// of face materials.
TEST_F(HorrorLookTest, ClownBoySwapsClothesBodyAndEyes) {
    baby->useClownBoyModel = true;
    baby->clownBNormalClothesMat = "Clothes";
    baby->clownBHorrorClothesMat = "ScaryClothes";
    baby->clownBNormFaceMat = "Face";
    baby->clownBHorrorFaceMat = "ScaryFace";
    Renderer& clothes = Mesh("Clothes", {"a", "Buttons"});
    Renderer& body = Mesh("BodyFace", {"a"});
    Renderer& eyes = Mesh("Eyes", {"a"});
    baby->clownBClothesMesh = &clothes;
    baby->clownBBodyFaceMesh = &body;
    baby->clownBEyesMesh = &eyes;

    baby->ControlHorrorMode(true);
    EXPECT_EQ(Names(clothes), (MaterialNames{"ScaryClothes", "Buttons"}));
    EXPECT_EQ(Names(body), MaterialNames{"ScaryFace"});
    EXPECT_EQ(Names(eyes), MaterialNames{"ScaryFace"});
    baby->ControlHorrorMode(false);
    EXPECT_EQ(Names(clothes), (MaterialNames{"Clothes", "Buttons"}));
    EXPECT_EQ(Names(eyes), MaterialNames{"Face"});
}

// No mesh is wired here, so the absence of an "empty reference" error shows that none was reached
// for.
TEST_F(HorrorLookTest, NoModelOnlySetsTheFlag) {
    baby->ControlHorrorMode(true);
    EXPECT_TRUE(baby->isInHorror);
    EXPECT_FALSE(LoggedError("empty reference"));
}

}  // namespace
}  // namespace game_babies_tests
