/*
 * Turns, presses and checks the stones of a stand. A stone at its rest position turns by itself;
 * pressed in, it settles on a quarter, and the stand is solved when each tested stone that can
 * turn is in at an accepted turn. The letters in a stone's name choose its behaviour. Stand::setUp
 * must run while the stones are at rest, because it takes their positions then as the reference
 * for up and pressed in. Timed presses and returns from all stands share delayElements and
 * returnElements, which the two countdown functions work off.
 */
#include "levels/episode1/level16/stands.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace vellaro::Level16 {

namespace {

// A stone goes in by this much.
constexpr float pressDepth = 0.02f;
// An up stone turns once in five seconds.
constexpr float turnRate = 0.2f;
// Settling on a quarter, it goes a fifth of a turn a second.
constexpr float settleRate = 0.2f;
constexpr float delayedPress = 1;
constexpr float returnAfter = 2;
// Restored from a save, a stone still counts as up this near its place.
constexpr float samePlace = 1e-10f;

bool fixed(std::string_view name) { return name.find('n') != std::string_view::npos; }
// Only a leading 'n' stops the turning; an 'n' further in blocks presses but leaves the stone
// turning and tested.
bool turnsAndCounts(std::string_view name) { return !name.starts_with('n'); }
bool has(std::string_view name, char letter) { return name.find(letter) != std::string_view::npos; }

void place(ElementRef button, Vector3 position) { button->gameObject->setLocalPosition(position); }

Vector3 pressedIn(Vector3 rest, bool changeY) {
    if (changeY)
        rest.y += pressDepth;
    else
        rest.z -= pressDepth;
    return rest;
}

// A stone without "s" must rest on no turn at all; one with it, on a half turn too.
bool atAcceptedTurn(ElementRef button) {
    // The comparison is exact, so a stone still settling between quarters does not count.
    const float value = button->current;
    return has(letters(button), 's') ? value == 0 || value == 0.5f : value == 0;
}

}  // namespace

// Gives the part between the first and second dot, or the whole name without a dot: "a.sp1b2.c"
// gives "sp1b2".
std::string_view letters(ElementRef button) {
    const std::string_view path = button->name;
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) return path;
    const std::string_view rest = path.substr(dot + 1);
    return rest.substr(0, rest.find('.'));
}

bool isUp(ElementRef button, Vector3 originalPosition) {
    return (button->gameObject->localPosition() - originalPosition).squaredLength() < samePlace;
}

void EffectElement::record(Archive& archive) {
    archive(remainingDelay, reference, originalPosition);
    archive.require(static_cast<bool>(reference), "a waiting stone is missing");
}

void Stand::setUp(std::span<const SceneElement> stones, std::span<const SceneElement> tested, Vector3 axis,
                  bool everyStone) {
    buttons.clear();
    originalPositions.clear();
    elementsToValidate.clear();
    for (const SceneElement& stone : tested) elementsToValidate.push_back(stone);
    for (const SceneElement& stone : stones) {
        const ElementRef button = stone;
        buttons.push_back(button);
        setElementAxis(button, axis, RepeatMode::Repeat, notANumber, notANumber);
        originalPositions.push_back(button->gameObject->localPosition());
        if (everyStone || !fixed(letters(button))) {
            const int quarter = Random::game.range(0, hotspots4.size());
            const float start = hotspots4[quarter].position;
            stateSet(button, start, true);
        }
    }
}

// Goes through all stones even after one fails, since the same pass moves them.
bool Stand::rotateButtons() const {
    bool solved = true;
    for (int i = 0; i < buttons.size(); ++i) {
        const ElementRef button = buttons[i];
        // Skipped before the test, so a stone with a leading 'n' cannot hold up the answer even if
        // listed as tested.
        if (!turnsAndCounts(letters(button))) continue;
        const bool up = isUp(button, originalPositions[i]);
        if (up)
            stateOffset(button, Time::deltaTime * turnRate, true);
        else
            snapToHotspot(button, hotspots4, settleRate);
        if (!contains(elementsToValidate, button)) continue;
        if (up || !atAcceptedTurn(button)) solved = false;
    }
    return solved;
}

void Stand::handleButtonInput(bool changeY) const {
    for (int i = 0; i < buttons.size(); ++i) {
        const ElementRef button = buttons[i];
        const std::string_view name = letters(button);
        if (!button->focused || fixed(name)) continue;
        const Vector3 rest = originalPositions[i];
        if (!isUp(button, rest)) {
            place(button, rest);
            if (has(name, 'r')) {
                // Drops the pending return. Left in, a stone pressed at 0 s, released at 1 s and
                // pressed again at 1.5 s would come out at 2 s instead of 3.5 s.
                const auto waiting = std::ranges::find(returnElements, button, &EffectElement::reference);
                if (waiting != returnElements.end()) returnElements.erase(waiting);
            }
            continue;
        }
        if (button->soundCustom.loaded) AudioPlayer::play(button->soundCustom);
        if (has(name, 'd')) {
            // Until the delay ends the stone stays up and keeps turning; further taps click but do
            // not restart the wait.
            if (std::ranges::find(delayElements, button, &EffectElement::reference) == delayElements.end())
                delayElements.push_back({delayedPress, button, rest});
            continue;
        }
        place(button, pressedIn(rest, changeY));
        if (has(name, 'r')) returnElements.push_back({returnAfter, button, rest});
    }
}

void Stand::block(Archive& archive) {
    archive.fixed(buttons);
    int length = originalPositions.size();
    archive.fixed(length);
    // A stone may be pressed in when saved, so its rest position cannot be read back from where it
    // stands.
    archive.items(originalPositions);
    archive.fixed(elementsToValidate);
}

namespace {

// Counts the list down; the first entry whose time is up is put at `to` and leaves the list.
void countDown(List<EffectElement>& entries, Vector3 (*to)(Vector3 rest)) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        entry->remainingDelay -= Time::deltaTime;
        if (entry->remainingDelay > 0) continue;
        place(entry->reference, to(entry->originalPosition));
        entries.erase(entry);
        // Erasing invalidates the iterator, so the pass ends here and later entries go on counting
        // at the next call.
        return;
    }
}

}  // namespace

void countDownDelayed() {
    countDown(delayElements, [](Vector3 rest) { return pressedIn(rest, false); });
}

void countDownReturns() {
    countDown(returnElements, [](Vector3 rest) { return rest; });
}

}  // namespace vellaro::Level16
