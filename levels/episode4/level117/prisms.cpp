/*
 * Runs two boards of turning prisms: a button chooses a glyph, and a tap on a slot prints it and
 * sends the prism on to its next stop. Board::tap changes slot contents and targets, Board::update
 * moves the prisms frame by frame and finishes a clearing, and solved() compares `current` with
 * `correct` once the prisms rest. The first board's solution unlocks the second, whose solution
 * frees the key. The chosen glyph is stored nowhere but in the position of its button.
 */
#include "levels/episode4/level117/prisms.h"

#include <algorithm>

#include "levels/episode4/level117/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level117::Prisms {
namespace {

using namespace LevelBase117;

constexpr int blank = -1;
constexpr float buttonSpeed = 5;
constexpr float pressedHighlight = 1.2f;

// With n glyphs, counted from 0, a slot holds `blank`, a glyph, or from n up the number of a pair of different glyphs.
struct Board {
    Elements prisms, slots;
    // The first clears the board; the others choose a glyph.
    Elements buttons;
    // For each prism the look of every glyph, and of every pair.
    List<Elements> full, hole;
    // One number for each slot, in the same coding as `current`, so the order of the two glyphs in
    // a pair matters.
    List<int> correct;
    List<int> current = {};
    bool resetting = false;

    void init();
    void update();
    void tap();
    bool solved() const;

    int glyphCount() const { return buttons.size() - 1; }
    int pressedGlyph() const;
    void print(int slot, int glyph);
    void press(int button);
    void clear();
    Elements pieces() const;
};

Board boardA, boardB;

bool atRest(ElementRef prism) { return prism->current == prism->target; }
bool nearlyAtRest(ElementRef prism) { return closeEnough(prism->current, prism->target, 0.01f); }

void turn(ElementRef prism) {
    prism->current = moveTowards(prism->current, prism->target, Time::deltaTime);
    if (!nearlyAtRest(prism)) return;
    prism->commited = prism->target;
    // The axis repeats, so 1 and 0 are the same angle. Going back to 0 lets the next print start
    // from the first stop again.
    if (prism->target == 1) stateSet(prism, 0, true);
}

Elements Board::pieces() const {
    Elements all;
    for (const auto* table : {&full, &hole}) {
        for (const Elements& row : *table) all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

void Board::clear() {
    // Gives `current` one entry for each slot, which print() and the comparison with `correct`
    // rely on.
    current.assign(static_cast<size_t>(slots.size()), blank);
    setVisible(pieces(), false);
}

void Board::init() {
    clear();
    for (const ElementRef& prism : prisms) {
        setElementAxis(prism, Vector3::forward, RepeatMode::Repeat);
        prism->soundSlide = looping(AudioLib::stoneSlide);
    }
    for (const ElementRef& button : buttons) {
        button->animateMaterialTo = pressedHighlight;
        button->soundActivate = once(AudioLib::stoneClick);
    }
}

void Board::update() {
    for (const ElementRef& prism : prisms) turn(prism);
    // The glyphs are dropped only when the prisms are back and the clearing button is fully in.
    // Until then tap() takes no input.
    if (!resetting || !std::ranges::all_of(prisms, nearlyAtRest) || !atEnd(buttons[0])) return;
    resetting = false;
    stampNow(buttons[0], -buttonSpeed);
    clear();
}

// A board that is being cleared still holds its glyphs, but shows none.
bool Board::solved() const { return !resetting && current == correct && std::ranges::all_of(prisms, atRest); }

int Board::pressedGlyph() const {
    for (int glyph = 0; glyph < glyphCount(); ++glyph) {
        // A button that is still moving in does not count yet, so a quick tap on a slot prints
        // nothing.
        if (buttons[glyph + 1]->current == 1) return glyph;
    }
    return blank;
}

void Board::print(int slot, int glyph) {
    const int first = current[slot];
    // Refuses a print without a chosen glyph, the same glyph twice, a third glyph, and a prism
    // that is still turning.
    if (glyph == blank || glyph == first || first >= glyphCount() || !atRest(prisms[slot])) return;
    if (first == blank) {
        current[slot] = glyph;
        full[slot][glyph]->visible = true;
    } else {
        // Each first glyph has n - 1 partners, and those above it move down by one to close the
        // gap. With three glyphs, 2 and then 0 give pair 2 * 2 + 0 = 4, stored as 3 + 4 = 7; 0 and
        // then 1 give pair 0, stored as 3.
        const int pair = first * (glyphCount() - 1) + (glyph > first ? glyph - 1 : glyph);
        current[slot] = glyphCount() + pair;
        hole[slot][pair]->visible = true;
    }
    const int next = pickHotspotIndex(prisms[slot], hotspots4) + 1;
    // After the last stop the target is 1, a full turn, which turn() then sets to 0.
    prisms[slot]->target = hotspots4.has(next) ? hotspots4[next].position : 1;
}

void Board::press(int button) {
    stampNow(buttons[button], buttonSpeed);
    // Letting the others out keeps at most one glyph chosen. Button 0 is not in this loop, as
    // update() lets it out when the clearing is done.
    for (int other = 1; other < buttons.size(); ++other) {
        if (other != button) stampNow(buttons[other], -buttonSpeed);
    }
    if (button != 0) return;
    resetting = true;
    for (const ElementRef& prism : prisms) prism->target = 0;
}

void Board::tap() {
    if (resetting) return;
    if (const int slot = focusedIndex(slots); slot >= 0) print(slot, pressedGlyph());
    if (const int button = focusedIndex(buttons); button >= 0) press(button);
}

void offerSecondBoard(bool usable) {
    setUsable(boardB.buttons, usable);
    setUsable(boardB.slots, usable);
}

}  // namespace

void init() {
    boardA = {.prisms = PrismAList,
              .slots = SlotAList,
              .buttons = GlyphButton_List,
              .full = {A1_full_List, A2_full_List, A3_full_List, A4_full_List},
              .hole = {A1_hole_List, A2_hole_List, A3_hole_List, A4_hole_List},
              .correct = {0, 1, 3, 2}};
    boardB = {.prisms = PrismBList,
              .slots = SlotBList,
              .buttons = GlyphButtonB_List,
              .full = {B1_full_List, B2_full_List, B3_full_List, B4_full_List, B5_full_List, B6_full_List, B7_full_List,
                       B8_full_List, B9_full_List},
              .hole = {B1_hole_List, B2_hole_List, B3_hole_List, B4_hole_List, B5_hole_List, B6_hole_List, B7_hole_List,
                       B8_hole_List, B9_hole_List},
              .correct = {1, 7, 5, 0, 6, 4, 2, 3, 8}};
    boardA.init();
    boardB.init();
    offerSecondBoard(false);
}

void update() {
    boardA.update();
    // The board stays solved on later frames, so the result of stampNow is what keeps the reward
    // from being given again. solved() has to stand first, or the lock would open at once.
    if (boardA.solved() && stampNow(GlyphPuzzleBLock, 1, 1)) {
        showActionCamera(camB_Action2, 1.5f, 0.5f, 0.5f);
        solveQuest("SolveBasementPuzzleOne");
        offerSecondBoard(true);
    }
    boardB.update();
    if (boardB.solved() && stampNow(GlyphPuzzleBPanel2, 1, 0.5f)) keyPickUp->usable = true;
}

void tap() {
    // Once its lock or panel is stamped, a board gets no more taps, so a solved one cannot be
    // cleared.
    if (!wasStamped(GlyphPuzzleBLock)) {
        boardA.tap();
    } else if (!wasStamped(GlyphPuzzleBPanel2)) {
        boardB.tap();
    }
}

void blockOfSlots(Archive& archive) {
    for (Board* board : {&boardA, &boardB})
        archive.optionalIndex(board->current, board->glyphCount() * board->glyphCount());
}

void blockOfPieces(Archive& archive) {
    for (const auto table : {&Board::full, &Board::hole}) {
        for (Board* board : {&boardA, &boardB}) archive.member(board->*table, board->pieces());
    }
    archive(boardA.resetting, boardB.resetting);
}

}  // namespace vellaro::Level117::Prisms
