// A level's data record: the names, tags, frames and groups of its scene objects.
#pragma once

#include <memory>
#include <string>

#include "platform/core/array.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace vellaro {

// One local pose of an object.
struct ObjectFrame {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
};

// The engine knows two: "break" makes a jar, and "fw" hands a press on to the element that its property names.
struct Tag {
    std::string name;
    List<std::string> properties;
};

struct Instance {
    std::string originalName;
    std::string identifier;
    // The parent's whole dotted path; "" at the top.
    std::string parent;
    List<Tag> tags;
    List<ObjectFrame> frames;
    // An object can be pressed only from viewpoints that share a group with it.
    List<int> groups;
};

struct Entity {
    std::string originalName;
};

struct EntityGeometry : Entity {
    List<Vector3> topEdges;
};

struct Sphere {
    Vector3 position;
    float radius = 0;
};

struct LevelObject {
    std::string originalName;
    std::string instance;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;
};

struct Level {
    static constexpr float LEVEL_SCALE = 1.0f;

    std::string name;
    List<EntityGeometry> geometry;
    List<Instance> instances;
    List<Sphere> removeEnvironment;
    Vector3 spawnPointPosition;
    Quaternion spawnPointRotation;
    List<LevelObject> objects;
};

// On the object tagged "Level":
//     { type = "LevelContainer", levelId = 111, instances = {
//         { identifier = "handle", parent = "wall.door", tags = { {"fw", "door"} }, groups = {1, 4},
//           frames = { { position = {0, 0, 0}, rotation = {0, 0, 0, 1} }, ... } }, ... } }
class LevelContainer : public Copied<LevelContainer> {
public:
    int levelId = 0;
    std::shared_ptr<const Level> levelData;
};

// Marks an object that the hint replay animates: { type = "LevelObjectId", id = 7 }
class LevelObjectId : public Copied<LevelObjectId> {
public:
    int id = 0;
};

// { type = "Area" }
class Area : public Copied<Area> {};

// The pose at a value from 0 to 1. Frame k of n is reached at k / n, so the last one holds for the final stretch.
ObjectFrame sampleFrame(const List<ObjectFrame>& frames, float samplePosition);

}  // namespace vellaro
