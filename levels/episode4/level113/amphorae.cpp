/*
 * Runs four amphora puzzles on three floors through init, drag, update and tap, which the level
 * script calls. Input changes a section's turn, a row's counts or the bottom floor's order, while
 * update moves the parts and notices when a puzzle on the top or middle floor is solved. A solved
 * one there opens a stand, which makes its prize usable for the script to hand out. The left row
 * must be solved before the right one can be used. The bottom floor is judged in the tap itself,
 * and a mistake there starts a reset that update carries through phase by phase.
 */
#include "levels/episode4/level113/amphorae.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace vellaro::Level113::Amphorae {
namespace {

using namespace LevelBase113;

// Whatever turns is right at its zero.
constexpr Array<int, 3> topPuzzleCorrect{}, middleLeftPuzzleCorrect{}, middleRightPuzzleCorrect{};
// The place in this list is the turn at which an amphora is to be broken, and the value is its
// index in amphoraBreakChildList.
constexpr Array<int, breakables> bottomPuzzleCorrect{0, 1, 2, 3, 4, 5};

// A cupboard that rises and opens on its prize.
struct Stand {
    SceneElement body, doorL, doorR, prize;

    // The door's stamp serves as the record that the puzzle is solved, so there is no separate
    // flag to keep in step.
    bool isOpen() const { return wasStamped(doorL); }

    // The delay holds back the movement, but the prize becomes usable at once. The script also
    // reads that flag on portalKeyPickUp to let the trees turn.
    void open(float delay) const {
        for (const auto& part : {doorL, doorR, body}) stampNow(part, 1, delay);
        prize->usable = true;
    }
};
const Stand topStand{amphoraStand00, amphoraDoorL00, amphoraDoorR00, key00PickUp};
const Stand leftStand{amphoraStand01, amphoraDoorL01, amphoraDoorR01, keyPickUp01};
const Stand rightStand{amphoraStand02, amphoraDoorL02, amphoraDoorR02, portalKeyPickUp};

// The state is a fraction of a whole turn, so three quarters is 0.75, and Repeat lets it run round
// past the end.
void makeTurning(ElementRef part, float turns, const ClipVariants& sound) {
    setElementAxis(part, Vector3::forward, RepeatMode::Repeat);
    stateSet(part, turns, true);
    part->soundSlide = looping(sound, 0.6f);
}

// The top floor

const Array sections{amphoraSlideBot00, amphoraSlideMid00, amphoraSlideTop00};

void updateTop() {
    bool allRight = true;
    for (int i = 0; i < sections.size(); ++i) {
        const ElementRef section = sections[i];
        // A section in the player's hand is left alone. Otherwise this would pull against the
        // drag.
        if (!section->focused)
            moveTowardsHotspot(section, *pickHotspot(section, hotspots8), LevelTime::deltaTime * 0.2f);
        // Eight steps make a turn, so a state of 0.25 is step 2. The tolerance of 0.1 step is an
        // eightieth of a turn.
        allRight &= closeEnough(section->commited * sectionSteps, topPuzzleCorrect[i], 0.1f);
    }
    if (!allRight || topStand.isOpen()) return;
    topStand.open(0.5f);
    showActionCamera(cam_zoomTemple1, 1, 0, 0.5f);
}

// The middle floor

bool atRest(ElementRef amphora) { return amphora->current == amphora->target; }

// The counts are a reference into the shared state, so even these const methods change it. The
// init function assigns a new value to state in place, which keeps the references good.
struct Row {
    const SceneList& amphorae;
    Array<int, 3>& counts;
    const Array<int, 3>& correct;
    const Stand& stand;

    void init() const {
        for (int i = 0; i < counts.size(); ++i)
            makeTurning(amphorae[i], static_cast<float>(counts[i]) / quarters, AudioLib::stoneClickLong);
    }

    bool allAtRest() const { return std::ranges::all_of(amphorae.get(), atRest); }
    // A count changes at the tap, before the amphora has turned, so the prize waits until all
    // three have come to rest. The stand's own stamp stops a second opening.
    bool newlySolved() const { return !stand.isOpen() && counts == correct && allAtRest(); }

    // The place of the amphora that this tap may turn, or -1.
    int tapped() const {
        const int i = focusedIndex(amphorae);
        return i >= 0 && atRest(amphorae[i]) && !stand.isOpen() ? i : -1;
    }

    // The count wraps but the target does not: from count 3 the count becomes 0, while the target
    // is hotspot 4, a whole turn, so the amphora goes on forwards instead of back. This needs
    // hotspots4 to have an entry at index 4.
    void turn(int i) const {
        counts[i] = (counts[i] + 1) % quarters;
        const int next = std::min(pickHotspotIndex(amphorae[i], hotspots4) + 1, quarters);
        amphorae[i]->target = hotspots4[next].position;
    }

    void update() const {
        for (const ElementRef amphora : amphorae) {
            // The step may overshoot. The stateSet below puts the amphora exactly on its target,
            // which the exact comparison in atRest depends on.
            if (amphora->current < amphora->target) amphora->current += Time::deltaTime;
            // A whole turn wraps to zero here.
            if (amphora->current >= amphora->target) stateSet(amphora, amphora->target, true);
        }
    }
};
const Row leftRow{amphoraLList, state.middleLeftPuzzleCurrent, middleLeftPuzzleCorrect, leftStand};
const Row rightRow{amphoraRList, state.middleRightPuzzleCurrent, middleRightPuzzleCorrect, rightStand};

void setRightRowUsable(bool usable) {
    setUsable(amphoraRList, usable);
    zoomTemple2amphoraR->usable = usable;
}

// Rows are moved before they are judged, so a row counts as solved in the same frame in which its
// last turn ends. The growing delays on the left show the stand first and the bars after it.
void updateMiddle() {
    leftRow.update();
    if (leftRow.newlySolved()) {
        showActionCamera(camFloor2Cinema, 3.5f, 0.5f, 0.5f);
        stampNow(camCinema, 1, 2);
        leftStand.open(1);
        stampNow(amphoraPrisonBars00, 1, 2.5f);
        setRightRowUsable(true);
    }
    rightRow.update();
    if (rightRow.newlySolved()) {
        showActionCamera(getCurrentCamera(), 1, 0, 0.5f);
        rightStand.open(0.5f);
    }
}

// The last amphora on the right is geared to the other two. It waits for both: one that is still turning would count
// the turn without making it.
void tapMiddle() {
    // From 3, 0, 2, two taps on the geared one give 1, 2, 0. Three taps on the first and two on
    // the second then bring all to zero.
    constexpr int geared = 2;
    if (const int i = leftRow.tapped(); i >= 0) leftRow.turn(i);
    if (const int i = rightRow.tapped(); i == geared && rightRow.allAtRest()) {
        for (int k = 0; k <= geared; ++k) rightRow.turn(k);
    } else if (i >= 0 && i != geared) {
        rightRow.turn(i);
    }
}

// The bottom floor

// Each is the amphora, and then its four shards.
const Array amphoraBreakChildList{amphoraBreak01_List, amphoraBreak02_List, amphoraBreak03_List,
                                  amphoraBreak04_List, amphoraBreak05_List, amphoraBreak06_List};

// The visit includes the amphora at place 0 of a list, not just its shards, and mending and
// unstamping rely on that.
template <class Visit>
void forEachShard(const Visit& visit) {
    for (const SceneList& parts : amphoraBreakChildList) std::ranges::for_each(parts.get(), visit);
}

void moveScreens(float direction) {
    for (const auto& screen : {amhporaResetL, amhporaResetR}) stampNow(screen, direction);
}

// The amphora breaks whether or not it was its turn. With two broken in order the count is 2:
// amphora 2 raises it to 3, while amphora 4 starts the reset.
void breakAmphora(int i) {
    AudioPlayer::play(amphoraBreakChildList[i][0]->soundCustom);
    for (const ElementRef part : amphoraBreakChildList[i]) stampNow(part, 2);
    if (indexOf(bottomPuzzleCorrect, i) == state.bottomPuzzleCurrent) {
        ++state.bottomPuzzleCurrent;
    } else {
        state.resetPuzzleBottomPhase = ResetPhase::Begin;
    }
}

void tapBottom() {
    // The bars' stamp marks the puzzle as solved, and any phase but Idle means that a reset is
    // still running. Breaking is refused in both cases.
    if (wasStamped(amphoraPrisonBars01) || state.resetPuzzleBottomPhase != ResetPhase::Idle) return;
    for (int i = 0; i < breakables; ++i) {
        const ElementRef amphora = amphoraBreakChildList[i][0];
        if (amphora->focused && !wasStamped(amphora)) breakAmphora(i);
    }
    if (state.bottomPuzzleCurrent != breakables) return;
    stampNow(amphoraPrisonBars01, 1, 1);
    showActionCamera(cam_zoomTemple3, 2, 0.5f, 0.5f);
    portalKeyTarget->usable = true;
    solveQuest("SolveBottomPuzzle");
}

bool allMended() {
    bool mended = true;
    forEachShard([&](ElementRef part) { mended &= atStart(part); });
    return mended;
}

// After a mistake two screens close in front of the amphorae, and open again on whole ones.
void updateReset() {
    using enum ResetPhase;
    // A call makes at most one step, and a step waits for the movement begun by the one before.
    // Both screens are stamped together, so the left one answers for the pair. The mending is
    // hidden because it starts when the screens have closed.
    ResetPhase& phase = state.resetPuzzleBottomPhase;
    if (phase == Begin) {
        phase = Screening;
        moveScreens(1);
    } else if (phase == Screening && atEnd(amhporaResetL)) {
        phase = Mending;
        forEachShard([](ElementRef part) { stampNow(part, -1); });
    } else if (phase == Mending && allMended()) {
        phase = Unscreening;
        moveScreens(-1);
    } else if (phase == Unscreening && atStart(amhporaResetL)) {
        phase = Idle;
        state.bottomPuzzleCurrent = 0;
        // Without this the mended amphorae would still count as stamped, and tapBottom would
        // refuse to break them again.
        forEachShard(unstamp);
    }
}

}  // namespace

void init() {
    // This has to come first, because the starting turns of the sections and the rows are read
    // from state.
    state = {};
    for (int i = 0; i < sections.size(); ++i)
        makeTurning(sections[i], static_cast<float>(state.topPuzzleCurrent[i]) / sectionSteps, AudioLib::stoneSlide);
    leftRow.init();
    rightRow.init();
    setRightRowUsable(false);
    setUsable({key00PickUp, keyPickUp01, portalKeyPickUp, portalKeyTarget}, false);

    for (const auto& heavy : {amphoraStand00, amphoraStand01, amphoraStand02, amphoraPrisonBars00, amphoraPrisonBars01})
        heavy->soundSlide = looping(AudioLib::rockSlide_05_V3, 1, {50, 1000});
    for (const SceneList& parts : amphoraBreakChildList) parts[0]->soundCustom = once(AudioLib::jarBreak);
    for (const auto& screen : {amhporaResetL, amhporaResetR}) screen->soundSlide = looping(AudioLib::stoneSlide);
}

void drag(InteractionEventType type) {
    for (const SceneElement& section : sections) {
        if (section->focused) dragBy(type, section, difference.x * 0.3f);
    }
}

void update() {
    updateTop();
    updateMiddle();
    updateReset();
}

void tap() {
    tapMiddle();
    tapBottom();
}

}  // namespace vellaro::Level113::Amphorae
