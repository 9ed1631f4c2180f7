/*
 * Runs three games of one shape: a pulled lever plays a timed sequence on the tiles, and button
 * presses are compared with a list of right answers. update() advances the show by way of
 * Game::stepTime and reads the levers, while tap() hands presses to Game::press, which calls the
 * game's reward after the last right one. The first reward opens the second game, and openThird()
 * opens the third from outside. init() must come before block(), because the lengths of the lists
 * bound the saved values.
 */
#include "levels/episode4/level117/memory.h"

#include "levels/episode4/level117/lever.h"
#include "levels/episode4/level117/objects.h"

namespace vellaro::Level117::Memory {
namespace {

using namespace LevelBase117;

// The progress of a game that takes no presses: not yet, or no more.
constexpr int closed = -1;
// One tile takes 0.3 s up, 0.3 s down and a pause of 0.1 s. Five tiles after the first second thus
// end about 4.4 s after the pull, plus the frames that pass before each step is noticed.
constexpr float doorTime = 1, tileTime = 0.3f, pauseTime = 0.1f;
constexpr float tileSpeed = 10, pressSpeed = 5, returnSpeed = 4;

// What the show does next.
enum Phase { Raise, Sink, Pause, PhaseCount };

struct Game {
    ElementRef lever;
    Elements tiles, doors, buttons;
    List<int> hint, correct;
    void (*reward)();
    // How many presses were right so far.
    int progress = closed;
    int phase = Raise;
    // The show's place in the hint.
    int position = 0;
    // When its next step is due; 0 while there is no show.
    float stepTime = 0;

    void init() const;
    void update();
    void stepShow();
    void press(int button);
};

Array<Game, 3> games;

void Game::init() const {
    lever->soundSlide = looping(AudioLib::rockSlide_04_V3);
    for (const ElementRef& tile : tiles) tile->animateMaterialTo = -0.8f;
    for (const ElementRef& button : buttons) {
        button->animateMaterialTo = -0.6f;
        button->soundActivate = once(AudioLib::stoneClick);
    }
}

// Raise and Sink differ only in the sign of the speed, and ++phase relies on the order of the
// enum.
void Game::stepShow() {
    if (phase != Pause) {
        stampNow(tiles[hint[position]], phase == Raise ? tileSpeed : -tileSpeed);
        stepTime = LevelTime::time + tileTime;
        ++phase;
        return;
    }
    phase = Raise;
    // With five hints, position 4 wraps to 0. That ends the show, frees the lever and leaves
    // everything ready for another pull.
    position = (position + 1) % hint.size();
    stepTime = position == 0 ? 0 : LevelTime::time + pauseTime;
    if (position == 0) lever->usable = true;
}

void Game::update() {
    if (stepTime != 0 && LevelTime::time > stepTime) stepShow();
    for (const ElementRef& door : doors) stampNow(door, stepTime != 0 ? 1 : -1);
    // A button goes back by itself once it is fully in. Until it is out again press() ignores it,
    // so one push cannot count twice.
    for (const ElementRef& button : buttons) {
        if (atEnd(button)) stampNow(button, -returnSpeed);
    }
    // Must be called each frame, even during a show: this call also drives the unusable lever
    // back.
    if (!leverPulled(lever)) return;
    stepTime = LevelTime::time + doorTime;
    lever->usable = false;
}

void Game::press(int button) {
    if (progress == closed || !atStart(buttons[button])) return;
    stampNow(buttons[button], pressSpeed);
    // A wrong press only resets the run and does not count as the start of a new one. With 1, 2,
    // 3, 0, 2 wanted, the presses 1, 2, 1 leave progress at 0, and 1 is needed again.
    progress = button == correct[progress] ? progress + 1 : 0;
    if (progress < correct.size()) return;
    progress = closed;
    reward();
}

void openSecond() {
    solveQuest("SolveMemoryPuzzleOne");
    games[1].progress = 0;
    showActionCamera(camMemoryAction, 2, 0.5f, 0.5f);
    stampNow(MemoryPuzzleLock, 1, 1);
}

void uncover(ElementRef board, ElementRef gear) {
    stampNow(board, 1, 0.5f);
    gear->usable = true;
}

}  // namespace

void init() {
    games[0] = {MemoryLeverR,    MemoryTileR_List, MemoryDoorR_List, MemoryButtonR_List,
                {1, 2, 3, 0, 2}, {1, 2, 3, 0, 2},  openSecond};
    games[1] = {
        MemoryLeverL, MemoryTileL_List, MemoryDoorL_List, MemoryButtonL_List, {1, 3, 8, 8, 2}, {1, 3, 8, 8, 2}, [] {
            uncover(MemoryPuzzleL, GearPickUp_2);
        }};
    // Its buttons lie a quarter turn round from its tiles.
    games[2] = {
        MemoryLever3, MemoryTileTop_List, MemoryDoorTop_List, MemoryButtonTop_List, {1, 3, 0, 0}, {3, 2, 1, 1}, [] {
            uncover(MemoryPuzzleTop, GearPickUp_3);
        }};
    for (const Game& game : games) game.init();
    games[0].progress = 0;
    setUsable(MemoryButtonTop_List, false);
}

void update() {
    for (Game& game : games) game.update();
}

void tap() {
    for (Game& game : games) {
        if (const int button = focusedIndex(game.buttons); button >= 0) game.press(button);
    }
}

void openThird() {
    games[2].progress = 0;
    setUsable(MemoryButtonTop_List, true);
}

void block(Archive& archive) {
    for (Game& game : games) archive.optionalIndex(game.progress, game.correct.size());
    for (Game& game : games) archive.index(game.phase, PhaseCount);
    for (Game& game : games) archive.index(game.position, game.hint.size());
    for (Game& game : games) archive(game.stepTime);
}

}  // namespace vellaro::Level117::Memory
