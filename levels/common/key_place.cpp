/*
 * Turns a tap on a key's place into a put or a take, and leaves it to the caller to store the key
 * number that comes back.
 */
#include "levels/common/key_place.h"

#include "engine/level_base.h"

namespace vellaro {

// The inventory copies an item from where it lies, so the pick-up is moved there first.
bool takeBack(int item, ElementRef shownKey) {
    const ObjectRef pickup = LevelBase::itemObjects[item]->gameObject;
    pickup->setPosition(shownKey->gameObject->position());
    pickup->setRotation(shownKey->gameObject->rotation());
    return CameraControls::takeItem(item);
}

// Keys are numbered by their order in `keyItems`, so each call needs the same order. A take that
// finds no room changes nothing: `held` comes back as it was.
int KeyPlace::afterTap(int held, std::initializer_list<int> keyItems) const {
    if (!(atPress ? target->focused : target->hit)) return held;
    int key = noKey;
    for (const int item : keyItems) {
        ++key;
        if (held == noKey && LevelBase::usingItem(item)) {
            CameraControls::removeUsedItem();
            shownKey->visible = true;
            return key;
        }
        if (held == key && takeBack(item, shownKey)) {
            shownKey->visible = false;
            return noKey;
        }
    }
    return held;
}

}  // namespace vellaro
