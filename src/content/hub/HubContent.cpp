/*
 * Assembles the hub, a square fenced yard centred on its own origin, from meshes, box colliders,
 * floating signs and the components that run its bank, gate, unlock tiles and shop pads. BuildHub
 * registers the looks, calls a builder for each part and collects the results in HubParts; small
 * helpers make the models, boxes and signs. Solid boxes are obstacles, while trigger boxes start
 * behaviour. The builders pass addresses of cells and events from GameCells to the components, so
 * money and shop openings run through shared state that must outlive the hub.
 */
#include "content/hub/HubContent.h"

#include <string>

#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hub/FakeUiContent.h"
#include "content/hub/HubMeshes.h"
#include "content/hub/HubTuning.h"
#include "content/hud/HudWidgets.h"
#include "content/levels/LevelProps.h"
#include "content/survivors/SurvivorContent.h"
#include "content/vehicles/FuelContent.h"
#include "economy/SaveKeys.h"
#include "economy/WeaponsShop.h"
#include "levels/BankBuilding.h"
#include "levels/GateController.h"
#include "levels/GateLeaves.h"
#include "levels/IdleArcadeManager.h"
#include "levels/KeptClearByPointers.h"
#include "levels/PlayerTriggerZone.h"
#include "levels/Unlock_Tile.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "ui/FadeOverVehicle.h"
#include "vehicle/Animator.h"

namespace korvex {

namespace {

using namespace HudWidgets;

constexpr float kFenceSegment = 4.0f;  // metres, the fence mesh's length
constexpr float kFenceHeight = 1.4f;
constexpr float kFenceThickness = 0.4f;
constexpr glm::vec4 kTagBackdrop{0.10f, 0.12f, 0.16f, 0.78f};
constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.15f, 1.0f};
constexpr glm::vec4 kFillGreen{0.35f, 0.85f, 0.30f, 1.0f};
constexpr glm::vec4 kUpgradeBlue{0.25f, 0.55f, 1.0f, 1.0f};
constexpr glm::vec4 kVehicleOrange{1.0f, 0.55f, 0.15f, 1.0f};
constexpr glm::vec4 kWeaponRed{0.92f, 0.25f, 0.22f, 1.0f};

// What the builders share: the mesh ids and the common material. BuildHub holds it as a local and
// passes it by reference, so a component must not keep its address.
struct Looks {
    HubMeshes meshes;
    MaterialPtr own;
};

// Position and yaw are relative to the parent. A model has no collider until a caller adds one
// with Box, so the planters and lamp posts block nothing.
GameObject* Model(const std::string& name, Transform& parent, MeshId mesh, const MaterialPtr& material,
                  const glm::vec3& position, float yawDegrees = 0.0f) {
    GameObject* model = GameObject::Create(name, &parent);
    model->transform.SetLocalPosition(position);
    model->transform.SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    model->AddComponent<MeshRenderer>(mesh, material);
    return model;
}

// The centre is in the object's own space, and callers give half the height as its y, which stands
// the box on the object's origin: 1.4 tall with a centre at 0.7 covers 0 to 1.4.
BoxCollider* Box(GameObject& object, const glm::vec3& size, const glm::vec3& center, bool trigger) {
    auto* box = object.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(trigger);
    if (!trigger) box->SetFriction(kSolidSurfaceFriction);
    return box;
}

/// A label floating over a point of the hub, read face-on from the camera.
GameObject* FloatingSign(const std::string& name, Transform& parent, const glm::vec3& at, const glm::vec2& size) {
    GameObject* sign = GameObject::Create(name, &parent);
    sign->transform.SetLocalPosition(at);
    auto* canvas = sign->AddComponent<UiCanvas>();
    canvas->mode = UiCanvas::Mode::World;
    canvas->worldSize = size;
    canvas->worldScale = HubTuning::kSignScale;
    sign->AddComponent<FadeOverVehicle>();
    sign->AddComponent<KeptClearByPointers>();
    return sign;
}

void BuildFence(Transform& hub, const Looks& looks) {
    GameObject* fence = GameObject::Create("Fence", &hub);
    const float half = HubTuning::kHalfSize;
    // Rounds down to whole segments, so a side that is not a multiple of 4 leaves its remainder
    // uncovered at the positive end. With a half size of 20, say, it gives 10 segments, centred
    // from -18 to 18.
    const int perSide = static_cast<int>(2.0f * half / kFenceSegment);
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < perSide; ++i) {
            const float along = -half + kFenceSegment * (static_cast<float>(i) + 0.5f);
            glm::vec3 at;
            float yaw = 0.0f;
            switch (side) {
                case 0: at = {along, 0, half}; break;  // the front, with the gate
                case 1: at = {along, 0, -half}; break;
                // The mesh runs along x, so the two sides that run along z turn it by 90 degrees;
                // the collider sits on the same object and turns with it.
                case 2: at = {-half, 0, along}, yaw = 90.0f; break;
                default: at = {half, 0, along}, yaw = 90.0f; break;
            }
            if (side == 0 && std::abs(along) < HubTuning::kGateHalfWidth + 1.0f) continue;
            GameObject* segment = Model("Fence Segment", fence->transform, looks.meshes.fenceSegment, looks.own, at, yaw);
            segment->GetComponent<MeshRenderer>()->staticGeometry = true;
            Box(*segment, {kFenceSegment, kFenceHeight, kFenceThickness}, {0, kFenceHeight * 0.5f, 0}, false);
        }
    }
    const float corner = half - 0.6f;
    // Posts on the left keep the mesh's own heading and those on the right are turned round, so
    // the two sides face opposite ways. The pair by the gate follows the same rule.
    for (float x : {-corner, corner})
        for (float z : {-corner, corner})
            Model("Lamp Post", fence->transform, looks.meshes.lampPost, looks.own, {x, 0, z}, x < 0 ? 0.0f : 180.0f);
    for (float x : {-HubTuning::kGateHalfWidth - 2.2f, HubTuning::kGateHalfWidth + 2.2f})
        Model("Lamp Post", fence->transform, looks.meshes.lampPost, looks.own, {x, 0, half - 1.5f}, x < 0 ? 0.0f : 180.0f);
}

BankBuilding* BuildBank(Transform& hub, const Looks& looks, GameCells& cells) {
    // Turned by 180 degrees, so its children's offsets are turned too: a planter at local z 3.2
    // stands at -3.2 from the bank in the hub's directions. kStashPointOffset is read in the same
    // turned space.
    GameObject* building = Model("Bank", hub, looks.meshes.bank, looks.own, HubTuning::kBankPosition, 180.0f);
    Box(*building, {9.5f, 7.4f, 7.5f}, {0, 3.7f, 0}, false);
    GameObject* stashPoint = GameObject::Create("Cash Stash Pos", &building->transform);
    stashPoint->transform.SetLocalPosition(HubTuning::kStashPointOffset);
    for (float x : {-6.0f, 6.0f}) Model("Planter", building->transform, looks.meshes.planter, looks.own, {x, 0, 3.2f});

    GameObject* pad = Model("Bank Stash Pad", hub, looks.meshes.bankPad, looks.own, HubTuning::kBankPadPosition);
    const glm::vec3 size = HubTuning::kBankPadSize;
    Box(*pad, size, {0, size.y * 0.5f, 0}, true);
    // The bank's logic sits on the pad with the trigger box, not on the building, and reaches the
    // building just through cashStashPos. The pad is a sibling of the building, so moving one
    // leaves the other behind.
    auto* bank = pad->AddComponent<BankBuilding>();
    bank->ticToStashCash = HubTuning::kBankTicSeconds;
    bank->speedUpFactorForTimeStashing = HubTuning::kBankSpeedUpFactor;
    bank->maxMultipleCount = HubTuning::kBankMaxBillsPerTick;
    bank->exitGraceSeconds = HubTuning::kBankExitGraceSeconds;
    bank->cashStashPos = &stashPoint->transform;
    bank->cashInCart = &cells.cashInCart;

    GameObject* sign = FloatingSign("Bank Sign", pad->transform, {0, HubTuning::kBuildingSignHeight, 0}, {360, 120});
    Image("Backdrop", sign->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kTagBackdrop, UiIcon::None, 40.0f);
    Image("Cash", sign->transform, UiAnchor::Left, {25, 0}, {90, 90}, kFillGreen, UiIcon::Cash);
    Label("Text", sign->transform, UiAnchor::Right, {-20, 0}, {220, 90}, 64.0f, Palette::kPaper)->SetText("BANK");
    return bank;
}

GateController* BuildGate(Transform& hub, const Looks& looks) {
    GameObject* gate = GameObject::Create("Gate", &hub);
    // Puts the gate's origin in the middle of the opening on the front fence line; the posts,
    // hinges and trigger below are measured from there.
    gate->transform.SetLocalPosition({0, 0, HubTuning::kHalfSize});
    const float hinge = HubTuning::kGateHalfWidth;
    // A post is 0.9 wide and stands 0.45 beyond the hinge, so its inner face is exactly at the
    // hinge and the full opening stays free.
    for (float x : {-hinge - 0.45f, hinge + 0.45f}) {
        GameObject* post = Model("Gate Post", gate->transform, looks.meshes.gatePost, looks.own, {x, 0, 0});
        Box(*post, {0.9f, 4.0f, 0.9f}, {0, 2.0f, 0}, false);
    }
    Model("Gate Sign", gate->transform, looks.meshes.gateSign, looks.own, {0, 0, 0});

    // The leaf mesh hangs under an empty object at the hinge, so turning that object swings the
    // leaf about the hinge.
    GameObject* left = GameObject::Create("Left Leaf", &gate->transform);
    left->transform.SetLocalPosition({-hinge, 0, 0});
    Model("Leaf", left->transform, looks.meshes.gateLeaf, looks.own, {0, 0, 0});
    GameObject* right = GameObject::Create("Right Leaf", &gate->transform);
    right->transform.SetLocalPosition({hinge, 0, 0});
    // The same mesh turned round, so from the right hinge it reaches back toward the middle.
    Model("Leaf", right->transform, looks.meshes.gateLeaf, looks.own, {0, 0, 0}, 180.0f);

    Box(*gate, HubTuning::kGateVolumeSize, {0, HubTuning::kGateVolumeSize.y * 0.5f, 0}, true);
    // GateController and GateLeaves get the same Animator, which is the link between them; given
    // separate ones, the leaves could not follow the controller.
    auto* anim = gate->AddComponent<Animator>();
    auto* controller = gate->AddComponent<GateController>();
    controller->anim = anim;
    auto* leaves = gate->AddComponent<GateLeaves>();
    leaves->anim = anim;
    leaves->leftLeaf = &left->transform;
    leaves->rightLeaf = &right->transform;
    leaves->openAngle = HubTuning::kGateOpenAngle;
    leaves->swingSpeed = HubTuning::kGateSwingSpeed;
    return controller;
}

Unlock_Tile* BuildTile(Transform& hub, const Looks& looks, GameCells& cells, const HubTuning::TileSpec& spec) {
    GameObject* root = GameObject::Create(std::string("Tile ") + spec.name, &hub);
    root->transform.SetLocalPosition(spec.position);
    // The unlocked building stands behind the pad, toward the fence, and faces the plaza.
    const float setBack = HubTuning::kUnlockedSetBack;
    // A pad at z = 10 puts the building further out, at local +setBack, and turns it round to look
    // back toward z = 0; one at z = -10 gets -setBack and no turn. A z of exactly 0 counts with
    // the second.
    const glm::vec3 building{0, 0, spec.position.z > 0 ? setBack : -setBack};
    const float yaw = spec.position.z > 0 ? 180.0f : 0.0f;

    GameObject* pad = Model("Pad", root->transform, looks.meshes.tilePad, looks.own, {0, 0, 0});
    GameObject* rubble = Model("Rubble", root->transform, looks.meshes.rubble, looks.own, building, yaw);
    const MeshId unlockedMesh =
        spec.look == HubTuning::TileLook::WatchTower ? looks.meshes.watchTower : looks.meshes.survivorCamp;
    GameObject* unlocked = Model(spec.name, root->transform, unlockedMesh, looks.own, building, yaw);
    // Rubble and building share one spot and heading, so the building starts hidden and the tile
    // swaps the two on unlock; giving them different places would make the site jump.
    unlocked->SetActive(false);
    GameObject* burst = GameObject::Create("Burst Pos", &root->transform);
    burst->transform.SetLocalPosition(building + glm::vec3(0, 1.0f, 0));

    GameObject* tag = FloatingSign("Price Tag", root->transform, {0, HubTuning::kPriceTagHeight, 0}, {340, 190});
    Image("Backdrop", tag->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kTagBackdrop, UiIcon::None, 36.0f);
    Label("Name", tag->transform, UiAnchor::Top, {0, -12}, {320, 50}, 40.0f, Palette::kPaper)->SetText(spec.name);
    Image("Coin", tag->transform, UiAnchor::Center, {-95, -5}, {70, 70}, kCoinGold, UiIcon::Cash);
    TextLabel* price = Label("Price", tag->transform, UiAnchor::Center, {35, -5}, {190, 70}, 64.0f, Palette::kTitleYellow);
    FillImage* fill = Bar("Paid", tag->transform, UiAnchor::Bottom, {0, 16}, {290, 26}, kFillGreen);

    // The trigger box is on a child of its own, away from the tile on the root, so
    // PlayerTriggerZone passes entering and leaving on to the tile below.
    GameObject* zone = GameObject::Create("Pay Zone", &root->transform);
    const glm::vec3 zoneSize = HubTuning::kPayZoneSize;
    Box(*zone, zoneSize, {0, zoneSize.y * 0.5f, 0}, true);

    auto* tile = root->AddComponent<Unlock_Tile>();
    tile->ID = spec.id;
    tile->value = spec.price;
    // The balance cell and its save key go together: a different pairing would store one amount
    // under another's name.
    tile->cashCollected = &cells.cashInBank;
    tile->cashSaveKey = std::string(SaveKeys::kCashInBank);
    tile->valueText = price;
    tile->fillImage = fill;
    tile->unlockObject = unlocked;
    tile->unlockCanvas = tag;
    tile->deactivateOnUnlock = {rubble, pad};
    tile->spawnParticlePos = &burst->transform;
    tile->buyParticles = EffectPaths::kUpgradeCar;
    tile->payParticle = EffectPaths::kUpgradePart;

    auto* trigger = zone->AddComponent<PlayerTriggerZone>();
    trigger->onEnter.Add(tile, &Unlock_Tile::StartPaying);
    trigger->onExit.Add(tile, &Unlock_Tile::StopPaying);
    return tile;
}

struct ShopPadSpec {
    const char* name;
    const char* text;
    glm::vec3 at;
    glm::vec4 color;
    ScriptableEvent* opens;
    ScriptableEvent* opensFake;  // raised instead while the console's fake interface is on
};

// A shop pad: its sign, and the volume that opens the shop's panel (`opens`) and parks the vehicle
// on the pad's middle, or asks for the bills on the vehicle to be banked first.
Transform* BuildShopPad(Transform& hub, const Looks& looks, GameCells& cells, const ShopPadSpec& spec) {
    GameObject* pad = Model(spec.name, hub, looks.meshes.shopPad, HubMeshes::Tinted(spec.color, spec.name), spec.at);
    GameObject* sign = FloatingSign("Sign", pad->transform, {0, 1.6f, 0}, {420, 110});
    Image("Backdrop", sign->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kTagBackdrop, UiIcon::None, 36.0f);
    Label("Text", sign->transform, UiAnchor::Center, {0, 0}, {400, 90}, 60.0f, spec.color)->SetText(spec.text);

    GameObject* park = GameObject::Create("Park Pos", &pad->transform);
    GameObject* volume = GameObject::Create("Shop Volume", &pad->transform);
    // A square box round a circle of this radius: along the axes it matches the pad's edge, and at
    // the corners it reaches about 1.41 times as far, so the shop can trigger slightly off the
    // pad.
    const float side = 2.0f * HubTuning::kShopPadRadius;
    Box(*volume, {side, HubTuning::kShopVolumeHeight, side}, {0, HubTuning::kShopVolumeHeight * 0.5f, 0}, true);
    auto* shop = volume->AddComponent<WeaponsShop>();
    shop->upgradePlayerPos = &park->transform;
    shop->moveToUpgradePos = true;
    shop->openPanelEvent = spec.opens;
    shop->openFakePanelEvent = spec.opensFake;
    shop->stashCashFirst = &cells.stashCashFirst;
    shop->fakeUIEnabled = &cells.fakeUIEnabled;
    return &pad->transform;
}

}  // namespace

HubParts BuildHub(Transform* parent, GameCells& cells) {
    // A named local lasts until the function returns, so the whole build runs inside it; an
    // unnamed one would end on this line.
    BuildScope build;
    const Looks looks{HubMeshes::Register(), HubMeshes::OwnColours()};
    HubParts parts;
    parts.root = GameObject::Create("Hub", parent);
    Transform& hub = parts.root->transform;

    parts.arcade = parts.root->AddComponent<IdleArcadeManager>();
    parts.arcade->cashCollected = &cells.cashInBank;
    parts.arcade->cashLoadedElsewhere = true;  // the bank loads from "CashInBank"

    Model("Plaza", hub, looks.meshes.plaza, looks.own, {0, 0, 0});
    BuildFence(hub, looks);
    parts.bank = BuildBank(hub, looks, cells);
    parts.fuelDepot = BuildFuelDepot(&hub, HubTuning::kFuelDepotPosition, cells);
    parts.fuelDepot->transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject* fuelSign = FloatingSign("Fuel Sign", parts.fuelDepot->transform, {0, HubTuning::kBuildingSignHeight, 0}, {360, 120});
    Image("Backdrop", fuelSign->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kTagBackdrop, UiIcon::None, 40.0f);
    Image("Can", fuelSign->transform, UiAnchor::Left, {25, 0}, {90, 90}, kVehicleOrange, UiIcon::FuelCan);
    Label("Text", fuelSign->transform, UiAnchor::Right, {-20, 0}, {220, 90}, 64.0f, Palette::kPaper)->SetText("FUEL");

    parts.gate = BuildGate(hub, looks);
    for (const HubTuning::TileSpec& spec : HubTuning::kTiles) parts.tiles.push_back(BuildTile(hub, looks, cells, spec));

    // The fake interface of the console has no upgrade or garage look of its own: those pads open
    // their real panels either way.
    parts.upgradePad = BuildShopPad(hub, looks, cells,
                                    {"Upgrade Pad", "UPGRADES", HubTuning::kUpgradePadPosition, kUpgradeBlue,
                                     &cells.openUpgradesPanelEvent, &cells.openUpgradesPanelEvent});
    parts.vehicleShopPad = BuildShopPad(hub, looks, cells,
                                        {"Vehicle Shop Pad", "VEHICLES", HubTuning::kVehicleShopPadPosition,
                                         kVehicleOrange, &cells.openGaragePanelEvent, &cells.openGaragePanelEvent});
    // The only pad that raises a different event for the fake interface; the weapons screen is
    // built to open on either.
    parts.weaponsShopPad = BuildShopPad(hub, looks, cells,
                                        {"Weapons Shop Pad", "WEAPONS", HubTuning::kWeaponsShopPadPosition, kWeaponRed,
                                         &cells.openPanelEvent, &cells.openFakePanelEvent});

    GameObject* start = GameObject::Create(HubTemplates::kStartPosName, &hub);
    start->transform.SetLocalPosition(HubTuning::kStartPosition);
    parts.startPos = &start->transform;
    GameObject* target = GameObject::Create(HubTemplates::kPointerTargetName, &hub);
    parts.pointerTarget = &target->transform;

    parts.hubArea = GameObject::Create("Hub Area", &hub);
    parts.hubArea->SetTag(HubTemplates::kHubAreaTag);
    const float side = 2.0f * HubTuning::kHalfSize;
    Box(*parts.hubArea, {side, HubTuning::kAreaHeight, side}, {0, HubTuning::kAreaHeight * 0.5f, 0}, true);
    // Needs the pads already in parts, so it comes after the three BuildShopPad calls. The
    // survivors are not in parts yet at this point, so the switch cannot rely on them.
    BuildFakeUiSwitch(parts, cells);
    parts.survivors = AddHubSurvivors(*parts.root);
    return parts;
}

void RegisterHubTemplate() {
    // GameCells::Get() runs when the template is built, not when it is registered. Just the root
    // is returned, so code that spawns the hub this way gets no HubParts and has to find things in
    // the object tree.
    Engine::Get().Templates().Register(HubTemplates::kHub,
                                       [](Transform* parent) { return BuildHub(parent, GameCells::Get()).root; });
}

}  // namespace korvex
