// Level 60's state, shared by its script and its cart ride.
#pragma once

#include "levels/episode3/level60/objects.h"
#include "platform/scene/mesh.h"
#include "platform/scene/particle_system.h"
#include "puzzles/joined_rotation_puzzle.h"
#include "puzzles/slide_puzzle.h"

namespace vellaro::Level60 {

// The chain of waypoints that the cart is on.
enum class Route { Standard, A, B };

struct State {
    SlidePuzzle slide1, slide2, slide3;
    JoinedRotationPuzzle rot1, rot2, rot3;
    // Lever rests (0, 0.5 and 1) and the turntables' sixths of a turn.
    Hotspots hotspot3, hotspot6;
    bool cartInitialMoved = false;
    // The waypoint that the cart heads for, in its route's chain.
    int currentCartWP = 0;
    Route currentCartRoute = Route::Standard;
    // 0 forward, 1 back, -1 before the first waypoint update.
    int lastMove = -1;
    // Where the cart's viewpoint was at the last frame in which the cart moved under it; zero for never.
    Quaternion camInsideCartPastFrameRot;
    Vector3 camInsideCartPastFramePos;
    // The waypoints at which the cart halts until its lever is taken hold of.
    Elements docks;
    bool slowDownForDock = false;
    // 0 before the bridge gives way, 1 while the cart is carried down, 2 afterwards.
    int cartFallingState = 0;
    bool cameraRotateAnimationShown = false;
    // When the flight up the ladders began, or -1.
    float dEnableBackButton = -1;
    bool portalGateUsable = false;
    float secretLookingAtHint = 0;
    bool questCartSet = false;
    // No save knows of these.
    vellaro::Handle<ParticleSystem> snowDrop;
    vellaro::Handle<MeshRenderer> secretHintRenderer;
    bool justRestored = false;
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// Pushes the viewpoint only when the cart stands near the place that was tapped.
void moveFromCart(ElementRef zoomArea, ElementRef targetCamera, ElementRef viaCamera = {});

}  // namespace vellaro::Level60
