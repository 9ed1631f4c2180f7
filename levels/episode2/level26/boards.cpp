// The boards of 7 by 7 stone buttons. Each of the three pieces stands on one button and raises those around it; a
// button that no piece reaches sinks. A board never sets a value: it starts buttons rising or sinking, so that a
// button raised twice over is raised once, and one still rising carries on from where it is.
#include <cmath>
#include <cstdlib>

#include "engine/level_flow.h"
#include "levels/episode2/level26/script.h"
#include "platform/physics/physics.h"

namespace vellaro::Level26 {
namespace {

// What a piece raises reaches this far beyond its next neighbours.
constexpr int enhanceRadius = 1;
// How fast buttons and pieces rise and sink, a unit a second.
constexpr float rising = 2, sinking = -2;
// How a piece's holder is turned from the button under it.
const Vector3 holderTurn{90, -90, 0};
// How far the ray from the eye through the finger looks for a button.
constexpr float dragReach = 300;

// Each piece: the element that is taken and placed, and the holder that carries it.
struct Piece {
    SceneElement element, holder;
};
const Piece pieces[] = {
    {item_buttonCube, empButtonItemSq},
    {item_buttonCyl, empButtonItemCyl},
    {item_buttonCyl2, empButtonItemCyl2},
};

bool isPiece(int slot) { return slot >= 0 && slot < static_cast<int>(std::size(pieces)); }

int side(int buttons) { return static_cast<int>(std::sqrt(static_cast<float>(buttons))); }

// The selected piece, or emptySlot.
int selectedPiece() {
    for (const int piece : {Items::Cube, Items::Cylinder, Items::Cylinder2}) {
        if (usingItem(piece)) return piece;
    }
    return emptySlot;
}

// The holder stands where the button stood at the start, turned with the button as it is now.
void standOn(ElementRef holder, const Elements& buttonList, const List<Vector3>& originalPositions, int index) {
    holder->gameObject->setPosition(originalPositions[index]);
    holder->gameObject->setLocalEulerAngles(buttonList[index]->gameObject->eulerAngles() + holderTurn);
}

// A piece on a board is no longer a pickup: a tap on it goes through to its button.
void place(int piece, const Elements& buttonList, List<int>& slots, const List<Vector3>& originalPositions, int index) {
    slots[index] = piece;
    CameraControls::removeUsedItem();
    standOn(pieces[piece].holder, buttonList, originalPositions, index);
    pieces[piece].element->visible = true;
    pieces[piece].element->usable = false;
    stampNow(pieces[piece].element, rising);
    ProcessBoardPuzzle(buttonList, slots);
    state.draggingIndex = -1;
}

// The button that the ray from the eye through the finger meets first, or -1.
int buttonUnderFinger(const Elements& buttonList) {
    // Everything but the screen's own quad, which lies before every button.
    static const LayerMask screenQuadLayer = LayerMask::allBut({"ScreenQuad"});
    const Ray ray = mainCamera->screenPointToRay(CameraControls::customMouseInput());
    const auto hit = Physics::raycast(ray, dragReach, screenQuadLayer);
    if (!hit) return -1;
    const ObjectRef object = hit->collider->object();
    for (int j = 0; j < buttonList.size(); ++j) {
        if (buttonList[j]->gameObject == object) return j;
    }
    return -1;
}

}  // namespace

List<int> CalculateChangeIndexes(int targetIndex, int buttonSlotsLength, int buttonSlotItem, int enhanceRadius) {
    const int s = side(buttonSlotsLength), reach = enhanceRadius + 1;
    const int r = targetIndex / s, c = targetIndex % s;
    List<int> marked(static_cast<size_t>(buttonSlotsLength), 0);
    for (int index = 0; index < buttonSlotsLength; ++index) {
        const int rows = std::abs(index / s - r), columns = std::abs(index % s - c);
        const bool square = rows <= reach && columns <= reach, diamond = rows + columns <= reach;
        const bool cylinder = buttonSlotItem == Items::Cylinder || buttonSlotItem == Items::Cylinder2;
        if ((buttonSlotItem == Items::Cube && square) || (cylinder && diamond)) marked[index] = 1;
    }
    return marked;
}

void StampButtons(const Elements& buttonList, const List<int>& changeIndexes, const List<int>& buttonSlots,
                  float direction) {
    for (int i = 0; i < changeIndexes.size(); ++i) {
        if (changeIndexes[i] != 1) continue;
        stampNow(buttonList[i], direction);
        if (isPiece(buttonSlots[i])) stampNow(pieces[buttonSlots[i]].element, direction);
    }
}

void ProcessBoardPuzzle(const Elements& buttonList, const List<int>& buttonSlots) {
    for (const ElementRef button : buttonList) stampNow(button, sinking);
    for (int t = 0; t < buttonList.size(); ++t)
        StampButtons(buttonList, CalculateChangeIndexes(t, buttonSlots.size(), buttonSlots[t], enhanceRadius),
                     buttonSlots, rising);
}

void ProcessBoardPuzzleInput(const Elements& buttonList, List<int>& buttonSlots,
                             const List<Vector3>& buttonsOriginalPositions) {
    for (int i = 0; i < buttonList.size(); ++i) {
        if (!buttonList[i]->focused) continue;
        const int newPiece = selectedPiece(), old = buttonSlots[i];
        if (isPiece(old)) {
            if (!CameraControls::takeItem(old)) return;
            buttonSlots[i] = emptySlot;
            pieces[old].element->visible = false;
            stampNow(pieces[old].element, sinking);
            ProcessBoardPuzzle(buttonList, buttonSlots);
        }
        if (newPiece != emptySlot) place(newPiece, buttonList, buttonSlots, buttonsOriginalPositions, i);
    }
}

void dragBoardPuzzle(InteractionEventType type, const Elements& buttonList, List<int>& slots,
                     const List<Vector3>& originalPositions) {
    if (state.draggingIndex == -1) {
        for (int i = 0; i < buttonList.size(); ++i) {
            if (buttonList[i]->focused && slots[i] != emptySlot) state.draggingIndex = i;
        }
    } else if (slots.has(state.draggingIndex)) {
        ElementRef piece, holder;
        getBoardElement(slots, state.draggingIndex, piece, holder);
        const int j = holder ? buttonUnderFinger(buttonList) : -1;
        if (j >= 0 && j != state.draggingIndex && slots[j] == emptySlot) {
            slots[j] = slots[state.draggingIndex];
            slots[state.draggingIndex] = emptySlot;
            state.draggingIndex = j;
            standOn(holder, buttonList, originalPositions, j);
            ProcessBoardPuzzle(buttonList, slots);
        }
    }
    if (type == DragEnd) state.draggingIndex = -1;
}

void getBoardElement(const List<int>& slots, int index, ElementRef& element, ElementRef& elementEmp) {
    element = {};
    elementEmp = {};
    if (!slots.has(index) || !isPiece(slots[index])) return;
    element = pieces[slots[index]].element;
    elementEmp = pieces[slots[index]].holder;
}

bool CheckIfButtonsAreSolved(const Elements& buttonsList, const List<int>& mask) {
    if (state.draggingIndex != -1) return false;
    for (int i = 0; i < buttonsList.size(); ++i) {
        if (buttonsList[i]->current != (contains(mask, i) ? 1.0f : 0.0f)) return false;
    }
    return true;
}

}  // namespace vellaro::Level26
