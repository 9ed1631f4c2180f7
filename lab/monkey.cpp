/*
 * Plays a level at random for a given time, and reports a failure with the seed and the deeds that
 * led to it. The time is cut into outings: each opens the level on a new stage, performs a random
 * number of the walkthrough's first steps, then draws deed after deed until its time is up or the
 * stage has ended. Tap, drag and stir take their spot from one picker, which favours elements that
 * can be pressed. One random generator serves the whole run, so what an outing does depends on the
 * draws of those before it.
 */
#include "lab/monkey.h"

#include <utility>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/pointer.h"
#include "frontend/in_game_widgets.h"
#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "lab/walk.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/lua_catalog.h"
#include "platform/ui/event_system.h"

namespace vellaro::Lab {
namespace {

// In seconds.
constexpr float outingLength = 25;
constexpr float longestPause = 0.3f;
constexpr float longestLinger = 2;

constexpr int deedsTold = 6;
constexpr int triesPerPixel = 8;
// In screen-quad units.
constexpr float longestLeg = 3;

// A menu would end the outing, or hide the level from the rest of it.
bool inScene(Vector2 pixel) { return onScreen(pixel) && EventSystem::widgetsAt(pixel).empty(); }

// The last pixel lies one below the size, so a stop past the right edge of a screen 800 wide is
// held at 799.
Vector2 heldOnScreen(Vector2 pixel) {
    return {clamp(pixel.x, 0, Screen::size().x - 1), clamp(pixel.y, 0, Screen::size().y - 1)};
}

// A way out with quests still open means that something could be pressed before it was earned.
void requireQuestsClosed(const Walkthrough& walkthrough) {
    List<std::string> open = LevelBase::openQuests;
    // Endless quests may stay open at the end, so they do not count.
    for (const std::string& endless : walkthrough.endlessQuests) open.remove(endless);
    if (!open.empty()) fail("the monkey finished the level with these quests open: {}", joined(open));
}

}  // namespace

void Monkey::play(float seconds) {
    // The walkthrough's steps have already used some of the stage's clock, so the end is counted
    // from now and not from zero.
    const float end = stage_.secondsPlayed() + seconds;
    try {
        while (stage_.secondsPlayed() < end && !stage_.ended()) act();
    } catch (const std::runtime_error& failure) {
        // A deed cut short by a failure never reaches the end of act, where its target joins its
        // name. Without this the last deed told would lack what it was aimed at.
        deeds_.back() += target_;
        fail("{}\nafter: {}", failure.what(), joined(deeds_));
    }
}

void Monkey::act() {
    struct Habit {
        const char* name;
        void (Monkey::*deed)();
        int weight;
    };
    // The weights add up to 100, so each is its deed's chance in percent.
    static constexpr Habit habits[] = {
        {"tap", &Monkey::tap, 44},        {"drag", &Monkey::drag, 20},    {"stir", &Monkey::stir, 10},
        {"back", &Monkey::back, 8},       {"slot", &Monkey::tapSlot, 10}, {"linger", &Monkey::linger, 6},
        {"restore", &Monkey::restore, 2},
    };
    int total = 0;
    for (const Habit& habit : habits) total += habit.weight;
    const Habit* habit = habits;
    // Takes weights off the draw until it falls below zero. A draw of 70 leaves 26 after tap and 6
    // after drag, and stir's 10 brings it to -4, so stir is chosen. The draw must stay below the
    // total, or the walk would leave the table.
    for (int draw = random_.range(0, total); (draw -= habit->weight) >= 0;) ++habit;

    if (deeds_.size() == deedsTold) deeds_.removeAt(0);
    deeds_.push_back(habit->name);
    if (InGameUI::noteShown()) tapWidget(*InGameUI::noteButton);
    // The tap on the note's button takes time on the stage too, so the level may have ended since
    // play last looked.
    if (!stage_.ended()) (this->*habit->deed)();
    stage_.run(random_.range(Time::deltaTime, longestPause));
    // Empties the target as it is added, so that a deed without one, such as linger, does not
    // inherit the last.
    deeds_.back() += std::exchange(target_, {});
    Log::info("{}", deeds_.back());
}

Vector2 Monkey::anyPixel() {
    for (int i = 0; i < triesPerPixel; ++i) {
        const Vector2 drawn{random_.range(0.0f, Screen::size().x), random_.range(0.0f, Screen::size().y)};
        if (inScene(drawn)) return drawn;
    }
    // After eight misses the middle of the screen has to do, whether or not a widget covers it.
    return Screen::size() / 2;
}

// Mostly on something that can be pressed, whether or not it can be seen.
Vector2 Monkey::temptingPixel() {
    List<std::pair<ElementRef, Vector2>> choices;
    for (const ElementRef& element : CameraControls::elements) {
        if (!element->gameObject || !CameraControls::canBePressed(element)) continue;
        const std::optional<Vector2> pixel = screenPointOf(element);
        if (pixel && inScene(*pixel)) choices.push_back({element, *pixel});
    }
    // The bound goes past the list so that some draws land on no element. With 16 choices it is 16
    // + 2 + 1 = 19, and 16, 17 and 18 go to anyPixel; with none it is 1, and 0 goes there as well.
    const int choice = random_.range(0, choices.size() + choices.size() / 8 + 1);
    if (!choices.has(choice)) return anyPixel();
    target_ += fmt::format(" {}", choices[choice].first->shortName());
    return choices[choice].second;
}

// A widget that offers no pixel is passed over without an error, where Player::pressWidget would
// wait and then fail.
void Monkey::tapWidget(const GameObject& widget) {
    if (const Aim aim = aimAtWidget(widget); aim.pixel) finger_.tap(*aim.pixel);
}

void Monkey::tap() { finger_.tap(temptingPixel()); }

void Monkey::drag() {
    Vector2 pixel = temptingPixel();
    finger_.press(pixel);
    List<Vector2> stops;
    for (int legs = random_.range(1, 4); legs > 0 && !stage_.ended(); --legs) {
        Vector2 leg{random_.range(-longestLeg, longestLeg), random_.range(-longestLeg, longestLeg)};
        // Most mechanisms move along one axis.
        if (random_.range(0, 2) == 0) (std::abs(leg.x) < std::abs(leg.y) ? leg.x : leg.y) = 0;
        // The next leg starts from the stop as held on screen, not from where this leg would have
        // ended beyond the edge.
        stops.push_back(pixel = heldOnScreen(pixel + leg * pixelsPerDragUnit()));
    }
    finger_.slide(stops, random_.range(0.05f, 0.8f));
    finger_.release();
}

void Monkey::stir() {
    constexpr int stopsPerTurn = 16;
    const Vector2 hub = temptingPixel();
    const float radius = pixelsPerDragUnit(), turns = random_.range(-1.2f, 1.2f);
    List<Vector2> stops;
    // The sign gives the direction and the size the number of stops. For -0.5 turns, i runs from 0
    // to 8 and the angle from 0 to minus half a circle.
    for (int i = 0; i <= std::abs(turns) * stopsPerTurn; ++i) {
        const float angle = 2 * pi * sign(turns) * i / stopsPerTurn;
        stops.push_back(heldOnScreen(hub + Vector2{std::cos(angle), std::sin(angle)} * radius));
    }
    finger_.press(hub);
    finger_.slide(stops, random_.range(0.2f, 1.0f));
    finger_.release();
}

void Monkey::back() { tapWidget(InGameUI::backButton->object()); }

void Monkey::tapSlot() {
    int filled = 0;
    for (int slot = 0; slot < CameraControls::inventorySlots; ++slot) {
        // Ends as one more than the last filled slot. With slots 0 and 2 filled it is 3, so the
        // empty slot 1 can be drawn too.
        if (CameraControls::inventory[slot]) filled = slot + 1;
    }
    tapWidget(InGameUI::slots[random_.range(0, filled)]->object());
}

void Monkey::linger() { stage_.run(random_.range(0.0f, longestLinger)); }

void Monkey::restore() {
    if (stage_.canResume()) stage_.reopen();
}

void runMonkey(int levelId, const StageOptions& stageOptions, int frames) {
    const std::string file = Walkthrough::fileOf(levelId);
    const Walkthrough walkthrough = Files::exists(file) ? Walkthrough::read(file) : Walkthrough{};
    Random random(stageOptions.seed);
    // The seed is the monkey's: the level keeps the one that its walkthrough was written for, and starts afresh.
    StageOptions options = stageOptions;
    options.seed = StageOptions{}.seed;
    options.dataFolder.clear();

    LuaCatalog::rememberAnswers();
    int outings = 0;
    // A run worth 60 seconds makes three outings, of 25, 25 and 10 seconds.
    for (float left = static_cast<float>(frames) / Time::stepsPerSecond; left > 0; left -= outingLength, ++outings) {
        Stage stage(options);
        stage.open(levelScene(levelId));
        const int stepCount = random.range(0, walkthrough.stepCount());
        // Stands outside the try, so a failure of the walkthrough's own steps is not reported as
        // one of the monkey's.
        Walk(stage, walkthrough).playFirst(stepCount);
        try {
            Monkey(stage, random).play(std::min(left, outingLength));
            if (stage.finished()) requireQuestsClosed(walkthrough);
        } catch (const Failure& failure) {
            fail("level {}, --seed {}, from step {} of the walkthrough: {}", levelId, stageOptions.seed, stepCount,
                 failure.what());
        }
    }
    fmt::print("level {}: no error in {} outings\n", levelId, outings);
}

}  // namespace vellaro::Lab
