// The six drawing panels. On each the player draws one stroke, and what lies under the finger at every moment lights or
// darkens the panel's pieces; at the release every piece lit solves the panel, anything else sets it back.
//
// A button panel toggles each button that the finger enters; the finger may go from button to button only over the
// connectors between them. A tile panel lights a path of neighbouring tiles: each tile entered must lie at a step's
// length from the last one, a tile entered twice goes dark, and a block, or leaving the panel, sets it back to the
// tiles that are always lit.
#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/level_flow.h"
#include "levels/episode2/level72/script.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace vellaro::Level72 {
namespace {

using KeyWords = std::initializer_list<std::string_view>;

// A lit piece runs up to 1 in a fifth of a second, an unlit one back down.
constexpr float lighting = 5;

const SceneElement puzzle1Buttons[] = {int1_1, int1_2, int1_3, int1_4};
const SceneElement puzzle1Connectors[] = {dontLeave1, dontLeave2, dontLeave3, dontLeave4};
const SceneElement puzzle2Buttons[] = {int2_1, int2_2, int2_3, int2_4, int2_5};
const SceneElement puzzle2Connectors[] = {dontLeave2_1, dontLeave2_2, dontLeave2_3, dontLeave2_4};
const SceneElement puzzle3Buttons[] = {int3_1, int3_2, int3_3, int3_4, int3_5, int3_6, int3_7, int3_8};
const SceneElement puzzle3Connectors[] = {dontLeave3_1, dontLeave3_2, dontLeave3_3, dontLeave3_4,
                                          dontLeave3_5, dontLeave3_6, dontLeave3_7, dontLeave3_8};
const SceneList& puzzle1Tiles = p1LightList;
const SceneList& puzzle2Tiles = p2LightList;
const SceneList& puzzle3Tiles = p3LightList;

// The tiles that every panel lights by itself, by their places in its list.
const List<int> alwaysLit1{5, 11}, alwaysLit2{6, 12, 20}, alwaysLit3{};

// The stroke's steps: between tile centres that lie a long step apart, and on the second and third tile panels also a
// short one. Both tolerances are strict.
bool isStep(ElementRef from, ElementRef to, std::string_view firstTag) {
    const float d = distance(from->gameObject->position(), to->gameObject->position());
    const bool shortSteps = firstTag == "p2Light" || firstTag == "p3Light";
    return (shortSteps && std::abs(d - 2.6f) < 0.8f) || std::abs(d - 4.9f) < 0.25f;
}

void light(ElementRef piece, bool onlyBelowTop) {
    stampNow(piece, lighting);
    if (!piece->soundCustom.isPlaying() && (!onlyBelowTop || piece->current < 1)) AudioPlayer::play(piece->soundCustom);
}

template <int N>
bool allLit(const Lit<N>& lit) {
    return std::ranges::all_of(lit, [](bool on) { return on; });
}

template <int N>
int countLit(const Lit<N>& lit) {
    return static_cast<int>(std::ranges::count(lit, true));
}

// The second part of a registered path: "p1Holder.p1Light5" gives "p1Light5".
std::string_view secondPart(std::string_view path) {
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view rest = path.substr(dot + 1);
    return rest.substr(0, rest.find('.'));
}

// What lies under the finger and has one of the words in its name, the first word first. Everything along the ray is
// looked at, farthest first, so that of two things with the same word the nearer one wins, and every run alike.
std::string objectRaycast(KeyWords keyWords) {
    // The screen's own quad lies before everything, and is left out with whatever stands on the ignored layer.
    static const LayerMask everything = LayerMask::allBut({"IgnoreRaycast", "ScreenQuad"});
    static RaycastHit found[64];
    const Ray ray = mainCamera->screenPointToRay(customMouseInput());
    const std::span<RaycastHit> hits = Physics::raycastAll(ray, found, infinity, everything);
    if (hits.empty()) return "None";
    std::ranges::sort(hits, std::greater{}, &RaycastHit::distance);
    List<std::string> slots(keyWords.size());
    for (const RaycastHit& hit : hits) {
        const std::string& name = hit.collider->object().name;
        int j = 0;
        for (const std::string_view word : keyWords) {
            if (name.find(word) != std::string::npos) slots[j] = name;
            ++j;
        }
    }
    for (const std::string& slot : slots) {
        if (!slot.empty()) return slot;
    }
    return "None";
}

template <int N>
bool handleLightPuzzle(std::span<const SceneElement> puzzleButtons, std::span<const SceneElement> puzzleConnectors,
                       Lit<N>& litButtons) {
    Log::info("{}{}", "Number of lit buttons: ", countLit(litButtons));
    const std::string hit = objectRaycast({"int", "dont"});
    if (hit == "None") {
        state.currentFocusButton = "None";
        litButtons = {};
    }
    // Once all are litButtons the stroke may wander over the panel: only the release counts.
    if (allLit(litButtons)) return true;
    bool matched = false;
    for (int j = 0; j < static_cast<int>(puzzleButtons.size()); ++j) {
        const ElementRef button = puzzleButtons[j];
        if (button->name.find(hit) == std::string::npos) continue;
        if (state.currentFocusButton != button->name) {
            litButtons[j] = !litButtons[j];
            state.currentFocusButton = button->name;
        }
        if (litButtons[j]) {
            light(button, true);
        } else {
            stampNow(button, -lighting);
        }
        matched = true;
    }
    for (const SceneElement& connector : puzzleConnectors) {
        if (connector->name.find(hit) == std::string::npos) continue;
        state.currentFocusButton = connector->name;
        matched = true;
    }
    if (!matched) {
        state.currentFocusButton = "None";
        litButtons = {};
        for (const SceneElement& button : puzzleButtons) stampNow(button, -lighting);
    }
    return false;
}

template <int N>
void resetTiles(const Elements& puzzleTiles, const List<int>& alwaysLitTiles, Lit<N>& lit) {
    lit = {};
    state.lastLitTile = {};
    for (const ElementRef tile : puzzleTiles) stampNow(tile, -lighting);
    for (const int k : alwaysLitTiles) {
        lit[k] = true;
        light(puzzleTiles[k], true);
    }
}

template <int N>
bool handleLightPuzzleTiles(const Elements& puzzleTiles, KeyWords raycastTags, const List<int>& alwaysLitTiles,
                            Lit<N>& litTiles) {
    const std::string hit = objectRaycast(raycastTags);
    Log::info("{}", hit);
    if (hit == "None" || hit.find("Block") != std::string::npos) {
        state.currentFocusTile = "None";
        litTiles = {};
        for (const int k : alwaysLitTiles) {
            litTiles[k] = true;
            light(puzzleTiles[k], false);
        }
    }
    if (allLit(litTiles)) return true;
    for (int j = 0; j < puzzleTiles.size(); ++j) {
        const ElementRef tile = puzzleTiles[j];
        if (secondPart(tile->name) != hit) continue;
        if (state.currentFocusTile != tile->name) {
            if (!state.lastLitTile || isStep(state.lastLitTile, tile, *raycastTags.begin())) {
                litTiles[j] = !litTiles[j];
                state.lastLitTile = tile;
                state.currentFocusTile = tile->name;
            } else {
                state.currentFocusTile = "None";
            }
        }
        if (litTiles[j]) {
            state.lastLitTile = tile;
            light(tile, true);
        } else {
            stampNow(tile, -lighting);
        }
    }
    if (state.currentFocusTile == "None") resetTiles(puzzleTiles, alwaysLitTiles, litTiles);
    return false;
}

// What a solved release of each panel does.
void uncoverFirstKey() { stampNow(i1Hider); }
void openSecondHall() {
    stampNow(doorBig2);
    solveQuest("Puzzle2");
}
void openWheelCourt() {
    stampNow(doorMid);
    solveQuest("PortalRoomDoor");
}
void uncoverSecondKey() { stampNow(p1Hider); }
void raiseLeftStair() {
    showActionCamera(camActionStairs1, 2, 0, 0.5f);
    stampNow(stairsHider1);
    stampNow(stairsLeft, 1, 1);
    solveQuest("Puzzle4");
}
void uncoverPortalKey() { stampNow(p3Hider); }

template <int N>
void drawButtons(InteractionEventType type, SceneElement camera, std::span<const SceneElement> buttons,
                 std::span<const SceneElement> connectors, Lit<N>& lit, void (*solved)()) {
    if (!isAt(camera)) return;
    const bool allOn = handleLightPuzzle(buttons, connectors, lit);
    if (type != DragEnd) return;
    if (allOn) return solved();
    for (const SceneElement& button : buttons) stampNow(button, -lighting);
    lit = {};
    state.currentFocusButton = "None";
}

// `solved` answers whether the panel did what it does; the second tile panel does it only once.
template <int N>
void drawTiles(InteractionEventType type, SceneElement camera, const Elements& tiles, KeyWords tags,
               const List<int>& alwaysLitTiles, Lit<N>& lit, bool (*solved)()) {
    if (!isAt(camera)) return;
    const bool allOn = handleLightPuzzleTiles(tiles, tags, alwaysLitTiles, lit);
    if (type != DragEnd) return;
    if (allOn && solved()) return;
    lit = {};
    for (int k = 0; k < tiles.size(); ++k) {
        if (!contains(alwaysLitTiles, k)) stampNow(tiles[k], -lighting);
    }
    for (const int k : alwaysLitTiles) {
        lit[k] = true;
        light(tiles[k], false);
    }
    state.currentFocusTile = "None";
}

bool tilePanel1Solved() {
    uncoverSecondKey();
    return true;
}
bool tilePanel2Solved() {
    if (wasStamped(stairsHider1)) return false;
    raiseLeftStair();
    return true;
}
bool tilePanel3Solved() {
    uncoverPortalKey();
    return true;
}

}  // namespace

void initPanels() {
    for (const auto& panel :
         {std::span<const SceneElement>(puzzle1Buttons), std::span<const SceneElement>(puzzle2Buttons),
          std::span<const SceneElement>(puzzle3Buttons)}) {
        for (const SceneElement& button : panel) button->animateMaterialTo = -0.5f;
    }
    const struct {
        const Elements& tiles;
        const List<int>& alwaysLit;
    } panels[] = {{puzzle1Tiles, alwaysLit1}, {puzzle2Tiles, alwaysLit2}, {puzzle3Tiles, alwaysLit3}};
    for (const auto& panel : panels) {
        for (const ElementRef tile : panel.tiles) tile->animateMaterialTo = -0.5f;
        for (const int k : panel.alwaysLit) stampNow(panel.tiles[k]);
    }
    for (const int k : alwaysLit1) state.litTiles1[k] = true;
    for (const int k : alwaysLit2) state.litTiles2[k] = true;
}

void dragPanels(InteractionEventType type) {
    drawButtons(type, camInt1, puzzle1Buttons, puzzle1Connectors, state.litButtons1, uncoverFirstKey);
    drawButtons(type, camInt2, puzzle2Buttons, puzzle2Connectors, state.litButtons2, openSecondHall);
    drawButtons(type, camInt2_3, puzzle3Buttons, puzzle3Connectors, state.litButtons3, openWheelCourt);
    drawTiles(type, camPuzzle1, puzzle1Tiles, {"p1Light", "p1Background"}, alwaysLit1, state.litTiles1,
              tilePanel1Solved);
    drawTiles(type, camPuzzle2, puzzle2Tiles, {"p2Light", "p2Block", "p2Background"}, alwaysLit2, state.litTiles2,
              tilePanel2Solved);
    drawTiles(type, camPuzzle3, puzzle3Tiles, {"p3Light", "p3Block", "p3Background"}, alwaysLit3, state.litTiles3,
              tilePanel3Solved);
}

// Until the first key is uncovered, the first dark button of the first panel rises and falls, with a sound at each
// rise, to show where a stroke may begin.
void pulseFirstPanel() {
    if (wasStamped(i1Hider)) return;
    for (int j = 0; j < 4; ++j) {
        if (state.litButtons1[j]) continue;
        const ElementRef button = puzzle1Buttons[j];
        if (button->current == 0) {
            stampNow(button, 1.5f);
            AudioPlayer::play(button->soundCustom);
        } else if (button->current == 1) {
            stampNow(button, -1.5f);
        }
        return;
    }
}

bool isPanelFocus(const std::string& name, bool tiles) {
    if (name.empty() || name == "None") return true;
    const auto names = [&](std::span<const SceneElement> pieces) {
        return std::ranges::any_of(pieces, [&](const SceneElement& piece) { return piece->name == name; });
    };
    if (tiles) {
        return std::ranges::any_of(panelTiles(), [&](ElementRef tile) { return tile && tile->name == name; });
    }
    return names(puzzle1Buttons) || names(puzzle1Connectors) || names(puzzle2Buttons) || names(puzzle2Connectors) ||
           names(puzzle3Buttons) || names(puzzle3Connectors);
}

Elements panelTiles() {
    Elements all;
    for (const Elements& tiles : {puzzle1Tiles.get(), puzzle2Tiles.get(), puzzle3Tiles.get()})
        all.insert(all.end(), tiles.begin(), tiles.end());
    return all;
}

}  // namespace vellaro::Level72
