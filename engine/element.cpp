/*
 * Registers scene objects as elements and applies an element's value to its object. Registration
 * looks up a dotted path twice, in the level's records and among the scene's objects, and needs
 * both; so the level container and its data must be there first. The element then lives in a
 * deque, its handle goes into the shared list, and a component on the object leads back to it.
 * Clearing empties the list and the deque together.
 */
#include "engine/element.h"

#include <deque>

#include "engine/driver/element_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "platform/core/log.h"

namespace vellaro {

float ConstraintState::inRange(float value) const {
    if (repeatMode == RepeatMode::Clamp) return clamp(value, min, max);
    const float length = max - min;
    // An empty range would divide by zero below.
    if (length == 0) return min;
    const float offset = value - min;
    // Floor, unlike truncation, also wraps values below the range. In 0 to 1, -0.25 has floor -1
    // and gives 0.75; in -0.5 to 0.5, 0.7 has offset 1.2 and gives -0.3.
    const float wrapped = min + (offset - std::floor(offset / length) * length);
    // Rounding takes a value just below the range onto its end.
    return wrapped == max ? min : wrapped;
}

// Without a dot rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
std::string_view Element::shortName() const { return std::string_view(name).substr(name.rfind('.') + 1); }

namespace CameraControls {
namespace {

// A deque, because handles point at its items while it grows.
std::deque<Element> storage;

// Compares with "parent.identifier" without building that string. The length is tested first,
// which also keeps the index of the dot inside the path.
bool isRecordOf(const Instance& record, std::string_view path) {
    if (record.parent.empty()) return path == record.identifier;
    return path.size() == record.parent.size() + 1 + record.identifier.size() && path.ends_with(record.identifier) &&
           path.starts_with(record.parent) && path[record.parent.size()] == '.';
}

const Instance* findRecord(std::string_view path) {
    for (const Instance& record : levelContainer->levelData->instances) {
        if (isRecordOf(record, path)) return &record;
    }
    return nullptr;
}

// The level's own top objects come first: one of the same name may lie deeper down, or in the interface.
ObjectRef findTopObject(std::string_view name) {
    for (GameObject* child : levelContainer->object().children()) {
        if (child->activeInHierarchy() && child->name == name) return child;
    }
    return GameObject::find(name);
}

// Works from the last dot back to the first name: "a.b.c" finds "a" among the top objects, then
// its child "b", then "c". A missing step makes the whole result absent.
ObjectRef findObject(std::string_view path) {
    const size_t dot = path.rfind('.');
    if (dot == path.npos) return findTopObject(path);
    const ObjectRef parent = findObject(path.substr(0, dot));
    return parent ? parent->child(path.substr(dot + 1)) : ObjectRef{};
}

// Runs before the element has its object, so tags can only work on the record and the element's
// own fields here. Of several "fw" tags the last one with properties wins.
void applyTags(Element& element) {
    for (const Tag& tag : element.instance->tags) {
        if (tag.name == "break") makeJar(element);
        if (tag.name == "fw" && !tag.properties.empty()) element.forwardId = tag.properties.front();
    }
}

}  // namespace

ElementRef registerElement(std::string_view name) {
    if (elementCount() == elementSlots) {
        Log::warning("No room to register element: {}", name);
        return {};
    }
    Element element;
    element.name = name;
    element.visible = element.usable = true;
    element.instance = findRecord(name);
    if (element.instance) applyTags(element);

    element.gameObject = findObject(name);
    if (!element.gameObject || !element.instance) {
        Log::warning("Trying to register element with bad name: {}", name);
        return {};
    }
    // Turns are later composed onto this rotation, not onto the current one, so the object must be
    // in its rest pose when it is registered.
    element.originalLocalRotation = element.gameObject->localRotation();
    element.originalLocalScale = element.gameObject->localScale();

    // Stored only after both lookups have succeeded, so a bad name takes up no index in the list.
    const ElementRef registered = storage.emplace_back(std::move(element));
    registered->gameObject->add<ElementReference>().reference = registered;
    elements.push_back(registered);
    return registered;
}

void clearElements() {
    elements.clear();
    storage.clear();
    invalidateLaserCache();
}

ElementRef elementOf(const GameObject& object) {
    const Handle<ElementReference> link = object.get<ElementReference>();
    return link ? link->reference : ElementRef{};
}

ElementRef setElementAxis(ElementRef element, Vector3 axis, RepeatMode repeatMode, float min, float max) {
    element->axis = axis;
    element->repeatMode = repeatMode;
    LevelBase::boundsSet(element, min, max);
    return element;
}

void forceDisplayElementSync(ElementRef element) {
    GameObject& object = *element->gameObject;
    if (element->axis != Vector3::zero) {
        // The value counts whole turns: 0.25 is 90 degrees. The turn stands on the right of the
        // product, so the axis is the object's own.
        const Quaternion turn = Quaternion::angleAxis(element->current * 360, element->axis);
        object.setLocalRotation(element->originalLocalRotation * turn);
    } else if (!element->instance->frames.empty()) {
        const ObjectFrame pose = sampleFrame(element->instance->frames, element->current);
        object.setLocalPosition(pose.position);
        object.setLocalRotation(pose.rotation);
    }
}

}  // namespace CameraControls
}  // namespace vellaro
