// The widgets of the in-game interface that the scene driver and the level scripts drive. The "GameUI" scene fills
// these in when it is created; they read as absent while it is not loaded.
#pragma once

#include "frontend/note.h"
#include "platform/core/array.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vellaro::InGameUI {

inline constexpr int slotCount = 6;

// It is drawn straight onto the screen, so no camera stands between a widget and its pixel: see
// UiRect::screenPosition and setScreenPosition.
inline Handle<Canvas> canvas;

// The heads-up display.
inline Handle<CanvasGroup> gameplay;
inline Handle<Image> backButton;
inline ObjectRef helpButton;
inline ObjectRef hintForHints;
inline ObjectRef hintGlow;
inline Handle<Text> levelName;
inline Handle<Image> rotationHintXImage, rotationHintYImage;
inline Array<Handle<Image>, slotCount> slots, slotsWalkthrough;

// These are inactive at first.
inline ObjectRef actionCameraFrame;
inline Handle<Image> screenOverlay;
inline Handle<Image> loadingEllipses;

// The hands are inactive at first too. Their local positions count from the centre of the canvas.
inline Handle<Image> tutorialDragDown, tutorialDragLeft, tutorialDragRight, tutorialItem, tutorialPlaceKey;
// The finger of a hint's replay.
inline Handle<Image> pointer;

// The card of a note that was just found, the object of the button that closes it, and the cards of the menu.
inline Handle<Note> note;
inline ObjectRef noteButton;
inline ObjectRef noteOverlay, noteOverlayBackground;
// Where a closed note flies to.
inline ObjectRef menuButtonRef;
inline Array<Handle<Note>, notesPerLevel> notesMenu;

// The menu or a hint screen is shown.
inline bool menuActive = false;
// Presses of the help button in this process.
inline int helpClicked = 0;

// Brings up `note`, which the caller has filled.
void noteOpen();
void noteClose();
// From noteOpen until noteClose: the card may still be on its way up, and is not yet on its way out.
bool noteOpened();

inline bool noteShown() { return note->object().activeSelf(); }
// The player is being shown something, and the buttons of the heads-up display wait until it is over.
inline bool busy() { return actionCameraFrame->activeSelf() || noteShown(); }

}  // namespace vellaro::InGameUI
