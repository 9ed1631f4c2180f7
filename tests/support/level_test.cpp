/*
 * Plays a small level the way a player would. A test's objects are wrapped in Lua text and loaded
 * as a scene, while the row of the level table for this level is replaced by functions that lead
 * to the running test's script. Loading calls them to register the elements and build the puzzle,
 * and saving and restoring go through the same row. The input helpers feed the pointer and step
 * the game after each change, so that a gesture is spread over real frames.
 */
#include "tests/support/level_test.h"

#include "frontend/in_game_widgets.h"
#include "platform/core/files.h"
#include "platform/core/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/panels.h"

namespace vellaro {
namespace {

using namespace CameraControls;

// The table holds plain functions, which find the running test here.
LevelTest* running = nullptr;

// The test's text goes in as the second argument of level(). Children are the list part of a
// thing's table, and their paths are joined with dots. An object takes its id from #instances
// before its children are built, as afterwards the number would be that of the last descendant.
constexpr const char* miniatureKit = R"(
local function thing(name) return function(given) given.name = name; return given end end
local function view(name) return function(given)
  given.turn, given.solid = {0, (given.yaw or 0) + 90, 0}, false
  return thing(name)(given)
end end

local function build(given, parent, instances)
  local frames = {}
  for i, frame in ipairs(given.frames or {}) do frames[i] = frame.position and frame or { position = frame } end
  instances[#instances + 1] =
    { identifier = given.name, parent = parent, groups = given.groups or {1}, tags = given.tags, frames = frames }

  local object = { name = given.name, position = given.at, rotation = given.turn, scale = given.scale }
  if given.solid ~= false then
    object.components = {
      { type = "MeshRenderer", shapes = { kind = "box", size = given.size or 1 }, material = given.material },
      { type = "Collider", shape = "box", size = given.size or 1 },
    }
  end
  object.components = object.components or {}
  table.insert(object.components, { type = "LevelObjectId", id = #instances })
  local path = parent == "" and given.name or parent .. "." .. given.name
  for i, child in ipairs(given) do object[i] = build(child, path, instances) end
  return object
end

local function level(id, things)
  local instances = {}
  local root =
    { name = "Level", tag = "Level", components = { { type = "LevelContainer", levelId = id, instances = instances } } }
  table.insert(things, 1, view "camMain" { at = {0, 0, -20} })
  for i, given in ipairs(things) do root[i] = build(given, "", instances) end
  return { root, import("kit/rig")() }
end
)";

template <class Stream>
void runBlock(const std::function<void(Archive&)>& block, Stream& stream) {
    // The archive serves both directions, so one block describes reading and writing. A script
    // without a block saves nothing of its own.
    Archive archive(stream);
    if (block) block(archive);
}

ElementRef findElement(std::string_view path) {
    for (const ElementRef& each : elements) {
        if (each->name == path) return each;
    }
    // An empty reference means not found; family() relies on it to stop.
    return {};
}

}  // namespace

LevelTest::LevelTest() { running = this; }

// The table outlives the test, so the borrowed row has to be given back.
LevelTest::~LevelTest() { levelDelegates = realTable_; }

void LevelTest::borrowRow() {
    // Level ids count from 1 and rows from 0. A level without a row is left alone.
    if (!levelDelegates.has(levelId - 1)) return;
    // The functions look up `running` when they are called, but the save version is copied now, so
    // a test must set it before it enters the level.
    levelDelegates[levelId - 1] = {
        [] { running->initScript(); },
        [](InteractionEventType type) {
            // Updates are passed on but not listed, or they would bury the events that a test
            // looks for.
            if (type != InteractionEventType::Update) running->events.push_back(type);
            if (running->script.processEvent) running->script.processEvent(type);
        },
        [](BinaryReader& reader) { runBlock(running->script.block, reader); },
        [](BinaryWriter& writer) { runBlock(running->script.block, writer); },
        script.saveVersion,
    };
}

void LevelTest::initScript() {
    if (script.objects) {
        script.objects->initLevel();
    } else {
        for (const Instance& record : levelContainer->levelData->instances)
            registerElement(record.parent.empty() ? record.identifier : record.parent + "." + record.identifier);
    }
    // Comes after the registration, because a script's init finds its elements by name.
    if (script.init) script.init();
    pushCamera(element("camMain"));
}

void LevelTest::enterLevel(const std::string& objects) {
    // The row must be in place before the scene loads, since loading already calls it.
    borrowRow();
    loadSceneText(miniatureKit + ("return level(" + std::to_string(levelId) + ", {\n" + objects + "\n})"));
}

void LevelTest::startLevel(const std::string& objects) {
    enterLevel(objects);
    settle();
}

void LevelTest::reload() {
    Scenes::load(Scenes::active());
    step();
}

void LevelTest::saveAndRestore() {
    EXPECT_TRUE(saveLevel());
    reload();
    // A level that starts afresh gets a new container, and this handle to the old one then turns
    // empty. That is how an unreadable save shows.
    const Handle<LevelContainer> restored = levelContainer;
    run(1);
    EXPECT_TRUE(restored) << "the save was unreadable, and the level started afresh";
}

void LevelTest::settle() {
    constexpr int patience = 3600;
    // The camera has arrived when no transition, pop, push or action camera is pending and it
    // stands at the place it was sent to. Without such a place the first part is enough.
    const auto arrived = [] {
        if (cameraInTransition || cameraSignalPop > 0 || !cameraSignalPush.empty() || actionCamera) return false;
        return !escapeCamera->reference ||
               distance(mainCamera->object().position(), escapeCamera->reference->gameObject->position()) < 1e-4f;
    };
    for (int i = 0; i < patience; ++i) {
        step();
        if (arrived()) return;
    }
    ADD_FAILURE() << "the camera never arrives";
}

ElementRef LevelTest::element(std::string_view path) {
    if (const ElementRef found = findElement(path)) return found;
    throw GameError("The test's level has no element " + std::string(path));
}

// Counts up from 1 and ends at the first gap: with stone1 and stone3 in the level, only stone1 is
// returned.
Elements LevelTest::family(const std::string& stem) {
    Elements members;
    while (const ElementRef next = findElement(stem + std::to_string(members.size() + 1))) members.push_back(next);
    return members;
}

Vector2 LevelTest::pixelOf(Vector3 point) { return mainCamera->worldToScreen(point).xy(); }

void LevelTest::press(Vector2 pixel) {
    Input::feedButton(Input::Button::Primary, true, pixel);
    step();
}

void LevelTest::moveTo(Vector2 pixel, int frames) {
    const Vector2 from = Input::pointerPosition();
    // Starts at 1 so that the last step lands on the pixel itself: four frames over 100 pixels
    // stop at 25, 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) {
        Input::feedMove(lerp(from, pixel, static_cast<float>(i) / frames));
        step();
    }
}

void LevelTest::release() {
    Input::feedButton(Input::Button::Primary, false, Input::pointerPosition());
    step();
}

void LevelTest::tapSlot(int slot) { click(InGameUI::slots[slot]->rect().screenPosition()); }

void LevelTest::clickPanel(Vector2 pixel) {
    moveTo(pixel);
    Panels::run();
    press(pixel);
    Panels::run();
    release();
    Panels::run();
}

void LevelTest::dragBy(Vector2 pixel, Vector2 units, int frames) {
    constexpr float quadDistance = 6;
    // Units are measured on a plane six units in front of the camera. The difference between two
    // projected points turns them into a shift in pixels, which then applies from any starting
    // pixel.
    const auto onQuad = [](Vector2 p) { return pixelOf(mainCamera->object().toWorld({p.x, p.y, quadDistance})); };
    drag(pixel, pixel + onQuad(units) - onQuad({}), frames);
}

void LevelTest::dragTo(ElementRef element, Vector3 point, int frames) {
    drag(pixelOf(element), pixelOf(point), frames);
}

void LevelTest::circle(ElementRef element, float turns) {
    constexpr float radius = 150, stepsPerTurn = 48;
    const Vector2 hub = pixelOf(element);
    // Rounded up, so that no step is longer than 1/48 of a turn: 0.3 turns are 14.4, hence 15
    // steps. The sign of `turns` gives the direction and does not affect the number.
    const int steps = static_cast<int>(std::ceil(std::abs(turns) * stepsPerTurn));
    press(hub);
    moveTo(hub + Vector2{radius, 0});
    for (int i = 1; i <= steps; ++i) {
        const float angle = 2 * pi * turns * i / steps;
        moveTo(hub + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    release();
}

bool LevelTest::reported(std::string_view achievement) const {
    return logged("Reporting achievement: " + std::string(achievement)) > 0;
}

// A save that cannot be read comes back as empty bytes.
Bytes LevelTest::savedBytes() const { return Files::read(levelSavePath(levelId)).value_or(Bytes{}); }

void LevelTest::replaceSave(const Bytes& bytes) const { ASSERT_TRUE(Files::replace(levelSavePath(levelId), bytes)); }

}  // namespace vellaro
