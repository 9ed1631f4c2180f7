// The nine mirror boards and the three slider panels, as the scene lays them out.
#include "levels/episode3/level58/script.h"
#include "puzzles/common/motion.h"

namespace vellaro::Level58 {
namespace {

using namespace LevelBase58;
using D = LaserReflectionPuzzle::Direction;

// x is the row and y the column, the reverse of the usual reading, counted from 0 with the border
// ring included: {1, 3, p1Tri3, ...} stands in the second row, fourth column. Each mirror in the
// table starts in a cell that also has a tap area, so a mirror given another start cell needs an
// area there to keep that rule.
struct Mirror {
    int x, y;
    SceneElement element;
    // Two directions joined with |, one of Up or Down and one of Left or Right. The pair is passed
    // on as written and not worked out from the element, so it has to agree with the way the
    // mirror stands in the scene.
    int sides;
};

// A board: its marks, its mirrors, its tap areas and its cell markers by cell, where the beam starts and how it must
// end.
struct LaserBoard {
    // A pointer to a member and not to a puzzle: it says which field of State the board fills, so
    // one loop can serve all nine boards.
    LaserReflectionPuzzle State::*puzzle;
    // One mark for each cell, row by row. The row lengths also set the size of the mirror grid
    // made in build, so a mirror's place must exist here.
    Rows<int> layout;
    List<Mirror> mirrors;
    // The areas keep an empty entry for a cell that has none, because a cell is known only by its
    // place in the rows; leaving an entry out would shift those after it to the wrong columns.
    Rows<SceneElement> areas;
    // The corners have none, and their places are at the holder's origin.
    Rows<SceneElement> markers;
    // Row, column, then direction. The third board shows the order: its start {1, 5} is the cell
    // marked 8 in row 1, while row 5, column 1 holds a 2. In each board the start is the cell
    // marked 8, so the two have to be changed together. Column 0 is a valid place, as in the fifth
    // board's {3, 0}, since the border counts.
    LaserReflectionPuzzle::ShooterElement start, end;
    // Set for each board on its own and not derived from the ice: the eighth board has no ice and
    // is false, the ninth has ice and is true.
    bool usable;
    // The ice around its frozen mirror, if it has one.
    const SceneList* ice;
    // The scene's own list of the board's mirrors, used only to give them their sound. It is
    // separate from the mirrors above, so a new mirror has to be in both.
    const SceneList* mirrorList;
};

// Turns the tables' rows of scene elements into rows of references, keeping the shape. It serves
// the tap areas and markers of the mirror boards and the cells of the slider panels, which all
// depend on an entry keeping its row and column.
template <class T>
Rows<ElementRef> refs(const Rows<T>& rows) {
    Rows<ElementRef> out;
    for (const List<T>& row : rows) {
        // The new line is filled through this reference before the next row is added, so the
        // reference is never used after the outer list has grown.
        List<ElementRef>& line = out.emplace_back();
        // Empty entries are pushed like the others; skipping them would move the rest of the row
        // to the left.
        for (const T& element : row) line.push_back(element);
    }
    return out;
}

// Makes a puzzle from one row of the table: the sparse list of mirrors is spread over a full grid,
// the elements become references, and the markers are reduced to their local positions, so the
// markers must already stand in their places when this runs.
LaserReflectionPuzzle build(const LaserBoard& board) {
    Rows<LaserReflectionPuzzle::SwapElement> objects;
    // Each row gets as many blank entries as the layout has columns, so the two grids can be
    // indexed alike and a cell without a mirror still has an entry.
    for (const List<int>& row : board.layout) objects.emplace_back(row.size());
    // The cell is written by index, so the mirror must lie inside the layout. Were two mirrors
    // given the same cell, the later one would replace the earlier.
    for (const Mirror& mirror : board.mirrors) objects[mirror.x][mirror.y] = {mirror.element, mirror.sides};
    // A null ice pointer becomes an empty list here, so the pointer is followed only for boards
    // that have ice: the third, fifth, seventh and ninth. These are also the boards with a cell
    // marked 34, and one of their mirrors starts in that cell.
    return LaserReflectionPuzzle(board.layout, std::move(objects), refs(board.areas),
                                 localPositionsOf(refs(board.markers)), board.start, board.end, board.usable,
                                 board.ice ? board.ice->get() : Elements{});
}

}  // namespace

// Fills the nine mirror puzzles of the shared state from one table, then gives the mirrors their
// sound. Each call builds new puzzles and assigns them over the old ones, so progress held in them
// is replaced; a saved state has to be read after this, not before.
void initLaserPuzzles() {
    const LaserBoard boards[] = {
        {&State::laserPuzzle1,
         {{1, 1, 1, 1, 1}, {1, 2, 2, 2, 1}, {1, 2, 8, 2, 1}, {1, 2, 2, 16, 1}, {1, 1, 1, 1, 1}},
         {{1, 1, p1Tri1, D::Down | D::Right}, {1, 2, p1Tri2, D::Down | D::Left}, {1, 3, p1Tri3, D::Up | D::Right}},
         {{{}, {}, {}, {}, {}},
          {{}, p1Swap1, p1Swap2, p1Swap3, {}},
          {{}, p1Swap4, {}, p1Swap5, {}},
          {{}, p1Swap6, p1Swap7, {}, {}},
          {{}, {}, {}, {}, {}}},
         {{{}, empRub1_1, empRub1_2, empRub1_3, {}},
          {empRub1_12, empP1_1, empP1_2, empP1_3, empRub1_4},
          {empRub1_11, empP1_4, empP1_5, empP1_6, empRub1_5},
          {empRub1_10, empP1_7, empP1_8, empP1_9, empRub1_6},
          {{}, empRub1_9, empRub1_8, empRub1_7, {}}},
         {2, 2, D::Up},
         {3, 3, D::Left},
         true,
         nullptr,
         &p1TriList},
        {&State::laserPuzzle2,
         {{1, 1, 1, 1, 1, 1},
          {1, 8, 2, 2, 2, 1},
          {1, 1, 1, 2, 2, 1},
          {1, 2, 2, 16, 2, 1},
          {1, 2, 2, 2, 2, 1},
          {1, 1, 1, 1, 1, 1}},
         {{1, 2, p2Tri1, D::Down | D::Left},
          {2, 3, p2Tri2, D::Up | D::Left},
          {3, 1, p2Tri3, D::Up | D::Right},
          {4, 4, p2Tri4, D::Down | D::Right}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, {}, p2Swap1, p2Swap2, p2Swap3, {}},
          {{}, {}, {}, p2Swap4, p2Swap5, {}},
          {{}, p2Swap6, p2Swap7, {}, p2Swap8, {}},
          {{}, p2Swap9, p2Swap10, p2Swap11, p2Swap12, {}},
          {{}, {}, {}, {}, {}, {}}},
         {{{}, empRub2_1, empRub2_2, empRub2_3, empRub2_4, {}},
          {empRub2_16, empP2_1, empP2_2, empP2_3, empP2_4, empRub2_5},
          {empRub2_15, empP2_5, empP2_6, empP2_7, empP2_8, empRub2_6},
          {empRub2_14, empP2_9, empP2_10, empP2_11, empP2_12, empRub2_7},
          {empRub2_13, empP2_13, empP2_14, empP2_15, empP2_16, empRub2_8},
          {{}, empRub2_12, empRub2_11, empRub2_10, empRub2_9, {}}},
         {1, 1, D::Right},
         {4, 4, D::Left},
         true,
         nullptr,
         &p2TriList},
        {&State::laserPuzzle3,
         {{1, 1, 1, 1, 1, 1, 1},
          {1, 1, 1, 34, 2, 8, 1},
          {1, 2, 2, 1, 2, 2, 1},
          {1, 2, 2, 1, 2, 1, 1},
          {1, 2, 2, 2, 2, 2, 1},
          {1, 2, 4, 2, 16, 2, 1},
          {1, 1, 1, 1, 1, 1, 1}},
         {{1, 3, p3Tri6, D::Down | D::Right},
          {2, 1, p3Tri1, D::Down | D::Right},
          {2, 5, p3Tri2, D::Up | D::Left},
          {4, 1, p3Tri3, D::Down | D::Left},
          {4, 4, p3Tri4, D::Up | D::Left},
          {5, 5, p3Tri5, D::Up | D::Right}},
         {{{}, {}, {}, {}, {}, {}, {}},
          {{}, {}, {}, p3Swap1, p3Swap2, {}, {}},
          {{}, p3Swap3, p3Swap4, {}, p3Swap5, p3Swap6, {}},
          {{}, p3Swap7, p3Swap8, {}, p3Swap9, {}, {}},
          {{}, p3Swap10, p3Swap11, p3Swap12, p3Swap13, p3Swap14, {}},
          {{}, p3Swap15, {}, p3Swap16, {}, p3Swap17, {}},
          {{}, {}, {}, {}, {}, {}, {}}},
         {{{}, empRub3_1, empRub3_2, empRub3_3, empRub3_4, empRub3_5, {}},
          {empRub3_20, empP3_1, empP3_2, empP3_3, empP3_4, empP3_5, empRub3_6},
          {empRub3_19, empP3_6, empP3_7, empP3_8, empP3_9, empP3_10, empRub3_7},
          {empRub3_18, empP3_11, empP3_12, empP3_13, empP3_14, empP3_15, empRub3_8},
          {empRub3_17, empP3_16, empP3_17, empP3_18, empP3_19, empP3_20, empRub3_9},
          {empRub3_16, empP3_21, empP3_22, empP3_23, empP3_24, empP3_25, empRub3_10},
          {{}, empRub3_15, empRub3_14, empRub3_13, empRub3_12, empRub3_11, {}}},
         {1, 5, D::Down},
         {5, 4, D::Left},
         false,
         &p3IceList,
         &p3TriList},
        {&State::laserPuzzle4,
         {{1, 1, 1, 1, 1, 1},
          {1, 8, 2, 2, 2, 1},
          {1, 1, 1, 2, 2, 1},
          {1, 2, 2, 4, 2, 16},
          {1, 2, 2, 2, 2, 1},
          {1, 1, 1, 1, 1, 1}},
         {{1, 2, p4Tri1, D::Down | D::Left},
          {2, 3, p4Tri2, D::Up | D::Left},
          {4, 1, p4Tri3, D::Up | D::Right},
          {4, 4, p4Tri4, D::Down | D::Right}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, {}, p4Swap1, p4Swap2, p4Swap3, {}},
          {{}, {}, {}, p4Swap4, p4Swap5, {}},
          {{}, p4Swap6, p4Swap7, {}, {}, {}},
          {{}, p4Swap8, p4Swap9, p4Swap10, p4Swap11, {}},
          {{}, {}, {}, {}, {}, {}}},
         {{{}, empRub4_1, empRub4_2, empRub4_3, empRub4_4, {}},
          {empRub4_16, empP4_1, empP4_2, empP4_3, empP4_4, empRub4_5},
          {empRub4_15, empP4_5, empP4_6, empP4_7, empP4_8, empRub4_6},
          {empRub4_14, empP4_9, empP4_10, empP4_11, empP4_12, empRub4_7},
          {empRub4_13, empP4_13, empP4_14, empP4_15, empP4_16, empRub4_8},
          {{}, empRub4_12, empRub4_11, empRub4_10, empRub4_9, {}}},
         {1, 1, D::Right},
         {3, 5, D::Left},
         true,
         nullptr,
         &p4TriList},
        {&State::laserPuzzle5,
         {{1, 1, 1, 1, 1, 1},
          {1, 34, 2, 2, 2, 1},
          {1, 2, 2, 2, 2, 1},
          {8, 4, 2, 1, 2, 1},
          {1, 2, 2, 2, 16, 1},
          {1, 1, 1, 1, 1, 1}},
         {{1, 1, p5Tri3, D::Down | D::Right}, {1, 4, p5Tri1, D::Up | D::Left}, {4, 2, p5Tri2, D::Down | D::Left}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, p5Swap1, p5Swap2, p5Swap3, p5Swap4, {}},
          {{}, p5Swap5, p5Swap6, p5Swap7, p5Swap8, {}},
          {{}, {}, p5Swap9, {}, p5Swap10, {}},
          {{}, p5Swap11, p5Swap12, p5Swap13, {}, {}},
          {{}, {}, {}, {}, {}, {}}},
         {{{}, empRub4_2_1, empRub4_2_2, empRub4_2_3, empRub4_2_4, {}},
          {empRub4_2_16, empP5_1, empP5_2, empP5_3, empP5_4, empRub4_2_5},
          {empRub4_2_15, empP5_5, empP5_6, empP5_7, empP5_8, empRub4_2_6},
          {empRub4_2_14, empP5_9, empP5_10, empP5_11, empP5_12, empRub4_2_7},
          {empRub4_2_13, empP5_13, empP5_14, empP5_15, empP5_16, empRub4_2_8},
          {{}, empRub4_2_12, empRub4_2_11, empRub4_2_10, empRub4_2_9, {}}},
         {3, 0, D::Right},
         {4, 4, D::Up},
         false,
         &p5IceList,
         &p5TriList},
        {&State::laserPuzzle6,
         {{1, 1, 1, 1, 1, 1},
          {1, 2, 2, 2, 2, 1},
          {1, 1, 2, 1, 2, 1},
          {1, 8, 4, 4, 2, 1},
          {1, 2, 2, 2, 4, 16},
          {1, 1, 1, 1, 1, 1}},
         {{1, 4, p6Tri1, D::Down | D::Left},
          {2, 2, p6Tri2, D::Up | D::Right},
          {3, 4, p6Tri3, D::Up | D::Left},
          {4, 1, p6Tri4, D::Down | D::Right}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, p6Swap1, p6Swap2, p6Swap3, p6Swap4, {}},
          {{}, {}, p6Swap5, {}, p6Swap6, {}},
          {{}, {}, {}, {}, p6Swap7, {}},
          {{}, p6Swap8, p6Swap9, p6Swap10, {}, {}},
          {{}, {}, {}, {}, {}, {}}},
         {{{}, empRub5_1, empRub5_2, empRub5_3, empRub5_4, {}},
          {empRub5_16, empP6_1, empP6_2, empP6_3, empP6_4, empRub5_5},
          {empRub5_15, empP6_5, empP6_6, empP6_7, empP6_8, empRub5_6},
          {empRub5_14, empP6_9, empP6_10, empP6_11, empP6_12, empRub5_7},
          {empRub5_13, empP6_13, empP6_14, empP6_15, empP6_16, empRub5_8},
          {{}, empRub5_12, empRub5_11, empRub5_10, empRub5_9, {}}},
         {3, 1, D::Right},
         {4, 5, D::Left},
         true,
         nullptr,
         &p6TriList},
        {&State::laserPuzzle7,
         {{1, 1, 1, 1, 1, 1},
          {1, 2, 1, 2, 4, 16},
          {8, 4, 2, 2, 2, 1},
          {1, 2, 2, 1, 2, 1},
          {1, 2, 2, 2, 34, 1},
          {1, 1, 1, 1, 1, 1}},
         {{1, 1, p7Tri1, D::Down | D::Left}, {3, 1, p7Tri2, D::Up | D::Left}, {4, 4, p7Tri3, D::Down | D::Right}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, p7Swap1, {}, p7Swap2, {}, {}},
          {{}, {}, p7Swap3, p7Swap4, p7Swap5, {}},
          {{}, p7Swap6, p7Swap7, {}, p7Swap8, {}},
          {{}, p7Swap9, p7Swap10, p7Swap11, p7Swap12, {}},
          {{}, {}, {}, {}, {}, {}}},
         {{{}, empRub6_1, empRub6_2, empRub6_3, empRub6_4, {}},
          {empRub6_16, empP7_1, empP7_2, empP7_3, empP7_4, empRub6_5},
          {empRub6_15, empP7_5, empP7_6, empP7_7, empP7_8, empRub6_6},
          {empRub6_14, empP7_9, empP7_10, empP7_11, empP7_12, empRub6_7},
          {empRub6_13, empP7_13, empP7_14, empP7_15, empP7_16, empRub6_8},
          {{}, empRub6_12, empRub6_11, empRub6_10, empRub6_9, {}}},
         {2, 0, D::Right},
         {1, 5, D::Left},
         false,
         &p7IceList,
         &p7TriList},
        {&State::laserPuzzle8,
         {{1, 1, 1, 1, 1, 1},
          {1, 2, 2, 1, 4, 1},
          {1, 2, 4, 2, 2, 1},
          {1, 2, 4, 4, 4, 16},
          {8, 4, 2, 2, 2, 1},
          {1, 1, 1, 1, 1, 1}},
         {{1, 4, p8Tri3, D::Up | D::Right},
          {2, 3, p8Tri4, D::Up | D::Left},
          {4, 2, p8Tri2, D::Down | D::Left},
          {4, 4, p8Tri1, D::Down | D::Right}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, p8Swap1, p8Swap2, {}, p8Swap3, {}},
          {{}, p8Swap4, {}, p8Swap5, p8Swap6, {}},
          {{}, p8Swap7, {}, {}, {}, {}},
          {{}, {}, p8Swap8, p8Swap9, p8Swap10, {}},
          {{}, {}, {}, {}, {}, {}}},
         {{{}, empRub7_1, empRub7_2, empRub7_3, empRub7_4, {}},
          {empRub7_16, empP8_1, empP8_2, empP8_3, empP8_4, empRub7_5},
          {empRub7_15, empP8_5, empP8_6, empP8_7, empP8_8, empRub7_6},
          {empRub7_14, empP8_9, empP8_10, empP8_11, empP8_12, empRub7_8},
          {empRub7_13, empP8_13, empP8_14, empP8_15, empP8_16, empRub7_8fix},
          {{}, empRub7_12, empRub7_11, empRub7_10, empRub7_9, {}}},
         {4, 0, D::Right},
         {3, 5, D::Left},
         false,
         nullptr,
         &p8TriList},
        {&State::laserPuzzle9,
         {{1, 1, 1, 1, 1, 1},
          {8, 4, 2, 2, 2, 1},
          {1, 2, 2, 4, 1, 1},
          {1, 2, 2, 2, 2, 1},
          {1, 34, 2, 1, 16, 1},
          {1, 1, 1, 1, 1, 1}},
         {{1, 3, p9Tri1, D::Down | D::Left},
          {3, 3, p9Tri2, D::Up | D::Right},
          {3, 4, p9Tri3, D::Up | D::Left},
          {4, 1, p9Tri4, D::Down | D::Left}},
         {{{}, {}, {}, {}, {}, {}},
          {{}, {}, p9Swap1, p9Swap2, p9Swap3, {}},
          {{}, p9Swap4, p9Swap5, {}, {}, {}},
          {{}, p9Swap6, p9Swap7, p9Swap8, p9Swap9, {}},
          {{}, p9Swap10, p9Swap11, {}, {}, {}}},
         {{{}, empRub8_1, empRub8_2, empRub8_3, empRub8_4, {}},
          {empRub8_16, empP9_1, empP9_2, empP9_3, empP9_4, empRub8_5},
          {empRub8_15, empP9_5, empP9_6, empP9_7, empP9_8, empRub8_6},
          {empRub8_14, empP9_9, empP9_10, empP9_11, empP9_12, empRub8_7},
          {empRub8_13, empP9_13, empP9_14, empP9_15, empP9_16, empRub8_8},
          {{}, empRub8_12, empRub8_11, empRub8_10, empRub8_9, {}}},
         {1, 0, D::Right},
         {4, 4, D::Up},
         true,
         &p7Ice1_List,
         &p9TriList},
    };
    // The dot binds tighter than .*, so this reads as state.*(board.puzzle): the field that the
    // table row names, in the one shared state.
    for (const LaserBoard& board : boards) state.*board.puzzle = build(board);
    for (const LaserBoard& board : boards) {
        // The sound is made anew for each mirror and set on the scene element itself, through the
        // reference.
        for (const ElementRef mirror : *board.mirrorList) mirror->soundCustom = once(AudioLib::rockDragShort);
    }
}

namespace {

using Activation = DragMovePuzzle::DragActivation;

// Builds one slider panel. x is the slider's starting row and y its column: 2, 0 on the first
// panel is the left end of the bottom row, the cell of empEasy1. The last constructor argument is
// the same for the three panels, so it is fixed here.
DragMovePuzzle panel(Rows<int> layout, const Rows<SceneElement>& cells, List<Activation> activations,
                     SceneElement slider, int x, int y, float dragSpeed) {
    // The layout and the activations were taken by value, so they can be moved on; the cells are
    // only read, and refs makes the new rows.
    return DragMovePuzzle(std::move(layout), refs(cells), std::move(activations), slider, x, y, dragSpeed, true);
}

}  // namespace

// Prepares the elements of the slider panels, then replaces the three drag puzzles in the shared
// state with new ones. In each panel the cells marked 2 are exactly those with an empty entry
// among the elements, so a change to one grid needs the same change in the other.
void initDragPuzzles() {
    for (const ElementRef slider : {moverEasy1, moverEasy2, moverEasy3})
        slider->soundCustom = once(AudioLib::rockSlide_04_V3);
    // These nine lamps are the ones the activations below name. The movers named there too,
    // easy2Mover, easy3Mover and easy3Mover2, are not lamps and keep their own setting.
    for (const SceneElement& lamp : {easyColor1, easyColor2, easyColor2_1, easyColor2_2, easyColor2_3, easyColor3_1,
                                     easyColor3_2, easyColor3_3, easyColor3_4})
        lamp->animateMaterialTo = -1;

    // An activation begins with its cell, row first: {0, 1} and {0, 3} are the top cells of the
    // two columns that rise from the bottom row, each with its own lamp.
    state.dragPuzzle1 = panel({{2, 1, 2, 1, 2}, {2, 1, 2, 1, 2}, {1, 1, 1, 1, 1}},
                              {{{}, empEasy3, {}, empEasy5, {}},
                               {{}, empEasyFix2, {}, empEasyFix3, {}},
                               {empEasy1, empEasy2, empEasyMid, empEasy4, empEasy6}},
                              {{0, 1, {easyColor1}}, {0, 3, {easyColor2}}}, moverEasy1, 2, 0, 1);
    // The activation at {3, 6}, the right end of the bottom row, has two more lists. Read together
    // as row and column, {1} and {1} give cell 1, 1, the one marked 9, which lies between the
    // bottom row and the lamp cell at 0, 1.
    state.dragPuzzle2 =
        panel({{2, 1, 2, 1, 2, 1, 2}, {2, 9, 2, 1, 2, 1, 2}, {2, 1, 2, 1, 2, 1, 2}, {1, 1, 1, 1, 1, 1, 1}},
              {{{}, emptyEasy3, {}, emptyEasy5, {}, emptyEasy7, {}},
               {{}, emptyEasy2MId4, {}, emptyEasy2MId5, {}, emptyEasy2MId6, {}},
               {{}, emptyEasy2MId1, {}, emptyEasy2MId2, {}, emptyEasy2MId3, {}},
               {emptyEasy1, emptyEasy2, emptyEasy2Bot1, emptyEasy4, emptyEasy2Bot2, emptyEasy6, emptyEasy8}},
              {{0, 1, {easyColor2_1}}, {0, 3, {easyColor2_2}}, {0, 5, {easyColor2_3}}, {3, 6, {easy2Mover}, {1}, {1}}},
              moverEasy2, 3, 0, 0.4f);
    // The extra lists again pair up to name the cells marked 9. The right end of the bottom row,
    // {3, 8}, gives 1, 1, below the top cell 0, 1; that top cell in turn gives {1, 1} with {3, 5},
    // so 1, 3 and 1, 5, below the next two lamp cells. Moving a 9 in the layout means changing
    // these pairs as well. The column of {0, 7} has no such cell.
    state.dragPuzzle3 = panel({{2, 1, 2, 1, 2, 1, 2, 1, 2},
                               {2, 9, 2, 9, 2, 9, 2, 1, 2},
                               {2, 1, 2, 1, 2, 1, 2, 1, 2},
                               {1, 1, 1, 1, 1, 1, 1, 1, 1}},
                              {{{}, empEasy3_3, {}, empEasy3_5, {}, empEasy3_7, {}, empEasy3_9, {}},
                               {{}, empEasy3Fix5, {}, empEasy3Fix6, {}, empEasy3Fix7, {}, empEasy3Fix8, {}},
                               {{}, empEasy3Fix1, {}, empEasy3Fix2, {}, empEasy3Fix3, {}, empEasy3Fix4, {}},
                               {empEasy3_1, empEasy3_2, empEasy3_bot1, empEasy3_4, empEasy3_bot2, empEasy3_6,
                                empEasy3_bot3, empEasy3_8, empEasy3_10}},
                              {{3, 8, {easy3Mover2}, {1}, {1}},
                               {0, 1, {easyColor3_1, easy3Mover}, {1, 1}, {3, 5}},
                               {0, 3, {easyColor3_2}},
                               {0, 5, {easyColor3_3}},
                               {0, 7, {easyColor3_4}}},
                              moverEasy3, 3, 0, 0.5f);
}

}  // namespace vellaro::Level58
