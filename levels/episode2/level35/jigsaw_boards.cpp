/*
 * Turns the pieces of three boards under the player's finger and tests where they come to rest.
 * Drag events reach only the board in view, while each update eases released pieces to a quarter,
 * then compares the committed turns with the tables below. A match stamps a scene element, and
 * that stamp is also the record that keeps the same answer from firing again.
 */
#include "levels/episode2/level35/jigsaw_boards.h"

#include <algorithm>

namespace vellaro::Level35 {
namespace {

const Turns puzzleJigLeftCorrect{2, 2};
const Turns puzzleJigRightCorrect{0, 0, 0, 0}, puzzleJigRightCorrectAlt{2, 0, 0, 0};
// The first two pieces count as a pair, 0 and 0 or 1 and 2, and the third may stand at 0 or 2,
// which makes four answers; a mixed pair such as 1 and 0 is refused.
const Turns puzzleJigMiddleCorrect{0, 0, 0, 0}, puzzleJigMiddleCorrectAlt{0, 0, 2, 0},
    puzzleJigMiddleCorrectAlt2{1, 2, 0, 0}, puzzleJigMiddleCorrectAlt3{1, 2, 2, 0};
const Turns puzzleJigMiddleSecret{2, 0, 2, 2}, puzzleJigMiddleSecretAlt{2, 0, 0, 2};
const Turns puzzleJigRightSecret{1, 0, 2, 1}, puzzleJigRightSecretAlt{3, 0, 2, 1};

// A released piece comes to its nearest quarter at a fifth of a turn a second.
constexpr float settleRate = 0.2f;

struct Board {
    const SceneList& pieces;
    SceneElement camera;
};
const Board boards[] = {
    {puzzleJigLeftList, camTempleRightLeftPuzzle},
    {puzzleJigRightList, camTempleRightRightPuzzle},
    {puzzleJigMiddleList, camTempleRightMiddlePuzzle},
};

// A start of 3 becomes 0.75 of a turn, committed at once. `start` has four entries, so a board may
// have no more pieces than that.
void offset(const SceneList& pieces, const Array<int, 4>& start) {
    for (int j = 0; j < pieces.size(); ++j) stateOffset(pieces[j], start[j] * 0.25f, true);
}

void settle() {
    for (const Board& board : boards) {
        for (const ElementRef piece : board.pieces) {
            // A piece still held is left to the drag. A released one is at most an eighth of a
            // turn from a quarter, so it settles within 0.125 / 0.2 = 0.625 seconds.
            if (!piece->focused)
                moveTowardsHotspot(piece, *pickHotspot(piece, hotspots4), LevelTime::deltaTime * settleRate);
        }
    }
}

void testSolutions() {
    // Once the lid is stamped, turning the pieces away again neither shuts it nor repeats the
    // camera and the quest.
    if (!wasStamped(templeRightRightPuzzleLid) &&
        CheckPuzzleRotateSolved(puzzleJigLeftList, puzzleJigLeftCorrect, {})) {
        showActionCamera(camTempleRightAction, 1.6f, 0.2f, 0.7f);
        stampNow(templeRightRightPuzzleLid, 1, 1.2f);
        solveQuest("SolveRightPuzzleOne");
    }
    if (!wasStamped(templeRightMiddlePuzzleLid) &&
        CheckPuzzleRotateSolved(puzzleJigRightList, puzzleJigRightCorrect, {&puzzleJigRightCorrectAlt})) {
        showActionCamera(camTempleRightAction2, 1.6f, 0.2f, 0.7f);
        stampNow(templeRightMiddlePuzzleLid, 1, 1.2f);
        solveQuest("SolveRightPuzzleTwo");
    }
    if (!wasStamped(templeRight_Ring) &&
        CheckPuzzleRotateSolved(
            puzzleJigMiddleList, puzzleJigMiddleCorrect,
            {&puzzleJigMiddleCorrectAlt, &puzzleJigMiddleCorrectAlt2, &puzzleJigMiddleCorrectAlt3})) {
        // `lightBeams` waits for this ring's turn to pass `ringTurned` before it shows the laser.
        stampNow(templeRight_Ring, 1);
        solveQuest("SolveRightPuzzleThree");
    }
}

// Whatever the boards' own state, either secret picture opens the note's cover.
void testSecrets() {
    if (wasStamped(note3Lid)) return;
    if (!CheckPuzzleRotateSolved(puzzleJigRightList, puzzleJigRightSecret, {&puzzleJigRightSecretAlt}) &&
        !CheckPuzzleRotateSolved(puzzleJigMiddleList, puzzleJigMiddleSecret, {&puzzleJigMiddleSecretAlt}))
        return;
    stampNow(note3Lid, 1);
    note3->usable = true;
    showActionCamera(camCrossLeftFowardLeftPuzzle, 1.5f, 0, 0.5f);
}

}  // namespace

bool CheckPuzzleRotateSolved(const Elements& puzzleJigList, const Turns& correctList,
                             std::initializer_list<const Turns*> altCorrectLists) {
    const auto shows = [&](const Turns& turns) {
        // `turns` needs an entry for every piece.
        for (int i = 0; i < puzzleJigList.size(); ++i) {
            // Exact comparison works because quarters have exact float values: 0.75 gives 3, while
            // a piece between quarters, say at 0.3, gives about 1.2 and matches nothing.
            if (puzzleJigList[i]->commited * 4 != static_cast<float>(turns[i])) return false;
        }
        return true;
    };
    return shows(correctList) ||
           std::ranges::any_of(altCorrectLists, [&](const Turns* alt) { return alt && shows(*alt); });
}

void initJigsawBoards() {
    for (const Board& board : boards) {
        for (const ElementRef piece : board.pieces) {
            setElementAxis(piece, Vector3::up, RepeatMode::Repeat);
            piece->soundSlide = looping(AudioLib::gear);
        }
    }
    // The left board gets no offset and starts as the scene has it.
    offset(puzzleJigRightList, state.puzzleJigRightStart);
    offset(puzzleJigMiddleList, state.puzzleJigMiddleStart);
}

// Only the board in view turns.
void turnJigsawPieces(InteractionEventType type) {
    for (const Board& board : boards) {
        if (state.currentCamera != board.camera) continue;
        for (const ElementRef piece : board.pieces) {
            if (piece->focused) dragRotate(type, piece, true, 1, 20);
        }
        return;
    }
}

void updateJigsawBoards() {
    settle();
    testSolutions();
    testSecrets();
}

}  // namespace vellaro::Level35
