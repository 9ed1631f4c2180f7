/*
 * Lets the player swap pieces on a panel, while large pillars make the same swap. The first tap
 * selects a piece with an icon, and a second tap drops it or names its partner. Then update moves
 * both pairs until they arrive, and further taps are ignored meanwhile. The module's single state
 * holds the selection, the running swap and the place of each piece, and update compares those
 * places with two wanted arrangements to show the portal's zoom or make the note usable.
 */
#include "levels/episode4/level114/big_magnets.h"

#include "levels/common/square_swap.h"
#include "levels/episode4/level114/objects.h"

namespace vellaro::Level114::BigMagnets {
namespace {

using namespace LevelBase114;

// An Icon can be selected first. A Plain piece can only be the partner, and a Blocked one is
// neither until unblock makes it Plain.
enum Kind : int { Plain, Icon, Blocked };

constexpr int pieces = 9;
constexpr int anywhere = -1;
constexpr float iconSpeed = 10;
constexpr float swapRate = 1;

// The place of each piece.
using Places = Array<int, pieces>;
// Indexed by piece, with -1 where the place is free. Piece 3 must be at place 1, piece 4 at 7 and
// piece 6 at 4. Places 1 and 7 start under blocked pieces, so both of those must be unblocked
// first.
constexpr Places bigMagnetsCorrect{-1, -1, -1, 1, 7, -1, 4, -1, -1};
// This differs for pieces 3 and 6, so the two arrangements cannot hold at the same time. Here
// piece 7 alone has to be unblocked.
constexpr Places bigMagnetsCorrectNote{-1, -1, -1, 2, 7, -1, 5, -1, -1};

struct State {
    // The selected piece and, during a swap, its partner; then the pillars of both.
    ElementRef panelFirstMagnet, panelSecondMagnet;
    Vector3 panelFirstMagnetDestPosition, panelSecondMagnetDestPosition;
    ElementRef firstBigMagnet, secondBigMagnet;
    Vector3 firstBigMagnetDestPosition, secondBigMagnetDestPosition;
    ElementRef panelHighlighted;
    Array<Kind, pieces> bigMagnetsValues{Plain, Blocked, Plain, Icon, Icon, Plain, Icon, Blocked, Plain};
    Places bigMagnetsCurrent{0, 1, 2, 3, 4, 5, 6, 7, 8};
    float swapMagnetsTime = 0;
    ElementRef firstMagnetClickCamera;
    Array<ElementRef, pieces> bigMagnetsHighlight;
} state;

// Half of a later swap is prepared here: where the selected piece and its pillar stand now is
// where their partners will go. The camera is remembered so that update can drop the selection
// when the player looks elsewhere.
void select(int piece) {
    state.panelFirstMagnet = MIconTarget_List[piece];
    state.panelSecondMagnetDestPosition = state.panelFirstMagnet->gameObject->position();
    state.firstBigMagnet = MagnetPillar_List[piece];
    state.secondBigMagnetDestPosition = state.firstBigMagnet->gameObject->position();
    state.panelHighlighted = state.bigMagnetsHighlight[piece];
    stampNow(state.panelHighlighted, iconSpeed);
    state.firstMagnetClickCamera = getCurrentCamera();
}

void deselect() {
    stampNow(state.panelHighlighted, -iconSpeed);
    // An empty panelFirstMagnet is what means that nothing is selected. The other fields may keep
    // old values, since select sets them again.
    state.panelFirstMagnet = {};
}

// Setting panelSecondMagnet marks the swap as running, which turns tap away and sends update to
// advanceSwap.
void startSwap(int partner) {
    state.panelSecondMagnet = MIconTarget_List[partner];
    state.panelFirstMagnetDestPosition = state.panelSecondMagnet->gameObject->position();
    state.secondBigMagnet = MagnetPillar_List[partner];
    state.firstBigMagnetDestPosition = state.secondBigMagnet->gameObject->position();
    stampNow(state.panelHighlighted, -iconSpeed);
    const int selected = indexOf(MIconTarget_List, state.panelFirstMagnet);
    // The places are exchanged at the start, not on arrival, so an arrangement already counts
    // while its pieces are moving. Swapping piece 3 with piece 2 from the start gives piece 3
    // place 2 and piece 2 place 3.
    std::swap(state.bigMagnetsCurrent[partner], state.bigMagnetsCurrent[selected]);
    state.swapMagnetsTime = 0;
}

// The directions are the object's own, so the shift follows the way it is turned.
void shift(ElementRef element, float ahead, float right = 0) {
    const ObjectRef object = element->gameObject;
    object->setPosition(object->position() + object->forward() * ahead + object->right() * right);
}

// The pillars keep time with the pieces, and fly high enough to pass over the others.
void advanceSwap() {
    // Both swaps are rebuilt in each frame from the state and share one time, which keeps them
    // together. The time is the part carried over to the next frame.
    SquareSwap panel{{state.panelFirstMagnet, {}},
                     state.panelSecondMagnet,
                     state.panelSecondMagnetDestPosition,
                     state.panelFirstMagnetDestPosition,
                     state.swapMagnetsTime};
    SquareSwap pillars{{state.firstBigMagnet, {}},
                       state.secondBigMagnet,
                       state.secondBigMagnetDestPosition,
                       state.firstBigMagnetDestPosition,
                       state.swapMagnetsTime};
    pillars.advance(swapRate);
    const bool arrived = panel.advance(swapRate);
    state.swapMagnetsTime = panel.time;
    // Clearing both pieces ends the swap and lets taps in again. The return skips the lift, so
    // nothing is shifted off its destination.
    if (arrived) {
        state.panelFirstMagnet = state.panelSecondMagnet = {};
        return;
    }
    const float lift = panel.lift();
    // The two of a pair are lifted by different amounts, 0.5 against 1 here and 30 against 15 for
    // the pillars, so they pass at different heights.
    shift(state.panelFirstMagnet, lift * 0.5f);
    shift(state.panelSecondMagnet, lift);
    shift(state.firstBigMagnet, lift * 30, lift * 5);
    shift(state.secondBigMagnet, lift * 15);
}

bool arrangedAs(const Places& wanted) {
    for (int piece = 0; piece < pieces; ++piece) {
        if (wanted[piece] != anywhere && wanted[piece] != state.bigMagnetsCurrent[piece]) return false;
    }
    return true;
}

// Whatever a later tap or frame will reach for must be there.
void requireWholeSelection(const Archive& archive) {
    // The first rule serves deselect and advanceSwap, which use the icon and the pillar; the
    // second serves a running swap; the last serves select, which stamps the icon of the chosen
    // piece.
    archive.require(!state.panelFirstMagnet || (state.firstBigMagnet && state.panelHighlighted),
                    "a selection lacks its pillar or its icon");
    archive.require(!state.panelSecondMagnet || (state.panelFirstMagnet && state.secondBigMagnet),
                    "a swap lacks a piece or a pillar");
    for (int piece = 0; piece < pieces; ++piece)
        archive.require(state.bigMagnetsValues[piece] != Icon || state.bigMagnetsHighlight[piece],
                        "an icon is missing");
}

}  // namespace

void init() {
    state = {};
    // The filled entries, 3, 4 and 6, must be the pieces marked Icon in bigMagnetsValues. It is
    // set after the reset above, which would empty it.
    state.bigMagnetsHighlight = {{{}, {}, {}, MagnetIcon_H, MagnetIcon_L, {}, MagnetIcon_M, {}, {}}};
    for (const auto& icon : {MagnetIcon_H, MagnetIcon_M, MagnetIcon_L}) {
        icon->soundActivate = once(AudioLib::stoneClickShort);
        icon->animateMaterialTo = pickedHighlight;
    }
    PortalZoom->usable = false;
}

// The piece must be from 0 to 8. As Plain it can take part in a swap but still cannot be selected
// first.
void unblock(int piece) { state.bigMagnetsValues[piece] = Plain; }

void tap() {
    const int piece = focusedIndex(MIconTarget_List);
    if (piece < 0 || state.panelSecondMagnet) return;
    if (!state.panelFirstMagnet) {
        if (state.bigMagnetsValues[piece] == Icon) select(piece);
    } else if (state.panelFirstMagnet == MIconTarget_List[piece]) {
        deselect();
    } else if (state.bigMagnetsValues[piece] != Blocked) {
        // A tap on a blocked piece does nothing and keeps the selection.
        startSwap(piece);
    }
}

void update() {
    // A running swap is tested first, so leaving the camera cannot deselect a piece in mid-flight.
    // The swap always runs to its end.
    if (state.panelSecondMagnet) {
        advanceSwap();
    } else if (state.panelFirstMagnet && !isAt(state.firstMagnetClickCamera)) {
        deselect();
    }

    constexpr std::string_view quest = "SolveUndergroundMagnetsPuzzle";
    // This is worked out anew in each frame, so moving a needed piece away hides the zoom again.
    // The quest is guarded by isQuestOpen, as the arrangement stays true for many frames.
    PortalZoom->usable = PortalZoom->visible = arrangedAs(bigMagnetsCorrect);
    if (PortalZoom->usable && isQuestOpen(quest)) solveQuest(quest);
    PortalNote->usable = arrangedAs(bigMagnetsCorrectNote);
}

void block(Archive& archive) {
    const Elements icons{MagnetIcon_H, MagnetIcon_M, MagnetIcon_L};
    archive.optionalMember(state.panelFirstMagnet, MIconTarget_List);
    archive.optionalMember(state.panelSecondMagnet, MIconTarget_List);
    archive(state.panelFirstMagnetDestPosition, state.panelSecondMagnetDestPosition);
    archive.optionalMember(state.firstBigMagnet, MagnetPillar_List);
    archive.optionalMember(state.secondBigMagnet, MagnetPillar_List);
    archive(state.firstBigMagnetDestPosition, state.secondBigMagnetDestPosition);
    archive.optionalMember(state.panelHighlighted, icons);
    archive.range(state.bigMagnetsValues, Plain, Blocked);
    // Each place must occur exactly once, which swapping two entries preserves.
    archive.permutation(state.bigMagnetsCurrent);
    archive(state.swapMagnetsTime, state.firstMagnetClickCamera);
    archive.optionalMember(state.bigMagnetsHighlight, icons);
    requireWholeSelection(archive);
}

}  // namespace vellaro::Level114::BigMagnets
