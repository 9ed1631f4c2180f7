/*
 * Lets the player slide a bar and send a chosen tile along tracks through empty slots, one slot
 * per swap. The state is current_, the slot of each tile, and path_, the slots still ahead of a
 * walker. Empty slots have tiles of their own, so a step is an exchange of two entries. The second
 * tap turns the selection into a path, and update() then takes a step whenever the shared swap is
 * idle. init() fills current_ and must run first.
 */
#include "levels/episode4/level128/slider_board.h"

#include <algorithm>

#include "levels/common/level.h"

namespace vellaro::Level128 {
namespace {

using namespace LevelScript;

constexpr float selectSpeed = 10;
constexpr int noSlot = -1;

}  // namespace

void SliderBoard::init() {
    current_.clear();
    path_.clear();
    for (int k = 0; k < layout_.tiles.size(); ++k) {
        current_.push_back(k);
        layout_.tiles[k]->soundActivate = once(AudioLib::stoneClick);
        if (layout_.values[k] != hole) layout_.tiles[k]->animateMaterialTo = pickedHighlight;
    }
    layout_.handle->soundSlide = looping(AudioLib::stoneSlide, 0.3f);
}

void SliderBoard::drag(InteractionEventType type) const {
    if (layout_.handle->focused && !swap_.partner) dragBy(type, layout_.handle, -0.6f * difference.x);
}

void SliderBoard::tap() {
    const int tile = focusedIndex(layout_.tiles), stop = pickHotspotIndex(layout_.handle, hotspots2);
    if (tile < 0 || swap_.partner || walking()) return;
    // The bar's stop decides which slot its end is joined to, so a bar still between stops takes
    // no taps.
    if (!closeEnough(layout_.handle->current, hotspots2[stop].position, 0.01f)) return;

    if (!selected_) {
        if (layout_.values[tile] == hole) return;
        selected_ = layout_.tiles[tile];
        stampNow(selected_, selectSpeed);
        swap_.pick.camera = getCurrentCamera();
    } else if (selected_ == layout_.tiles[tile]) {
        stampNow(selected_, -selectSpeed);
        selected_ = {};
    } else if (contains(layout_.tiles, selected_)) {
        // Reached only if the selected tile belongs to this board. One selected on another board
        // leaves a tap here without effect.
        sendSelectedTo(current_[tile], stop);
    }
}

// Adds the slots after `from` to the route. The tracks have no loops, so it is enough never to turn back.
bool SliderBoard::findPath(int from, int to, int cameFrom, int stop, List<int>& route) const {
    if (from == to) return true;
    const int barEnd = barSlots() - 1, joined = layout_.stops[stop];
    List<int> neighbours = layout_.paths[from];
    if (from == barEnd) neighbours.push_back(joined);
    if (from == joined) neighbours.push_back(barEnd);
    for (const int next : neighbours) {
        if (next == cameFrom) continue;
        // If tracks join 0 to 1 and 1 to 2, the bar has three slots and its stop meets slot 5, the
        // way from 0 to 5 becomes 1, 2, 5. Dead ends are popped again, so a failed search leaves
        // the route as it was.
        route.push_back(next);
        if (findPath(next, to, from, stop, route)) return true;
        route.pop_back();
    }
    return false;
}

void SliderBoard::sendSelectedTo(int slot, int stop) {
    List<int> route;
    if (!findPath(current_[indexOf(layout_.tiles, selected_)], slot, noSlot, stop, route)) return;
    // The start is not in the route but the target is, so the target must be empty too. If the way
    // is blocked, the tile stays selected and can be sent elsewhere.
    if (!std::ranges::all_of(route, [this](int passed) { return valueIn(passed) == hole; })) return;
    path_ = std::move(route);
    stampNow(selected_, -selectSpeed);
}

void SliderBoard::update() {
    snapWhenReleased(layout_.handle, hotspots2, 1);
    if (walking() && !swap_.partner) step();
}

// The walker changes places with the hole ahead of it, and parents too: the bar carries whatever stands in it.
void SliderBoard::step() {
    const int walker = indexOf(layout_.tiles, selected_), ahead = indexOf(current_, path_.front());
    path_.removeAt(0);
    GameObject &first = *selected_->gameObject, &second = *layout_.tiles[ahead]->gameObject;
    swap_.pick.piece = selected_;
    swap_.pickedFrom = first.position();
    swap_.start(layout_.tiles[ahead]);

    const ObjectRef firstParent = first.parent();
    first.setParent(second.parent());
    second.setParent(firstParent);
    std::swap(current_[walker], current_[ahead]);
    // The last step lets go of the tile as soon as its swap starts. Until that swap ends,
    // swap_.partner holds off further taps.
    if (!walking()) selected_ = {};
}

void SliderBoard::attachTiles() const {
    for (int k = 0; k < current_.size(); ++k) {
        const SceneElement& carrier = current_[k] < barSlots() ? layout_.handle : layout_.board;
        layout_.tiles[k]->gameObject->setParent(carrier->gameObject);
    }
}

void SliderBoard::detachTiles() const {
    for (const ElementRef tile : layout_.tiles) tile->gameObject->setParent(layout_.board->gameObject);
}

bool SliderBoard::solved() const {
    for (int slot = 0; slot < barSlots(); ++slot) {
        if (valueIn(slot) != layout_.correct[slot]) return false;
    }
    return true;
}

void SliderBoard::recordPath(Archive& archive) {
    archive.growing(path_, current_.size());
    archive.requireRange(path_, 0, current_.size() - 1);
    // step() looks the walker up among this board's tiles, so a path without such a tile could not
    // be walked.
    archive.require(!walking() || contains(layout_.tiles, selected_), "a walk lacks its tile");
}

}  // namespace vellaro::Level128
