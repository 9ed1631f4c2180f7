/*
 * Measures how the scene answers the finger while a walkthrough is played. feelLevel hooks begin
 * before and end after each step, and the watch calls sample in between; all three share step_,
 * which is empty when there is nothing to measure. For a tap or use, sample compares the words of
 * look with those from before the step. For a drag, turn or look it records pixel tracks of the
 * finger and the held point, which measure turns into one Gesture for the table.
 */
#include "lab/feel.h"

#include "engine/camera_stack.h"
#include "engine/driver/element_steps.h"
#include "engine/inventory.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "frontend/in_game_widgets.h"
#include "lab/eyes.h"
#include "lab/names.h"
#include "lab/walk.h"
#include "platform/core/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/mesh.h"

namespace vellaro::Lab {
namespace {

using enum Step::Kind;

// The point has moved once it is this many pixels from where it was.
constexpr float firstMotion = 2;
// The stretch over which the gain is measured: the finger's first so much, in drag units or degrees.
constexpr float firstStretch = 0.4f;
constexpr float firstArc = 30;

bool measured(Step::Kind kind) { return kind == Drag || kind == DragTo || kind == Turn || kind == Look; }
bool tapped(Step::Kind kind) { return kind == Tap || kind == Use; }

// Of what it shows, the point farthest from its origin, in its own space: a lever's knob, a wheel's rim.
Vector3 farthestPoint(GameObject& object) {
    // Stays at the origin when nothing has a mesh. Lengths are compared in the object's own space,
    // so its scale does not count.
    Vector3 farthest;
    const Matrix toLocal = object.localToWorld().inverse();
    for (const Handle<MeshRenderer>& renderer : object.getAllInTree<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Matrix toObject = toLocal * renderer->object().localToWorld();
        for (const Vector3 position : renderer->mesh->positions()) {
            const Vector3 point = toObject.point(position);
            if (point.squaredLength() > farthest.squaredLength()) farthest = point;
        }
    }
    return farthest;
}

// Whether a press on the object goes to that element instead of its own.
bool forwardsTo(const GameObject& object, const ElementRef& focus) {
    const ElementRef pressed = CameraControls::elementOf(object);
    return pressed && pressed != focus && pressed->forwardId == focus->shortName();
}

float angleOf(Vector2 spoke) { return std::atan2(spoke.y, spoke.x) * radiansToDegrees; }

// Into (-180, 180].
float wrapped(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    // A step from 170 to -170 degrees arrives as -340 and leaves as 20, the short way round.
    return degrees;
}

}  // namespace

Feel::Feel(Stage& stage) : stage_(stage), watch_(stage, [this] { sample(); }) {}

Feel::~Feel() = default;

void Feel::begin(const Step& step) {
    // Empty until the step is set up below, so a sample taken during the trial step for a tap
    // records nothing.
    step_.reset();
    if (tapped(step.kind)) {
        // What changes by itself at rest, such as a wheel that always turns, tells nothing.
        before_ = look();
        stage_.step();
        const List<std::string> next = look();
        // A word that differs after one step with no tap is marked restless, and changed then
        // ignores it for this step.
        restless_.assign(before_.size(), false);
        for (int i = 0; i < before_.size() && i < next.size(); ++i) restless_[i] = before_[i] != next[i];
        step_ = step;
        answered_ = false;
        return;
    }
    if (!measured(step.kind)) return;
    step_ = step;
    holding_ = released_ = false;
    carrier_ = mover_ = {};
    samples_.clear();
}

// The point under the finger, on the collider that the press reached, or for a look on whatever is there.
bool Feel::takeHold() {
    const Vector2 pixel = CameraControls::customMouseInput();
    const Ray ray = CameraControls::mainCamera->screenPointToRay(pixel);
    const ElementRef focus = CameraControls::focusObject;
    // Without a focus, or with fakeGuiElement as the focus, there is no hold yet; sample asks
    // again on its next call while the finger is down.
    if (step_->kind != Look && (!focus || focus == CameraControls::fakeGuiElement)) return false;

    static RaycastHit hits[256];
    const RaycastHit* nearest = nullptr;
    for (const RaycastHit& hit : Physics::raycastAll(ray, hits)) {
        const GameObject& object = hit.collider->object();
        // A look skips what belongs to the camera, since that moves along with the view and would
        // show no motion.
        const bool ours = step_->kind == Look ? !object.isWithin(CameraControls::mainCamera->object())
                                              : object.isWithin(*focus->gameObject) || forwardsTo(object, focus);
        if (ours && (!nearest || hit.distance < nearest->distance)) nearest = &hit;
    }
    if (step_->kind == Look) {
        // With nothing hit, a point far along the ray stands in, so that the turning view still
        // shows as motion.
        point_ = nearest ? nearest->point : ray.origin + ray.direction * 50;
        held_ = nearest ? pathOf(nearest->collider->object()) : "the sky";
    } else {
        carrier_ = nearest ? Handle<GameObject>(nearest->collider->object()) : focus->gameObject;
        // Kept in the carrier's own space, so that toWorld in sample follows the object as it
        // moves. For a look there is no carrier, and the point stays fixed in the world.
        point_ = carrier_->toLocal(nearest ? nearest->point : focus->gameObject->position());
        held_ = pathOf(*carrier_);
        // A handle that hands its presses to a pull which stays put is what the finger holds and sees move.
        mover_ = nearest && forwardsTo(nearest->collider->object(), focus) ? carrier_ : focus->gameObject;
        tip_ = farthestPoint(*mover_);
    }
    if (step_->kind == Turn) hub_ = elementNamed(step_->places.front())->gameObject->position();
    return true;
}

List<std::string> Feel::look() {
    using namespace CameraControls;
    // The order of the words is fixed, as begin and changed compare them by index. An empty slot
    // of the inventory therefore still adds a word.
    List<std::string> words{escapeCamera->reference ? escapeCamera->reference->name : "",
                            mainCamera ? describe(mainCamera->object().position()) : "",
                            InGameUI::noteShown() ? "note" : ""};
    for (const std::optional<Item>& item : inventory) words.push_back(item ? std::to_string(item->itemId) : "-");
    // Not whether it can be pressed, which nobody sees; but where it stands and how large, which a script may change
    // without its value, as a button that dips.
    for (const ElementRef& element : elements) {
        words.push_back(fmt::format("{:.3f}{}", element->current, element->visible ? 'v' : 'h'));
        const GameObject& object = *element->gameObject;
        words.push_back(describe(object.localPosition()) + describe(object.localScale()));
    }
    return words;
}

bool Feel::changed() const {
    const List<std::string> now = look();
    if (now.size() != before_.size()) return true;
    for (int i = 0; i < now.size(); ++i) {
        if (now[i] != before_[i] && !restless_[i]) return true;
    }
    return false;
}

void Feel::sample() {
    if (step_ && tapped(step_->kind)) {
        // Once answered stays answered, even if the scene goes back to how it was. An ended stage
        // is an answer in itself, and the scene is not looked at then.
        answered_ |= stage_.ended() || changed();
        return;
    }
    // After the release nothing more is recorded, so a step yields one hold at most.
    if (!step_ || released_ || !CameraControls::mainCamera) return;
    if (!holding_) {
        if (!Input::held()) return;
        holding_ = takeHold();
        if (!holding_) return;
    } else if (!Input::held()) {
        released_ = true;
        return;
    }
    const Camera& camera = *CameraControls::mainCamera;
    const Vector3 seen = camera.worldToScreen(carrier_ ? carrier_->toWorld(point_) : point_);
    const Vector3 tip = mover_ ? camera.worldToScreen(mover_->toWorld(tip_)) : seen;
    if (seen.z <= 0 || tip.z <= 0) return;
    // The hub is projected anew each time, since the camera may have moved.
    samples_.push_back({CameraControls::customMouseInput(), seen.xy(), tip.xy(), camera.worldToScreen(hub_).xy()});
}

void Feel::end() {
    if (!step_) return;
    if (tapped(step_->kind)) {
        // A tap leaves a gesture only if nothing answered it, so the table lists just the silent
        // ones.
        if (!answered_)
            gestures_.push_back({.line = step_->line, .text = step_->text, .kind = step_->kind, .answered = false});
        step_.reset();
        return;
    }
    // Motion needs two samples; a hold with fewer leaves no gesture.
    if (samples_.size() >= 2) gestures_.push_back(measure());
    step_.reset();
}

Gesture Feel::measure() const {
    Gesture gesture{.line = step_->line, .text = step_->text, .kind = step_->kind, .held = held_};
    const float unit = pixelsPerDragUnit();
    const Sample& first = samples_.front();
    if (step_->kind == Turn) {
        float finger = 0, mark = 0, fingerAtStretch = 0, markAtStretch = 0;
        for (int i = 1; i < samples_.size(); ++i) {
            const Sample &before = samples_[i - 1], &now = samples_[i];
            // Summing short steps lets a turn pass 180 degrees and still count in full: nine steps
            // of 40 give 360.
            finger += wrapped(angleOf(now.finger - now.hub) - angleOf(before.finger - before.hub));
            mark += wrapped(angleOf(now.mark - now.hub) - angleOf(before.mark - before.hub));
            if (gesture.leadIn < 0 && std::abs(mark) > firstMotion) gesture.leadIn = std::abs(finger);
            // Both angles freeze at the first sample with the finger 30 degrees or more round. If
            // the finger is then at 30 and the mark at 15, the gain is 0.5.
            if (std::abs(fingerAtStretch) < firstArc) fingerAtStretch = finger, markAtStretch = mark;
        }
        gesture.fingerTravel = finger;
        gesture.gain = fingerAtStretch != 0 ? markAtStretch / fingerAtStretch : 0;
        return gesture;
    }
    float travel = 0;
    Vector2 fingerMotion, markMotion, tipMotion;
    for (int i = 1; i < samples_.size(); ++i) {
        travel += distance(samples_[i].finger, samples_[i - 1].finger) / unit;
        if (gesture.leadIn < 0 && distance(samples_[i].mark, first.mark) > firstMotion) gesture.leadIn = travel;
        // Travel adds up the whole path, while this is the straight line from the first sample,
        // frozen once it is at least 0.4 units long.
        if ((fingerMotion.length() / unit) < firstStretch) {
            fingerMotion = samples_[i].finger - first.finger;
            markMotion = samples_[i].mark - first.mark;
            tipMotion = samples_[i].tip - first.tip;
        }
    }
    gesture.fingerTravel = travel;
    const float squared = fingerMotion.squaredLength();
    if (squared > 0) {
        // Splits the mark's motion along and across the finger's. If the finger goes (100, 0) and
        // the mark (50, 20), the gain is 5000 / 10000 = 0.5 and the part aside has size 0.2.
        gesture.gain = dot(markMotion, fingerMotion) / squared;
        gesture.aside = cross(fingerMotion, markMotion) / squared;
        gesture.tipGain = dot(tipMotion, fingerMotion) / squared;
    }
    return gesture;
}

std::string Feel::table(const List<Gesture>& gestures) {
    std::string text;
    for (const Gesture& each : gestures) {
        if (!each.answered) {
            text += fmt::format("{:4}  {:<44} no answer\n", each.line, each.text.substr(0, 44));
            continue;
        }
        const bool turn = each.kind == Turn;
        const std::string lead = each.leadIn < 0 ? "never" : fmt::format("{:.2f}{}", each.leadIn, turn ? " deg" : " u");
        text += fmt::format("{:4}  {:<44} {:>9.2f}{}  first at {:<10} gain {:6.2f}  aside {:6.2f}  tip {:6.2f}  {}\n",
                            each.line, each.text.substr(0, 44), each.fingerTravel, turn ? " deg" : " u  ", lead,
                            each.gain, each.aside, each.tipGain, each.held);
    }
    return text;
}

void feelLevel(int levelId, const StageOptions& stageOptions) {
    const Walkthrough walkthrough = Walkthrough::read(Walkthrough::fileOf(levelId));
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    // Declared after the stage, to which it keeps a reference, and so destroyed before it.
    Feel feel(stage);
    Walk walk(stage, walkthrough);
    walk.beforeStep = [&](const Step& step) { feel.begin(step); };
    walk.afterStep = [&](const Step&) { feel.end(); };
    walk.play();
    fmt::print("level {}: {} gestures\n{}", levelId, feel.gestures().size(), Feel::table(feel.gestures()));
}

}  // namespace vellaro::Lab
