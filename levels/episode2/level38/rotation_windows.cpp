// The rotation windows of the tower's floors. Behind each window a ring of numbered stones moves on by one slot every
// second and a half (the double window's every two seconds) for as long as the player looks through it. A finger held
// on a slot keeps its stone there, lifted out of the ring, while the others move past it: so the stones can be put in
// another order. The first two windows want their numbers to count on round the ring, either way and from any slot; the
// third and the double window want one arrangement, and the double window's two rings must both show it at once.
#include <algorithm>

#include "levels/episode2/level38/script.h"
#include "puzzles/common/records.h"

namespace vellaro::Level38 {
namespace {

// No window has more than one accepted arrangement; a save may hold a few more, never many.
constexpr int longestPattern = 8;

struct Ring {
    SceneElement camera;
    List<SceneElement> slots, pieces;
    float speed;
    std::optional<Pattern> pattern;
};

// The rings as the level begins: their window's viewpoint, their slots, and the stone that each slot holds.
const Ring rings[] = {
    {camWindow1, {p1_1, p1_2, p1_3, p1_4}, {p1_e1, p1_e3, p1_e2, p1_e4}, 1.5f, std::nullopt},
    {camWindow2, {p2_1, p2_2, p2_3, p2_4, p2_5, p2_6}, {p2_e2, p2_e1, p2_e5, p2_e4, p2_e3, p2_e6}, 1.5f, std::nullopt},
    {camWindow4,
     {p3_1, p3_2, p3_3, p3_4, p3_5, p3_6, p3_7, p3_8},
     {p3_e42, p3_e81, p3_e51, p3_e71, p3_e32, p3_e22, p3_e12, p3_e61},
     1.5f,
     Pattern{{1, 2, 2, 2, 2, 1, 1, 1}}},
    // The double window's first slot, p5_1, stands apart and takes no stone.
    {camLeftInsideRight, {p5_2, p5_3, p5_4, p5_5}, {p5_e22, p5_e33, p5_e52, p5_e43}, 2, Pattern{{2, 3, 3, 2}}},
    {camLeftInsideRight, {p6_2, p6_3, p6_4, p6_5}, {p6_e22, p6_e33, p6_e52, p6_e43}, 2, Pattern{{2, 3, 3, 2}}},
};

// Every second stone of each ring's list, in number order, scrapes as it glides.
void giveSlideSounds() {
    for (const SceneList* list : {&p1_eList, &p2_eList, &p3_eList, &p5_eList, &p6_eList}) {
        for (int i = 0; i < list->size(); i += 2) (*list)[i]->soundSlide = once(AudioLib::stoneSlide, 0.4f);
    }
}

// Each stone closes on its slot by a share of the gap each frame, faster in the quicker rings.
void glide(const RotationContext& context) {
    for (int j = 0; j < context.rotationElements.size(); ++j) {
        GameObject& piece = *context.rotationElements[j]->gameObject;
        const Vector3 from = piece.position(), to = context.rotationClickable[j]->gameObject->position();
        const float gap = (to - from).length();
        piece.setPosition(moveTowards(from, to, gap * context.speed * 2 * LevelTime::deltaTime));
    }
}

// The stones move on by a slot; a held slot keeps its stone and is passed over.
void shift(RotationContext& context, int held) {
    List<int> moving;
    for (int i = 0; i < context.rotationElements.size(); ++i) {
        if (i != held) moving.push_back(i);
    }
    const Elements before = context.rotationElements;
    for (int k = 0; k < moving.size(); ++k)
        context.rotationElements[moving[k]] = before[moving[(k + moving.size() - 1) % moving.size()]];
}

// Neighbours round the ring differ by one, the last and the first included.
bool countsOn(const Elements& pieces) {
    const int n = pieces.size();
    for (int i = 0; i < n; ++i) {
        const int step = std::abs(digitOf(pieces[i]) - digitOf(pieces[(i + 1) % n]));
        if (step != 1 && step != n - 1) return false;
    }
    return true;
}

void check(RotationContext& context) {
    if (!context.neededPattern) {
        if (countsOn(context.rotationElements)) context.isFinished = true;
        return;
    }
    RotationContext* partner = context.sharedContext;
    if (!partner) {
        context.isFinished = isContextFinished(*context.neededPattern, context.rotationElements);
        return;
    }
    const bool solved = partner->neededPattern &&
                        isContextFinished(*partner->neededPattern, partner->rotationElements) &&
                        isContextFinished(*context.neededPattern, context.rotationElements);
    context.isFinished = partner->isFinished = solved;
}

// The rings that a viewpoint looks at.
int contextSeenFrom(ElementRef viewpoint) {
    for (int i = 0; i < 4; ++i) {
        if (rings[i].camera == viewpoint) return i;
    }
    return -1;
}

void release(const RotationContext& context) {
    for (const ElementRef piece : context.rotationElements) {
        if (!piece->focused) stampNow(piece, -1);
    }
}

// A ring's pieces must be its own, each once, in slots of the number that init built.
bool isRearrangement(const Elements& pieces, const Elements& built) {
    return pieces.size() == built.size() &&
           std::ranges::all_of(built, [&](ElementRef piece) { return std::ranges::count(pieces, piece) == 1; });
}

}  // namespace

int digitOf(ElementRef element) { return element->name.back() - '0'; }

void initRotationContexts() {
    for (int i = 0; i < state.contexts.size(); ++i) {
        RotationContext& context = state.contexts[i];
        const Ring& ring = rings[i];
        context = {};
        for (const SceneElement& slot : ring.slots) context.rotationClickable.push_back(slot);
        for (const SceneElement& piece : ring.pieces) context.rotationElements.push_back(piece);
        context.speed = ring.speed;
        context.neededPattern = ring.pattern;
        for (const ElementRef piece : context.rotationElements) piece->animateMaterialTo = -1;
    }
    state.contexts[3].sharedContext = &state.contexts[4];
    state.contexts[4].sharedContext = &state.contexts[3];
    state.contexts[3].sharedIndex = state.contexts[4].sharedIndex = -1;
    giveSlideSounds();
}

bool isContextFinished(const Pattern& neededPattern, const Elements& rotationElements) {
    return std::ranges::any_of(neededPattern, [&](const List<int>& row) {
        if (row.size() != rotationElements.size()) return false;
        for (int i = 0; i < row.size(); ++i) {
            if (digitOf(rotationElements[i]) != row[i]) return false;
        }
        return true;
    });
}

void rotationSound(ElementRef element) {
    if (!element->soundCustom) {
        element->soundCustom = once(AudioLib::stoneSlideInOut);
        AudioPlayer::create3DSource(element->soundCustom, *element->gameObject);
    }
    AudioPlayer::play(element->soundCustom);
}

void updateContext(RotationContext& context, bool setTimestamp) {
    if (context.isFinished) return;
    int held = -1;
    for (int i = 0; i < context.rotationClickable.size(); ++i) {
        if (!context.rotationClickable[i]->focused) continue;
        stampNow(context.rotationElements[i], 2);
        held = i;
    }
    if (LevelTime::time - state.rotationTimestamp >= context.speed) {
        rotationSound(context.rotationElements[0]);
        if (setTimestamp) state.rotationTimestamp = LevelTime::time;
        shift(context, held);
    }
    check(context);
}

void updateRotationPuzzle() {
    const ElementRef viewpoint = cameraStack.empty() ? ElementRef{} : cameraStack.back()->reference;
    if (viewpoint != state.lastFrameCamera) {
        state.currentContext = contextSeenFrom(viewpoint);
        state.lastFrameCamera = viewpoint;
    }
    for (const RotationContext& context : state.contexts) glide(context);
    if (state.currentContext == -1) return;
    if (state.currentContext == 3) {
        updateContext(state.contexts[3], false);
        updateContext(state.contexts[4], true);
        return;
    }
    updateContext(state.contexts[state.currentContext], true);
}

void releaseRotation() {
    if (state.currentContext == -1) return;
    release(state.contexts[state.currentContext]);
    if (state.currentContext == 3) release(state.contexts[4]);
}

// The slots and the speed are the ones init built, and the stones are the ring's own: a record of any other shape
// belongs to no ring of this tower and makes the save unreadable. A saved pattern has a digit for every slot.
void RotationContext::record(Archive& archive) {
    const Elements built = rotationElements;
    sameArray(archive, rotationClickable);
    sameLength(archive, rotationElements);
    archive.require(isRearrangement(rotationElements, built), "a ring holds a stone of another");
    archive.fixed(speed);
    archive(isFinished);
    bool present = neededPattern.has_value();
    archive(present);
    if (!present) return;
    if (!neededPattern) neededPattern.emplace();
    int rows = neededPattern->size();
    archive.range(rows, 0, longestPattern);
    neededPattern->resize(rows);
    const int slots = rotationClickable.size();
    for (List<int>& row : *neededPattern) {
        int length = row.size();
        archive.range(length, slots, slots);
        row.resize(slots);
        archive.items(row);
    }
}

void RotationContext::write(RotationContext& ctx, BinaryWriter& writer) {
    Archive archive(writer);
    ctx.record(archive);
}

RotationContext& RotationContext::read(RotationContext& baseValues, BinaryReader& reader) {
    Archive archive(reader);
    baseValues.record(archive);
    return baseValues;
}

}  // namespace vellaro::Level38
