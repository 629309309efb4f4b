/*
 * Loads the tutorial through the game's own build list and checks how it stands once started, then
 * plays short stretches of it. The layout tests look objects up by name and compare components,
 * layers, parents and heights with what the game code reads. The tests that use things place the
 * player before a target, cast the interaction manager's own ray or press touch controls, and step
 * frames so that the game can answer. A fresh engine and scene for each test keep whatever one
 * test moves, drops or pauses away from the next.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/StandInFront.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/presentation/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/house/SofaManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/player/FootstepsSoundsPlayer.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "scenes/SceneLayers.h"
#include "tests/scenes/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace Layers = scenes::SceneLayers;

// Shares the loaded scene and the look-at ray among the tests. `Seen()` gives the object a use
// would be aimed at, and `IsPartOf()` says whether that is the wanted thing.
class TutorialScene : public scenes_tests::SceneTest {
protected:
    // A load that fails is a fatal failure here, and gtest then skips the test body, so the bodies
    // can count on a loaded scene that has run its first frame.
    void SetUp() override { LoadTutorial(); }

    // Needs an object named PlayerCamera that carries the manager, as neither lookup is checked
    // here. It is looked up anew at each call, so no pointer is kept between steps.
    game::InteractionManager& Looker() {
        return *Find("PlayerCamera")->GetComponent<game::InteractionManager>();
    }

    // What the interaction manager's ray finds now, as it resolves the target (the body's object first).
    GameObject* Seen() {
        // The tests move the player and the camera through their transforms. Physics gets those
        // poses before the cast, or the ray could be tested against colliders still at their old
        // places.
        engine::Physics::SyncTransforms();
        auto& looker = Looker();
        engine::RaycastHit hit;
        // Reach and layers come from the manager itself, so a change to either shows up in these
        // tests without a second copy of the numbers to keep in step.
        if (!engine::Physics::Raycast(looker.transform().position(), looker.transform().forward(),
                                      looker.rayDistance, looker.interactLayers, hit))
            return nullptr;
        // A baby is hit on the capsule of a child object, but its body sits on the root, so the
        // answer is the baby itself. A collider with no body answers with its own object.
        return hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject();
    }

    // A ray that met nothing gives nullptr, which counts as not part of the target and is tested
    // before it is dereferenced.
    static bool IsPartOf(const GameObject* seen, const GameObject& target) {
        return seen && (seen == &target || seen->transform().IsChildOf(target.transform()));
    }
};

TEST_F(TutorialScene, ThePlayerIsLaidOutAsTheGameExpectsIt) {
    GameObject* body = Find("Player");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->CompareTag("Player"));
    EXPECT_EQ(body->layer, Layers::player);
    auto* player = body->GetComponent<game::PlayerController>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->levelNumber, 0);
    auto* capsule = body->GetComponent<engine::CharacterController>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(player->characterController.get(), capsule);
    EXPECT_NE(body->GetComponent<game::FootstepsSoundsPlayer>(), nullptr);
    EXPECT_NE(body->GetComponent<engine::AudioSource>(), nullptr);
    // Half the height less the centre's offset is how far the capsule's foot lies below the
    // object's origin. With the body at 0.76, that distance must fall between 0.74 and 0.78 for
    // the foot to be within 2 cm of a floor at y 0.
    EXPECT_NEAR(body->transform().position().y - (capsule->height / 2 - capsule->center.y), 0, 0.02f)
        << "the fixed player poses of the chapters (0.76 up) stand the capsule on the floor";

    // The camera is taken by position, not by name: it has to stay the player's first child, and a
    // new child put before it would fail the next check.
    GameObject& camera = body->transform().GetChild(0).gameObject();
    EXPECT_EQ(camera.name, "PlayerCamera");
    EXPECT_EQ(player->cameraTransform.get(), &camera.transform());
    EXPECT_NE(camera.GetComponent<engine::VirtualCamera>(), nullptr) << "the sofa narrows this lens";
    EXPECT_NE(camera.GetComponent<game::InteractionManager>(), nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(&engine::Camera::main()->gameObject(), &camera) << "the baby's head turns to the main camera";
    // What is carried hangs from one of these anchors. Being below the camera, they follow both
    // the walk and the look up and down.
    for (const auto& anchor :
         {Looker().milkBottlePos, Looker().babyPos, Looker().diaperPos, Looker().monsterPos}) {
        ASSERT_TRUE(anchor);
        EXPECT_TRUE(anchor->IsChildOf(camera.transform()));
    }
}

TEST_F(TutorialScene, TheTouchControlsRaiseTheButtonsAndAxesTheGameReads) {
    auto& looker = Looker();
    // The ray's mask takes in what can be used and leaves out what is carried, so a thing held
    // before the camera does not block the view of the next one.
    EXPECT_TRUE(looker.interactLayers.Contains(Layers::interactable));
    EXPECT_FALSE(looker.interactLayers.Contains(Layers::carried));
    struct Control {
        engine::Ref<GameObject> object;
        const char* button;
    };
    // Three controls come from the manager's own fields, so the test proves that the object the
    // game shows or hides is the one that raises the button. The pause control is looked up by
    // name.
    const Control controls[] = {{looker.interactButton, "Jump"},
                                {looker.dropItemButton, "Drop"},
                                {looker.watchingTVButton, "StandUP"},
                                {Find("PauseButton"), "Pause"}};
    for (const Control& c : controls) {
        ASSERT_TRUE(c.object) << c.button;
        auto* touch = c.object->GetComponent<engine::TouchButton>();
        ASSERT_NE(touch, nullptr) << c.button;
        EXPECT_EQ(touch->buttonName, c.button) << "hiding this control takes the action away";
        // With the controls below one rig, switching the rig off takes them away together.
        EXPECT_TRUE(c.object->transform().IsChildOf(looker.touchControlsRig->transform())) << c.button;
    }
    // Sticks that are switched off are counted too. Each adds two names and the match allows
    // neither extras nor repeats, so four names mean exactly two sticks: one to walk, one to look.
    std::vector<std::string> axes;
    for (auto* stick : looker.touchControlsRig->GetComponentsInChildren<engine::TouchJoystick>(true)) {
        axes.push_back(stick->horizontalAxis);
        axes.push_back(stick->verticalAxis);
    }
    EXPECT_THAT(axes, testing::UnorderedElementsAre("Horizontal", "Vertical", "Mouse X", "Mouse Y"));
    for (const char* button : {"PausePanel/ResumeButton", "PausePanel/MainMenuButton"})
        EXPECT_EQ(
            Find(std::string("Canvas/") + button)->GetComponent<engine::Button>()->onClick.bindingCount(), 1u)
            << button;
}

TEST_F(TutorialScene, TheSettingsOpenFromThePausePanelAndCloseAgain) {
    GameObject& settings = *Find("SettingsPanel");
    EXPECT_FALSE(settings.activeSelf()) << "it filled its sliders with the scene, then hid itself";
    // Exactly one binding: with none the slider would change nothing, and with two a single move
    // would call handlers twice.
    for (const char* slider : {"CharSpeedSlider", "RotSensitivitySlider"})
        EXPECT_EQ(Find(slider)->GetComponent<engine::Slider>()->onValueChanged.bindingCount(), 1u) << slider;
    // The panel is switched on directly, with no press of the pause control, so this test covers
    // just the way into the settings and back.
    Find("PausePanel")->SetActive(true);
    EXPECT_TRUE(Find("Canvas/PausePanel/SettingsButton")->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(settings.activeSelf());
    EXPECT_TRUE(Find("Canvas/SettingsPanel/CloseButton")->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(settings.activeSelf());
}

TEST_F(TutorialScene, TheManagerHoldsTheObjectiveListAsTheFrameReadsIt) {
    auto& manager = *Find("TutoSceneManager")->GetComponent<game::TutoSceneManager>();
    ASSERT_EQ(manager.allGroups.size(), 2u);
    engine::Text& feed = *manager.allGroups[0];
    engine::Text& bed = *manager.allGroups[1];
    // Sub-lines are the child transforms of a line's text, so any other object parented there
    // would count as one more sub-line.
    ASSERT_EQ(feed.transform().childCount(), 2) << "line 0 has two sub-lines";
    EXPECT_EQ(bed.transform().childCount(), 0);
    for (engine::Transform* line :
         {&feed.transform(), &feed.transform().GetChild(0), &feed.transform().GetChild(1), &bed.transform()})
        EXPECT_NE(line->gameObject().GetComponent<engine::Animator>(), nullptr) << line->gameObject().path();
    // At the start just the first line and its first sub-line show. The second sub-line and the
    // bed line exist already but are switched off.
    EXPECT_TRUE(feed.gameObject().activeSelf());
    EXPECT_TRUE(feed.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_FALSE(feed.transform().GetChild(1).gameObject().activeSelf());
    EXPECT_FALSE(bed.gameObject().activeSelf());
    EXPECT_EQ(manager.clownBabyGirl.get(), Find("ClownBabyGirl")->GetComponent<game::BabyController>());
    EXPECT_EQ(manager.clownBabyBoy.get(), Find("ClownBabyBoy")->GetComponent<game::BabyController>());
    EXPECT_EQ(manager.blueBabyGirl.get(), Find("BlueBabyGirl")->GetComponent<game::BabyController>());
}

TEST_F(TutorialScene, TheMilkBottleIsACarriedItemRestingOnTheDiningTable) {
    GameObject* bottle = Find("MilkBottle");
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->layer, Layers::interactable);
    auto* milk = bottle->GetComponent<game::MilkBottleManaging>();
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->afterPickUpLayer, Layers::carried);
    EXPECT_EQ(milk->interactLayer, Layers::interactable);
    auto* body = bottle->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << "the item's own object carries its body";
    EXPECT_FALSE(body->isKinematic);
    auto* box = bottle->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger);
    Step(60);  // a second of physics: it stays standing on the table
    const auto table = Find("KitchenTable_02 (1)")->GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_NEAR(box->bounds().min().y, table.max().y, 0.02f);
    // The table's own centre height stands in for the bottle's, because the bottle is above the
    // box and its real height would fail the test. Only x and z are really compared.
    EXPECT_TRUE(
        table.Contains({bottle->transform().position().x, table.center.y, bottle->transform().position().z}));
}

TEST_F(TutorialScene, EachBabyIsFoundByItsDetectionCapsuleAndRestsAsAPassiveRagdoll) {
    for (const char* name : {"ClownBabyGirl", "ClownBabyBoy", "BlueBabyGirl"}) {
        SCOPED_TRACE(name);
        GameObject* root = Find(name);
        ASSERT_NE(root, nullptr);
        auto& baby = *root->GetComponent<game::BabyController>();
        EXPECT_NE(root->GetComponent<engine::Animator>(), nullptr);
        EXPECT_EQ(baby.interactLayer, Layers::interactable);
        EXPECT_EQ(baby.afterPickUpLayer, Layers::carried);
        ASSERT_TRUE(baby.babyDetectionCol);
        GameObject& detection = baby.babyDetectionCol->gameObject();
        EXPECT_EQ(detection.name, "Detection Target");
        EXPECT_EQ(detection.layer, Layers::interactable);
        // One body on the root carries every part: the baby is dropped, carried and placed whole, and the
        // ray's target (the hit body's object) is the baby itself.
        auto* body = root->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(baby.allRagdollRigidBodies.size(), 1u);
        EXPECT_EQ(baby.allRagdollRigidBodies[0].get(), body);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_TRUE(baby.pickedRagdollRigidbodies.empty()) << "no limb of its own to hang loose";
        // Parts that are switched off are included. A part attached to another body would be left
        // behind when the root is carried or dropped.
        for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true)) {
            EXPECT_EQ(collider->attachedRigidbody(), body) << collider->gameObject().path();
            // The detection capsule is the one collider meant for the look-at ray. The others stay
            // on the default layer, outside the interactable layer the babies are found on, and as
            // triggers they push nothing while the baby rests.
            if (collider == static_cast<engine::Collider*>(baby.babyDetectionCol.get())) continue;
            EXPECT_EQ(collider->gameObject().layer, Layers::defaultLayer) << collider->gameObject().path();
            EXPECT_TRUE(collider->isTrigger) << collider->gameObject().path();
        }
        ASSERT_TRUE(baby.faceSkinnedMR);
        EXPECT_EQ(baby.faceSkinnedMR->blendShapeCount(), 6);
        // The three flags add up as 0 or 1 each, so a sum of 1 means exactly one model is chosen:
        // none gives 0 and two give 2.
        EXPECT_EQ(baby.useClownGirlModel + baby.useClownBoyModel + baby.useBabyGirlModel, 1);
        for (const auto& node :
             {baby.headRigTR, baby.leftEyeTR, baby.rightEyeTR, baby.spine, baby.spineOne, baby.spineTwo})
            EXPECT_TRUE(node && node->IsChildOf(root->transform()));
        EXPECT_TRUE(baby.additionalRig && baby.eatingFoodParticlesSystem && baby.fartParticlesSystem &&
                    baby.changingDiaperParticlesSystem && baby.babyHealingParticlesSystem);
    }
    auto& girl = *Find("ClownBabyGirl")->GetComponent<game::BabyController>();
    EXPECT_TRUE(girl.useClownGirlModel);
    EXPECT_EQ(girl.clownGirlBodyMesh->materials().size(), 2u) << "the horror look writes two slots";
    EXPECT_EQ(girl.clownGirlFaceMesh->materials().size(), 2u);
}

// The use chain looks for the furniture's component on the object the ray hits, so each piece's own object
// carries its collider on the interactable layer.
TEST_F(TutorialScene, TheFurnitureIsUsableWhereTheCodePlacesTheBabyAndThePlayer) {
    // Ties the fixed positions in the game code to the scene's geometry: moving or resizing a
    // piece without changing its component's constant fails here.
    struct Piece {
        const char* name;
        Vector3 placement;  // where the component puts the baby (or the seated player)
        float above;        // how far above the top of the piece
    };
    const Piece pieces[] = {
        {"BabyHighChair", game::BabyChairManaging::babyPosition, 0.035f},
        {"ChangingTable", game::ChangingTableManaging::babyPosition, 0.06f},
        {"BabyBed", game::BabyBedManaging::babyPosition, 0.01f},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        GameObject* piece = Find(p.name);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->layer, Layers::interactable);
        auto* box = piece->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const auto bounds = box->bounds();
        // The box's centre height replaces the placement's, which lies above the box, so this asks
        // only whether the baby is over the piece.
        EXPECT_TRUE(bounds.Contains({p.placement.x, bounds.center.y, p.placement.z}));
        // For the high chair the baby must be placed between 0.03 and 0.04 above the box's top,
        // that is 0.035 give or take 0.005.
        EXPECT_NEAR(p.placement.y - bounds.max().y, p.above, 0.005f);
    }
    // The sofa is checked apart from the other pieces because its position is for the player, who
    // sits before the cushion and not above it.
    GameObject* sofa = Find("Sofa");
    ASSERT_NE(sofa, nullptr);
    auto& seat = *sofa->GetComponent<game::SofaManaging>();
    EXPECT_EQ(sofa->layer, seat.interactLayer);
    const auto cushion = sofa->GetComponent<engine::BoxCollider>()->bounds();
    // The seat lies on the cushion's low z side, so 0.3 is added to reach the edge, with 1 cm
    // allowed either way.
    EXPECT_NEAR(game::SofaManaging::seatPosition.z + 0.3f, cushion.min().z, 0.01f)
        << "the seated capsule touches the seat's front edge";
    EXPECT_NEAR(std::abs(game::SofaManaging::seatPosition.x - cushion.center.x), 0, 0.01f);
}

TEST_F(TutorialScene, ThePlayerInFrontOfTheMilkBottleSeesIt) {
    auto& body = Find("Player")->transform();
    GameObject& bottle = *Find("MilkBottle");
    const Vector3 aim = bottle.transform().position();
    // The player stands 0.7 away on the positive z side. The half turn in the next line makes its
    // forward direction point along negative z, back at the bottle.
    body.SetPosition({aim.x, 0.76f, aim.z + 0.7f});
    body.SetEulerAngles({0, 180, 0});
    auto& camera = Looker().transform();
    // Read after the body has moved: the camera is its child, so an earlier position would give
    // the wrong angle.
    const Vector3 toAim = aim - camera.position();
    // A positive pitch looks down, hence the minus sign on the height. A bottle 0.35 below the
    // camera and 0.7 away would give atan2(0.35, 0.7), about 27 degrees down. Sideways aim is left
    // out because the body already stands at the bottle's x.
    camera.SetLocalEulerAngles({glm::degrees(std::atan2(-toAim.y, std::abs(toAim.z))), 0, 0});
    GameObject* seen = Seen();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen, &bottle);
    EXPECT_EQ(seen->layer, Layers::interactable);
}

// The console's `goto` finds a place in front of each thing the tutorial uses, on the floor it stands on.
TEST_F(TutorialScene, EveryTargetOfTheTutorialCanBeStoodInFrontOfAndSeen) {
    const struct {
        const char* name;
        float floorY;
    } targets[] = {{"MilkBottle", 0}, {"ClownBabyGirl", 0}, {"BabyBed", 2.54f}, {"ClownBabyBoy", 0}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.name);
        GameObject& target = *Find(t.name);
        // Moves the player and aims the camera, or returns an error that tells why it could not.
        // The ray below is cast from that pose.
        auto stood = app::StandInFront(target);
        ASSERT_TRUE(stood.ok()) << stood.error();
        EXPECT_TRUE(IsPartOf(Seen(), target));
        // The player's origin stands about 0.75 above the floor. For the bed upstairs it must
        // therefore be at 2.54 + 0.75 = 3.29, within 5 cm, which rules out a place on the ground
        // floor below it.
        EXPECT_NEAR(Find("Player")->transform().position().y - 0.75f, t.floorY, 0.05f);
    }
}

// Carried off and dropped elsewhere, a baby falls as one piece, so that it can be found and used again.
TEST_F(TutorialScene, ACarriedBabyIsDroppedWholeAndCanBeTakenAgain) {
    // 12 * 60 is 720 frames, twelve seconds at sixty frames a second.
    Step(12 * 60);  // past the intro and its timeline: the controls are live
    GameObject& boy = *Find("ClownBabyBoy");
    auto& body = Find("Player")->transform();
    ASSERT_TRUE(app::StandInFront(boy).ok());
    Step();  // the prompt shows the use control
    ASSERT_TRUE(engine::TouchInput::PressButton("Jump"));
    Step(30);
    ASSERT_TRUE(Looker().hand().isHoldingBaby());
    // The player is set down there without walking, and the frames that follow let the held baby
    // come along before it is dropped.
    body.SetPosition({-1.5f, 0.75f, 1.5f});  // off to the middle of the living room
    Step(5);
    ASSERT_TRUE(engine::TouchInput::PressButton("Drop"));
    // Two seconds for the baby to leave the hand, fall and come to rest before its parts are
    // measured.
    Step(120);
    ASSERT_FALSE(Looker().hand().handlingAnItem());
    const auto parts = boy.GetComponentsInChildren<engine::Collider>(true);
    const Vector3 hips = Find("ClownBabyBoy/Hips")->transform().position();
    for (const auto* part : parts) {
        // Half a metre from the hips covers the whole small body, so a part that stayed at the
        // hand or at the old place would stand out.
        EXPECT_LT(glm::distance(part->transform().position(), hips), 0.5f) << part->gameObject().path();
        if (!part->isTrigger) {  // the detection capsule passes through things
            EXPECT_GT(part->bounds().min().y, -0.03f) << part->gameObject().path() << " rests on the floor";
        }
    }
    // Heights are set to 0 on both sides, so only the distance across the floor counts. One metre
    // leaves room for the hand's reach before the player and for a roll on landing.
    EXPECT_LT(glm::distance(Vector3(hips.x, 0, hips.z), Vector3(-1.5f, 0, 1.5f)), 1.0f)
        << "it fell where it was let go";
    auto stood = app::StandInFront(boy);
    ASSERT_TRUE(stood.ok()) << stood.error();
    EXPECT_TRUE(IsPartOf(Seen(), boy));
}

// Left alone for an hour of game time, the tutorial's loose items and a baby dropped on the high chair stay
// where they settled, asleep: nothing creeps off a table or a chair.
TEST_F(TutorialScene, ItemsAndADroppedBabyStayWhereTheySettledForAnHour) {
    auto& baby = *Find("ClownBabyGirl")->GetComponent<game::BabyController>();
    baby.transform().SetPosition(game::BabyChairManaging::babyPosition);
    // Called on the baby directly, with no hand involved. The drop frees its body, which was
    // kinematic until now, so that it falls onto the chair under physics.
    baby.DropTheBaby();
    constexpr float kFrame = 0.2f;  // ten physics steps a frame, none dropped
    // 50 frames of 0.2 s give ten seconds to settle before the resting places are noted.
    Step(50, kFrame);
    // Holds a bare pointer, so the body must still exist after the long run.
    struct Rest {
        engine::Rigidbody* body;
        Vector3 settled;
    };
    std::vector<Rest> rests;
    // Takes just the bodies that physics can move. The two babies nobody has dropped are still
    // kinematic and drop out here, as does anything switched off.
    for (GameObject* o : engine().AllObjects())
        if (auto* body = o->GetComponent<engine::Rigidbody>();
            body && !body->isKinematic && o->activeInHierarchy())
            rests.push_back({body, body->transform().position()});
    // These two checks keep the last loop from passing with nothing to look at, for example if the
    // drop had left the baby kinematic.
    ASSERT_GE(rests.size(), 2u) << "the milk bottle and the baby at least";
    ASSERT_TRUE(std::any_of(rests.begin(), rests.end(),
                            [&](const Rest& r) { return r.body == baby.allRagdollRigidBodies[0].get(); }));
    // 3600 / 0.2 is 18000 frames, and at ten physics steps each that makes 180000 steps, enough
    // for a tiny drift per step to add up.
    Step(static_cast<int>(3600 / kFrame), kFrame);
    for (const Rest& r : rests) {
        SCOPED_TRACE(r.body->gameObject().path());
        // Sleep is checked besides position: a body still awake could be creeping too slowly to
        // cross the 1 mm limit within the hour.
        EXPECT_TRUE(r.body->IsSleeping());
        EXPECT_LT(glm::distance(r.body->transform().position(), r.settled), 1e-3f)
            << "it crept to y " << r.body->transform().position().y;
    }
}

}  // namespace

TEST_F(TutorialScene, TheGuardDogStaysOutOfTheTutorial) {
    // The house brings the dog for chapters one and two; in the tutorial its catch would only cost a trial.
    for (const char* name : {"GuardDog", "DogStateBox"}) {
        // The lookup also finds objects that are switched off, so a missing dog and a sleeping one
        // are told apart.
        engine::GameObject* o = engine().FindObject(name);
        ASSERT_NE(o, nullptr) << name;
        // Asks about the whole chain of parents, so it holds whether the object itself or
        // something above it is switched off.
        EXPECT_FALSE(o->activeInHierarchy()) << name;
    }
}

// The pause, settings and win panels fill the screen: while one is up, the touches meant for what lies
// beneath it go nowhere, and the refusal names the panel.
TEST_F(TutorialScene, TheFullScreenPanelsTakeTheTouchesOfWhatLiesBeneathThem) {
    Step(12 * 60);  // past the intro: the controls are live
    auto& input = engine().System<engine::InputSystem>();
    auto button = [&](const char* path) {
        return Find(std::string("Canvas/") + path)->GetComponent<engine::Button>();
    };
    // The press is only taken in here. The game acts on it in the frame that follows, so the panel
    // is checked after the step.
    ASSERT_TRUE(engine::TouchInput::PressButton("Pause"));
    Step();
    ASSERT_TRUE(Find("PausePanel")->activeSelf());
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    for (const char* control : {"Jump", "Drop", "StandUP", "Pause"})
        EXPECT_FALSE(engine::TouchInput::PressButton(control)) << control;
    EXPECT_EQ(input.ButtonRefusal("Pause"), "its control is covered by the panel 'PausePanel'");
    // Setting the axis is not refused as a press is. The value simply reads as 0 while a panel
    // covers the pad.
    engine::TouchInput::SetAxis("Mouse X", 1);
    EXPECT_EQ(engine::TouchInput::GetAxis("Mouse X"), 0.0f) << "the look pad lies under the pause panel";
    // The pad is let go again, so that no turn is left waiting for when the panels close.
    engine::TouchInput::SetAxis("Mouse X", 0);

    ASSERT_TRUE(button("PausePanel/SettingsButton")->Click());
    EXPECT_FALSE(button("PausePanel/ResumeButton")->IsTouchable())
        << "the settings panel lies over the pause panel";
    EXPECT_TRUE(Find("CharSpeedSlider")->GetComponent<engine::Slider>()->IsTouchable());
    // The order matters: the settings panel covers the resume button, so it has to close before
    // the resume click can succeed.
    ASSERT_TRUE(button("SettingsPanel/CloseButton")->Click());
    ASSERT_TRUE(button("PausePanel/ResumeButton")->Click());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // No frame is run after this press, so the game does not pause on it before the win panel goes
    // up, and the refusal below names that panel instead of the pause panel.
    EXPECT_TRUE(engine::TouchInput::PressButton("Pause")) << "the controls take touches again";

    Find("LevelWinPanel")->SetActive(true);
    EXPECT_FALSE(engine::TouchInput::PressButton("Pause"));
    EXPECT_EQ(input.ButtonRefusal("Pause"), "its control is covered by the panel 'LevelWinPanel'");
}

// Paused, the milk bottle in front of the player cannot be taken: the use press never reaches the game.
TEST_F(TutorialScene, NothingIsPickedUpWhileThePausePanelIsUp) {
    Step(12 * 60);
    ASSERT_TRUE(app::StandInFront(*Find("MilkBottle")).ok());
    // One frame lets the manager's look-at find the bottle and show the use control, which is what
    // makes the refusal later meaningful.
    Step();
    ASSERT_EQ(Find("InteractButton")->activeSelf(), true) << "the use control is offered";
    ASSERT_TRUE(engine::TouchInput::PressButton("Pause"));
    Step();
    EXPECT_FALSE(engine::TouchInput::PressButton("Jump"));
    // The same 30 frames are enough for a pick-up in the carried baby test, so a press that had
    // got through would show by now.
    Step(30);
    EXPECT_EQ(Looker().hand().lastHandledItemName(), "");
}
