// What every puzzle is made from, and how a level uses one.
//
// A puzzle is a plain value that runs only when its level calls it. Each has the same entry points in the same order:
//
//     constructor    in the level's init, over registered elements; the puzzle owns the tables it is given
//     register...    solutions and further pieces, straight after
//     process        with every event; the puzzle knows its own by which element is focused
//     isSolved       or the field `solved`
//     record         its part of the level's save: `archive(slide1, slide2)`
//
// One made by default is empty, and only there to be assigned to.
#pragma once

#include "engine/archive.h"
#include "engine/level_base.h"
#include "puzzles/common/grid.h"

namespace vellaro {

// Gives a puzzle that has a record the two directions of it, for those who hold a stream and no archive.
template <class Puzzle>
struct Recorded {
    void save(BinaryWriter& writer) { Archive{writer}(static_cast<Puzzle&>(*this)); }
    void load(BinaryReader& reader) { Archive{reader}(static_cast<Puzzle&>(*this)); }
};

constexpr bool isDragEvent(InteractionEventType type) {
    return type == InteractionEventType::Drag || type == InteractionEventType::DragEnd;
}

}  // namespace vellaro
