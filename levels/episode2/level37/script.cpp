// The old fig of the oasis and the floors built into it. On the ground a rotator raises six movers and frees the first
// ladder piece; the second lies by the basin, and both mend the ladder to the first floor. There a second rotator opens
// the first floor's door, a slider the second floor's, and a branch shaken three times drops the third key; a turning
// column frees the portal key. The three keys join on one stone into one key. The portal door above carries three
// connectors: turned all to their zero they take the joined key, and the door opens on the gate.
//
// On the opened door a lever raises five movers of its own: two of them together uncover the third note.
#include "levels/episode2/level37/script.h"
#include "levels/common/particles.h"

namespace vellaro::Level37 {
namespace {

const Quests quests{"GetLadderPiece1",    "GetLadderPiece2", "PutLadderPieces", "GetKey2",
                    "SolveSecondRotator", "GetKey1",         "SolveSlider",     "GetKey3",
                    "GetPortalKey",       "AssembleKey",     "PlaceKey",        "UsePortalKey"};

List<ItemDefinition> itemDefinitions() {
    return {{"Ladder1", item_ladderPiecePickup1, {-0.06f, 0, 0, 0, 0, 0, 6}},
            {"Ladder2", item_ladderPiecePickup2, {0, 0, 0, 50, -37, 0, 0.2f}},
            {"Key1", item_Key1, {0, 0.08f, 0, -27.6f, -6.22f, -62.52f, 13}},
            {"Key2", item_Key2, {0.18f, -0.17f, 0.01f, -11.47f, -29.6f, -62.39f, 15}},
            {"Key3", item_Key3, {0.06f, 0, 0, -29.8f, 102.6f, 48.3f, 13.5f}},
            {"KeyConnected", item_keyConnected, {-0.01f, 0, -0.07f, -40.9f, 710.8f, 267.4f, 10}},
            {"PortalKey", item_PortalKey, {0, 0, 0, -51.93f, -2.698f, -87.687f, 15}}};
}

// The gate shows when the portal key is in, and either face of it ends the level.
const GatePortal wayOut{.gate = Portal,
                        .energy = prednji,
                        .keyTarget = portalKeyHit,
                        .keyPlaced = PortalKeyPlacer,
                        .cameraThrough = camPortalFinish,
                        .keyItem = PortalKey,
                        .quest = "UsePortalKey",
                        .targetIsHit = true,
                        .entrance = prednji,
                        .backEnergy = zadnji};

const Zoom zooms[] = {
    {GroundZoom, camGroundFloor},
    {laddersGroundFixGoUpZoom, camFirstFloorMain, {camLadderGroundHelp1, camLadderGroundHelp2}},
    {ladderFirstFloorGoUpZoom, camSecondFloor, {camLadderHelp1, camLadderHelp2}, 1.3f},
    {laddersTopFloorZoom, camTopFloor, {camTopFloor1}, 1.3f},
    {portalZoom, camPortalDoor},
    {puzzleGroundFloorZoom, camPuzzleGroundFloor},
    {keyConnectorZoom, camKeyConnector},
    {firstFloorPuzzleZoom, camFirstFloorPuzzle},
    {secondFloorPuzzleZoom, camPuzzleSecondFloor},
    {firstFloorDoorZoom, camFirstFloorDoor},
    {camFirstFloorWalkUpstairsZoom,
     camFirstFloorBranch,
     {camFirstFloorGoUpstairsHelp1, camFirstFloorGoUpstairsHelp2},
     1.4f},
    {camBranch1Zoom, camFirstFloorBranchOnTop},
    {secondFloorDoorZoom, camSecondFloorDoor},
    {secondFloorDoorGoUpZoom, camSecondFloorBranch, {camSecondFloorClmbHelp}, 1.4f},
    {secondBranchShakeBranchZoom, camSecondFloorBranchShake},
    {secondBranchPuzzleZoom, camColumnPuzzle},
};
// Before the ladder is mended its foot is as far as one gets; after, the same tap climbs.
const Zoom climbFromGround{laddersGroundZoom, camFirstFloorMain, {camLadderGroundHelp1, camLadderGroundHelp2}, 1.3f};
const Zoom toLadderFoot{laddersGroundZoom, camLadderGround};
const SceneElement waysDown[] = {laddersGoGroundZoom, laddersGoGroundFloorZoom, laddersTopLevelGoDownZoom};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camGroundFloor, AudioLib::grassWalk},
    {camGroundFloor, camPuzzleGroundFloor, AudioLib::grassWalk},
    {camGroundFloor, camKeyConnector, AudioLib::grassWalk},
    {camGroundFloor, camLadderGround, AudioLib::grassWalk},
    {camLadderGround, camFirstFloorMain, AudioLib::laddersWalk},
    {camFirstFloorMain, camFirstFloorPuzzle, AudioLib::woodWalk},
    {camFirstFloorMain, camFirstFloorDoor, AudioLib::woodWalk},
    {camGroundFloor, camFirstFloorMain, AudioLib::laddersWalk},
    {camFirstFloorMain, camSecondFloor, AudioLib::laddersWalk},
    {camFirstFloorDoor, camFirstFloorBranch, AudioLib::woodWalk},
    {camFirstFloorBranch, camFirstFloorBranchOnTop, AudioLib::woodWalk},
    {camSecondFloor, camTopFloor, AudioLib::woodWalk},
    {camTopFloor, camPortalDoor, AudioLib::woodWalk},
    {camSecondFloor, camSecondFloorDoor, AudioLib::woodWalk},
    {camSecondFloorDoor, camSecondFloorBranch, AudioLib::woodWalk},
    {camSecondFloorBranch, camColumnPuzzle, AudioLib::woodWalk},
    {camSecondFloorBranch, camSecondFloorBranchShake, AudioLib::woodWalk},
    {camSecondFloor, camPuzzleSecondFloor, AudioLib::woodWalk},
};

// The connectors' snap points, a ninth of a turn apart; the first, at 0, is where each must rest.
Hotspots hotspot9;

// The sand that the placed key shakes from the door, and the sand that falls as the keys join.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2;
};
Effects effects;

void followWays() {
    followZooms(zooms);
    if (laddersGroundZoom->focused) {
        (ladderWoodReveal1->visible && ladderWoodReveal2->visible ? climbFromGround : toLadderFoot).fly();
    }
    for (const SceneElement& down : waysDown) {
        if (down->focused) back();
    }
}

// Each tap swings the branch to its other side; the third shakes the key loose.
void shakeTheBranch() {
    if (!shakeBranch->focused) return;
    ++state.branchClick;
    stampNow(shakeBranch, shakeBranch->current < 0.5f ? 2 : -2);
}

// Either piece fits either gap of the ladder.
void placeLadderPieces() {
    if (!usingItem(Ladder1) && !usingItem(Ladder2)) return;
    const auto place = [](ElementRef gap, ElementRef piece, ElementRef other) {
        if (!gap->hit || piece->visible) return;
        piece->visible = true;
        removeUsedItem();
        if (other->visible) solveQuest("PutLadderPieces");
    };
    place(laddersFixHit1, ladderWoodReveal1, ladderWoodReveal2);
    place(laddersFixHit2, ladderWoodReveal2, ladderWoodReveal1);
}

struct KeyPiece {
    SceneElement pickup;
    Items item;
    const char* quest;
    SceneElement shown;
};
const KeyPiece keyPieces[] = {
    {item_Key1, Key1, "GetKey1", key1Show},
    {item_Key2, Key2, "GetKey2", key2Show},
    {item_Key3, Key3, "GetKey3", key3Show},
};

void takeAndPlaceKeyPieces() {
    for (const KeyPiece& piece : keyPieces) {
        if (!piece.pickup->focused) continue;
        takeItem(piece.item);
        solveQuest(piece.quest);
    }
    for (const KeyPiece& piece : keyPieces) {
        if (!usedOn(piece.item, keyConnectorHit)) continue;
        piece.shown->visible = true;
        removeUsedItem();
    }
}

// The joined key opens the portal door.
void placeJoinedKey() {
    if (!usedOn(KeyConnected, keyPlacerHit)) return;
    keyPlacer1->visible = true;
    keyPlacerHit->visible = false;
    portalKeyHit->visible = true;
    stampNow(doorPortal, 1);
    effects.pParticlesSand1->play();
    removeUsedItem();
    showActionCamera(camPortalDoor, 0.4f, 0, 0.5f);
    solveQuest("PlaceKey");
}

void tap() {
    followWays();
    if (wayOut.tap()) portal->visible = true;
    if (item_PortalKey->focused) {
        takeItem(PortalKey);
        solveQuest("GetPortalKey");
    }
    shakeTheBranch();
    if (item_ladderPiecePickup1->focused) {
        takeItem(Ladder1);
        solveQuest("GetLadderPiece1");
    }
    if (pickupLadderHit->focused) {
        takeItem(Ladder2);
        pickupLadderHit->usable = false;
        solveQuest("GetLadderPiece2");
    }
    placeLadderPieces();
    takeAndPlaceKeyPieces();
    if (item_keyConnected->focused) {
        takeItem(KeyConnected);
        solveQuest("AssembleKey");
    }
    placeJoinedKey();
}

// Five releases on the leaves move them one after another.
void moveLeaves(InteractionEventType type) {
    if (type != DragEnd || !leafZoom->focused) return;
    if (wasStamped(leaf4)) {
        stampNow(leaf5, 2);
        leafZoom->usable = false;
        return;
    }
    const ElementRef next = wasStamped(leaf3) ? leaf4 : wasStamped(leaf2) ? leaf3 : wasStamped(leaf1) ? leaf2 : leaf1;
    stampNow(next, 2);
}

void drag(InteractionEventType type) {
    // The bottom connector sits the other way up on its holder, so it turns with the finger the other way.
    for (const ElementRef connector : state.keyConnectors) {
        const float magnitude = connector == empDoorPortal_doorPortal_empHolder_keyConnectorBottom ? 1 : -1;
        if (connector->focused) dragRotate(type, connector, true, magnitude, 5);
    }
    dragMoverControls(type);
    moveLeaves(type);
    dragDoorLever(type);
}

// The joined key's place shows once all three connectors rest at their zero; it never hides again by itself.
void showKeyPlace() {
    for (const ElementRef connector : state.keyConnectors) {
        if (pickHotspotIndex(connector, hotspot9) != 0) return;
    }
    keyPlacerHit->visible = true;
}

void glideConnectors() {
    for (const ElementRef connector : state.keyConnectors) {
        if (connector->focused) continue;
        moveTowardsHotspot(connector, *pickHotspot(connector, hotspot9), LevelTime::deltaTime * 0.5f);
    }
}

// The three keys on their stone join into one, once.
void joinKeys() {
    if (!key1Show->visible || !key2Show->visible || !key3Show->visible) return;
    for (const ElementRef part :
         {keyConnectorAnimation1, keyConnectorAnimation2, keyConnectorAnimation3, glower, glower2}) {
        stampNow(part, 2);
    }
    for (const ElementRef shown : {key1Show, key2Show, key3Show}) {
        shown->visible = false;
        stampNow(shown, 0.1f);
    }
    keyConnectorHit->usable = false;
    item_keyConnected->visible = true;
    effects.pParticlesSand2->play();
}

void dropThirdKey() {
    if (state.branchClick != 3) return;
    stampNow(item_Key3, 1, 0.5f);
    item_Key3->usable = true;
    shakeBranch->usable = false;
}

void update() {
    showKeyPlace();
    updateMoverPuzzles();
    glideConnectors();
    if (ladderWoodReveal1->visible && ladderWoodReveal2->visible) laddersGroundFixGoUpZoom->usable = true;
    joinKeys();
    dropThirdKey();
    wayOut.update();
}

void initSounds() {
    const auto slides = [](const Elements& elements, const Sound& sound) {
        for (const ElementRef element : elements) element->soundSlide = sound;
    };
    const Sound stone = looping(AudioLib::stoneSlide, 0.6f);
    for (const ElementRef plank : {ladderWoodReveal1, ladderWoodReveal2}) {
        plank->soundActivate = once(AudioLib::putLadderPlank);
    }
    slides({puzzle1Rotator}, stone);
    slides(puzzle1MoverList, stone);
    branchDoorOpener->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
    slides({puzzle2Rotator}, stone);
    slides(puzzle2MoverList, stone);
    for (const ElementRef leaf : leafList) leaf->soundActivate = once(AudioLib::leaf, 0.5f);
    doorFirstFloor->soundSlide = once(AudioLib::woodDoorSlide);
    slides(state.keyConnectors, stone);
    slides({puzzle3Interactable}, stone);
    slides(puzzle3MoverList, stone);
    doorSecondFloor->soundSlide = once(AudioLib::woodDoorSlide);
    shakeBranch->soundGrab = once(AudioLib::shakeBranch);
    slides(puzzle4MoverList, stone);
    slides({puzzle4Interactable}, stone);
    item_PortalKey->soundActivate = once(AudioLib::waterRise);
    for (const ElementRef shown : {key1Show, key2Show, key3Show})
        shown->soundActivate = once(AudioLib::stoneClick, 0.65f);
    slides({keyConnectorAnimation1, keyConnectorAnimation2, keyConnectorAnimation3}, stone);
    doorPortal->soundSlide = once(AudioLib::woodDoorSlide);
    note3Liana->soundActivate = once(AudioLib::leaf);
}

// Each connector starts turned away from its zero: the left, the right and the bottom one.
void initConnectors() {
    state.keyConnectors = {empDoorPortal_doorPortal_empHolder_keyConnectorLeft,
                           empDoorPortal_doorPortal_empHolder_keyConnectorRight,
                           empDoorPortal_doorPortal_empHolder_keyConnectorBottom};
    const float starts[] = {0.3f, 0.77f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        setElementAxis(state.keyConnectors[i], Vector3::zero, RepeatMode::Repeat);
        stateSet(state.keyConnectors[i], starts[i], true);
    }
}

// The ground, the first and the second floor are each looked round from the middle of the floor.
void initCranes() {
    const std::pair<SceneElement, SceneElement> cranes[] = {{camGroundFloor, empCamGroundFloor},
                                                            {camFirstFloorMain, empCamFirstFloorMain},
                                                            {camSecondFloor, empCamSecondFloor}};
    for (const auto& [view, crane] : cranes) {
        view->cameraType = CameraType::LookCraneHorizontal;
        view->cameraCrane = crane;
    }
}

// An array as long as the one that `init` built, with the very items that it built.
template <class Items>
void sameAsBuilt(Archive& archive, Items& items) {
    const Items built = items;
    int count = items.size();
    archive.fixed(count);
    archive.items(items);
    archive.require(items == built, "an item has changed");
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems(itemDefinitions());
    state = {};
    initMoverPuzzles();
    hotspot9 = regularHotspots(9);
    initConnectors();
    initCranes();
    setVisible({ladderWoodReveal1, ladderWoodReveal2}, false);
    laddersGroundFixGoUpZoom->usable = false;
    setVisible({item_keyConnected, key1Show, key2Show, key3Show, keyPlacerHit, keyPlacer1, portal, portalKeyHit},
               false);
    wayOut.init();
    setUsable({item_Key3, item_ladderPiecePickup1, item_PortalKey, note3}, false);
    setVisible({camFirstFloorWalkUpstairsZoom, secondFloorDoorGoUpZoom}, false);
    for (const ElementRef part : {keyConnectorAnimation1, keyConnectorAnimation2, keyConnectorAnimation3}) {
        part->animateMaterialTo = -0.6f;
    }
    for (const ElementRef glow : {glower, glower2}) glow->animateMaterialTo = -0.1f;
    effects.pParticlesSand1 = stoppedParticles("FallingSand2");
    effects.pParticlesSand2 = stoppedParticles("FallingSand2 (1)");
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    sameAsBuilt(archive, state.keyConnectors);
    archive.range(state.branchClick, 0, 3);
    for (List<float>* marks : {&state.puzzle1MoverPos, &state.puzzle2MoverPos, &state.puzzle3MoverPos,
                               &state.puzzle4MoverPos, &state.puzzle5MoverPos}) {
        sameAsBuilt(archive, *marks);
    }
}

}  // namespace vellaro::Level37
