// The ship. It always heads for one waypoint of its route and takes the next when it comes close; the lever drives it
// forward, holds it or drives it back, and the wheel, held over at a fork, takes it onto a branch. It stops by itself
// at the docks, waits before four doors until they are open, and gathers speed on long stretches.
#include "levels/common/mechanisms.h"
#include "levels/common/sounds.h"
#include "levels/episode2/level28/script.h"

namespace vellaro::Level28 {
namespace {

const Hotspots hotspot3 = regularHotspots(2);

const SceneList* const branches[] = {nullptr, &wpaList, &wpbList, &wpcList, &wpdList};

// Where each branch leads past its last waypoint and before its first: a route and a place on its list.
const struct {
    Route pastEnd;
    int pastEndIndex;
    Route beforeStart;
    int beforeStartIndex;
} branchEnds[] = {
    {}, {Standard, 15, Standard, 4}, {Standard, 16, A, 3}, {Standard, 10, A, 1}, {Standard, 13, C, 6},
};

// The forks, each taken while the ship drives forward with its target at one of two places and the wheel over.
const struct {
    Route from;
    int at1, at2;
    bool wheelLeft;
    Route to;
} junctions[] = {
    {Standard, 5, 5, true, A},
    {A, 3, 4, true, B},
    {A, 1, 2, false, C},
    {C, 7, 7, true, D},
};

// A waypoint that the ship may not sail to before its door has begun to open.
const struct {
    SceneElement waypoint, door;
} blockers[] = {{wpa1, doorMain}, {wpc2, door1}, {wpb1, door3}, {wpd1, door2}};

const SceneElement docks[] = {wp5, wp8, wp10, wp0, wpd3, wpb4, wpa1, wpa3, wpc7};

Elements wpStandard;

bool isDock(ElementRef waypoint) {
    for (const ElementRef dock : docks) {
        if (dock == waypoint) return true;
    }
    return false;
}

bool isBlocked(ElementRef waypoint) {
    for (const auto& [blocked, door] : blockers) {
        if (blocked == waypoint && !wasStamped(door)) return true;
    }
    return false;
}

int& routeIndex() { return state.currentRoute == Standard ? state.currentStandardWPIndex : state.currentOffWPIndex; }

void takeJunctions() {
    const bool wheelLeft = wheelLid->current<0.4f, wheelRight = wheelLid->current> 0.6f;
    for (const auto& fork : junctions) {
        const int at = routeIndex();
        if (state.currentRoute != fork.from || (at != fork.at1 && at != fork.at2)) continue;
        if (!(fork.wheelLeft ? wheelLeft : wheelRight) || lever->current <= 0.5f) continue;
        if (fork.to == C && !wasStamped(doorMain1)) continue;
        state.currentRoute = fork.to;
        state.currentOffWPIndex = 0;
        if (fork.from == Standard) state.boatSpeed = MIN_BOAT_SPEED;
    }
}

// A branch's place past either end leads on to where the branch joins.
void leaveEndedBranch() {
    if (state.currentRoute == Standard) return;
    const auto& ends = branchEnds[state.currentRoute];
    const int length = routeList(state.currentRoute).size();
    if (state.currentOffWPIndex >= length) {
        state.currentRoute = ends.pastEnd;
        routeIndex() = ends.pastEndIndex;
    } else if (state.currentOffWPIndex < 0) {
        state.currentRoute = ends.beforeStart;
        routeIndex() = ends.beforeStartIndex;
    }
}

void stepRoute() {
    int& at = routeIndex();
    at = updateWP(at, routeList(state.currentRoute), state.currentRoute == Standard);
    takeJunctions();
    leaveEndedBranch();
}

// Forward the ship turns its back to the target and sails back first; backward it faces the target.
void moveShip(ElementRef target, bool forward) {
    GameObject& ship = *empShip->gameObject;
    const Vector3 d = (target->gameObject->position() - ship.position()).normalized();
    const Quaternion heading = Quaternion::lookRotation(forward ? -d : d, Vector3::up);
    ship.setRotation(slerp(ship.rotation(), heading, LevelTime::deltaTime * 3));
    const float step = state.boatSpeed * LevelTime::deltaTime;
    ship.setPosition(ship.position() + ship.forward() * (forward ? -step : step));
}

void gatherSpeed(ElementRef target) {
    const float left = distance(empShip->gameObject->position(), target->gameObject->position());
    state.boatSpeed += LevelTime::deltaTime * (left > 20 ? 20 : -10);
    state.boatSpeed = clamp(state.boatSpeed, MIN_BOAT_SPEED, MAX_BOAT_SPEED);
}

}  // namespace

const Elements& routeList(int route) { return route == Standard ? wpStandard : branches[route]->get(); }

ElementRef targetWaypoint() { return routeList(state.currentRoute)[routeIndex()]; }

void initVoyage() {
    for (const ElementRef control : {wheelLid.get(), lever.get()}) {
        control->current = control->target = control->commited = 0.5f;
        control->dragPriority = true;
    }
    wpStandard = {wp0, wp2, wp3, wp4, wp5, wp5patch, wp6, wp7, wp8, wp9, wp10, wp11, wp12, wp13, wp14, wp15, wp16};
}

void dragShip(InteractionEventType type) {
    if (wheelLid->focused) dragRotate(type, wheelLid, true, -1, 20);
    if (!lever->focused) return;
    state.dockSlowDown = false;
    stateOffset(lever, -difference.y, type == DragEnd);
}

// Pushed home once the blocks have risen off it, the button launches the ship and lowers its drawbridge.
void dragIntroButton(InteractionEventType type) {
    if (!introButton->focused || letsgo2->current <= 0.9f) return;
    stateOffset(introButton, difference.y, type == DragEnd);
    if (type != DragEnd || introButton->current <= 0.9f) return;
    stampNow(introButton, 1, 0);
    introButton->usable = false;
    stampNow(empShip, 0.6f, 0.5f);
    showActionCamera(camIntroButtonAction, 2, 0.15f, 0.5f);
    stampNow(drawbridge, 1, 0);
    insideShipZoom->usable = true;
    solveQuest("SolveRotationPuzzle2");
}

// The wheel comes back to the middle, the lever to its nearest rest, or to the middle after a dock.
void settleShipControls() {
    if (!wheelLid->focused) stateTowards(wheelLid, 0.5f, 1, true, false);
    if (!lever->focused && !state.dockSlowDown)
        moveTowardsHotspot(lever, *pickHotspot(lever, hotspot3), LevelTime::deltaTime);
    if (state.dockSlowDown) stateTowards(lever, 0.5f, 2, true, false);
}

void sail() {
    state.shipMoved = false;
    const float v = lever->current;
    if (v > 0.6f || v < 0.4f) {
        stepRoute();
        const ElementRef target = targetWaypoint();
        if (!isBlocked(target)) {
            moveShip(target, v > 0.5f);
            gatherSpeed(target);
            state.shipMoved = true;
            return;
        }
    }
    state.boatSpeed = MIN_BOAT_SPEED;
}

// The engine puts the camera at the ship's viewpoint before the script's frame, and the ship then moves on: the view
// would trail the ship by a frame's sailing, which jerks as the speed changes. So the camera is carried on by the
// ship's move in this frame, measured from the pose that the last frame left. A first frame aboard, after a restore or
// after going ashore, only takes the pose, as the engine has just put the camera where the ship now is. The ship's turn
// is applied in the world's frame, before the player's own look, so that the horizon stays level while the player
// looks up or down as the ship comes about.
void rideWithShip() {
    const ElementRef top = topCamera();
    const bool aboard = top == camInsideShip;
    if (!aboard) {
        state.rodeLastFrame = false;
        return;
    }
    const GameObject& viewpoint = *camInsideShip->gameObject;
    if (state.rodeLastFrame && !actionCamera && mainCamera) {
        GameObject& camera = mainCamera->object();
        camera.setPosition(camera.position() + viewpoint.position() - state.camInsideShipPastFramePos);
        camera.setRotation(viewpoint.rotation() * state.camInsideShipPastFrameRot.inverse() * camera.rotation());
    }
    state.camInsideShipPastFrameRot = viewpoint.rotation();
    state.camInsideShipPastFramePos = viewpoint.position();
    state.rodeLastFrame = true;
}

// Away from the ship's view the lever goes back to the middle, which stops the ship.
void stopShipOutsideIt(ElementRef top) {
    if (top != camInsideShip) stateTowards(lever, 0.5f, 5, true, false);
}

// The water's wash plays while the ship moves and fades out when it stops.
void soundShip() {
    Sound& wash = empShip->soundCustom;
    if (state.shipMoved) {
        if (!wash.isPlaying()) AudioPlayer::play(wash);
        return;
    }
    if (!wash.source) return;
    wash.source->volume = std::max(0.0f, wash.source->volume - 0.05f);
    if (wash.source->volume == 0) wash.source->stop();
}

// The target moves on once the ship is near it, or at once to the neighbour when the lever turns about. A turn-about
// never carries the target past a door that is still shut: every door is met sailing forward, so a forward turn-about
// would take the waypoint beyond the door. Before this, a lever thrown back and forth after a restore sailed through.
int updateWP(int currentWP, const Elements& wps, bool repeat) {
    const float v = lever->current;
    int next = currentWP;
    bool switched = false;
    if (v > 0.6f) {
        next = currentWP + 1;
        switched = state.lastSwitch == 0;
        state.lastSwitch = 1;
    } else if (v < 0.4f) {
        next = currentWP - 1;
        switched = state.lastSwitch == 1;
        state.lastSwitch = 0;
    }
    const int count = wps.size();
    if (repeat) next = ((next % count) + count) % count;
    const ElementRef w = wps[currentWP];
    const float reach = w == wpc6 || w == wpc8 ? 15 : 10;
    if (switched && v > 0.6f && isBlocked(w)) return currentWP;
    if (!switched && distance(empShip->gameObject->position(), w->gameObject->position()) >= reach) return currentWP;
    if (isDock(w)) state.dockSlowDown = true;
    return next;
}

}  // namespace vellaro::Level28
