/*
 * Turns the scene description's fields into a level's record and blends the poses stored in it.
 * The helpers nest: words make a tag, fields make a frame, and both go into an instance, which the
 * container's record collects. The container is added to its object only after every instance has
 * been read, so a FormatError on the way leaves no half-filled component behind.
 */
#include "engine/level_data.h"

#include <algorithm>

#include "engine/progress/player_save.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

// The first word becomes the name and is taken off the list: {"fw", "door"} gives the name fw and
// the single property door.
Tag tagFrom(const Value& description) {
    Tag tag;
    for (const Value& word : description.items()) tag.properties.push_back(word.text());
    if (tag.properties.empty()) throw FormatError("a tag has no name");
    tag.name = tag.properties.front();
    tag.properties.removeAt(0);
    return tag;
}

ObjectFrame frameFrom(const Value& fields) {
    return {fields["position"].vector3(), fields["rotation"].rotation(), fields["scale"].vector3(Vector3::one)};
}

Instance instanceFrom(const Value& fields) {
    Instance instance;
    // Read first, because it also stands in for a missing originalName.
    instance.identifier = fields["identifier"].text();
    instance.originalName = fields["originalName"].text(instance.identifier);
    instance.parent = fields["parent"].text("");
    for (const Value& tag : fields["tags"].items()) instance.tags.push_back(tagFrom(tag));
    for (const Value& frame : fields["frames"].items()) instance.frames.push_back(frameFrom(frame));
    for (const Value& group : fields["groups"].items()) instance.groups.push_back(group.integer());
    return instance;
}

void addLevelContainer(GameObject& object, const Value& fields, const Links&) {
    // Ids count from 1, so the highest one allowed equals the size of the progress record.
    const int levelId = fields["levelId"].integer();
    if (levelId < 1 || levelId > std::ssize(PlayerSave::current.levelFinished))
        throw FormatError("the progress record has no place for this level id");

    auto level = std::make_shared<Level>();
    for (const Value& instance : fields["instances"].items()) level->instances.push_back(instanceFrom(instance));

    LevelContainer& container = object.add<LevelContainer>();
    container.levelId = levelId;
    container.levelData = std::move(level);
}

void addLevelObjectId(GameObject& object, const Value& fields, const Links&) {
    object.add<LevelObjectId>().id = fields["id"].integer(0);
}

const ComponentType types[] = {
    {"LevelContainer", addLevelContainer}, {"LevelObjectId", addLevelObjectId}, {"Area", addPlain<Area>}};

}  // namespace

// With 4 frames, 0.3 gives place 1.2, which is frame 1 blended with frame 2 by 0.2. At 1 the place
// is 4 and the index is held at 3, so both ends are the last frame. The list must hold at least
// one frame.
ObjectFrame sampleFrame(const List<ObjectFrame>& frames, float samplePosition) {
    const int last = frames.size() - 1;
    // NaN becomes 0 here, because converting it to int below would be undefined.
    const float place = std::isnan(samplePosition) ? 0 : clamp01(samplePosition) * frames.size();
    const int index = std::min(static_cast<int>(place), last);
    const ObjectFrame& from = frames[index];
    const ObjectFrame& to = frames[std::min(index + 1, last)];
    const float share = place - index;
    return {lerp(from.position, to.position, share), lerp(from.rotation, to.rotation, share),
            lerp(from.scale, to.scale, share)};
}

}  // namespace vellaro
