#include "levels/episode4/level124/hanoi_puzzles.h"

#include <algorithm>
#include <utility>

#include "levels/common/pick.h"
#include "levels/episode4/level124/objects.h"

namespace vellaro::Level124::HanoiPuzzles {
namespace {

using namespace LevelBase124;

// The discs on a rod from the bottom up, with an entry for every slot.
using Stack = List<int>;
constexpr int noDisc = -1;

const Stack hanoiPuzzleCorrect1{1, 0};
const Stack hanoiPuzzleCorrect2{0, 1, 2};
const Stack hanoiPuzzleCorrect3{2, 1, 0, 3};

// The note asks for these on the middle rod, while the fourth disc hops over them from side to side.
const Stack hanoiPuzzleCorrectNote{0, 3, 1};
constexpr int middleRod = 1, hoppingDisc = 2, hopsForNote = 4;

// Far beyond any play, and far from overflowing.
constexpr int mostHops = 1'000'000;

constexpr Vector3 carryHeight{0, 4, 0};
constexpr float moveSpeed = 2;
// The shares of a move at which the disc has risen, and at which it begins to sink.
constexpr float risen = 0.3f, sinking = 0.7f;
constexpr float doorDelay = 0.5f;

struct Rod {
    const SceneList& slots;
    // For a rod that has to be brought: what shows once it is there.
    SceneElement placed = {};
};

struct Table {
    const SceneList &discs, &targets;
    List<Rod> rods;
    int startRod;
    Stack start;
    const Stack& correct;
    SceneElement door, prize;
    std::string_view quest = {};

    List<Stack> stacks = {};
};

Table tables[] = {
    {B1discList, B1targetList, {{B1slotLList}, {B1slotRList}}, 0, {0, 1}, hanoiPuzzleCorrect1, B1door, B2rod0Pickup},
    {B2discList,
     B2targetList,
     {{B2slotLList, B2rod1Placed}, {B2slotMList, B2rod0Placed}, {B2slotRList}},
     2,
     {1, 2, 0},
     hanoiPuzzleCorrect2,
     doorTriM,
     zoomPlateau01,
     "SolveHanoiPuzzle2"},
    {B3discList,
     B3targetList,
     {{B3slotLList}, {B3slotMList, B3rod0Placed}, {B3slotRList}},
     2,
     {1, 3, 0, 2},
     hanoiPuzzleCorrect3,
     B3door,
     handlePickup},
};
const Table& noteTable = tables[2];

// One disc is in hand at a time, whichever table it is from.
struct Hand {
    Pick pick;
    Vector3 discToSwapStartPos, discToSwapDestPos;
    // The rod and the slot that it was taken from.
    int discToSwapPosI = 0, discToSwapPosJ = 0;
    bool discSwap = false;
    float discSwapTime = 0;
} hand;

int noteCounter = 0;

int heightOf(const Stack& stack) { return stack.size() - static_cast<int>(std::ranges::count(stack, noDisc)); }

Vector3 slotPosition(const Table& table, int rod, int slot) {
    return table.rods[rod].slots[slot]->gameObject->position();
}

void setUp(Table& table) {
    table.stacks.assign(table.rods.size(), Stack(table.discs.size(), noDisc));
    table.stacks[table.startRod] = table.start;
    for (int slot = 0; slot < table.start.size(); ++slot) {
        const ElementRef disc = table.discs[table.start[slot]];
        disc->soundSlide = once(AudioLib::stoneSlide);
        disc->animateMaterialTo = pickedHighlight;
        disc->gameObject->setPosition(slotPosition(table, table.startRod, slot));
    }
    for (const Rod& rod : table.rods) {
        if (!rod.placed) continue;
        rod.placed->visible = false;
        rod.placed->soundActivate = once(AudioLib::stoneCubePut, 0.5f);
    }
    table.prize->usable = false;
}

void lift(const Table& table, int rod) {
    const int top = heightOf(table.stacks[rod]) - 1;
    if (top < 0) return;
    hand.pick.take(table.discs[table.stacks[rod][top]]);
    hand.discToSwapPosI = rod;
    hand.discToSwapPosJ = top;
    hand.discToSwapStartPos = hand.pick.piece->gameObject->position();
}

void moveTo(Table& table, int rod) {
    const int slot = heightOf(table.stacks[rod]);
    const int disc = std::exchange(table.stacks[hand.discToSwapPosI][hand.discToSwapPosJ], noDisc);
    table.stacks[rod][slot] = disc;
    hand.pick.lower();
    hand.discToSwapDestPos = slotPosition(table, rod, slot);
    hand.discSwapTime = 0;
    hand.discSwap = true;
    if (&table != &noteTable) return;
    const bool hopped = disc == hoppingDisc && rod != middleRod && hand.discToSwapPosI != middleRod;
    noteCounter = hopped ? noteCounter + 1 : 0;
}

bool holdsDiscOf(const Table& table) { return contains(table.discs, hand.pick.piece); }

void tapTable(Table& table) {
    const int rod = focusedIndex(table.targets);
    if (rod < 0 || hand.discSwap) return;
    if (table.rods[rod].placed && !table.rods[rod].placed->visible) return;
    // The note can still be earned after the door.
    if (wasStamped(table.door) && &table != &noteTable) return;

    if (!hand.pick.piece) return lift(table, rod);
    if (!holdsDiscOf(table) || rod == hand.discToSwapPosI) return hand.pick.drop();
    moveTo(table, rod);
}

Vector3 carriedPosition(float t) {
    const Vector3 from = hand.discToSwapStartPos, to = hand.discToSwapDestPos;
    if (t < risen) return lerp(from, from + carryHeight, t / risen);
    if (t < sinking) return lerp(from + carryHeight, to + carryHeight, (t - risen) / (sinking - risen));
    return lerp(to + carryHeight, to, std::min((t - sinking) / risen, 1.0f));
}

void carry() {
    hand.discSwapTime += LevelTime::deltaTime * moveSpeed;
    hand.pick.piece->gameObject->setPosition(carriedPosition(hand.discSwapTime));
    if (hand.discSwapTime <= 1) return;
    hand.pick.piece = {};
    hand.discSwap = false;
}

void openIfSolved(const Table& table) {
    if (hand.pick.piece || wasStamped(table.door) || !contains(table.stacks, table.correct)) return;
    if (!table.quest.empty()) solveQuest(table.quest);
    stampNow(table.door, 1, doorDelay);
    table.prize->usable = true;
}

void revealNoteIfEarned() {
    const Stack& middle = noteTable.stacks[middleRod];
    const bool stacked = std::equal(hanoiPuzzleCorrectNote.begin(), hanoiPuzzleCorrectNote.end(), middle.begin());
    if (stacked && noteCounter >= hopsForNote && stampNow(B3doorNote3, 1, doorDelay)) note3->usable = true;
}

// Every disc is there once, and none floats.
bool isSound(const Table& table) {
    Stack all;
    for (const Stack& stack : table.stacks) {
        if (!std::ranges::is_partitioned(stack, [](int disc) { return disc != noDisc; })) return false;
        all.insert(all.end(), stack.begin(), stack.begin() + heightOf(stack));
    }
    return std::ranges::is_permutation(all, table.correct);
}

// A disc that waits in hand is still the top one of the rod that it was taken from.
bool handFits(const Table& table) {
    if (!holdsDiscOf(table) || !table.stacks.has(hand.discToSwapPosI)) return false;
    const Stack& stack = table.stacks[hand.discToSwapPosI];
    if (!stack.has(hand.discToSwapPosJ)) return false;
    return hand.discSwap ||
           (hand.discToSwapPosJ == heightOf(stack) - 1 && table.discs[stack[hand.discToSwapPosJ]] == hand.pick.piece);
}

// The slots never change, so the stored ones only have to be the right ones.
void slotBlock(Archive& archive, const Table& table) {
    List<Elements> slots;
    for (const Rod& rod : table.rods) slots.push_back(rod.slots);
    List<Elements> stored = slots;
    archive(stored);
    archive.require(stored == slots, "a rod has other slots");
}

}  // namespace

void init() {
    for (Table& table : tables) setUp(table);
    hand = {};
    noteCounter = 0;
    note3->usable = false;
}

void tap() {
    for (Table& table : tables) tapTable(table);
}

void update() {
    hand.discSwap ? carry() : hand.pick.dropWhenAway();
    for (const Table& table : tables) openIfSolved(table);
    revealNoteIfEarned();
}

void block(Archive& archive) {
    archive(hand.pick.piece, hand.discToSwapStartPos, hand.discToSwapDestPos);
    archive.index(hand.discToSwapPosI, noteTable.rods.size());
    archive.index(hand.discToSwapPosJ, noteTable.discs.size());
    archive(hand.discSwap, hand.discSwapTime, hand.pick.camera);
    for (Table& table : tables) {
        archive.optionalIndex(table.stacks, table.discs.size());
        archive.require(isSound(table), "the discs of a table are out of order");
    }
    for (const Table& table : tables) slotBlock(archive, table);
    archive.require(hand.pick.piece ? std::ranges::any_of(tables, handFits) : !hand.discSwap,
                    "the disc in hand is from nowhere");
}

void noteBlock(Archive& archive) { archive.range(noteCounter, 0, mostHops); }

}  // namespace vellaro::Level124::HanoiPuzzles
