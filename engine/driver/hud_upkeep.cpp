/*
 * Sets the in-game interface from the state of the level: showLevelOnHud fills in the level's name
 * and notes, and updateHud refreshes what changes during play. rotationHintAlphas works out the
 * two rotation hints, in one case from the alphas their images already have, so the colours
 * written in one update feed the next.
 */
#include "engine/driver/camera_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/driver/rig.h"
#include "engine/hints/walkthrough_system.h"
#include "engine/level_base.h"
#include "engine/notes.h"
#include "frontend/in_game_widgets.h"

namespace vellaro::CameraControls {
namespace {

constexpr float backAlpha = 0.9f, idleBackAlpha = 0.25f;
// The hint for looking down fades away; the one for looking around flares up and leaves a trace.
constexpr float pitchHintAlpha = 0.5f, pitchHintTime = 2;
constexpr float yawHintFlare = 0.4f, yawHintTrace = 0.2f, yawHintTime = 1;

// At a hudFadeSpeed of 5 a full fade takes 0.2 seconds of level time.
float faded(float alpha, float goal) { return moveTowards(alpha, goal, hudFadeSpeed * LevelTime::deltaTime); }

// For the two images: x for looking around, y for looking down.
Vector2 rotationHintAlphas() {
    if (WalkthroughSystem::isPlaying()) return {0, 0};
    const ElementRef viewpoint = escapeCamera->reference;
    // While the stamp is noRotationHint, -100, the age exceeds both hint times and the fading
    // parts are clamped to zero.
    const float age = LevelTime::time - rotationHintTimestamp;
    if (!actionCamera && viewpoint && viewpoint->cameraType == CameraType::LookYP40)
        return {0, pitchHintAlpha * clamp01(1 - age / pitchHintTime)};
    if (actionCamera || !lookAroundPossible())
        return {faded(InGameUI::rotationHintXImage->color.a, 0), faded(InGameUI::rotationHintYImage->color.a, 0)};
    // Stamped at 10, the hint has alpha 0.6 at 10, 0.4 at 10.5 and 0.2 from 11 on; a negative
    // stamp leaves no trace either.
    return {yawHintFlare * clamp01(1 - age / yawHintTime) + (rotationHintTimestamp >= 0 ? yawHintTrace : 0), 0};
}

}  // namespace

void showLevelOnHud() {
    InGameUI::levelName->text = std::to_string(levelNumber) + ".";
    for (int i = 0; i < notesPerLevel; ++i) assignNoteData(*InGameUI::notesMenu[i], levelNumber, i + 1, levelEpisode);
}

void updateHud() {
    const bool hintPlays = WalkthroughSystem::isPlaying();
    const bool reading = activeNote || InGameUI::noteShown();

    const Vector2 alphas = rotationHintAlphas();
    InGameUI::rotationHintXImage->color = Color::white.withAlpha(alphas.x);
    InGameUI::rotationHintYImage->color = Color::white.withAlpha(alphas.y);
    if (!hintPlays) walkthroughSelectedItem = -1;

    InGameUI::backButton->color = Color::white.withAlpha(backButtonActiveCurrent ? backAlpha : idleBackAlpha);
    InGameUI::helpButton->setActive(!LevelBase::openQuests.empty());
    itemCamera->object().setActive(!actionCamera && !InGameUI::menuActive);
    itemsWalkthrough->setActive(hintPlays);
    // With a note open and no hint playing, both sets of items are hidden.
    itemsGame->setActive(!hintPlays && !reading);
    InGameUI::gameplay->alpha = faded(InGameUI::gameplay->alpha, reading || actionCamera ? 0 : 1);
    InGameUI::hintGlow->setActive(false);
    InGameUI::hintForHints->setActive(false);
}

}  // namespace vellaro::CameraControls
