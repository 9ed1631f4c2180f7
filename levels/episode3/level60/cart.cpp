#include "levels/episode3/level60/cart.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/level_flow.h"
#include "platform/scene/camera.h"

namespace vellaro::Level60 {

using namespace LevelBase60;

namespace {

bool isDock(ElementRef waypoint) { return std::ranges::find(state.docks, waypoint) != state.docks.end(); }

int turntableIndex(ElementRef platform) { return pickHotspotIndex(platform, state.hotspot6); }

}  // namespace

const Elements& routeWaypoints(Route route) {
    switch (route) {
        case Route::A: return wpaList;
        case Route::B: return wpbList;
        default: return wpList;
    }
}

int updateWp(int currentWP, const Elements*& wps, bool forward) {
    const float d = distance((*wps)[currentWP]->gameObject->position(), cart->gameObject->position());
    const bool arrived = d < 0.1f;
    if (arrived && isDock((*wps)[currentWP])) state.slowDownForDock = true;
    const bool standard = state.currentCartRoute == Route::Standard;
    if (forward) {
        const int from = currentWP;
        const bool turnsRound = !arrived && state.lastMove == 1;
        // A cart that was heading back turns round toward the next waypoint.
        if (arrived || turnsRound) ++currentWP;
        // Where the bridge gave way there is no waypoint any more.
        if (standard && state.cartFallingState == 2 && currentWP == 4) currentWP = 5;
        state.lastMove = 0;
        // The branch is taken where the cart comes to the middle of its turntable, so that turning the table under
        // a cart that has passed it sends the cart nowhere. A cart that turns round on its way back to the middle
        // goes back the way it came: onto the branch when it stands nearer the branch than the track straight on.
        const auto takesBranch = [&](int table, ElementRef platform, int way, const Elements& branch) {
            if (!standard || from != table || turntableIndex(platform) != way) return false;
            if (arrived) return true;
            const Vector3 at = cart->gameObject->position();
            return turnsRound && distance(at, branch[0]->gameObject->position()) <
                                     distance(at, (*wps)[table + 1]->gameObject->position());
        };
        if (takesBranch(15, roPlatform1, 1, wpaList)) {
            state.currentCartRoute = Route::A;
            wps = &wpaList.get();
            currentWP = 0;
        } else if (takesBranch(43, ro2Platform2, 5, wpbList)) {
            state.currentCartRoute = Route::B;
            wps = &wpbList.get();
            currentWP = 0;
        }
    } else {
        if (arrived || state.lastMove == 0) --currentWP;
        if (standard && state.cartFallingState == 2 && currentWP == 4) currentWP = 3;
        if (currentWP < 0 && !standard) {
            currentWP = state.currentCartRoute == Route::A ? 15 : 43;
            state.currentCartRoute = Route::Standard;
            wps = &wpList.get();
        }
        state.lastMove = 1;
    }
    return std::clamp(currentWP, 0, wps->size() - 1);
}

bool canMoveForward() {
    const int wp = state.currentCartWP;
    switch (state.currentCartRoute) {
        case Route::A: return true;
        case Route::B: return !(wp == 5 && turntableIndex(ro2Platform3) != 1);
        case Route::Standard: break;
    }
    const auto facing = [](ElementRef platform, std::initializer_list<int> ways) {
        return std::ranges::find(ways, turntableIndex(platform)) != ways.end();
    };
    // The secret platform is down, or the track ahead is not ready.
    if (platformDownSecret->current > 0.1f) return false;
    if (wp <= 1 && !facing(roPlatformStart, {1})) return false;
    if (wp == 3 && doorBig1->current < 0.9f) return false;
    if (wp == 10 && puzzleDoor1->current < 0.9f) return false;
    if (wp == 5 && state.cartFallingState != 2) return false;
    if (wp == 15 && !facing(roPlatform1, {1, 3})) return false;
    if (wp == 19 && !facing(roPlatform2, {1})) return false;
    if (wp == 27 && risingPlatform1->current < 0.95f) return false;
    if (wp == 39 && !facing(ro2Platform1, {1})) return false;
    if (wp == 43 && !facing(ro2Platform2, {1, 5})) return false;
    if (wp == 47 && !facing(ro2Platform4, {5})) return false;
    if (wp == 52 && !facing(ro2Platform5, {0})) return false;
    if (wp == 59 && risingPlatform2->current < 0.95f) return false;
    return true;
}

bool canMoveBack() {
    if (state.currentCartRoute != Route::Standard) return true;
    return !(platformDownSecret->current > 0.1f) && state.cartInitialMoved && state.cartFallingState != 1;
}

void rotateTracks(const Elements& handles, const Elements& tracks) {
    const float dt = LevelTime::deltaTime;
    for (int i = 0; i < handles.size(); ++i) {
        const ElementRef handle = handles[i], track = tracks[i];
        if (handle->focused) {
            if (handle->current > 0.6f) stateOffset(track, -0.2f * dt, true);
            if (handle->current < 0.4f) stateOffset(track, 0.2f * dt, true);
            continue;
        }
        moveTowardsHotspot(handle, state.hotspot3[1], dt);
        moveTowardsHotspot(track, *pickHotspot(track, state.hotspot6), 0.2f * dt);
    }
}

void dragCartLevers(float dy, bool commit) {
    const auto pull = [&](ElementRef lever) {
        if (lever->focused) stateOffset(lever, dy * 0.8f, commit);
    };
    pull(leverStartRotator2);
    for (const ElementRef lever : rotatorPlatformList) pull(lever);
    for (const ElementRef lever : platforms2rotatorList) pull(lever);
    if (cartControl->focused) stateOffset(cartControl, dy * -0.8f, commit);
    pull(riserTrackHandle1);
    pull(riserTrackHandle2);
}

// The planks give way under the cart at waypoint 4, and the falling track carries it down to waypoint 9.
void updateBridge() {
    const bool atWp4 = distance(cart->gameObject->position(), wp4->gameObject->position()) < 0.1f;
    if (state.cartFallingState == 0 && atWp4) {
        if (!wasStamped(tracksDrop) && state.snowDrop) state.snowDrop->play();
        for (const ElementRef plank : plankBridgeList) stampNow(plank, 0.6f);
        stampNow(tracksDrop);
    }
    if (state.cartFallingState == 0 && tracksDrop->current > 0.4f) state.cartFallingState = 1;
    if (state.cartFallingState == 1 && distance(cart->gameObject->position(), wp9->gameObject->position()) < 0.1f)
        state.cartFallingState = 2;
}

void driveCart(ElementRef topCamera) {
    const float dt = LevelTime::deltaTime;
    const Elements* wps = &routeWaypoints(state.currentCartRoute);
    const auto halted = [] { return state.slowDownForDock && !cartControl->focused; };
    bool move = false;
    if (state.cartFallingState == 1) {
        // Carried down, whatever the lever shows.
        state.currentCartWP = updateWp(state.currentCartWP, wps, true);
        move = !halted();
    } else if (cartControl->current > 0.6f) {
        const bool ok = canMoveForward();
        state.currentCartWP = updateWp(state.currentCartWP, wps, true);
        move = ok && !halted();
    } else if (cartControl->current < 0.4f) {
        const bool ok = canMoveBack();
        state.currentCartWP = updateWp(state.currentCartWP, wps, false);
        move = ok && !halted();
    }

    GameObject& body = *cart->gameObject;
    if (move && topCamera == camCart) {
        state.cartInitialMoved = true;
        const GameObject& waypoint = *(*wps)[state.currentCartWP]->gameObject;
        body.setPosition(moveTowards(body.position(), waypoint.position(), 100 * dt));
        body.setRotation(rotateTowards(body.rotation(), waypoint.rotation() * Quaternion::euler(0, -90, 0), 100 * dt));
        if (cart->soundCustom.source && !cart->soundCustom.isPlaying()) AudioPlayer::play(cart->soundCustom);
        if (!cameraStack.empty() && cameraStack.back()->reference == camCart) {
            // The engine placed the view at the viewpoint before the cart moved: it goes along, so that the drawn frame
            // does not leave it a step behind. An action view is left where it is, since nothing places it anew.
            const GameObject& eye = *camCart->gameObject;
            const vellaro::Handle<Camera> main = Camera::main();
            if (state.camInsideCartPastFramePos != Vector3::zero && main && !actionCamera) {
                GameObject& view = main->object();
                view.setPosition(view.position() + (eye.position() - state.camInsideCartPastFramePos));
                view.setRotation(view.rotation() * (eye.rotation() * state.camInsideCartPastFrameRot.inverse()));
            }
            state.camInsideCartPastFrameRot = eye.rotation();
            state.camInsideCartPastFramePos = eye.position();
        }
    } else {
        if (cart->soundCustom.isPlaying()) AudioPlayer::stop(cart->soundCustom);
        if (!cartControl->focused) moveTowardsHotspot(cartControl, state.hotspot3[1], 5 * dt);
    }

    // A lever let go of beyond three quarters stays forward and drives the cart on by itself.
    if (cartControl->focused) {
        state.slowDownForDock = false;
    } else {
        moveTowardsHotspot(cartControl, *pickHotspot(cartControl, state.hotspot3), dt);
    }
}

void updateRisers() {
    for (int i = 0; i < riserTrackHandleList.size(); ++i) {
        const ElementRef handle = riserTrackHandleList[i], piece = risingPlatformList[i];
        if (!handle->focused) {
            stateTowards(handle, 0, 1, true, false);
            if (!wasStamped(piece)) stateTowards(piece, 0, 1, true, false);
        } else if (handle->current > 0.1f && !wasStamped(piece)) {
            stateOffset(piece, LevelTime::deltaTime, true);
            if (piece->current > 0.8f) {
                stampNow(piece);
                solveQuest(i == 0 ? "RiseTrack1" : "RiseTrack2");
            }
        }
    }
}

void updateTurntables() {
    // The start turntable turns only until the cart first moves off it.
    if (!state.cartInitialMoved) rotateTracks({leverStartRotator2}, {roPlatformStart});
    rotateTracks(rotatorPlatformList, roPlatformList);
    rotateTracks(platforms2rotatorList, ro2PlatformList);
}

void carryCartOnSecretPlatform() { cart->gameObject->setParent(platformDownSecret->gameObject); }

// A restored scene has the cart where it was built to be, under the start turntable; a platform that was down when the
// game was saved must carry it again.
void restoreCartCarrier() {
    if (platformDownSecret->current > 0.1f) carryCartOnSecretPlatform();
}

}  // namespace vellaro::Level60
