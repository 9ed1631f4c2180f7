/*
 * Counts, for each group of lights, the switched-on buttons near its middle and lights as many of
 * its lamps. A tap flips the button in focus and recounts all groups from scratch; an update then
 * compares the counts with the solution, but only while no button is animating. Once they match,
 * the puzzle stays solved and takes no more events.
 */
#include "puzzles/mine_puzzle.h"

#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"
#include "puzzles/common/records.h"

namespace vellaro {
namespace {

constexpr float switchSpeed = 2;
constexpr float nearnessMargin = 1;

Vector3 middleOf(const Elements& group) {
    Vector3 sum;
    for (ElementRef light : group) sum += positionOf(light);
    // An empty group has its middle at the origin, which avoids a division by zero.
    return group.empty() ? sum : sum / group.size();
}

void setSwitch(ElementRef element, bool on) { LevelBase::stampNow(element, on ? switchSpeed : -switchSpeed); }

}  // namespace

MinePuzzle::MinePuzzle(Elements switches, Rows<ElementRef> groups, float distAdjMin)
    : adjacents(groups.size()),
      buttons(std::move(switches)),
      lights(std::move(groups)),
      selections(buttons.size()),
      distAdjMin(distAdjMin) {
    setHighlights(buttons, 1);
    setHighlights(flattened(lights), 2);
    for (const Elements& group : lights) lightsMid.push_back(middleOf(group));
}

void MinePuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = anyAnimating(buttons);
    if (type == InteractionEventType::Up) tap();
    if (type == InteractionEventType::Update && !animating) solved = countsAreRight();
}

void MinePuzzle::tap() {
    if (const int pressed = focusedIndex(buttons); pressed >= 0) {
        selections[pressed].flip();
        setSwitch(buttons[pressed], selections[pressed]);
    }
    for (int group = 0; group < lights.size(); ++group) recount(group);
}

void MinePuzzle::recount(int group) {
    List<int>& nearby = adjacents[group];
    nearby.clear();
    for (int i = 0; i < buttons.size(); ++i) {
        // With distAdjMin 3, a button 3.9 away is in reach (0.9 < 1) and one 4 away is not.
        const bool inReach = distance(positionOf(buttons[i]), lightsMid[group]) - distAdjMin < nearnessMargin;
        if (selections[i] && inReach) nearby.push_back(i);
    }
    // A group with more to show than it has lights goes dark.
    const Elements& lamps = lights[group];
    // Four buttons near three lamps light none, yet `adjacents` keeps all four, and that count is
    // what countsAreRight compares.
    const int lit = nearby.size() > lamps.size() ? 0 : nearby.size();
    for (int i = 0; i < lamps.size(); ++i) setSwitch(lamps[i], i < lit);
}

bool MinePuzzle::countsAreRight() const {
    for (int group = 0; group < lights.size(); ++group) {
        // Needs one registered count for each group.
        if (adjacents[group].size() != solutions[group]) return false;
    }
    return true;
}

// The lamps' middles, the counts and the reach are the level's, made before any save is read: a record with others
// belongs to another field.
void MinePuzzle::record(Archive& archive) {
    archive.fixed(buttons, lights, lightsMid);
    archive(selections);
    archive.fixed(solutions);
    archive(solved, animating);
    archive.fixed(distAdjMin);
    recordIndexLists(archive, adjacents, buttons.size());
}

}  // namespace vellaro
