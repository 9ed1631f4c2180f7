// The ride in the mine cart: its route along three chains of waypoints, what stops it, the turntables and rising
// pieces of track, and the bridge that drops it onto the track below.
#pragma once

#include "levels/episode3/level60/script.h"

namespace vellaro::Level60 {

const Elements& routeWaypoints(Route route);

// The next waypoint from `currentWP`, forward or back. A turntable may switch the cart to another chain, and `wps`
// with it.
int updateWp(int currentWP, const Elements*& wps, bool forward);
// Whether the track ahead, or behind, lets the cart go now.
bool canMoveForward();
bool canMoveBack();
// Each lever held over turns its turntable; let go, the lever comes back to the middle and the table settles.
void rotateTracks(const Elements& handles, const Elements& tracks);

// For Drag and DragEnd.
void dragCartLevers(float dy, bool commit);

// For Update, in the order the level calls them.
void updateBridge();
void driveCart(ElementRef topCamera);
void updateRisers();
void updateTurntables();

// The sunken platform of the shaft carries the cart down, and, after a restore, carries it still.
void carryCartOnSecretPlatform();
void restoreCartCarrier();

}  // namespace vellaro::Level60
