/*
 * Checks the state that cameras, lights, renderers, rigs and particle systems report after their
 * setters are called. The tests create objects in the fixture's scene, change them directly and
 * read them back; only the particle test steps frames, because playback is the one state here that
 * time changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/presentation/Camera.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/presentation/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class RenderState : public testing_support::EngineTest {};

// Keeps the slot order but drops the colours, so a test that cares about a colour has to look at
// the material itself.
std::vector<std::string> Names(const Renderer& r) {
    std::vector<std::string> out;
    for (const auto& m : r.materials()) out.push_back(m.name);
    return out;
}
}  // namespace

TEST_F(RenderState, BlendShapeWeightsStayWithinTheMeshAndZeroToHundred) {
    auto& face = GameObject::Create("Face").AddComponent<SkinnedMeshRenderer>(6);
    struct Case {
        int index;
        float set, expected;
    };
    // The mesh has six shapes, so index 5 is the last valid one. 150 is stored as 100 and -20 as
    // 0, while 100 itself passes unchanged.
    for (const Case c : {Case{0, 70, 70}, Case{5, 150, 100}, Case{4, -20, 0}, Case{2, 100, 100}}) {
        face.SetBlendShapeWeight(c.index, c.set);
        EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(c.index), c.expected) << c.index << " set to " << c.set;
    }
    // Several blends on one shape add their increments; the clamp keeps the sum in range.
    face.SetBlendShapeWeight(0, face.GetBlendShapeWeight(0) + 50);
    // 70 + 50 gives 120, which is held at 100.
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), 100);

    // Checked before the bad write, so the message below can only come from index 6.
    EXPECT_FALSE(LoggedError("out of range"));
    face.SetBlendShapeWeight(6, 50);
    EXPECT_TRUE(LoggedError("blend shape 6 is out of range (the mesh has 6)"));
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(-1), 0);
    // NaN compares false with both bounds, so a plain clamp by comparison could let it through;
    // the weight must still read 0.
    face.SetBlendShapeWeight(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(1), 0);
}

TEST_F(RenderState, RendererMaterialsAreNamedSlots) {
    auto& body = GameObject::Create("Body").AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body.material().name, "") << "no material yet";
    body.SetMaterial("clownGBodyNormalMat");
    body.SetMaterials({body.material(), Material("clownGSkinColorMat", Color{1, 0.8f, 0.7f, 1})});
    // What the horror look does: read the list, write the first slots, write it back.
    auto list = body.materials();
    // list is a copy, so the renderer keeps its old slots until SetMaterials hands the list back.
    list[0] = "clownGBodyScaryMat";
    body.SetMaterials(list);
    EXPECT_EQ(Names(body), (std::vector<std::string>{"clownGBodyScaryMat", "clownGSkinColorMat"}));
    EXPECT_TRUE(body.materials()[1].color.has_value());
    body.SetMaterial("toastedMat");
    EXPECT_EQ(Names(body), (std::vector<std::string>{"toastedMat", "clownGSkinColorMat"}));
    EXPECT_EQ(body.sharedMaterial(), Material("toastedMat"));

    auto& mesh = GameObject::Create("Mask").AddComponent<MeshRenderer>();
    mesh.SetEnabled(false);
    EXPECT_FALSE(mesh.enabled());
    EXPECT_EQ(GameObject::Find("Mask")->GetComponent<Renderer>(), &mesh) << "found as a renderer";
}

TEST_F(RenderState, RigWeightIsClampedToZeroToOne) {
    auto& rig = GameObject::Create("HeadRig").AddComponent<Rig>();
    EXPECT_FLOAT_EQ(rig.weight(), 1);
    for (auto [set, expected] : {std::pair{0.0f, 0.0f}, {0.4f, 0.4f}, {3.0f, 1.0f}, {-1.0f, 0.0f}}) {
        rig.SetWeight(set);
        EXPECT_FLOAT_EQ(rig.weight(), expected) << set;
    }
}

TEST_F(RenderState, ParticlesPlayForTheirDurationOrUntilStoppedOrHidden) {
    auto& spray = GameObject::Create("Spray").AddComponent<ParticleSystem>();
    auto& burst = GameObject::Create("Burst").AddComponent<ParticleSystem>();
    burst.duration = 1.0f;
    spray.Play();
    burst.Play();
    // Three frames make 0.75 s, short of the one-second duration. Had the second Play restarted
    // the burst, it would still be running after the fourth frame.
    Step(3, 0.25f);
    burst.Play();  // a playing system goes on; it does not start again
    EXPECT_EQ(burst.playCount(), 1);
    Step(1, 0.25f);
    EXPECT_FALSE(burst.isPlaying()) << "ends after its duration";
    EXPECT_TRUE(spray.isPlaying());
    burst.Play();
    EXPECT_EQ(burst.playCount(), 2);

    Time::timeScale = 0;
    // Ten frames would be 2.5 s at normal speed, well past the duration.
    Step(10, 0.25f);
    EXPECT_TRUE(burst.isPlaying()) << "its duration is game time";
    Time::timeScale = 1;

    spray.gameObject().SetActive(false);
    spray.gameObject().SetActive(true);
    EXPECT_FALSE(spray.isPlaying()) << "hiding an effect stops it";
    spray.Play();
    spray.Stop();
    EXPECT_FALSE(spray.isPlaying());
    // One count from the first Play and one from the Play after hiding; becoming active again adds
    // none.
    EXPECT_EQ(spray.playCount(), 2);
}

TEST_F(RenderState, MainCameraIsTheFirstEnabledOneOnAnActiveMainCameraObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Each camera made before the expected one misses one condition: this has no tag, the next
    // sits on an inactive object and the third is itself disabled.
    auto& untagged = GameObject::Create("Security").AddComponent<Camera>();
    auto& hiddenObject = GameObject::Create("Hidden");
    hiddenObject.tag = Camera::kMainCameraTag;
    hiddenObject.AddComponent<Camera>();
    hiddenObject.SetActive(false);
    auto& player = GameObject::Create("PlayerCamera");
    player.tag = Camera::kMainCameraTag;
    auto& disabled = player.AddComponent<Camera>();
    disabled.SetEnabled(false);
    auto& camera = player.AddComponent<Camera>();
    auto& rig = player.AddComponent<VirtualCamera>();
    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_NE(Camera::main(), &untagged);
    rig.fieldOfView = 30;  // the sofa narrows the view
    EXPECT_FLOAT_EQ(player.GetComponent<VirtualCamera>()->fieldOfView, 30);

    auto& light = GameObject::Create("Lamp").AddComponent<Light>();
    // Intensity starts at 1, and switching the light off leaves the value alone.
    light.intensity /= 6.5f;
    light.SetEnabled(false);
    EXPECT_FLOAT_EQ(light.intensity, 1 / 6.5f);
    EXPECT_FALSE(light.enabled());
}
