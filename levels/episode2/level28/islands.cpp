// Ashore: three handle levers that raise gates, five barrel covers that are lifted open, two chains of rings that must
// all be turned home, the three gem sockets that open the lighthouse, and the lighthouse's turning light.
#include "levels/episode2/level28/script.h"

namespace vellaro::Level28 {
namespace {

const Hotspots hotspot1 = regularHotspots(1);
const Hotspots hotspot6 = regularHotspots(6);

// A lever fires past this, and a cover lifted past `coverOpen` stays open.
constexpr float fired = 0.9f, coverOpen = 0.7f;

// Each lever raises its gate, shows the place behind it and lets the player watch.
const struct {
    SceneElement lever, gate, shown, camera;
    const char* quest;
} handleLevers[] = {
    {hiddenIslandLever, hiddenIslandGate, hiddenIslandInsideZoom, camHiddenIslandMain, nullptr},
    {keyDoorLever, keyTempleGate, keyTempleInsideZoom, camIslandTempleDoorKeyDoor, "OpenOuterTemple3Door"},
    {lastIslandCoverHandle, lastIslandCover, islandPlatoInsideZoom, camIslandMain, nullptr},
};

// The sockets of the lighthouse and the gems that show in them.
const struct {
    SceneElement socket, placed;
} gemSockets[] = {{gem1Placement, gem1Placed}, {gem2Placement, gem2Placed}, {gem3Placement, gem3Placed}};

// A chain is home when no ring is held and every ring rests on its first mark; the last snap runs twice as fast.
bool turnChainHome(const SceneList& chain) {
    bool solved = true;
    for (const ElementRef piece : chain) {
        if (piece->focused) {
            solved = false;
            continue;
        }
        moveTowardsHotspot(piece, *pickHotspot(piece, hotspot6), LevelTime::deltaTime);
        solved = solved && pickHotspotIndex(piece, hotspot6) == 0;
    }
    if (!solved) return false;
    for (const ElementRef piece : chain) moveTowardsHotspot(piece, *pickHotspot(piece, hotspot6), LevelTime::deltaTime);
    return true;
}

bool allGemsShow() {
    for (const auto& [socket, placed] : gemSockets) {
        if (!placed->visible) return false;
    }
    return true;
}

}  // namespace

void initIslands() {
    for (const SceneList* chain : {&chain1PuzzleList, &chain2PuzzleList}) {
        for (const ElementRef piece : *chain) {
            setElementAxis(piece, Vector3::right, RepeatMode::Repeat);
            piece->current = piece->target = piece->commited = 0.5f;
        }
    }
    setUsable(chain2PuzzleList, false);
    for (int i = 0; i < lighthouseLightList.size(); ++i) {
        lighthouseLightList[i]->repeatMode = RepeatMode::Repeat;
        lighthouseLightSmallList[i]->repeatMode = RepeatMode::Repeat;
        lighthouseLightSmallList[i]->visible = false;
    }
}

// The covers lift with the finger and stay open when let go high enough; the chains' rings turn round it.
void dragIslands(InteractionEventType type) {
    for (const ElementRef cover : barrelCoverList) {
        if (!cover->focused) continue;
        stateOffset(cover, -difference.y, type == DragEnd);
        if (type != DragEnd || cover->current <= coverOpen) continue;
        stampNow(cover, 1, 0);
        cover->usable = false;
    }
    for (const SceneList* chain : {&chain1PuzzleList, &chain2PuzzleList}) {
        for (const ElementRef piece : *chain) {
            if (piece->focused) dragRotate(type, piece, true, -1, 20);
        }
    }
}

void dragHandleLevers(InteractionEventType type) {
    for (const ElementRef handle : {keyDoorLever.get(), hiddenIslandLever.get(), lastIslandCoverHandle.get()}) {
        if (handle->focused) stateOffset(handle, difference.y * 0.55f, type == DragEnd);
    }
}

// A gem goes into a socket that is still empty; any gem fits any socket. The third one in lights the lighthouse.
void tapGems() {
    if (!usingItem(Gem1) && !usingItem(Gem2) && !usingItem(Gem3)) return;
    for (const auto& [socket, placed] : gemSockets) {
        if (!socket->hit) continue;
        // A gem dropped on a socket that shows one already would be used up, and the third socket never filled.
        if (placed->visible) return;
        placed->visible = true;
        removeUsedItem();
        if (!allGemsShow()) return;
        showActionCamera(camLighthouseEnter, 2, 0.2f, 0.5f);
        for (const auto& [each, gem] : gemSockets) stampNow(gem, 1, 0);
        solveQuest("OpenFinalDoor");
        return;
    }
}

void updateNote() {
    if (wasStamped(barrelCover4)) note1->usable = true;
}

// Let go, a lever glides to whichever end is nearer; once at the top it fires.
void updateHandleLevers() {
    for (const auto& each : handleLevers) {
        if (each.lever->focused) continue;
        moveTowardsHotspot(each.lever, *pickHotspot(each.lever, hotspot1), LevelTime::deltaTime);
        if (each.lever->current <= fired || wasStamped(each.lever)) continue;
        stampNow(each.lever, 1, 0);
        stampNow(each.gate, 1, 0);
        each.shown->visible = true;
        showActionCamera(each.camera, 0.4f, 0, 0.5f);
        if (each.quest) solveQuest(each.quest);
    }
}

// A cover not lifted far enough falls shut.
void closeCovers() {
    for (const ElementRef cover : barrelCoverList) {
        if (cover->usable && !cover->focused) stateTowards(cover, 0, 1, true, false);
    }
}

// The first chain raises the riser and frees the second; the second opens the box over the door key.
void updateChains() {
    if (turnChainHome(chain1PuzzleList) && !wasStamped(riser)) {
        setUsable(chain1PuzzleList, false);
        setUsable(chain2PuzzleList, true);
        stampNow(riser, 0.6f, 0.75f);
        showActionCamera(camRotPuzz3Action, 2, 0.15f, 0.5f);
        solveQuest("SolveChainPuzzle1");
    }
    if (turnChainHome(chain2PuzzleList) && !wasStamped(keyInsideBoxLid)) {
        setUsable(chain2PuzzleList, false);
        stampNow(keyInsideBoxLid, 0.6f, 0.75f);
        showActionCamera(camRotPuzzAction, 2, 0.15f, 0.5f);
    }
}

// The gems risen open the door; the light turns once in ten seconds from the start.
void updateLighthouse() {
    if (gem1Placed->current > fired && gem2Placed->current > fired && gem3Placed->current > fired) {
        stampNow(lighthouseDoor, 0.6f, 0.5f);
        lighthouseInsideZoom->visible = true;
    }
    for (int i = 0; i < lighthouseLightList.size(); ++i) {
        stateOffset(lighthouseLightList[i], LevelTime::deltaTime * 0.1f, true);
        stateOffset(lighthouseLightSmallList[i], LevelTime::deltaTime * 0.1f, true);
        lighthouseLightList[i]->visible = true;
        lighthouseLightSmallList[i]->visible = false;
    }
}

}  // namespace vellaro::Level28
