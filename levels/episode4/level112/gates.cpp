/*
 * Runs six gates, three behind panels of turning hexagons and three behind panels of squares that
 * trade places. A panel compares its pieces with its goal in each update and opens its gate when
 * they agree, which stamps the door, solves the quest and frees the next zoom. All square panels
 * share one swap, so just one pair can be in motion at a time. init fills the panels from fresh
 * values and must run before the others.
 */
#include "levels/episode4/level112/gates.h"

#include <algorithm>

#include "levels/common/square_swap.h"
#include "levels/episode4/level112/objects.h"

namespace vellaro::Level112::Gates {
namespace {

using namespace LevelBase112;

// What a solved panel sets off. The stamp on the door is the sole record of being open, so both
// kinds of panel ask isOpen before they call open.
struct Gate {
    ElementRef door;
    const char* quest;
    // The way on from it.
    ElementRef nextZoom;

    bool isOpen() const { return wasStamped(door); }
    void open(float delay) const {
        stampNow(door, 1, delay);
        solveQuest(quest);
        nextZoom->usable = true;
    }
};

// The hexagons

constexpr int sides = 6;
const Hotspots hotspots6 = regularHotspots(sides);

// A ring of answers for tiles that turn in sixths. Each answer needs one entry for each tile, in
// the order of tiles.
struct HexagonPanel {
    Elements tiles;
    Gate gate;
    // In sixths of a turn, for each tile. Some tiles look the same in several positions, so there are several answers.
    List<List<int>> correct;
    List<int> start = {};

    void init();
    void update() const;
    bool standsAs(const List<int>& steps) const;
};

Array<HexagonPanel, 3> hexagonPanels;

void HexagonPanel::init() {
    constexpr Array startSteps{3, 2, 4, 1};
    for (const ElementRef& tile : tiles) {
        // The size before the push is the index of the tile, so the tiles start at 3, 2, 4, 1, 3
        // and so on. This relies on start being empty, which the assignment in Gates::init sees
        // to.
        start.push_back(startSteps[start.size() % startSteps.size()]);
        setElementAxis(tile, Vector3::up, RepeatMode::Repeat);
        stateSet(tile, static_cast<float>(start.back()) / sides, true);
        tile->soundSlide = looping(AudioLib::gear);
    }
}

bool HexagonPanel::standsAs(const List<int>& steps) const {
    for (int k = 0; k < tiles.size(); ++k) {
        // A tile committed at a third of a turn gives 2 and matches a step of 2. The tolerance is
        // a tenth of a step.
        if (std::abs(tiles[k]->commited * sides - static_cast<float>(steps[k])) > 0.1f) return false;
    }
    return true;
}

void HexagonPanel::update() const {
    // The tiles go on snapping after the gate is open; just the search for an answer stops.
    for (const ElementRef& tile : tiles) snapWhenReleased(tile, hotspots6, 0.2f);
    if (gate.isOpen()) return;
    if (std::ranges::any_of(correct, [this](const List<int>& steps) { return standsAs(steps); })) gate.open(0.2f);
}

// The squares

struct SquarePanel {
    // The index k means the same square in squares, values and current. Swaps change current
    // alone, so a value stays with its square.
    Elements squares;
    Gate gate;
    ElementRef slider;
    List<int> values;
    // The slot that each square stands in. The first half of the slots is weighed against the second.
    List<int> current;

    void init() const;
    void weigh() const;
    void tap(int index);
};

Array<SquarePanel, 3> squarePanels;
// One for all three panels.
SquareSwap swap;

// The scene has square k in slot k.
void SquarePanel::init() const {
    // The positions are all read before the first square moves. In a single loop, a square sent to
    // slot 5 would falsify the place read for slot 5 later.
    List<Vector3> slots;
    for (const ElementRef& square : squares) slots.push_back(square->gameObject->position());
    for (int k = 0; k < squares.size(); ++k) {
        squares[k]->gameObject->setPosition(slots[current[k]]);
        squares[k]->soundActivate = once(AudioLib::stoneClickShort);
        if (values[k] != 0) squares[k]->animateMaterialTo = -0.5f;
    }
}

void SquarePanel::weigh() const {
    int first = 0, second = 0;
    // The first panel starts with 2 + 1 + 2 = 5 in slots 0 to 3 and 1 in the others, which puts
    // the slider at 5/6. It opens at 3 against 3.
    for (int k = 0; k < squares.size(); ++k) (current[k] < squares.size() / 2 ? first : second) += values[k];
    // Swaps leave the total as it is. It must not be zero, so a panel needs at least one square
    // with a value.
    stateTowards(slider, static_cast<float>(first) / static_cast<float>(first + second), 1, true, true);
    if (first == second && !gate.isOpen()) gate.open(0.5f);
}

void SquarePanel::tap(int index) {
    if (gate.isOpen() || swap.running()) return;
    if (!swap.pick.piece) {
        // A square of value 0 cannot be picked first, but it can be the partner that a picked one
        // changes with.
        if (values[index] != 0) swap.take(squares[index]);
    } else if (swap.pick.piece == squares[index]) {
        swap.pick.drop();
    } else if (const int picked = indexOf(squares, swap.pick.piece); picked >= 0) {
        swap.start(squares[index]);
        // The slots change here at once, while the squares are still travelling, so the next
        // weighing already counts the new order.
        std::swap(current[picked], current[index]);
    }
}

void lift(ElementRef square, float height) {
    GameObject& object = *square->gameObject;
    object.setPosition(object.position() + object.forward() * height);
}

void updateSwap() {
    if (!swap.running()) return swap.pick.dropWhenAway();
    if (swap.advance()) return swap.finish();
    // The picked square rises half as far as its partner, which keeps the two apart as they pass.
    lift(swap.pick.piece, swap.lift() / 2);
    lift(swap.partner, swap.lift());
}

bool isSquare(ElementRef element) {
    return std::ranges::any_of(squarePanels,
                               [&](const SquarePanel& panel) { return contains(panel.squares, element); });
}

}  // namespace

void init() {
    hexagonPanels[0] = {HexButtonF_List, {Gate_bridge_R01, "SolveRightPuzzleOne", BridgeR02}, {{0, 0, 0, 0}}};
    // The second panel accepts 0, 2 or 4 for tile 4. The third accepts 0 or 3 for tiles 3 and 6,
    // which makes four answers.
    hexagonPanels[1] = {HexButtonM_List,
                        {Gate_bridgeR02, "SolveRightPuzzleTwo", BridgeR03},
                        {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 4, 0, 0, 0}}};
    hexagonPanels[2] = {HexButtonB_List,
                        {Gate_bridgeR03, "SolveRightPuzzleThree", BridgeR04},
                        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                         {0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
                         {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0},
                         {0, 0, 0, 3, 0, 0, 3, 0, 0, 0, 0, 0}}};
    // In the last list squares 1 and 5 have changed slots. Undoing that gives 2 + 1 against 1 + 2,
    // though any other even split opens the gate too. The next two panels start two and three such
    // exchanges away from balance, at 11 and 17 a side.
    squarePanels[0] = {NumberButtonF_List,
                       {Gate_bridge_L01, "SolveLeftPuzzleOne", BridgeL02},
                       NumberSlider_1,
                       {2, 0, 0, 1, 1, 2, 0, 0},
                       {0, 5, 2, 3, 4, 1, 6, 7}};
    squarePanels[1] = {NumberButtonM_List,
                       {Gate_bridge_L02, "SolveLeftPuzzleTwo", BridgeL03},
                       NumberSlider_3,
                       {1, 0, 4, 0, 3, 1, 0, 2, 0, 1, 2, 3, 0, 0, 0, 0, 3, 2},
                       {0, 1, 9, 3, 13, 5, 6, 7, 8, 2, 10, 11, 12, 4, 14, 15, 16, 17}};
    squarePanels[2] = {NumberButtonB_List,
                       {Gate_bridge_L03, "SolveLeftPuzzleThree", BridgeL04},
                       NumberSlider_5,
                       {1, 0, 4, 0, 3, 1, 0, 2, 0, 2, 0, 4, 1, 2, 3, 4, 0, 0, 0, 3, 2, 2, 0, 0},
                       {15, 1, 2, 3, 4, 19, 6, 7, 8, 9, 14, 11, 12, 13, 10, 0, 16, 17, 18, 5, 20, 21, 22, 23}};
    swap = {};
    for (HexagonPanel& panel : hexagonPanels) panel.init();
    for (const SquarePanel& panel : squarePanels) panel.init();
}

void drag(InteractionEventType type) {
    for (const HexagonPanel& panel : hexagonPanels) {
        if (const int k = focusedIndex(panel.tiles); k >= 0) dragRotate(type, panel.tiles[k]);
    }
}

void update() {
    for (const HexagonPanel& panel : hexagonPanels) panel.update();
    for (const SquarePanel& panel : squarePanels) {
        // Three steps a frame: a swap must be over before the gate that it has opened begins to move.
        updateSwap();
        panel.weigh();
    }
}

void tap() {
    for (SquarePanel& panel : squarePanels) {
        if (const int k = focusedIndex(panel.squares); k >= 0) panel.tap(k);
    }
}

void block(Archive& archive) {
    // The order of these calls is the layout of the save, so loading depends on it. What is read
    // is checked as well: steps against the number of sides, swapped pieces against the panels,
    // and slots as a permutation.
    for (HexagonPanel& panel : hexagonPanels) archive.index(panel.start, sides);
    archive(swap.pick.piece, swap.partner, swap.partnerFrom, swap.pickedFrom);
    for (const ElementRef& square : {swap.pick.piece, swap.partner})
        archive.require(!square || isSquare(square), "a swap holds no square");
    for (SquarePanel& panel : squarePanels) archive.permutation(panel.current);
    archive(swap.time, swap.pick.camera);
}

}  // namespace vellaro::Level112::Gates
