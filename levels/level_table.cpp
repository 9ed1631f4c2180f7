/*
 * Fills the engine's table of level scripts from a single list that is included twice under
 * different macros. The first pass declares the functions of each level in its own namespace, and
 * the second, inside installLevelTable, stores their addresses. A level in the list must therefore
 * define whatever its kind of row points to, or the program does not link.
 */
#include "levels/level_table.h"

#include "engine/archive.h"
#include "engine/level_table.h"

namespace vellaro {

#define PLAIN_LEVEL(id)                          \
    namespace Level##id {                        \
        void init();                             \
        void processEvent(InteractionEventType); \
        void block(Archive&);                    \
    }
// The declarations do not depend on the save version. For a plain level, block stays a mere
// declaration that needs no definition, since its row never refers to it.
#define SAVED_LEVEL(id, saveVersion) PLAIN_LEVEL(id)
#include "levels/level_list.inc"
#undef PLAIN_LEVEL
#undef SAVED_LEVEL

namespace Level102 {
// Declared by hand because this level offers init alone and is hooked up outside the numbered
// slots.
void init();
}

namespace {

// A level's `load` and `save` are its one block, run in either direction.
template <void (*block)(Archive&), class Stream>
void through(Stream& stream) {
    Archive archive(stream);
    block(archive);
}

}  // namespace

void installLevelTable() {
    CameraControls::initFirstSecretLevel = Level102::init;
// Ids count from 1 and slots from 0, so level 20 lands in slot 19.
#define PLAIN_LEVEL(id) CameraControls::levelDelegates[id - 1] = {Level##id::init, Level##id::processEvent};
// through is named twice with the same block; the type of the field being filled decides which
// Stream each one is built for.
#define SAVED_LEVEL(id, saveVersion)                                                                               \
    CameraControls::levelDelegates[id - 1] = {Level##id::init, Level##id::processEvent, through<Level##id::block>, \
                                              through<Level##id::block>, saveVersion};
#include "levels/level_list.inc"
}

}  // namespace vellaro
