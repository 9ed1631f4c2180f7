#include "lab/player.h"

#include <algorithm>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_data.h"
#include "engine/level_flow.h"
#include "engine/notes.h"
#include "engine/pointer.h"
#include "frontend/in_game_widgets.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "platform/core/clock.h"
#include "platform/ui/controls.h"

namespace vellaro::Lab {
namespace {

// In seconds.
constexpr float glanceInterval = 0.25f;
constexpr float readingTime = 1.5f;
// Between the two taps of one step.
constexpr float breath = 0.6f;
constexpr float longestCutScene = 60;
// For taps that watch a turn: how long one waits for its moment, how long a run of them may last, and how many taps
// a tap that goes on until something shows may take.
constexpr float longestWatch = 20;
constexpr float longestRun = 90;
constexpr int mostTaps = 24;
// In turns: how near a turn must come to count, which is about what an eye can tell of a mark on a stone. It is wider
// than a slow thing turns while a tap is pressed, so a thing tapped as it comes in settles without leaving it.
constexpr float nearTurn = 1.0f / 32;
// Less change than this from one step to the next is standing still.
constexpr float stillTurn = 1e-6f;
constexpr float stillDistance = 1e-6f;

List<Vector2> pathAlong(const List<Vector2>& legs) {
    List<Vector2> offsets;
    Vector2 offset;
    for (const Vector2 leg : legs) offsets.push_back(offset += leg * pixelsPerDragUnit());
    return offsets;
}

List<Vector2> shifted(List<Vector2> offsets, Vector2 origin) {
    for (Vector2& offset : offsets) offset += origin;
    return offsets;
}

Vector2 stopAt(ElementRef place) {
    const std::optional<Vector2> pixel = screenPointOf(place);
    if (!pixel) fail("{} is behind the camera", place->name);
    if (!onScreen(*pixel)) fail("{} is off screen, at {}", place->name, describePixel(*pixel));
    return *pixel;
}

int slotOf(int item) {
    for (int slot = 0; slot < CameraControls::inventorySlots; ++slot) {
        if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == item) return slot;
    }
    return -1;
}

List<std::string> carriedItems() {
    List<std::string> names;
    for (const std::optional<Item>& item : CameraControls::inventory) {
        if (item && LevelBase::items.has(item->itemId)) names.push_back(LevelBase::items[item->itemId]);
    }
    return names;
}

template <class Visit>
void forEachShownWidget(Visit visit) {
    for (GameObject* root : GameObject::roots()) {
        if (root->get<LevelContainer>()) continue;
        root->forEachInTree([&](GameObject& each) {
            if (each.activeInHierarchy() && each.get<UiRect>()) visit(each);
        });
    }
}

Aim aimAtWidgetNamed(const std::string& name) {
    std::optional<Aim> best;
    List<std::string> buttons;
    forEachShownWidget([&](GameObject& widget) {
        if (widget.name == name && !(best && best->pixel)) best = aimAtWidget(widget);
        if (widget.get<Button>()) buttons.push_back(widget.name);
    });
    return best.value_or(Aim{{}, fmt::format("no widget \"{}\" is shown; the buttons are {}", name, joined(buttons))});
}

// How far a rotation turns about an axis, in turns from 0 to 1.
float turnsAbout(Quaternion turn, Vector3 axis) {
    const float along = dot(Vector3{turn.x, turn.y, turn.z}, axis.normalized());
    return repeat(std::atan2(along, turn.w) / pi, 1);
}

// How far an element stands turned about its axis, as its pose shows it: in turns from 0 to 1, from the rotation that
// the scene gives it. One that its frames turn is measured from its first frame, about the axis that they turn it.
std::optional<float> turnOf(ElementRef element) {
    if (!element->gameObject) return {};
    const Quaternion pose = element->gameObject->localRotation();
    if (element->axis != Vector3::zero)
        return turnsAbout(element->originalLocalRotation.inverse() * pose, element->axis);
    if (!element->instance) return {};
    const List<ObjectFrame>& frames = element->instance->frames;
    for (const ObjectFrame& frame : frames) {
        const Quaternion step = frames.front().rotation.inverse() * frame.rotation;
        const Vector3 axis{step.x, step.y, step.z};
        if (axis.squaredLength() > 1e-8f) return turnsAbout(frames.front().rotation.inverse() * pose, axis);
    }
    return {};
}

// The shorter way round between two turns.
float turnsApart(float a, float b) { return std::abs(repeat(a - b + 0.5f, 1) - 0.5f); }

bool near(float turn, const TurnSight& sight) {
    return std::ranges::any_of(sight.turns, [=](float wanted) { return turnsApart(turn, wanted) <= nearTurn; });
}

// Watches one element from step to step.
class Sight {
public:
    explicit Sight(const TurnSight& sight) : sight_(sight), element_(elementNamed(sight.element)) {
        if (!turnOf(element_)) fail("{} turns about no axis of its own", element_->name);
        look();
        firstTurn_ = turn_;
        moving_ = false;
    }

    // Whether it stands at its turn.
    bool at() const { return near(turn_, sight_); }
    // Whether it is at its turn while it moves.
    bool comes() const { return moving_ && at(); }

    // Once a step.
    void look() {
        const float turn = *turnOf(element_);
        const Vector3 position = element_->gameObject->localPosition();
        moving_ = turnsApart(turn, turn_) > stillTurn ||
                  (position - position_).squaredLength() > stillDistance * stillDistance;
        turn_ = turn;
        position_ = position;
    }

    // "dial stood at 0.375 and did not come to 0 or 0.5"
    std::string whyNot() const {
        List<std::string> wanted;
        for (const float turn : sight_.turns) wanted.push_back(fmt::format("{:g}", turn));
        if (turnsApart(turn_, firstTurn_) <= stillTurn)
            return fmt::format("{} stood at {:.3f} and did not come to {}", element_->name, turn_,
                               joined(wanted, " or "));
        return fmt::format("{} turned from {:.3f} to {:.3f} and did not come to {}", element_->name, firstTurn_, turn_,
                           joined(wanted, " or "));
    }

private:
    TurnSight sight_;
    ElementRef element_;
    float turn_ = 0, firstTurn_ = 0;
    Vector3 position_;
    bool moving_ = false;
};

}  // namespace

void Player::perform(const Step& step) {
    using enum Step::Kind;
    switch (step.kind) {
        case Tap: return step.when ? tapWatching(step) : step.until ? tapUntil(step) : tap(step.target);
        case Drag: return step.until ? dragUntil(step) : drag(step);
        case DragTo: return dragTo(step);
        case Turn: return turn(step);
        case Hold: return hold(step);
        case Look: return look(step);
        case Select: return select(step.item);
        case Use: select(step.item); return tap(step.target);
        case Note: return readNote(step);
        case Back: return back();
        case BackTo: return backTo(step.target);
        case Press: return press(step.target);
        case Wait: stage_.runUntil([] { return false; }, *step.seconds); return;
        case ExpectView: return expectView(step.target);
    }
}

Vector2 Player::find(const std::function<Aim()>& aim) {
    Aim found = aim();
    for (float waited = 0; !found.pixel && waited < patience && !stage_.ended(); waited += glanceInterval) {
        stage_.run(glanceInterval);
        if (!stage_.ended() && Stillness::obstacle().empty()) found = aim();
    }
    if (!found.pixel) fail("{}", found.whyNot);
    return *found.pixel;
}

void Player::awaitControl() {
    if (stage_.runUntil([] { return !CameraControls::pointerBlocked(); }, longestCutScene)) return;
    if (stage_.ended()) fail("the level has ended before this step");
    if (InGameUI::noteShown()) fail("a note's card is open: take notes with `note`, which also closes it");
    fail("no press is accepted: {}", Stillness::obstacle());
}

void Player::grab(const std::string& name, const std::function<Grip()>& grip) {
    const ElementRef target = elementNamed(name);
    awaitControl();
    const Vector2 pixel = find([&] { return aimAt(target, grip()); });
    const ElementRef receiver = receiverOf(target);
    finger_.press(pixel);
    const ElementRef pressed = CameraControls::focusObject;
    if (pressed && pressed->gameObject != receiver->gameObject) {
        fail("the press at {} reached {} and not {}", describePixel(pixel),
             pressed == CameraControls::fakeGuiElement ? "the interface" : pressed->name, receiver->name);
    }
}

void Player::tap(const std::string& name) {
    grab(name);
    finger_.lift();
}

// Taps as the watched element comes to its turn while it moves; with an `until`, again each time it comes there anew,
// until the other element stands at its own turn.
void Player::tapWatching(const Step& step) {
    awaitControl();
    Sight when(*step.when);
    std::optional<Sight> until;
    if (step.until) until.emplace(*step.until);
    const auto look = [&] {
        when.look();
        if (until) until->look();
    };
    const float limit = until ? longestRun : longestWatch;
    // A run of taps counts only the times it comes there afresh: one that is there as the step begins, as something
    // tapped a moment ago settles, has had its tap.
    bool tapped = false;
    if (until) {
        stage_.step();
        look();
        tapped = when.comes();
    }
    for (int steps = 0;; ++steps) {
        if (when.comes() && !tapped) {
            tap(step.target);
            if (!until) return;
            tapped = true;
            look();
            continue;
        }
        tapped &= when.comes();
        if (until && until->at()) return;
        if (steps > limit * Time::stepsPerSecond) {
            fail("{} in {} s", until ? until->whyNot() : when.whyNot(), limit);
        }
        stage_.step();
        look();
    }
}

// Taps, and lets the level come to rest, until the watched element stands at its turn.
void Player::tapUntil(const Step& step) {
    Sight until(*step.until);
    for (int taps = 0; !until.at(); ++taps) {
        if (taps == mostTaps) fail("{} after {} taps", until.whyNot(), taps);
        tap(step.target);
        stage_.settle();
        until.look();
    }
}

// Drags, and lets the level come to rest, until the watched element stands at its turn.
void Player::dragUntil(const Step& step) {
    Sight until(*step.until);
    for (int drags = 0; !until.at(); ++drags) {
        if (drags == mostTaps) fail("{} after {} drags", until.whyNot(), drags);
        drag(step);
        stage_.settle();
        until.look();
    }
}

void Player::drag(const Step& step) {
    grab(step.target, [&] { return Grip{pathAlong(step.legs)}; });
    finger_.slide(shifted(pathAlong(step.legs), CameraControls::customMouseInput()), step.seconds, whileHeld);
    finger_.release();
}

void Player::dragTo(const Step& step) {
    grab(step.target);
    List<Vector2> stops;
    for (const std::string& place : step.places) stops.push_back(stopAt(elementNamed(place)));
    finger_.slide(stops, step.seconds, whileHeld);
    finger_.release();
}

void Player::turn(const Step& step) {
    const ElementRef hub = elementNamed(step.places.front());
    grab(step.target, [&] { return Grip{.hub = pixelOf(hub->gameObject->position())}; });
    // The finger follows the hub as it is seen. While an action camera shows something else the game has let go of
    // the press, and the finger, which cannot know where the hub went, goes on about the place it last saw it.
    Vector2 lastSeen;
    const auto hubPixel = [&] {
        if (CameraControls::actionCamera) return lastSeen;
        const std::optional<Vector2> pixel = pixelOf(hub->gameObject->position());
        if (!pixel) fail("the origin of {}, which is the hub, is behind the camera", hub->name);
        return lastSeen = *pixel;
    };
    finger_.circle(hubPixel, step.turns, step.seconds);
    finger_.release();
}

void Player::hold(const Step& step) {
    grab(step.target);
    stage_.runUntil([] { return false; }, *step.seconds);
    if (whileHeld) whileHeld(1);
    finger_.release();
}

void Player::look(const Step& step) {
    awaitControl();
    const Vector2 start = find([&] { return aimAtNothing({pathAlong(step.legs)}); });
    finger_.press(start);
    finger_.slide(shifted(pathAlong(step.legs), start), step.seconds);
    finger_.release();
}

void Player::select(const std::string& itemName) {
    if (itemName == "none") return selectSlot(-1);
    const int item = itemNamed(itemName);
    if (LevelBase::usingItem(item)) return;
    if (!stage_.runUntil([=] { return slotOf(item) >= 0; }, patience)) {
        fail("{} is not in the inventory, which holds {}", itemName, joined(carriedItems()));
    }
    selectSlot(slotOf(item));
}

void Player::selectSlot(int slot) {
    const int selected = CameraControls::selectedItemIndex;
    if (slot == selected) return;
    awaitControl();
    pressWidget(InGameUI::slots[slot >= 0 ? slot : selected]->object());
    if (CameraControls::selectedItemIndex != slot) fail("a tap on its slot does not select or deselect the item");
    stage_.run(breath);
}

void Player::readNote(const Step& step) {
    if (!step.target.empty()) tap(step.target);
    const auto cardArrived = [] { return InGameUI::noteShown() && !CameraControls::activeNote; };
    if (!stage_.runUntil(cardArrived, step.target.empty() ? longestCutScene : patience)) fail("no note's card opens");
    stage_.run(readingTime);
    if (whileCardOpen) whileCardOpen();
    if (step.pressesIcon) {
        if (InGameUI::note->iconId.empty()) fail("this note has no icon: see the language files");
        pressWidget(InGameUI::note->icon->object());
        stage_.run(breath);
    }
    if (InGameUI::noteShown()) pressWidget(*InGameUI::noteButton);
    if (!stage_.runUntil([] { return !InGameUI::noteShown(); }, patience)) fail("the note's card does not close");
}

void Player::back() {
    awaitControl();
    if (!stage_.runUntil([] { return CameraControls::isBackButtonActive(); }, patience)) {
        fail("there is no way back from {}", CameraControls::getCurrentCamera()->shortName());
    }
    pressWidget(InGameUI::backButton->object());
}

void Player::backTo(const std::string& name) {
    using namespace CameraControls;
    const ElementRef view = elementNamed(name);
    List<std::string> way;
    for (const CameraEntry& entry : cameraStack) way.push_back(entry->reference->name);
    if (!contains(way, view->name)) fail("the way back does not pass {}; the way here was {}", name, joined(way));
    // Each viewpoint may take one press to recentre and one to leave.
    for (int presses = 2 * way.size(); getCurrentCamera() != view || canBeRecentered(); --presses) {
        if (presses == 0) fail("going back ends at {}", getCurrentCamera()->shortName());
        back();
        stage_.settle();
    }
}

void Player::pressWidget(const GameObject& widget) {
    finger_.tap(find([&] { return aimAtWidget(widget); }));
}

void Player::press(const std::string& widgetName) {
    finger_.tap(find([&] { return aimAtWidgetNamed(widgetName); }));
}

void Player::expectView(const std::string& name) {
    const ElementRef view = elementNamed(name);
    if (!stage_.runUntil([=] { return CameraControls::getCurrentCamera() == view; }, patience)) {
        fail("the viewpoint is {}", CameraControls::getCurrentCamera()->shortName());
    }
}

}  // namespace vellaro::Lab
