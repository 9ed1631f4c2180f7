/*
 * Runs one board on which white and black pieces fall from cell to cell. Each piece has one place
 * number; update() moves its object towards that place in every frame and, on arrival, asks
 * nextPlace() for another. drop() brings an idle piece into play, and sendBack() turns the cells
 * of all pieces into return codes. The reset button then stays down until both colours are off the
 * board, and tap() does nothing until it is up again. A cell counts as taken from the moment a
 * piece heads for it, so no second piece sets out for it.
 */
#include "levels/episode4/level129/piece_puzzle.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace vellaro::Level129 {
namespace {

using namespace LevelScript;

enum Button { WhiteButton, BlackButton, SlidingButton };

constexpr int columns = 3;
constexpr int none = -1, sliding = 0;
constexpr int wantsWhite = 0, wantsBlack = 1;
constexpr float buttonSpeed = 5, pieceSpeed = 20;

// From a column to the place that stands for its return spot, and back.
constexpr int returnCode(int number) { return -number - 2; }

bool allOffBoard(const List<int>& places) { return std::ranges::count(places, none) == places.size(); }

List<int> noneForEach(const Elements& pieces) { return List<int>(static_cast<size_t>(pieces.size()), none); }

}  // namespace

// The lists are sized from parts_, not from the argument, which has been moved from by then. This
// relies on parts_ being declared before them. The rules are kept by pointer and must outlive the
// board.
PiecePuzzle::PiecePuzzle(Parts parts, const PieceRules& rules)
    : parts_(std::move(parts)),
      rules_(&rules),
      currentWhite_(noneForEach(parts_.whites)),
      currentBlack_(noneForEach(parts_.blacks)),
      currentWhiteMoving_(noneForEach(parts_.whites)) {
    parts_.slider->soundSlide = looping(AudioLib::stoneSlide, 0.5f);
    parts_.reset->soundActivate = once(AudioLib::stoneClick);
    for (const ElementRef button : parts_.buttons) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = 0.8f;
    }
}

void PiecePuzzle::drag(InteractionEventType type) const {
    if (parts_.handle->focused) dragBy(type, parts_.slider, -difference.x);
}

bool PiecePuzzle::isFree(int cell) const {
    return cell != none && !contains(currentWhite_, cell) && !contains(currentBlack_, cell);
}

int PiecePuzzle::nextPlace(int place, bool slides) const {
    if (place < 0) return none;
    if (isFree(rules_->paths[place])) return rules_->paths[place];
    // Falling comes before sliding. The flag is tested before the table is read, because
    // movingPaths is empty on boards without sliding pieces.
    if (slides && isFree(rules_->movingPaths[place])) return rules_->movingPaths[place];
    return place;
}

void PiecePuzzle::advance(ElementRef piece, int& place, bool slides) {
    if (place == none) return;
    const ElementRef target = place >= 0 ? parts_.cells[place] : parts_.returnSpots[returnCode(place)];
    const Vector3 from = piece->gameObject->position(), to = target->gameObject->position();
    piece->gameObject->setPosition(moveTowards(from, to, Time::deltaTime * pieceSpeed));
    if (distance(from, to) < 0.01f) place = nextPlace(place, slides);
}

void PiecePuzzle::update() {
    if (!parts_.handle->focused) snapToHotspot(parts_.slider, hotspots2, 0.5f);
    for (const ElementRef button : parts_.buttons) {
        if (atEnd(button)) stampNow(button, -buttonSpeed);
    }
    for (int i = 0; i < currentWhite_.size(); ++i)
        advance(parts_.whites[i], currentWhite_[i], currentWhiteMoving_[i] == sliding);
    for (int i = 0; i < currentBlack_.size(); ++i) advance(parts_.blacks[i], currentBlack_[i], false);
    if (atEnd(parts_.reset) && allOffBoard(currentWhite_) && allOffBoard(currentBlack_))
        stampNow(parts_.reset, -buttonSpeed);
}

bool PiecePuzzle::showsPattern() const {
    for (int cell = 0; cell < rules_->correct.size(); ++cell) {
        if (rules_->correct[cell] == wantsWhite && !contains(currentWhite_, cell)) return false;
        if (rules_->correct[cell] == wantsBlack && !contains(currentBlack_, cell)) return false;
    }
    return true;
}

void PiecePuzzle::drop(int button) {
    stampNow(parts_.buttons[button], buttonSpeed);
    const int entry = pickHotspotIndex(parts_.slider, hotspots2);
    List<int>& places = button == BlackButton ? currentBlack_ : currentWhite_;
    const int slot = static_cast<int>(std::ranges::find(places, none) - places.begin());
    // When no piece is left, find() returns the end and slot equals the size, which has() rejects.
    // The button has been stamped by then in either case.
    if (!isFree(entry) || !places.has(slot)) return;

    places[slot] = entry;
    const Elements& pieces = button == BlackButton ? parts_.blacks : parts_.whites;
    pieces[slot]->gameObject->setPosition(parts_.spawn->gameObject->position());
    if (button == SlidingButton) currentWhiteMoving_[slot] = sliding;
}

void PiecePuzzle::sendBack() {
    stampNow(parts_.reset, buttonSpeed);
    for (List<int>* places : {&currentBlack_, &currentWhite_}) {
        for (int& place : *places) {
            // Cell 7 lies in column 7 % 3 = 1, so its piece gets the code -3 and heads for the
            // second return spot. Pieces off the board keep their -1.
            if (place >= 0) place = returnCode(place % columns);
        }
    }
    // Pieces leave the board only by way of this method, so a white that drop() takes up later
    // does not slide unless the sliding button sets its flag again.
    std::ranges::fill(currentWhiteMoving_, none);
}

void PiecePuzzle::tap() {
    if (!atStart(parts_.reset)) return;
    if (const int k = focusedIndex(parts_.buttons); k >= 0 && atStart(parts_.buttons[k])) drop(k);
    if (parts_.reset->focused) sendBack();
}

void PiecePuzzle::record(Archive& archive) {
    const int cells = rules_->paths.size();
    for (List<int>* places : {&currentWhite_, &currentBlack_})
        archive.range(*places, returnCode(columns - 1), cells - 1);
    if (!rules_->movingPaths.empty()) archive.range(currentWhiteMoving_, none, sliding);
    for (int cell = 0; cell < cells; ++cell) {
        const auto pieces = std::ranges::count(currentWhite_, cell) + std::ranges::count(currentBlack_, cell);
        archive.require(pieces <= 1, "two pieces share a cell");
    }
}

}  // namespace vellaro::Level129
