// The boards of the pyramid's floors. Each keeps one layout of its nine buttons for each rest of its slider, and is
// solved when those layouts, read in the slider's order, are a hint panel's pictures in the panel's own cyclic order,
// starting anywhere. The panels change their pictures about once a second, all three together.
#include "levels/episode2/level25/script.h"

namespace vellaro::Level25 {
namespace {

constexpr Layout cells(std::initializer_list<int> lit) {
    Layout layout{};
    for (const int cell : lit) layout[cell - 1] = 1;
    return layout;
}

// The rows from the top.
const Layouts floor1HintLayouts{cells({1, 2, 3}), cells({4, 5, 6}), cells({7, 8, 9})};
// The centre and a corner, the corner going clockwise from the bottom left.
const Layouts floor2HintLayouts{cells({5, 7}), cells({1, 5}), cells({3, 5}), cells({5, 9})};
// A T whose bar goes clockwise: top, right, bottom, left.
const Layouts floor3HintLayouts{cells({1, 2, 3, 5}), cells({3, 5, 6, 9}), cells({5, 7, 8, 9}), cells({1, 4, 5, 7})};

// The second panel has no stones for cells 3 and 6: the place in its list of each cell, or -1.
constexpr Array<int, 9> panel2Places{0, 1, -1, 2, 3, -1, 4, 5, 6};

constexpr float sliderDrag = -0.3f, sliderGlide = 0.5f;
constexpr float buttonRun = 2, stoneRun = 6;

// A floor: its board, its slider, the pictures that it is compared with, and what solving it gives.
struct Floor {
    const SceneList& buttons;
    SceneElement slider;
    Layouts State::*layouts;
    Hotspots State::*rests;
    const Hotspot* State::*lastRest;
    const Layouts& pictures;
    // Stamped by the reward: the board takes no more taps.
    SceneElement reward;
    SceneElement actionView, opened;
    // The second and third floors also free their gate key.
    SceneElement key;
    const char* quest;
};
// The second floor is compared with the third panel's pictures and the third floor with the second's.
const Floor floors[] = {
    {floor1gList,
     sliderFloor1,
     &State::floor1BoardLayouts,
     &State::hotspot2,
     &State::lastHotspotSlider1,
     floor1HintLayouts,
     floor1ColumnRevealer,
     camActionColumn,
     floor1InsideMiddleZoom,
     {},
     "SolveFloor1Puzzle"},
    {floor2gList, sliderFloor2, &State::floor2BoardLayouts, &State::hotspot3, &State::lastHotspotSlider2,
     floor3HintLayouts, level2KeyRiser, camTempleFloor2InsideLeftAction, floor2InsideMidZoom, key1, nullptr},
    {floor3gList, sliderFloor3, &State::floor3BoardLayouts, &State::hotspot3, &State::lastHotspotSlider3,
     floor2HintLayouts, level3KeyRiser, camTempleFloor3InsideLeftAction, floor3InsideMiddleZoom, key2, nullptr},
};

int restsOf(const Floor& floor) { return (state.*floor.rests).size() - 1; }

// The floor's buttons go to the layout kept for a rest.
void showLayout(const Floor& floor, const Layout& layout) {
    for (int i = 0; i < floor.buttons.size(); ++i) stampNow(floor.buttons[i], layout[i] != 0 ? buttonRun : -buttonRun);
}

void reward(const Floor& floor) {
    showActionCamera(floor.actionView, 1.5f, 0, 0.5f);
    stampNow(floor.reward);
    if (floor.key) floor.key->usable = true;
    floor.opened->usable = true;
    if (floor.quest) solveQuest(floor.quest);
}

// A tap is kept under the rest whose layout the buttons show, also while the slider still glides there; only before
// the first Update has shown one does the slider's own value decide.
int tappedPosition(const Floor& floor) {
    const Hotspot* shown = state.*floor.lastRest;
    return sliderPosition(shown ? shown->position : floor.slider->current, restsOf(floor));
}

void tapBoard(const Floor& floor) {
    if (wasStamped(floor.reward)) return;
    const int position = tappedPosition(floor);
    Layout& kept = (state.*floor.layouts)[position];
    for (int i = 0; i < floor.buttons.size(); ++i) {
        const ElementRef button = floor.buttons[i];
        if (!button->focused) continue;
        stampNow(button, button->current < 0.5f ? buttonRun : -buttonRun);
        kept[i] = (kept[i] + 1) % 2;
        if (CheckBoardSolution(state.*floor.layouts, floor.pictures, kept, position)) reward(floor);
    }
}

void showPicture(const SceneList& stones, const Layout& picture, const Array<int, 9>* places) {
    for (int cell = 0; cell < picture.size(); ++cell) {
        const int place = places ? (*places)[cell] : cell;
        if (place >= 0) stampNow(stones[place], picture[cell] != 0 ? stoneRun : -stoneRun);
    }
}

void settleSlider(const Floor& floor) {
    if (floor.slider->focused) return;
    const Hotspot* rest = pickHotspot(floor.slider, state.*floor.rests);
    moveTowardsHotspot(floor.slider, *rest, LevelTime::deltaTime * sliderGlide);
    if (rest == state.*floor.lastRest) return;
    state.*floor.lastRest = rest;
    showLayout(floor, (state.*floor.layouts)[sliderPosition(rest->position, restsOf(floor))]);
}

}  // namespace

int sliderPosition(float value, int rests) {
    const int percent = static_cast<int>(100 * value);
    return percent / (rests == 2 ? 50 : 33);
}

bool CheckBoardSolution(const Layouts& floorBoardLayouts, const Layouts& floorHintLayouts,
                        const Layout& buttonValuesList, int sliderPosition) {
    const int pictures = floorHintLayouts.size(), kept = floorBoardLayouts.size();
    const int first = indexOf(floorHintLayouts, buttonValuesList);
    if (first < 0) return false;
    if (pictures <= 1) return true;
    for (int k = 1; k < pictures; ++k) {
        if (floorBoardLayouts[(sliderPosition + k) % kept] != floorHintLayouts[(first + k) % kept]) return false;
    }
    return true;
}

void ShowNextHint() {
    if (LevelTime::time - state.hintTimestamp <= 1) return;
    const int second = static_cast<int>(LevelTime::time);
    showPicture(level1HintPanelButtonList, floor1HintLayouts[second % 3], nullptr);
    showPicture(level2HintPanelButtonList, floor2HintLayouts[second % 4], &panel2Places);
    showPicture(level3HintPanelButtonList, floor3HintLayouts[second % 4], nullptr);
    state.hintTimestamp = LevelTime::time;
}

void initFloorBoards() {
    state.hotspot2 = regularHotspots(2);
    state.hotspot3 = regularHotspots(3);
    for (const Floor& floor : floors) {
        state.*floor.layouts = Layouts(restsOf(floor) + 1);
        for (const ElementRef button : floor.buttons) {
            button->animateMaterialTo = 2;
            button->soundActivate = once(AudioLib::stoneClick);
        }
    }
    for (const SceneList* panel :
         {&level1HintPanelButtonList, &level2HintPanelButtonList, &level3HintPanelButtonList}) {
        for (const ElementRef stone : *panel) {
            stone->animateMaterialTo = 2;
            stampNow(stone, 2);
        }
    }
    sliderFloor1->soundSlide = once(AudioLib::stoneSlide);
    sliderFloor2->soundSlide = once(AudioLib::stoneSlide);
    sliderFloor3->soundSlide = once(AudioLib::stoneSlide, 0.3f);
}

bool anySliderFocused() {
    for (const Floor& floor : floors) {
        if (floor.slider->focused) return true;
    }
    return false;
}

void dragSliders(bool commit) {
    for (const Floor& floor : floors) {
        if (!floor.slider->focused) continue;
        stateOffset(floor.slider, difference.x * sliderDrag, commit);
        return;
    }
}

void tapFloorBoards() {
    for (const Floor& floor : floors) tapBoard(floor);
}

void settleSliders() {
    for (const Floor& floor : floors) settleSlider(floor);
}

}  // namespace vellaro::Level25
