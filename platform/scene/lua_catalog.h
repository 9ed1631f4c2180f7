// Runs the content's Lua. content/catalog.lua returns a table of functions, each of which takes a name.
//
// The scripts have Lua's base, string, table, math and utf8 libraries and no way to the machine. They are given:
//     import(path [, globals])  runs content/PATH.lua and returns its result: once, or afresh with these globals
//     exists(path)              whether there is a content/PATH.lua
//     where()                   "file:line" of the calls that led here, innermost first
//     measure(shapes)           the lowest and highest corner of the mesh that these shapes make (see shapes.h)
//     measure(shapes, turns)    the list of lowest and the list of highest corners, of the shapes turned by each
//     bakeFrames(motion)        the frames of a motion (see lua_frames.h)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/value.h"

namespace vellaro::LuaCatalog {

// What one question may spend. Far more than any scene needs: a script that wants more fails like a misspelt one.
struct Limits {
    double processorSeconds = 10;
    size_t megabytes = 256;
};
// For tests that need to reach them quickly.
Limits& limits();

// Each question gets a fresh interpreter, so an edited file shows at the next load. Never null. Raises FormatError with
// file and line.
SharedValue ask(const char* function, std::string_view name);

// Begins to work out the answer to a question that will be asked soon on a thread of its own, while this one does
// something else, such as opening the window. The next question waits for it before anything, so scripts never run on
// two threads at once; an error is raised by the question that it answers.
void askAhead(const char* function, std::string name);

// Forgets the compiled form of the files whose path starts so, such as "levels/12/": the next question reads them
// again as the first did.
void forgetCompiled(std::string_view folder);

// From now on each question is worked out only once. For tools that load the same scene again and again.
void rememberAnswers();

}  // namespace vellaro::LuaCatalog
