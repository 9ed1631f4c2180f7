/*
 * Keeps a code of nine marks for each of three cubes and runs the printer that writes them. A tap
 * places or takes a cube, sets the pattern buttons or starts a print; update then carries the
 * print through its stages and copies the codes onto the cubes in the inventory. While a cube lies
 * in the printer, its marks are held by the visibility of CubeCode_List, and they go back into
 * cubeCurrent when it is taken. Each finished print is also compared with the four note codes,
 * which together open the way to the note.
 */
#include "levels/episode4/level125/cubes.h"

#include <algorithm>

#include "platform/core/log.h"

namespace vellaro::Level125 {
namespace {

using namespace LevelBase125;

constexpr Array<Code, 4> noteCodeCorrect{
    Code{0, 1, 0, 1, 1, 1, 0, 1, 0},
    Code{1, 0, 1, 0, 1, 0, 1, 0, 1},
    Code{1, 1, 1, 0, 0, 0, 1, 1, 1},
    Code{1, 1, 1, 0, 1, 0, 1, 1, 1},
};

constexpr float buttonSpeed = 5, buttonHighlight = 0.8f;
// From the start of the jaw's way down to the start of its way back.
constexpr float pressingTime = 2;

void runPress(float direction) {
    for (const auto& part : {PrinterJaw, PrinterPressurePlate, PrinterCubeBase}) stampNow(part, direction);
}

// The buttons that stand out leave a mark.
Code codeOfButtons() {
    // This is read twice in a print, for the cube's marks and for the note codes. Both reads agree
    // because tapButtons refuses changes until the print button is back at its start.
    Code code;
    for (int k = 0; k < code.size(); ++k) code[k] = PrinterButton_List[k]->current < 0.5f;
    return code;
}

void tapButtons() {
    // The print button leaves its start when tapped and is sent back only when the jaw has
    // returned, so this one check blocks both a second print and any change of the pattern.
    if (!atStart(PrinterButtonPrint)) return;
    if (const int k = focusedIndex(PrinterButton_List); k >= 0) toggle(PrinterButton_List[k], buttonSpeed);
    if (!PrinterButtonPrint->focused) return;
    stampNow(PrinterButtonPrint, buttonSpeed);
    // Holding the present view keeps the player's hands off while it prints.
    showActionCamera(getCurrentCamera(), 3, 0, 0.5f);
}

void tapBlanks() {
    const Elements blanks{CubeBlank1PickUp, CubeBlank2PickUp, CubeBlank3PickUp};
    const int cube = focusedIndex(blanks);
    if (cube < 0) return;
    takeCubeFrom(blanks[cube], cube);
    // takeCubeFrom has just hidden the tapped blank, so with the last one gone none is visible.
    if (std::ranges::none_of(blanks, [](ElementRef blank) { return blank->visible; })) solveQuest("GetCubes");
}

}  // namespace

bool matches(const Code& code, const Code& wanted) {
    // With values of 0 and 1, differing in all nine places means being the complement:
    // 0,1,0,1,1,1,0,1,0 is also matched by 1,0,1,0,0,0,1,0,1.
    return code == wanted || std::ranges::equal(code, wanted, std::not_equal_to{});
}

void showCode(const Code& code, const Elements& marks) {
    for (int k = 0; k < code.size(); ++k) marks[k]->visible = code[k] == 1;
}

int selectedCube() {
    for (int cube = 0; cube < cubeCount; ++cube) {
        if (usingItem(Cube1 + cube)) return cube;
    }
    return -1;
}

// Every cube in the inventory is a copy of the printer's, which stands in for a moment so that the copy flies from
// here.
void takeCubeFrom(ElementRef shown, int cube) {
    // The world position is borrowed from the shown cube, but the local one is kept and put back,
    // so the model ends where it was under its parent. Taking the item has to stay between the two
    // moves.
    GameObject& model = *CubeKeyPlaced->gameObject;
    const Vector3 position = model.localPosition();
    const Quaternion rotation = model.localRotation();
    model.setPosition(shown->gameObject->position());
    model.setRotation(shown->gameObject->rotation());
    takeItem(Cube1 + cube, false);
    model.setLocalPosition(position);
    model.setLocalRotation(rotation);
    shown->visible = false;
}

void Printer::init() {
    *this = {};
    CubeKeyPlaced->visible = false;
    setVisible(CubeCode_List, false);
    // The blanks stay out of reach until the ore around them is broken with the pickaxe.
    setUsable({CubeBlank1PickUp, CubeBlank2PickUp, CubeBlank3PickUp}, false);

    Elements buttons = PrinterButton_List;
    buttons.push_back(PrinterButtonPrint);
    for (const ElementRef& button : buttons) {
        button->soundActivate = once(AudioLib::stoneClick);
        button->animateMaterialTo = buttonHighlight;
    }
    PrinterJaw->soundSlide = once(AudioLib::earthquake);
    TeleportNoteDoor->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {50, 1000});
    TeleportNote1->soundSlide = looping(AudioLib::stoneSlide, 1, {50, 1000});
}

void Printer::tap() {
    tapBlanks();
    // currentPlacedCube keeps its number after a cube is taken; whether the printer is occupied is
    // told by CubeKeyPlaced being visible.
    if (CubeKeyPlaced->focused && currentPlacedCube > 0) takeCube();
    const int cube = selectedCube();
    if (cube >= 0 && PrinterCubeBase->focused && !CubeKeyPlaced->visible) placeCube(cube);
    tapButtons();
}

void Printer::update() {
    runCycle();
    markHeldCubes();
}

void Printer::takeCube() {
    // A print changes only the visible marks, so this is where a new code gets into cubeCurrent.
    const int cube = currentPlacedCube - 1;
    for (int k = 0; k < CubeCode_List.size(); ++k) cubeCurrent[cube][k] = CubeCode_List[k]->visible;
    takeItem(Cube1 + cube);
}

void Printer::placeCube(int cube) {
    removeUsedItem();
    currentPlacedCube = cube + 1;
    CubeKeyPlaced->visible = true;
    showCode(cubeCurrent[cube], CubeCode_List);
}

void Printer::runCycle() {
    const auto jawHasRun = [](float direction) {
        // The direction is checked as well as the position: right after the press starts, the jaw
        // is still at its start, and position alone would pass for a finished return.
        return closeEnough(PrinterJaw->direction, direction, 0.01f) && (direction > 0 ? atEnd : atStart)(PrinterJaw);
    };
    if (!isPrinting) {
        isPrinting = atEnd(PrinterButtonPrint);
        if (isPrinting) runPress(1);
    } else if (jawHasRun(1) && LevelTime::time > PrinterJaw->stamp + pressingTime) {
        runPress(-1);
        // The marks change as the jaw begins to rise, whether or not a cube lies there.
        showCode(codeOfButtons(), CubeCode_List);
    } else if (jawHasRun(-1)) {
        isPrinting = false;
        stampNow(PrinterButtonPrint, -buttonSpeed);
        checkNoteCodes();
    }
}

// All four, in any order, with no other print among them. No cube is needed.
void Printer::checkNoteCodes() {
    const Code printed = codeOfButtons();
    const auto found = std::ranges::find_if(noteCodeCorrect, [&](const Code& code) { return matches(printed, code); });
    // One print that fits none of the four wipes out all progress, while repeating a code already
    // found changes nothing.
    if (found == noteCodeCorrect.end()) return noteCodeSolved.fill(false);

    const int index = static_cast<int>(found - noteCodeCorrect.begin());
    noteCodeSolved[index] = true;
    Log::info("{} {}", index, printed == *found ? "True False" : "False True");
    // The door's stamp makes this happen once, even if all four codes are printed again later.
    if (contains(noteCodeSolved, false) || wasStamped(TeleportNoteDoor)) return;
    showActionCamera(camTeleportNoteCinema, 2, 0.5f, 0.5f);
    stampNow(TeleportNoteDoor, 1, 1);
    stampNow(TeleportNote1, 1, 1.5f);
}

// A copy comes with whatever marks the printer's cube had, both when it is taken and when a restore makes it anew.
void Printer::markHeldCubes() const {
    for (const std::optional<Item>& item : inventory) {
        // Less Cube1, the cubes get 0 to 2, the pickaxe -1 and the portal key 3, so only cubes
        // pass as an index into cubeCurrent.
        if (!item || !item->gameObject || !cubeCurrent.has(item->itemId - Cube1)) continue;
        for (int k = 0; k < CubeCode_List.size(); ++k) {
            if (const ObjectRef mark = item->gameObject->child(CubeCode_List[k]->shortName()))
                mark->setActive(cubeCurrent[item->itemId - Cube1][k] == 1);
        }
    }
}

}  // namespace vellaro::Level125
