// Level 38's state, shared by its script and its rotation windows.
#pragma once

#include <optional>

#include "levels/episode2/level38/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level38 {

using namespace LevelBase38;

enum Items { RightKey, LeftKey, Key };

// The rows of digits that a window accepts, one arrangement a row: entry j is the digit of the stone in slot j.
using Pattern = List<List<int>>;

// One rotation window: a ring of slots whose stones move on by a slot every `speed` seconds while the window is looked
// at, all but the stone of a slot that is held.
struct RotationContext {
    // The slots, in ring order. Each is tapped, and its stone rests where it stands.
    Elements rotationClickable;
    // The stone in each slot now.
    Elements rotationElements;
    ElementRef selectedElement;
    float speed = 0;
    bool isFinished = false;
    // None for a ring whose stones must count on round it, up or down, from any slot.
    std::optional<Pattern> neededPattern;
    // The ring that is solved together with this one.
    RotationContext* sharedContext = nullptr;
    int sharedIndex = 0;

    // The record of the level save, either way. Loading keeps the partner, and the pattern unless one was saved.
    void record(Archive& archive);
    static void write(RotationContext& ctx, BinaryWriter& writer);
    static RotationContext& read(RotationContext& baseValues, BinaryReader& reader);
};

struct State {
    Array<RotationContext, 5> contexts;
    // The ring being looked at, -1 for none; 3 stands for the double window, rings 3 and 4.
    int currentContext = 0;
    ElementRef lastFrameCamera;
    // When a ring last moved: one clock for all of them.
    float rotationTimestamp = 0;
    Elements dominoPushes;
    // Whether the sand of the pushes of windows 1, 2, 4 and 5 has been started.
    bool dominoCheck1 = false, dominoCheck2 = false, dominoCheck3 = false, dominoCheck4 = false;
    // The rests of the left and the right cube that open the note's lid.
    List<int> noteSecret;
};
inline State state;

// The falling sand of the tower, found by name at each start; no save knows of it.
struct Effects {
    Handle<ParticleSystem> pParticlesSand1, pParticlesSand2, pParticlesSand4, pParticlesSand5, pParticlesSand6,
        pParticlesSand7, pParticlesSand8;
};
inline Effects effects;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The rotation windows.
void initRotationContexts();
void updateRotationPuzzle();
void updateContext(RotationContext& context, bool setTimestamp);
bool isContextFinished(const Pattern& neededPattern, const Elements& rotationElements);
void rotationSound(ElementRef element);
// For DragEnd and Up: the stones that no finger holds sink back.
void releaseRotation();
// The digit that ends a stone's name.
int digitOf(ElementRef element);

}  // namespace vellaro::Level38
