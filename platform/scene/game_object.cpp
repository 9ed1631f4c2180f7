/*
 * Keeps the scene tree and carries changes of parent, pose and activity down it. A change of pose
 * only marks the objects below as stale; reading a world pose works it out again through the
 * parents. Activity is not put off: its flags are settled for the whole subtree first, and then
 * the components are refreshed. Destruction runs the callbacks, then takes the subtree out of the
 * tree and expires its handles, and collectDestroyed frees the memory later.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/life_cycle.h"

namespace vellaro {
namespace {

// Never freed: at exit nothing is gained by taking the scene apart among half-destroyed statics.
List<GameObject*>& rootList() {
    static auto* list = new List<GameObject*>;
    return *list;
}

// Destroyed objects wait here for collectDestroyed, so that a callback can destroy the very object
// it runs on.
std::vector<GameObject*>& graveyard() {
    static auto* list = new std::vector<GameObject*>;
    return *list;
}

// An object is tried before its children. With activeOnly an inactive object is skipped with all
// below it, which loses nothing, as nothing below it can be active.
template <class Matches>
GameObject* search(const List<GameObject*>& objects, bool activeOnly, const Matches& matches) {
    for (GameObject* object : objects) {
        if (activeOnly && !object->activeInHierarchy()) continue;
        if (matches(*object)) return object;
        if (GameObject* found = search(object->children(), activeOnly, matches)) return found;
    }
    return nullptr;
}

// Below `from`, the active child of each name of the path in turn.
GameObject* followPath(const GameObject& from, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (GameObject* child : from.children()) {
        if (!child->activeInHierarchy() || child->name != name) continue;
        if (slash == path.npos) return child;
        // Where the rest of the path is missing, the loop goes on to a later sibling of the same
        // name.
        if (GameObject* found = followPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

float ratio(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

GameObject& GameObject::create(std::string name, ObjectRef parent) {
    auto* object = new GameObject;
    object->name = std::move(name);
    object->parent_ = parent.get();
    object->siblings().push_back(object);
    object->updateActivity();
    return *object;
}

ObjectRef GameObject::find(std::string_view name) {
    const size_t slash = name.find('/');
    if (slash == name.npos) return search(roots(), true, [&](const GameObject& object) { return object.name == name; });
    // Effects are often children that share one name ("Particle System") under parents of their own.
    const std::string_view first = name.substr(0, slash), rest = name.substr(slash + 1);
    // Holds the end of the path, as search itself returns the object that begins it. For
    // "menu/page/close" each active "menu" is tried until one has an active "page" with an active
    // "close".
    GameObject* found = nullptr;
    search(roots(), true, [&](const GameObject& object) {
        if (object.name == first) found = followPath(object, rest);
        return found != nullptr;
    });
    return found;
}

ObjectRef GameObject::findWithTag(std::string_view tag) {
    return search(roots(), true, [&](const GameObject& object) { return object.tag == tag; });
}

const List<GameObject*>& GameObject::roots() { return rootList(); }

GameObject& GameObject::clone(ObjectRef parent) const {
    // A copy placed inside the original would join the children that copyTree still has to walk.
    if (parent && parent->isWithin(*this)) throw GameError("Cannot clone " + name + " into itself");
    const LifeCycle::Construction construction;
    return copyTree(parent.get());
}

GameObject& GameObject::copyTree(GameObject* newParent) const {
    GameObject& twin = create(name, newParent);
    twin.tag = tag;
    twin.layer = layer;
    twin.localPosition_ = localPosition_;
    twin.localRotation_ = localRotation_;
    twin.localScale_ = localScale_;
    twin.setActive(activeSelf_);
    for (const auto& component : components_) {
        if (auto copy = component->copy()) twin.attach(std::move(copy));
    }
    for (const GameObject* each : children_) each->copyTree(&twin);
    return twin;
}

void GameObject::destroy() {
    if (dying_) return;
    retireTree();
    // A callback may have destroyed an ancestor, and this object with it.
    if (!alive()) return;
    // buryTree clears parent_, by which siblings() finds the list, so this has to come first.
    siblings().remove(this);
    buryTree();
}

void GameObject::retireTree() {
    if (dying_) return;
    // Set before the callbacks, so that one which destroys this object again finds nothing to do.
    dying_ = true;
    // By index, here and below: callbacks may add to these lists.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->retire();
    // A copy, since a callback that destroys one of these children takes it out of children_. The
    // copied pointers stay good, as destroying does not free.
    for (GameObject* each : List<GameObject*>(children_)) each->retireTree();
}

void GameObject::buryTree() {
    for (GameObject* each : children_) each->buryTree();
    for (const auto& component : components_) component->expireHandles();
    children_.clear();
    parent_ = nullptr;
    dying_ = true;
    activeInHierarchy_ = false;
    expireHandles();
    graveyard().push_back(this);
}

void GameObject::collectDestroyed() {
    for (GameObject* object : graveyard()) delete object;
    graveyard().clear();
}

List<GameObject*>& GameObject::siblings() { return parent_ ? parent_->children_ : rootList(); }

void GameObject::setParent(ObjectRef parent, Keep keep) {
    if (!alive()) raiseAbsent();
    if (parent && parent->isWithin(*this)) throw GameError("Cannot put " + name + " under itself");
    const Vector3 oldPosition = position(), oldScale = worldScale();
    const Quaternion oldRotation = rotation();

    siblings().remove(this);
    parent_ = parent.get();
    siblings().push_back(this);
    moved();
    if (keep == Keep::WorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        // At a local scale of 1, worldScale gives what the new parents pass on. A world scale of 3
        // under a parent of scale 2 then becomes 1.5 locally; where the inherited scale is 0,
        // ratio gives 0 instead of dividing.
        setLocalScale(Vector3::one);
        const Vector3 inherited = worldScale();
        setLocalScale({ratio(oldScale.x, inherited.x), ratio(oldScale.y, inherited.y), ratio(oldScale.z, inherited.z)});
    }
    updateActivity();
    refreshComponents();
}

ObjectRef GameObject::child(std::string_view childName) const {
    for (GameObject* each : children_) {
        if (each->name == childName) return each;
    }
    return {};
}

ObjectRef GameObject::descendant(std::string_view descendantName) const {
    return search(children_, false, [&](const GameObject& object) { return object.name == descendantName; });
}

bool GameObject::isWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void GameObject::setLayerOfTree(Layer newLayer) {
    forEachInTree([&](GameObject& each) { each.layer = newLayer; });
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    updateActivity();
    refreshComponents();
}

void GameObject::updateActivity() {
    activeInHierarchy_ = alive() && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (GameObject* each : children_) each->updateActivity();
}

void GameObject::refreshComponents() {
    if (dying_) return;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (int i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

void GameObject::setLocalPosition(Vector3 position) {
    localPosition_ = position;
    moved();
}

void GameObject::setLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.normalized();
    moved();
}

void GameObject::setLocalScale(Vector3 scale) {
    localScale_ = scale;
    moved();
}

void GameObject::setPosition(Vector3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void GameObject::setRotation(Quaternion rotation) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

Quaternion GameObject::rotation() const {
    updateWorldPose();
    return rotation_;
}

const Matrix& GameObject::localToWorld() const {
    updateWorldPose();
    return localToWorld_;
}

Vector3 GameObject::worldScale() const {
    const Matrix& matrix = localToWorld();
    // The matrix axes hold rotation and scale together. Measured along the axis turned by the
    // rotation alone, an x scale of -2 gives -2, where the axis's length would lose the sign.
    return {dot(matrix.x, right()), dot(matrix.y, up()), dot(matrix.z, forward())};
}

void GameObject::moved() {
    // A stale object has only stale descendants, so the walk can stop here: moving one object ten
    // times between reads walks its subtree once.
    if (worldPoseStale_) return;
    worldPoseStale_ = true;
    for (GameObject* each : children_) each->moved();
}

void GameObject::updateWorldPose() const {
    if (!worldPoseStale_) return;
    const Matrix local = Matrix::of(localPosition_, localRotation_, localScale_);
    // localToWorld() brings the parent up to date, which is what lets the next line read the
    // parent's rotation_ directly.
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    rotation_ = parent_ ? parent_->rotation_ * localRotation_ : localRotation_;
    worldPoseStale_ = false;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // refresh asks the component for its object, so this comes first.
    added.object_ = this;
    added.refresh();
    return added;
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before attach there is no object and only the flag is kept; attach does the refresh.
    if (object_) refresh();
}

bool Component::running() const { return enabled_ && object_ && object_->activeInHierarchy(); }

}  // namespace vellaro
