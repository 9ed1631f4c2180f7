// The scene tree: named objects with a pose, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/array.h"
#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace vellaro {

class GameObject;
using ObjectRef = Handle<GameObject>;

// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

// Keep an ObjectRef to an object. A plain pointer or reference is good until the frame ends.
class GameObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    Layer layer;

    static GameObject& create(std::string name, ObjectRef parent = {});
    // The first active object with that name or tag, depth first; absent when there is none. A name with slashes is a
    // path, "parent/child/grandchild": the first active object of the first name that has the rest active below it.
    static ObjectRef find(std::string_view name);
    static ObjectRef findWithTag(std::string_view tag);
    // The objects without a parent, oldest first.
    static const List<GameObject*>& roots();

    // A copy of this object and all below it, with the same local pose, under the parent.
    GameObject& clone(ObjectRef parent = {}) const;
    // Takes effect at once, for all below it too.
    void destroy();
    // A root object marked so survives the loading of another scene.
    bool survivesLoads = false;

    // Tree
    ObjectRef parent() const { return parent_; }
    const List<GameObject*>& children() const { return children_; }
    void setParent(ObjectRef parent, Keep keep = Keep::WorldPose);
    // These find inactive objects too; absent when there is none.
    ObjectRef child(std::string_view childName) const;
    ObjectRef descendant(std::string_view descendantName) const;
    // True for the object itself too.
    bool isWithin(const GameObject& ancestor) const;
    // Calls visit(GameObject&) for this object and all below it, parents first. It must not change the tree.
    template <class Visit>
    void forEachInTree(Visit&& visit) {
        visit(*this);
        for (GameObject* each : children_) each->forEachInTree(visit);
    }
    void setLayerOfTree(Layer newLayer);

    // Activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Pose
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vector3 position);
    void setLocalRotation(Quaternion rotation);
    void setLocalScale(Vector3 scale);
    void setLocalEulerAngles(Vector3 angles) { setLocalRotation(Quaternion::euler(angles)); }

    Vector3 position() const { return localToWorld().origin; }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // Exact unless an unevenly scaled parent shears the object.
    Vector3 worldScale() const;
    void setPosition(Vector3 position);
    void setRotation(Quaternion rotation);
    void setEulerAngles(Vector3 angles) { setRotation(Quaternion::euler(angles)); }

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    const Matrix& localToWorld() const;
    Vector3 toWorld(Vector3 localPoint) const { return localToWorld().point(localPoint); }
    Vector3 toLocal(Vector3 worldPoint) const { return localToWorld().inverse().point(worldPoint); }

    // Components
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The first component of that type; absent when there is none.
    template <class T>
    Handle<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    // Every component of that type on this object and below, active or not, parents first.
    template <class T>
    List<Handle<T>> getAllInTree() {
        List<Handle<T>> found;
        forEachInTree([&](GameObject& each) {
            for (const auto& component : each.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // For Runtime: frees the memory of what was destroyed.
    static void collectDestroyed();

private:
    GameObject() = default;

    Component& attach(std::unique_ptr<Component> component);
    GameObject& copyTree(GameObject* newParent) const;
    List<GameObject*>& siblings();
    void moved();
    void updateWorldPose() const;
    void updateActivity();
    void refreshComponents();
    void retireTree();
    void buryTree();

    GameObject* parent_ = nullptr;
    List<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    // Worked out when asked for. An object is stale whenever its parent is.
    mutable Matrix localToWorld_;
    mutable Quaternion rotation_;
    mutable bool worldPoseStale_ = true;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
};

// The first component of that type on an active object; absent when there is none. This searches the whole scene.
template <class T>
Handle<T> findComponent() {
    for (GameObject* root : GameObject::roots()) {
        for (const Handle<T>& component : root->getAllInTree<T>()) {
            if (component->object().activeInHierarchy()) return component;
        }
    }
    return {};
}

}  // namespace vellaro
