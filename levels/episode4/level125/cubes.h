// The three cubes that bear a code, and the printer that writes it. The printer also knows the way to the third note.
#pragma once

#include "levels/episode4/level125/objects.h"

namespace vellaro::Level125 {

enum Items { TeleportKey1, Pickaxe, Cube1, Cube2, Cube3, PortalKey };

inline constexpr int cubeCount = 3;

// Three rows of three marks, 1 where there is one.
using Code = Array<int, 9>;

// Which of the two colours a pattern is drawn in does not matter: a code also matches its complement.
bool matches(const Code& code, const Code& wanted);
void showCode(const Code& code, const Elements& marks);
// The cube that is selected in the inventory, from 0; -1 for none.
int selectedCube();
// Takes the cube into the inventory from where `shown` lies, and hides that.
void takeCubeFrom(ElementRef shown, int cube);

struct Printer {
    Array<Code, cubeCount> cubeCurrent{};
    // Counted from 1; 0 before the first.
    int currentPlacedCube = 0;
    bool isPrinting = false;
    Array<bool, 4> noteCodeSolved{};

    void init();
    void tap();
    void update();

private:
    void takeCube();
    void placeCube(int cube);
    void runCycle();
    void checkNoteCodes();
    void markHeldCubes() const;
};

}  // namespace vellaro::Level125
