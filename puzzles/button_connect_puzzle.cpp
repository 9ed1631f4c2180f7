/*
 * Lets the player draw and remove beams between buttons and compares them with the required pairs.
 * A first press is remembered in currentButton, and a second press on another button toggles the
 * beam between the two. solved is worked out after each tap, while isSolved also waits for the
 * buttons to come to rest. Beams are objects of the scene that are not recorded, so loading draws
 * them anew.
 */
#include "puzzles/button_connect_puzzle.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "puzzles/common/beam.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"

namespace vellaro {

bool ButtonConnectPuzzle::ButtonLink::connects(ElementRef button1, ElementRef button2) const {
    return (startElement == button1 && endElement == button2) || (startElement == button2 && endElement == button1);
}

ButtonConnectPuzzle::ButtonConnectPuzzle(Elements elements, Grid<ElementRef> correctButtonPairs, ElementRef btnReset)
    : btnReset(btnReset),
      buttons(std::move(elements)),
      correctButtonPairs(std::move(correctButtonPairs)),
      buttonLinkMaterial(loadBeamMaterial()) {
    // Taken before any press, while the buttons are all up.
    for (ElementRef button : buttons) buttonOriginalPositions.push_back(positionOf(button));
    setHighlights(buttons, 1);
}

bool ButtonConnectPuzzle::isAnyButtonAnimating() const { return anyAnimating(buttons); }

void ButtonConnectPuzzle::process(InteractionEventType type) {
    if (type == InteractionEventType::Up) tap();
    // Once a pair is made or a choice is dropped, currentButton is empty, and the buttons rise
    // together. Waiting for the animations lets the second button go all the way down first.
    if (type == InteractionEventType::Update && !currentButton && !isAnyButtonAnimating()) {
        for (ElementRef button : buttons) restamp(button, -buttonAnimationSpeed);
    }
}

void ButtonConnectPuzzle::tap() {
    for (ElementRef button : buttons) {
        if (button->focused && !LevelBase::isAnimating(button)) press(button);
    }
    if (btnReset->focused) {
        stampToOtherEnd(btnReset, 1);
        removeAllLinks();
    }
    solved = checkSolved();
}

void ButtonConnectPuzzle::press(ElementRef button) {
    // The choice is cleared in any case, so a completed pair leaves nothing chosen. Pressing the
    // chosen button again only lets it up, with no beam and no sound.
    const ElementRef first = std::exchange(currentButton, nullptr);
    if (button == first) return restamp(button, -buttonAnimationSpeed);

    if (first) {
        toggleLink(button, first);
    } else {
        currentButton = button;
    }
    restamp(button, buttonAnimationSpeed);
    AudioPlayer::play(button->soundCustom);
}

void ButtonConnectPuzzle::toggleLink(ElementRef from, ElementRef to) {
    if (const int existing = findLink(from, to); existing >= 0) {
        // The link holds the reference to its beam, so the beam must be destroyed before the link
        // is removed.
        buttonLinks[existing].linkObject->destroy();
        buttonLinks.removeAt(existing);
    } else {
        buttonLinks.push_back({from, to});
        draw(buttonLinks.back());
    }
}

void ButtonConnectPuzzle::draw(ButtonLink& link) const {
    link.linkObject = drawBeam("ButtonLink", getOriginalPosition(link.startElement),
                               getOriginalPosition(link.endElement), buttonLinkMaterial);
}

void ButtonConnectPuzzle::removeAllLinks() {
    for (const ButtonLink& link : buttonLinks) {
        // A link has no beam between being read from a record and being drawn.
        if (link.linkObject) link.linkObject->destroy();
    }
    buttonLinks.clear();
}

int ButtonConnectPuzzle::findLink(ElementRef button1, ElementRef button2) const {
    for (int i = 0; i < buttonLinks.size(); ++i) {
        if (buttonLinks[i].connects(button1, button2)) return i;
    }
    return -1;
}

Vector3 ButtonConnectPuzzle::getOriginalPosition(ElementRef button) const {
    const int index = indexOf(buttons, button);
    // An element that is not among the buttons has no stored place, so its present position
    // serves.
    return index >= 0 ? buttonOriginalPositions[index] : positionOf(button);
}

// No pair is ever drawn twice, so equal counts leave no room for a wrong beam.
bool ButtonConnectPuzzle::checkSolved() const {
    // Pairs match in either order. The comparison of counts also relies on correctButtonPairs
    // naming no pair twice: with A-B listed twice, A-B and a wrong beam would pass.
    const auto isLinked = [this](const Elements& pair) { return findLink(pair[0], pair[1]) >= 0; };
    return buttonLinks.size() == correctButtonPairs.size() && std::ranges::all_of(correctButtonPairs, isLinked);
}

// The buttons stay where they stood when the puzzle was built, so their places come back the same. Play never draws a
// beam twice, and judges the beams after every tap, so a record that says otherwise is none that play wrote.
void ButtonConnectPuzzle::record(Archive& archive) {
    archive.fixed(buttons, correctButtonPairs, buttonOriginalPositions);
    archive.optionalMember(currentButton, buttons);
    archive(animatingButton1, animatingButton2, solved);

    // The beams on show must go before the links are read, or their objects would stay in the
    // scene with nothing referring to them.
    if (archive.loading()) removeAllLinks();
    // Each pair can have one beam at most, so 4 buttons allow 4 * 3 / 2 = 6.
    archive.growing(buttonLinks, buttons.size() * (buttons.size() - 1) / 2);
    if (!archive.loading()) return;
    for (int i = 0; i < buttonLinks.size(); ++i) {
        const ButtonLink& link = buttonLinks[i];
        const bool joinsButtons = contains(buttons, link.startElement) && contains(buttons, link.endElement);
        archive.require(joinsButtons && link.startElement != link.endElement, "a beam joins no two buttons");
        // findLink returns the first match, so another index than i means that an earlier link
        // joins the same pair.
        archive.require(findLink(link.startElement, link.endElement) == i, "a beam is drawn twice");
    }
    // checkSolved reads the loaded links, so it can run only after they are in.
    archive.require(solved == checkSolved(), "the puzzle is judged wrongly");
    // Drawn last, after every check on the links has been made.
    for (ButtonLink& link : buttonLinks) draw(link);
}

}  // namespace vellaro
