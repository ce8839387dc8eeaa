/*
 * Checks what scene components put into a rendered frame: mesh, skinned and trail renderers,
 * outline effects and cameras. A case typically builds game objects, runs frames with Frames, then
 * reads the counts and the instance list of the last frame through Frame(). The fixture adds a
 * tagged camera after the base set-up, so that there is a view to cull against. Scene changes
 * reach the stats only with another Frames call, so the order is change, run, read.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OutlineEffect.h"
#include "platform/render/PackedColor.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace korvex::test {
namespace {

const MeshId kBox = MeshLibrary::Builtin(MeshKind::Box);
const MeshId kSphere = MeshLibrary::Builtin(MeshKind::Sphere);

class RenderComponents : public EngineFixture {
protected:
    // The base set-up comes first because the objects below need a running engine. From height 10
    // and 30 back, a downward pitch of 15 degrees passes about 2 above the origin (10 - 30 * tan
    // 15), so objects placed near it are in view.
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform.SetPosition({0, 10, -30});
        eye->transform.SetEulerAngles({15, 0, 0});
        camera = eye->AddComponent<Camera>();
    }

    Renderer& Frame() { return Graphics::Get().GetRenderer(); }

    // Places the object by world position. Passing no material still leaves the component with one
    // slot, which the slot test further down counts on.
    MeshRenderer* Renderable(const std::string& name, const glm::vec3& position, MeshId mesh = kBox,
                             MaterialPtr material = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->transform.SetPosition(position);
        return object->AddComponent<MeshRenderer>(mesh, std::move(material));
    }

    Camera* camera = nullptr;
};

TEST_F(RenderComponents, AMeshRendererDrawsAtItsWorldPoseInItsMaterialColour) {
    auto green = Material::Make();
    green->SetColor({0, 1, 0, 1});
    GameObject* parent = GameObject::Create("parent");
    parent->transform.SetPosition({2, 0, 0});
    GameObject* child = GameObject::Create("child", &parent->transform);
    child->transform.SetLocalPosition({0, 1, 0});
    child->AddComponent<MeshRenderer>(kBox, green);
    Frames(1);
    ASSERT_EQ(Frame().Stats().instances, 1u);
    const InstanceData& instance = Frame().Instances()[0];
    // Column 3 of the matrix is the translation: parent (2, 0, 0) plus local (0, 1, 0) gives (2,
    // 1, 0).
    EXPECT_EQ(glm::vec3(instance.model[3]), glm::vec3(2, 1, 0));
    EXPECT_EQ(instance.baseColor, PackColor({0, 1, 0, 1}));
}

TEST_F(RenderComponents, OnlyActiveAndEnabledRenderersDraw) {
    MeshRenderer* shown = Renderable("shown", {0, 0, 0});
    MeshRenderer* switchedOff = Renderable("off", {1, 0, 0});
    MeshRenderer* hidden = Renderable("hidden", {2, 0, 0});
    MeshRenderer* destroyed = Renderable("destroyed", {3, 0, 0});
    switchedOff->SetEnabled(false);
    hidden->gameObject().SetActive(false);
    Destroy(&destroyed->gameObject());
    Frames(1);
    EXPECT_EQ(Frame().Stats().instances, 1u);
    EXPECT_EQ(Graphics::Get().LiveRendererCount(), 1u);

    switchedOff->SetEnabled(true);
    hidden->gameObject().SetActive(true);
    shown->mesh = kNoMesh;  // draws nothing
    Frames(1);
    // The two that were switched back on count; the shown one has no mesh now and the destroyed
    // one stays gone.
    EXPECT_EQ(Frame().Stats().instances, 2u);
}

TEST_F(RenderComponents, AMeshRendererOutOfViewIsCulledUntilItOrItsParentMovesIntoView) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform.SetPosition({0, 0, -200});  // behind the camera
    GameObject* child = GameObject::Create("child", &parent->transform);
    child->AddComponent<MeshRenderer>(kBox);
    Frames(2);
    EXPECT_EQ(Frame().Stats().instances, 0u);
    EXPECT_EQ(Frame().Stats().culled, 1u);
    // Submitted counts the item before culling, so one item can be both submitted and culled.
    EXPECT_EQ(Frame().Stats().submitted, 1u);

    // Only the parent moves, so the child's draw pose and its bounds for culling have to follow
    // from the change above it.
    parent->transform.SetPosition({0, 0, 0});
    Frames(1);
    ASSERT_EQ(Frame().Stats().instances, 1u);
    EXPECT_EQ(glm::vec3(Frame().Instances()[0].model[3]), glm::vec3(0, 0, 0));

    child->transform.SetLocalScale(glm::vec3(1.0f));
    child->transform.SetLocalPosition({0, 0, -200});
    Frames(1);
    EXPECT_EQ(Frame().Stats().instances, 0u);
}

TEST_F(RenderComponents, OwnMaterialsRecolourOneRendererAndSharedOnesRecolourAll) {
    auto shared = Material::Make();
    shared->SetColor({0, 0, 1, 1});
    MeshRenderer* a = Renderable("a", {0, 0, 0}, kBox, shared);
    MeshRenderer* b = Renderable("b", {1, 0, 0}, kBox, shared);
    // The first Material() call gives this renderer its own copy, so red reaches neither the
    // shared material nor b.
    a->Material().SetColor({1, 0, 0, 1});
    EXPECT_TRUE(a->HasOwnMaterial(0));
    EXPECT_EQ(shared->Color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(&a->Material(), a->SharedMaterial().get());  // the copy is now its material
    shared->SetColor({1, 1, 0, 1});
    EXPECT_EQ(b->SharedMaterial()->Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(a->Material().Color(), glm::vec4(1, 0, 0, 1));

    a->SetSharedMaterial(shared);  // back to the shared one: the copy is dropped
    EXPECT_FALSE(a->HasOwnMaterial(0));
    Frames(1);
    ASSERT_EQ(Frame().Stats().instances, 2u);
    for (const InstanceData& instance : Frame().Instances())
        EXPECT_EQ(instance.baseColor, PackColor({1, 1, 0, 1}));
}

TEST_F(RenderComponents, ThousandsOfZombiesWithTheirOwnColoursAreOneBatch) {
    auto skin = Material::Make();
    for (int i = 0; i < 5000; ++i) {
        MeshRenderer* zombie =
            Renderable("zombie", {(i % 100) * 0.4f - 20.0f, 0, (i / 100) * 0.4f}, kSphere, skin);
        // Material() makes 5000 separate materials, yet the batch must not split, because colour
        // travels with the instance. Alpha stays 1, since see-through items take another path.
        zombie->Material().SetColor({Random::Range(0.0f, 1.0f), 0.8f, 0.3f, 1});
    }
    Frames(1);
    EXPECT_EQ(Frame().Stats().batches, 1u);
    EXPECT_EQ(Frame().Stats().instances, 5000u);
    EXPECT_EQ(Frame().Stats().drawCalls, 3u);  // sky, bodies, outlines
}

TEST_F(RenderComponents, AMaterialSlotPastTheListLogsAndUsesTheFirst) {
    MeshRenderer* renderer = Renderable("prop", {0, 0, 0});
    Material& first = renderer->Material();
    EXPECT_EQ(&renderer->MaterialAt(4), &first);
    EXPECT_EQ(Log::Count("material slot 4 is outside its 1 materials"), 1);
}

TEST_F(RenderComponents, SkinnedPartsFollowTheirBonesAndARetargetedSkeleton) {
    GameObject* body = GameObject::Create("body");
    GameObject* hip = GameObject::Create("hip", &body->transform);
    GameObject* head = GameObject::Create("head", &body->transform);
    hip->transform.SetLocalPosition({0, 1, 0});
    head->transform.SetLocalPosition({0, 2, 0});
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->bones = {hip, head};
    // The first number is an index into bones. Identity offsets put a part right on its bone, and
    // index 7 has no bone, so that part is logged and left out.
    skin->parts = {
        {0, kBox, 0, glm::mat4(1.0f)}, {1, kSphere, 0, glm::mat4(1.0f)}, {7, kBox, 0, glm::mat4(1.0f)}};
    Frames(1);
    ASSERT_EQ(Frame().Stats().instances, 2u);
    EXPECT_EQ(glm::vec3(Frame().Instances()[0].model[3]), glm::vec3(0, 1, 0));  // box batch first
    EXPECT_EQ(glm::vec3(Frame().Instances()[1].model[3]), glm::vec3(0, 2, 0));
    EXPECT_EQ(Log::Count("part bone 7 is outside its 2 bones"), 1);

    GameObject* other = GameObject::Create("other");
    GameObject* otherHip = GameObject::Create("hip", &other->transform);
    otherHip->transform.SetPosition({5, 1, 0});
    skin->bones = {otherHip, head};
    // The list still names head when it is destroyed; the sphere on it must drop out, leaving only
    // the box at the new hip.
    Destroy(head);
    Frames(2);
    ASSERT_EQ(Frame().Stats().instances, 1u);
    EXPECT_EQ(glm::vec3(Frame().Instances()[0].model[3]), glm::vec3(5, 1, 0));
    EXPECT_EQ(Log::Count("part bone 7"), 1);
}

TEST_F(RenderComponents, AnOutlineEffectPaintsTheOutlinesOfItsTreeInItsFrontColour) {
    MeshRenderer* saw = Renderable("saw", {0, 0, 0});
    GameObject* blade = GameObject::Create("blade", &saw->transform());
    blade->AddComponent<MeshRenderer>(kSphere);
    auto* effect = saw->gameObject().AddComponent<OutlineEffect>();
    effect->frontColor = {1, 0.5f, 0, 1};
    Frames(1);
    ASSERT_EQ(Frame().Stats().instances, 2u);
    for (const InstanceData& instance : Frame().Instances())
        EXPECT_EQ(instance.outlineColor, PackColor({1, 0.5f, 0, 1}));
    // Disabling the effect brings back the opaque black outline rather than keeping the last
    // painted colour.
    effect->SetEnabled(false);
    Frames(1);
    for (const InstanceData& instance : Frame().Instances())
        EXPECT_EQ(instance.outlineColor, PackColor({0, 0, 0, 1}));
}

TEST_F(RenderComponents, ATrailRecordsWhileMovingAndForgetsPointsOlderThanItsTime) {
    GameObject* bill = GameObject::Create("bill");
    auto* trail = bill->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    for (int i = 0; i < 30; ++i) {
        // Steps of 0.1 exceed the minimum distance of 0.05, so a moving frame records a point.
        bill->transform.SetPosition({0, 1, i * 0.1f});
        Frames(1);
    }
    // Half a second at 60 frames a second keeps about 30 points; it keeps fewer than were recorded.
    EXPECT_LE(trail->PointCount(), 31u);
    EXPECT_GT(Frame().Stats().trailVertices, 0u);
    const size_t moving = trail->PointCount();
    Frames(10);  // standing still: no new points, old ones expire
    EXPECT_LT(trail->PointCount(), moving);
    // With the ten frames before, the trail has stood still for 40, about 0.67 seconds at 60 a
    // second, longer than the 0.5 it keeps.
    Frames(30);
    EXPECT_EQ(trail->PointCount(), 0u);
    EXPECT_EQ(Frame().Stats().trailVertices, 0u);

    bill->transform.SetPosition({0, 1, 10});
    Frames(1);
    // Turning emission off stops new points but keeps the one recorded at z = 10, hence a count of
    // 1.
    trail->emitting = false;
    bill->transform.SetPosition({0, 1, 11});
    Frames(1);
    EXPECT_EQ(trail->PointCount(), 1u);
    trail->emitting = true;
    trail->SetEnabled(false);
    trail->SetEnabled(true);  // back from the pool: a fresh trail
    EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(RenderComponents, TheMainCameraIsTheOneTaggedSoAndProjectsFromItsPose) {
    GameObject* spare = GameObject::Create("spare camera");
    spare->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // With the tagged camera off, Main falls back to the other enabled camera.
    camera->SetEnabled(false);
    EXPECT_EQ(&Camera::Main()->gameObject(), spare);

    spare->transform.SetPosition({0, 0, -10});
    Graphics::Get().SetHeadlessScreenSize({800, 600});
    // The spare looks along +z from z = -10, so the origin falls on the screen centre (400, 300),
    // with its depth of 10 in z.
    const glm::vec3 ahead = Camera::Main()->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 300.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_EQ(Camera::Main()->PixelWidth(), 800);
    // Graphics is one shared instance, so the smaller size must not stay behind.
    Graphics::Get().SetHeadlessScreenSize({1280, 720});

    spare->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderComponents, AResetForgetsEveryRendererAndCamera) {
    Renderable("a", {0, 0, 0});
    Graphics::Get().Environment().outlinesEnabled = false;
    Engine::Reset();
    EXPECT_EQ(Graphics::Get().LiveRendererCount(), 0u);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Graphics::Get().Environment().outlinesEnabled);
    // The reset dropped the camera, so the fixture's pointer no longer refers to a usable one.
    camera = nullptr;
}

}  // namespace
}  // namespace korvex::test
