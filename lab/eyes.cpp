/*
 * Finds a pixel at which a press reaches a wanted element or widget, by testing candidate pixels
 * against the present frame. aimAt hands the work to a Search, which collects the colliders that
 * lead to the target, lays a grid over their screen areas, best places first, and puts each pixel
 * through a fixed chain of tests. Pixels that meet a collider but fail a test are tallied by
 * cause, and the tally becomes the sentence in whyNot. Rays start from the main camera and
 * refusals name the current viewpoint, so both must exist before a search.
 */
#include "lab/eyes.h"

#include <algorithm>
#include <map>

#include "engine/camera_stack.h"
#include "engine/driver/rig.h"
#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "lab/scenery.h"
#include "platform/core/device.h"
#include "platform/physics/physics.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_rect.h"

namespace vellaro::Lab {
namespace {

// Of the screen's width.
constexpr float fingerWidth = 0.03f;
constexpr int fingerRimPoints = 8;
// A coarse look finds nearly everything; the fine one is for slivers and rings.
constexpr int gridSides[] = {11, 45};
// Scenery that is flush with the target's collider does not hide it.
constexpr float flushDepth = 0.03f;
// A knob is gripped this far from its hub towards its rim.
constexpr float gripReach = 0.75f;
constexpr int mostHits = 256;
constexpr int reasonsShown = 3;

const Camera& camera() { return *CameraControls::mainCamera; }

// An area wholly off the screen comes out with a negative size: 900 to 1000 on a screen 800 wide
// gives a width of -100. addGrid relies on this to add nothing for it.
Rect overlap(Vector2 low, Vector2 high) {
    low = {std::max(low.x, 0.0f), std::max(low.y, 0.0f)};
    high = {std::min(high.x, Screen::size().x), std::min(high.y, Screen::size().y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect wholeScreen() { return overlap({}, Screen::size()); }

// The middles of side x side cells. An odd side has one at the very centre.
void addGrid(List<Vector2>& pixels, Rect area, int side) {
    if (area.width <= 0 || area.height <= 0) return;
    for (int cell = 0; cell < side * side; ++cell) {
        // For side 11, cell 60 is column 5 of row 5, and 5.5 / 11 puts it at exactly half of the
        // area.
        const Vector2 fraction = Vector2{cell % side + 0.5f, cell / side + 0.5f} / static_cast<float>(side);
        pixels.push_back(area.min() + scaled(area.size(), fraction));
    }
}

void sortByDistance(List<Vector2>& pixels, Vector2 from) {
    std::ranges::stable_sort(pixels, {}, [=](Vector2 pixel) { return (pixel - from).squaredLength(); });
}

// The part of the screen in which the collider may be.
Rect screenArea(const Collider& collider) {
    const Bounds box = collider.localBounds();
    Bounds seen;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                            (corner & 4 ? box.max : box.min).z};
        const Vector3 point = camera().worldToScreen(collider.object().toWorld(local));
        behind += point.z < camera().nearPlane;
        seen.include(point);
    }
    // A corner behind the near plane has no usable place on the screen. With all eight there
    // nothing can be seen; with only some, the projected box would mislead, so the whole screen is
    // searched.
    if (behind == 8) return {};
    return behind > 0 ? wholeScreen() : overlap(seen.min.xy(), seen.max.xy());
}

void addColliders(List<const Collider*>& colliders, const Element& element) {
    if (!element.gameObject) return;
    for (const auto& component : element.gameObject->components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->running()) colliders.push_back(collider);
    }
}

// Only the listed points are tested. The screen is a rectangle, so a straight line between two
// points on it stays on it too. An empty path passes.
bool staysOnScreen(Vector2 pixel, const Grip& grip) {
    return std::ranges::all_of(grip.path, [=](Vector2 offset) { return onScreen(pixel + offset); });
}

const GameObject* widgetAt(Vector2 pixel) {
    const auto widgets = EventSystem::widgetsAt(pixel);
    return widgets.empty() ? nullptr : widgets.front();
}

std::string groupsOf(const Element& element) {
    List<std::string> groups;
    for (const int group : element.instance->groups) groups.push_back(std::to_string(group));
    return joined(groups, " ");
}

std::string viewpointsOf(const Element& element) {
    List<std::string> names;
    for (const ElementRef& view : CameraControls::elements) {
        const auto shared = [&](int group) { return contains(view->instance->groups, group); };
        if (view->shortName().starts_with("cam") && std::ranges::any_of(element.instance->groups, shared)) {
            names.emplace_back(view->shortName());
        }
    }
    return joined(names);
}

// "" when the element's state allows a press.
std::string whyUnpressable(ElementRef element) {
    if (!element->visible) return "is invisible";
    if (!element->usable) return "is not usable";
    if (!element->gameObject || !element->gameObject->activeInHierarchy()) return "lies under an inactive object";
    if (CameraControls::canBePressed(element)) return "";
    return fmt::format("shares no group with this viewpoint (its groups: {}; the viewpoint's: {}; pressable from: {})",
                       groupsOf(*element), groupsOf(*CameraControls::getCurrentCamera()), viewpointsOf(*element));
}

// One search for a pixel on one element.
class Search {
public:
    // The target's own colliders are taken only while it can be pressed itself. Those of pressable
    // elements that forward to it count as well, so a target without a usable collider may still
    // be reached through a handle.
    Search(ElementRef target, const Grip& grip) : target_(target), receiver_(receiverOf(target)), grip_(grip) {
        if (CameraControls::canBePressed(target)) addColliders(colliders_, *target);
        for (const ElementRef& other : CameraControls::elements) {
            // receiverOf must agree, since it picks the first element with that short name and
            // falls back to the forwarder when the target is hidden or unusable.
            if (other->forwardId != target->shortName() || receiverOf(other) != target || other == target) continue;
            if (CameraControls::canBePressed(other)) addColliders(colliders_, *other);
        }
    }

    Aim run() {
        if (colliders_.empty()) {
            const std::string state = whyUnpressable(target_);
            return refusal(state.empty() ? "has no collider, and nothing that can be pressed forwards to it" : state);
        }
        const Scenery scenery([this](const GameObject& object) { return belongsToTarget(object); });
        for (const int side : gridSides) {
            // Each pass starts its own tally, so a refusal describes the fine grid alone: up to 45
            // x 45 = 2025 pixels, and the middle, for each collider.
            objections_.clear();
            for (const Vector2 pixel : candidates(side)) {
                if (suits(pixel, scenery)) return {pixel};
            }
        }
        // No objection means that no tried ray met a collider at all, which needs another
        // explanation than meeting one and failing a test.
        return refusal(objections_.empty() ? whyUnseen() : whyUnreachable());
    }

private:
    // In the order in which a pixel is examined: a later one came nearer to success.
    enum class Flaw { UnderInterface, OtherElement, Hidden, Cramped, LeavesScreen };

    struct Objection {
        int count = 0;
        Vector2 pixel;
        Vector3 point;
    };

    Aim refusal(const std::string& reason) const {
        return {{},
                fmt::format("from {}, {} {}", CameraControls::getCurrentCamera()->shortName(), target_->name, reason)};
    }

    bool belongsToTarget(const GameObject& object) const {
        return object.isWithin(*target_->gameObject) ||
               std::ranges::any_of(colliders_, [&](const Collider* each) { return object.isWithin(each->object()); });
    }

    // How far along the ray it enters the target.
    std::optional<float> entry(const Ray& ray) const {
        static RaycastHit hits[mostHits];
        std::optional<float> nearest;
        // A forwarder's collider counts as the target's, and the hits are not assumed to come in
        // order, so the smallest distance is kept.
        for (const RaycastHit& hit : Physics::raycastAll(ray, hits)) {
            if (contains(colliders_, hit.collider)) nearest = std::min(nearest.value_or(infinity), hit.distance);
        }
        return nearest;
    }

    // The best first: the middle of a thing, or for a knob a place towards its rim.
    List<Vector2> candidates(int side) const {
        List<Vector2> pixels;
        for (const Collider* collider : colliders_) {
            List<Vector2> own;
            const Rect area = screenArea(*collider);
            addGrid(own, area, side);
            const std::optional<Vector2> middle = pixelOf(collider->object().toWorld(collider->localBounds().center()));
            if (middle && onScreen(*middle)) own.push_back(*middle);
            sortByDistance(own, middle.value_or(area.center()));
            // Sorted within each collider and then appended, so the target's own colliders are
            // tried before those of its forwarders, unless preferRim sorts them all anew.
            pixels.insert(pixels.end(), own.begin(), own.end());
        }
        if (grip_.hub) preferRim(pixels, *grip_.hub);
        return pixels;
    }

    void preferRim(List<Vector2>& pixels, Vector2 hub) const {
        // Pixels that miss the colliders must go first, or a corner of the surrounding box would
        // pass for the rim. With a rim 80 pixels out, the places nearest to 60 pixels from the hub
        // are then tried first.
        std::erase_if(pixels, [&](Vector2 pixel) { return pixel == hub || !entry(camera().screenPointToRay(pixel)); });
        float rim = 0;
        for (const Vector2 pixel : pixels) rim = std::max(rim, distance(pixel, hub));
        std::ranges::stable_sort(pixels, {}, [=](Vector2 p) { return std::abs(distance(p, hub) - rim * gripReach); });
    }

    bool suits(Vector2 pixel, const Scenery& scenery) {
        const Ray ray = camera().screenPointToRay(pixel);
        const std::optional<float> depth = entry(ray);
        // A miss is no objection: the percentages in a refusal are shares of the pixels that do
        // meet the target.
        if (!depth) return false;
        // Returns false in every case, so that a failed test can be noted and returned in one
        // expression. The first pixel for a cause is kept as its example, and later ones only
        // raise the count.
        const auto object = [&](Flaw flaw, std::string culprit, Vector3 point = {}) {
            Objection& objection = objections_[{flaw, std::move(culprit)}];
            if (objection.count++ == 0) objection = {1, pixel, point};
            return false;
        };
        if (const GameObject* widget = widgetAt(pixel)) return object(Flaw::UnderInterface, widget->name);
        if (const ElementRef reached = elementAt(pixel); !isReceiver(reached)) {
            return object(Flaw::OtherElement, reached ? reached->name : "nothing");
        }
        if (const auto cover = scenery.firstSeen(ray, *depth - flushDepth)) {
            return object(Flaw::Hidden, pathOf(*cover->object), ray.at(cover->distance));
        }
        if (const auto neighbour = whatCramps(pixel)) return object(Flaw::Cramped, *neighbour);
        return staysOnScreen(pixel, grip_) || object(Flaw::LeavesScreen, "");
    }

    // An object that is registered twice is reached as its first element.
    bool isReceiver(ElementRef element) const { return element && element->gameObject == receiver_->gameObject; }

    std::optional<std::string> whatCramps(Vector2 pixel) const {
        for (int i = 0; i < fingerRimPoints; ++i) {
            const float angle = 2 * pi * i / fingerRimPoints;
            // The points are 45 degrees apart, at half the finger's width: 15 pixels out on a
            // screen 1000 wide.
            const Vector2 rim = pixel + Vector2{std::cos(angle), std::sin(angle)} * (Screen::width * fingerWidth / 2);
            if (!onScreen(rim)) return "the edge of the screen";
            if (const GameObject* widget = widgetAt(rim)) return "the interface's " + widget->name;
            if (const ElementRef other = elementAt(rim); !isReceiver(other)) return other ? other->name : "nothing";
        }
        return {};
    }

    std::string whyUnseen() const {
        const Collider& collider = *colliders_.front();
        const Vector3 eye = camera().object().position();
        if (collider.localBounds().contains(collider.object().toLocal(eye))) {
            return fmt::format("has the camera at {} inside its collider, which presses then pass through",
                               describe(eye));
        }
        const Vector3 middle = collider.worldBounds().center();
        const std::optional<Vector2> pixel = pixelOf(middle);
        if (!pixel) return fmt::format("is off screen: at {} it is behind the camera", describe(middle));
        if (!onScreen(*pixel)) return fmt::format("is off screen, at {}", describePixel(*pixel));
        return fmt::format("has a collider at {} that no ray meets: it is flat or faces away", describePixel(*pixel));
    }

    std::string whyUnreachable() const {
        // The map is copied to a list to be ranked by flaw first and count second. One cramped
        // pixel therefore comes before a hundred hidden ones, as it got further through suits.
        List<std::pair<std::pair<Flaw, std::string>, Objection>> ranked(objections_.begin(), objections_.end());
        std::ranges::stable_sort(ranked, std::greater{},
                                 [](const auto& each) { return std::pair(each.first.first, each.second.count); });
        // Counts all causes, though at most three are shown, so the shares printed may add up to
        // less than 100%. A cause with 30 pixels of 120 reads as 25%.
        int total = 0;
        for (const auto& each : ranked) total += each.second.count;
        List<std::string> reasons;
        for (int i = 0; i < std::min(reasonsShown, ranked.size()); ++i) {
            const auto& [cause, objection] = ranked[i];
            reasons.push_back(fmt::format("{} ({:.0f}% of it, at {})",
                                          explain(cause.first, cause.second, objection.point),
                                          100.0f * objection.count / total, describePixel(objection.pixel)));
        }
        return joined(reasons, ";\n  elsewhere it ");
    }

    static std::string explain(Flaw flaw, const std::string& culprit, Vector3 point) {
        switch (flaw) {
            case Flaw::UnderInterface: return fmt::format("is under the interface's {}", culprit);
            case Flaw::OtherElement: return fmt::format("loses the press to {}", culprit);
            case Flaw::Hidden: return fmt::format("is hidden behind {} at {}", culprit, describe(point));
            case Flaw::Cramped:
                return fmt::format("is too small for a finger: one {:.0f} pixels wide also lands on {}",
                                   Screen::width * fingerWidth, culprit);
            case Flaw::LeavesScreen: break;
        }
        const Vector2 room = Screen::size() / pixelsPerDragUnit();
        return fmt::format(
            "cannot be dragged that far: the finger would leave the screen, which is {:.1f} by {:.1f} units", room.x,
            room.y);
    }

    // When the target itself forwards, receiver_ is the element that gets the press, and that is
    // the one a pixel must reach.
    ElementRef target_, receiver_;
    const Grip& grip_;
    List<const Collider*> colliders_;
    std::map<std::pair<Flaw, std::string>, Objection> objections_;
};

}  // namespace

ElementRef elementAt(Vector2 pixel) { return CameraControls::elementUnder(camera().screenPointToRay(pixel)); }

Aim aimAt(ElementRef target, const Grip& grip) {
    // Tested before anything else, since refusals name the current camera.
    if (CameraControls::cameraStack.empty()) return {{}, "the level has pushed no viewpoint"};
    return Search(target, grip).run();
}

Aim aimAtNothing(const Grip& grip) {
    List<Vector2> pixels;
    addGrid(pixels, wholeScreen(), gridSides[1]);
    std::erase_if(pixels, [&](Vector2 pixel) { return !staysOnScreen(pixel, grip) || widgetAt(pixel); });
    if (pixels.empty()) return {{}, "the finger would leave the screen: look in several shorter steps"};
    // Starting half the drag back from the centre keeps the motion balanced around it: a drag that
    // ends 200 pixels to the right begins 100 to the left. The path must have at least one point.
    sortByDistance(pixels, wholeScreen().center() - grip.path.back() / 2);
    for (const Vector2 pixel : pixels) {
        if (!elementAt(pixel)) return {pixel};
    }
    // By now each pixel has been found to reach an element, so the first one has a name to give.
    return {{},
            fmt::format("from {}, every place where this drag could begin presses something, such as {}",
                        CameraControls::getCurrentCamera()->shortName(), elementAt(pixels.front())->name)};
}

Aim aimAtWidget(const GameObject& widget) {
    if (!widget.activeInHierarchy()) return {{}, fmt::format("the widget {} is not shown", widget.name)};
    const Rect rect = UiRect::of(widget).screenRect();
    List<Vector2> pixels;
    addGrid(pixels, overlap(rect.min(), rect.max()), gridSides[0]);
    if (pixels.empty()) {
        return {{}, fmt::format("the widget {} is off screen, at {}", widget.name, describePixel(rect.center()))};
    }
    sortByDistance(pixels, rect.center());
    for (const Vector2 pixel : pixels) {
        const GameObject* top = widgetAt(pixel);
        const ObjectRef listener = EventSystem::pressTargetAt(pixel);
        // A button that lies on the widget takes the press for itself.
        const bool takenOver = listener && listener.get() != &widget && listener->isWithin(widget);
        // Accepts a pixel if the widget itself gets the press, or if something of its own lies on
        // top and no listener inside it takes over.
        if (top && (listener.get() == &widget || (top->isWithin(widget) && !takenOver))) return {pixel};
    }
    const GameObject* top = widgetAt(pixels.front());
    return {{}, fmt::format("a press on the widget {} reaches {}", widget.name, top ? pathOf(*top) : "no widget")};
}

// Follows one forward only, to the first element with that short name. If that one is hidden,
// unusable or not found, the press stays with the element itself.
ElementRef receiverOf(ElementRef element) {
    if (element->forwardId.empty()) return element;
    for (const ElementRef& other : CameraControls::elements) {
        if (other->shortName() == element->forwardId) return other->usable && other->visible ? other : element;
    }
    return element;
}

// The element must have an object. The pixel may lie outside the screen, as only the depth is
// tested.
std::optional<Vector2> screenPointOf(ElementRef element) {
    const GameObject& object = *element->gameObject;
    const Handle<Collider> collider = object.get<Collider>();
    return pixelOf(object.toWorld(collider ? collider->localBounds().center() : Vector3::zero));
}

std::optional<Vector2> pixelOf(Vector3 point) {
    const Vector3 seen = camera().worldToScreen(point);
    return seen.z > 0 ? std::optional(seen.xy()) : std::nullopt;
}

bool onScreen(Vector2 pixel) { return wholeScreen().contains(pixel); }

void paintTaps(Texture& picture) {
    constexpr int cell = 6;
    constexpr float strength = 0.45f;
    // Converts between picture and screen pixels: for a picture 960 wide of a screen 1920 wide
    // this is 0.5, so the middle of the first cell, at 3, looks at 6.
    const float across = static_cast<float>(picture.width) / Screen::size().x;
    for (int top = 0; top < picture.height; top += cell) {
        for (int left = 0; left < picture.width; left += cell) {
            const Vector2 pixel = Vector2{left + cell / 2.0f, top + cell / 2.0f} / across;
            // One probe in the middle speaks for its whole cell of 6 x 6.
            if (widgetAt(pixel)) continue;
            const ElementRef element = elementAt(pixel);
            if (!element) continue;
            // A vivid hue for each element, so that none passes for the scene's own colours.
            const uint32_t hash = static_cast<uint32_t>(std::hash<std::string>{}(element->name)) * 2654435761u;
            const float hue = (hash >> 16) % 360 / 60.0f;
            // Turns a hue from 0 to 6 into one colour channel. Hue 0 gives red 1, green 0 and blue
            // 0; hue 2 gives green alone.
            const auto channel = [&](float offset) { return clamp01(std::abs(std::fmod(hue + offset, 6.0f) - 3) - 1); };
            const Color tint{channel(0), channel(4), channel(2), 1};
            for (int y = top; y < std::min(top + cell, picture.height); ++y) {
                for (int x = left; x < std::min(left + cell, picture.width); ++x) {
                    Color32& each = picture.pixels[y * picture.width + x];
                    each = Color32::from(lerp(Color(each), tint, strength));
                }
            }
        }
    }
}

float pixelsPerDragUnit() {
    const float screenQuadDistance = CameraControls::screenQuad->localPosition().z;
    // The height that the camera sees at the quad's distance is twice the distance times the
    // tangent of half the field of view. At distance 1, 60 degrees and 1080 pixels that is about
    // 1.155 units, so 935 pixels a unit.
    return Screen::size().y / (2 * screenQuadDistance * std::tan(camera().fieldOfView / 2 * degreesToRadians));
}

}  // namespace vellaro::Lab
