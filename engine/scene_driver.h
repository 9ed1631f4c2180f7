// The component on a level's camera that turns the scene into a run of play: it starts the level's script, restores
// its save, and takes every frame through the same steps. The steps themselves live in engine/driver/.
#pragma once

#include "engine/developer/developer_overlay.h"
#include "platform/scene/material.h"

namespace vellaro {

// { type = "SceneDriver", screenQuad = link, itemCamera = link, itemsGame = link, itemsWalkthrough = link,
//   slots = { link ... }, slotsWalkthrough = { link ... }, fakeFocusMaterial = material,
//   drawDebugLevelSelect = false, drawDebugItems = false, debugFlyMode = false }
class SceneDriver final : public Behaviour {
public:
    List<ObjectRef> inventorySlotsConnector, inventorySlotsConnectorWalkthrough;
    ObjectRef screenQuadConnector, itemsGameConnector, itemsWalkthroughConnector, itemCameraConnector;
    Material fakeFocusMaterialRef;

    // For developers: a grid of all viewpoints, a button for each item, and a camera that the driver leaves alone.
    bool drawDebugLevelSelect = false;
    bool drawDebugItems = false;
    bool debugFlyMode = false;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onGui() override;
    void onPause(bool paused) override;
    void onDestroy() override;

    void connectRig();
    void updateCamera();

    // The save is still to be restored.
    bool loadLevelSignal = true;
    ViewpointGrid viewpointGrid;
};

}  // namespace vellaro
