/*
 * Each update carries power across the panel: wire 5 is always fed, the slider passes power over
 * one of three bridges, and the remaining wires need a live source wire and a button that is on. A
 * wire that is fully on lights its triangle. Apart from note3Phase, all state sits in the scene
 * elements themselves. Nothing here puts a triangle out again, so all six can end up lit although
 * the slider drives one wire at a time.
 */
#include "levels/episode4/level129/wire_panel.h"

#include <algorithm>

#include "levels/episode4/level129/objects.h"

namespace vellaro::Level129 {
namespace {

using namespace LevelBase129;

constexpr int always = -1;
constexpr float switchSpeed = 5, lightSpeed = 3;

struct Feed {
    int source, button;
};
// What feeds each wire. Those without a feed are the slider's.
const List<Feed> basementPuzzleWireButton[] = {
    {},
    {Feed{0, 4}},
    {Feed{0, 2}},
    {Feed{5, 1}, Feed{4, 5}},
    {Feed{5, 0}, Feed{3, 5}},
    {Feed{always, always}},
    {},
    {Feed{4, 3}},
    {},
    {Feed{2, 9}},
    {Feed{3, 10}},
    {Feed{8, 7}},
    {Feed{7, 11}},
    {Feed{1, 8}},
    {Feed{6, 6}},
};

struct Bridge {
    int source, driven;
};
constexpr Bridge basementPuzzleSliderWire[] = {{4, 6}, {4, 8}, {3, 0}};

// The wire that ends in each triangle.
constexpr Array basementPuzzleOrder{9, 10, 11, 12, 13, 14};
constexpr Array note3Triangles{0, 2, 3};

bool isOn(ElementRef element) { return atEnd(element); }
// A wire that is going out still glows, but feeds nothing.
bool isLive(ElementRef wire) { return isOn(wire) && closeEnough(wire->direction, switchSpeed, 0.01f); }
void power(ElementRef element, bool on) { stampNow(element, on ? switchSpeed : -switchSpeed); }

bool carries(Feed feed) {
    // Tests for always first, so that -1 is not used as an index. Wire 9, for example, needs wire
    // 2 live and button 9 on.
    return (feed.source == always || isLive(puzleBigWireList[feed.source])) &&
           (feed.button == always || isOn(puzzleBigButtonList[feed.button]));
}

void updateSlider() {
    snapWhenReleased(puzzleBigSlider, hotspots2, 0.5f);
    const Bridge& chosen = basementPuzzleSliderWire[pickHotspotIndex(puzzleBigSlider, hotspots2)];
    const bool fed = isOn(puzleBigWireList[chosen.source]);
    power(puzzleBigSliderActive, fed);
    // Compares addresses, so both references must point into the table itself: a copied Bridge
    // would match nothing. The two wires not chosen are switched off.
    for (const Bridge& bridge : basementPuzzleSliderWire)
        power(puzleBigWireList[bridge.driven], fed && &bridge == &chosen);
}

void updateWires() {
    // Wires 3 and 4 would keep each other alive through the button between them.
    if (puzzleBigButton00->current < 0.5f && puzzleBigButton01->current < 0.5f) {
        power(puzleBigWire03, false);
        power(puzleBigWire04, false);
    }
    for (int wire = 0; wire < puzleBigWireList.size(); ++wire) {
        const List<Feed>& feeds = basementPuzzleWireButton[wire];
        // Wires 0, 6 and 8 stay as updateSlider left them; any_of over an empty list is false and
        // would switch them off.
        if (!feeds.empty()) power(puzleBigWireList[wire], std::ranges::any_of(feeds, carries));
    }
}

void updateTriangles() {
    for (int k = 0; k < basementPuzzleOrder.size(); ++k) {
        if (!isOn(puzleBigWireList[basementPuzzleOrder[k]])) continue;
        // If wire 10 is on while triangle 0 is still dark, all buttons go off and triangle 1 is
        // not lit. Wire 9 has no predecessor to wait for.
        if (k > 0 && atStart(puzleBigTriangleList[k - 1])) {
            for (const ElementRef button : puzzleBigButtonList) power(button, false);
        } else {
            stampNow(puzleBigTriangleList[k], lightSpeed);
        }
    }
}

}  // namespace

void WirePanel::init() {
    note3Phase = 0;
    for (const ElementRef triangle : puzleBigTriangleList) triangle->animateMaterialTo = -0.6f;
    for (const ElementRef wire : puzleBigWireList) wire->animateMaterialTo = -0.8f;
    puzzleBigSliderActive->animateMaterialTo = -0.8f;
    for (const ElementRef button : puzzleBigButtonList) {
        button->animateMaterialTo = 0.8f;
        button->soundActivate = once(AudioLib::stoneClick);
    }
    puzzleBigPanelNote->soundSlide = looping(AudioLib::stoneSlide, 0.3f);
}

void WirePanel::drag(InteractionEventType type) const {
    if (puzzleBigSlider->focused) dragBy(type, puzzleBigSlider, -difference.x);
}

void WirePanel::update() const {
    updateSlider();
    updateWires();
    updateTriangles();
}

void WirePanel::tap() {
    if (const int k = focusedIndex(puzzleBigButtonList); k >= 0) toggle(puzzleBigButtonList[k], switchSpeed);

    const int triangle = focusedIndex(puzleBigTriangleList);
    if (triangle < 0) return;
    // A wrong tap does not count as a new first one: after 0, a second 0 sets the phase back to 0,
    // and 0, 2, 3 must follow in full.
    if (triangle != note3Triangles[note3Phase]) {
        note3Phase = 0;
    } else if (note3Triangles.has(note3Phase + 1)) {
        ++note3Phase;
    } else if (stampNow(puzzleBigPanelNote)) {
        note3->usable = true;
    }
}

bool WirePanel::allLit() const { return std::ranges::all_of(puzleBigTriangleList.get(), isOn); }

void WirePanel::record(Archive& archive) { archive.index(note3Phase, note3Triangles.size()); }

}  // namespace vellaro::Level129
