// An element is a scene object that the game's logic knows: one animated value, and the flags, sounds and settings
// that the scene driver acts on in every frame. Scripts change elements; the driver changes the scene.
#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/level_data.h"
#include "platform/scene/game_object.h"

namespace vellaro {

struct Element;
using ElementRef = Handle<Element>;
using Elements = List<ElementRef>;

enum class RepeatMode { Clamp, Repeat };

// How a viewpoint lets the player look around. The number is the whole angle; a crane is an element that carries the
// viewpoint and is turned in its place.
enum class CameraType {
    Fixed,
    LookX50,
    LookX100,
    LookX150,
    LookX200,
    LookX250,
    LookYP40,
    LookX360,
    LookCraneHorizontal,
    LookCraneFree,
    LookCraneFree2,
    LookCraneFree2InvertY,
};

// A value that keeps to a range. Change it through the operations of level_base.h.
struct ConstraintState {
    // As last shown on the scene object; -1 before the first time.
    float displayed = -1;
    float current = 0;
    float target = 0;
    // Where the last drag or run left it. Drags are measured from here.
    float commited = 0;
    float min = 0;
    float max = 1;
    RepeatMode repeatMode = RepeatMode::Clamp;

    // The value clamped or wrapped into the range.
    float inRange(float value) const;
};

struct Element : ConstraintState, Tracked {
    ObjectRef gameObject;
    // Null only for the element that stands for the interface.
    const Instance* instance = nullptr;
    std::string forwardId;
    // The dotted path it was registered under.
    std::string name;

    float originalHighlight = 0;
    // When not zero the value counts turns about this local axis; otherwise it picks from the record's frames.
    Vector3 axis;
    Quaternion originalLocalRotation;
    Vector3 originalLocalScale = Vector3::one;
    CameraType cameraType = CameraType::Fixed;

    // A run: from level time `stamp` (-1 for none) plus `delay` on, the value moves by `direction` a second.
    float stamp = -1;
    float currentAtStamp = 0;
    float direction = 1;
    float delay = 0;
    // The "_Highlight" that the material reaches at value 1; 0 leaves the material alone.
    float animateMaterialTo = 0;

    // Above 10 the element is a laser of this reach, along its own x axis.
    float laserMaxLength = 0;
    ElementRef laserHit;
    ObjectRef laserHitEffect;

    // How far this viewpoint's crane may be turned, in degrees.
    float cameraMinX = -infinity, cameraMaxX = infinity;
    float cameraMinY = -infinity, cameraMaxY = infinity;
    ElementRef cameraCrane;
    // A crane's own yaw and pitch.
    float craneX = 0, craneY = 0;

    // The last level time at which the value moved, and the last at which it stood still.
    float slideStoppedTime = -1;
    float slideStartedTime = -1;
    // So many coming stamps are silent.
    int soundSkipPlays = 0;
    Sound soundSlide;     // while the value moves
    Sound soundActivate;  // when it is stamped, turns visible or breaks
    Sound soundLoop;      // while it is usable
    Sound soundHotspot;   // when the value comes to rest on a hotspot
    Sound soundGrab;      // when it is pressed
    Sound soundRelease;   // when it is let go
    Sound soundCustom;    // when the script plays it

    // The present press began on it.
    bool focused = false;
    // It is under the pointer.
    bool hit = false;
    bool paused = false;
    bool usable = false;
    bool visible = false;
    bool breakable = false;
    // Drags on it never turn the camera.
    bool dragPriority = false;
    // Lasers are cast anew while it is focused or hit by one.
    bool invalidateLaser = false;

    // The last segment of the path.
    std::string_view shortName() const;
};

// Leads from a collider back to its element.
class ElementReference : public Component {
public:
    ElementRef reference;
};

namespace CameraControls {

inline constexpr int elementSlots = 1024;

// The registry, in the order of registration. An element's index here is its identity in save files. The elements end
// with their scene, and every handle to them then reads as absent.
inline Elements elements;
inline int elementCount() { return elements.size(); }

// Absent, with a warning, when the scene has no such object or its data no such record.
ElementRef registerElement(std::string_view name);
// Makes the value count turns about a local axis. A bound that is not a number stays as it is.
ElementRef setElementAxis(ElementRef element, Vector3 axis, RepeatMode repeatMode, float min = notANumber,
                          float max = notANumber);
// Shows the value now, without waiting for the next frame.
void forceDisplayElementSync(ElementRef element);
// Makes every laser cast again. Call it after moving something that a beam may meet.
void invalidateLaserCache();

}  // namespace CameraControls
}  // namespace vellaro
