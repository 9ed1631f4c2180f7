// The commands that look at a scene as it starts. They show what they can of a faulty one before they fail.
#include <algorithm>

#include "engine/driver/camera_steps.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "lab/album.h"
#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "lab/scene_check.h"
#include "lab/viewpoints.h"
#include "platform/scene/scenes.h"

namespace vellaro::Lab {
namespace {

// Until the opening fade and flight are over.
constexpr float openingTime = 3;

List<View> chosenViews(const LookOptions& options) {
    if (options.from && options.at) {
        return {{"view", {*options.from, Quaternion::lookRotation(*options.at - *options.from)}}};
    }
    List<View> views;
    List<std::string> names;
    for (const View& view : viewpoints()) {
        names.push_back(view.name);
        if (!options.only.empty() && !contains(options.only, view.name)) continue;
        views.push_back(view);
        for (const View& turned : turnedViews(view)) views.push_back(turned);
    }
    for (const std::string& name : options.only) {
        if (!contains(names, name)) fail("there is no viewpoint {}; there are {}", name, joined(names));
    }
    return views;
}

// A tutorial hand is placed on the canvas over a thing seen from where the level starts, so from any other viewpoint
// it would point at whatever happens to lie under it. (A turned view has no element.)
void hideTutorialHands() {
    for (const Handle<Image>& hand :
         {InGameUI::tutorialDragDown, InGameUI::tutorialDragLeft, InGameUI::tutorialDragRight, InGameUI::tutorialItem,
          InGameUI::tutorialPlaceKey}) {
        if (hand) hand->object().setActive(false);
    }
}

bool isPresent(const View& view) {
    return !CameraControls::cameraStack.empty() && view.element && view.element == CameraControls::getCurrentCamera();
}

// The hints for looking around and down belong to the viewpoint where the level starts, which the camera stack keeps:
// over a fixed viewpoint they would promise a turn that it does not allow. One that can turn keeps them as they are.
void hideLookHintsOver(const View& view) {
    if (view.element && CameraControls::allowsLookAround(*view.element)) return;
    for (const Handle<Image>& hint : {InGameUI::rotationHintXImage, InGameUI::rotationHintYImage}) {
        if (hint) hint->color = hint->color.withAlpha(0);
    }
}

void shootFrom(const View& view, Album& album) {
    if (!isPresent(view)) {
        hideTutorialHands();
        hideLookHintsOver(view);
    }
    const Handle<Camera> camera = Camera::main();
    if (!camera) fail("the scene has no main camera");
    camera->object().setPosition(view.pose.position);
    camera->object().setRotation(view.pose.rotation);
    album.shoot(joined(split(view.name, " "), "_"), view.name);
}

}  // namespace

void look(const std::string& scene, StageOptions stageOptions, const LookOptions& options) {
    stageOptions.tolerant = true;
    Stage stage(stageOptions);
    stage.open(scene);
    // A screen that moves on by itself is caught before it does.
    stage.runUntil([] { return Scenes::loadPending(); }, openingTime);

    Album album(options.folder);
    const List<View> views = chosenViews(options);
    for (const View& view : views) shootFrom(view, album);
    if (views.empty()) album.shoot(scene, scene);
    album.closeAndList();
    stage.requireNoErrors();
}

void listElements(int levelId, StageOptions stageOptions) {
    stageOptions.tolerant = true;
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    for (int i = 0; i < CameraControls::elementCount(); ++i)
        fmt::print("{} {}\n", i, CameraControls::elements[i]->name);
    stage.requireNoErrors();
}

void checkLevel(int levelId, StageOptions stageOptions) {
    stageOptions.tolerant = true;
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    stage.run(openingTime);

    List<std::string> faults = stage.takeErrors();
    for (const std::string& fault : sceneFaults()) faults.push_back(fault);
    for (const std::string& fault : itemFaults([&](float seconds) { stage.run(seconds); })) faults.push_back(fault);
    fmt::print("level {}: {} elements, {} viewpoints, {} triangles, {} faults\n", levelId,
               CameraControls::elementCount(), viewpoints().size(), levelTriangles(), faults.size());
    if (!faults.empty()) fail("{}", joined(faults, "\n"));
}

}  // namespace vellaro::Lab
