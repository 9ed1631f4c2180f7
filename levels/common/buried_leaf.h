// One of the episode's three leaf symbols, under a heap. A note of the level lends the shovel that digs it up.
#pragma once

#include "levels/common/object_table.h"

namespace vellaro {

class BuriedLeaf {
public:
    struct Parts {
        // The shovel's look. It is stamped while the shovel is on loan.
        SceneElement spade;
        SceneElement heap, symbol;
        int shovelItem, leafItem;
        // The leaf's flag in the player's episode data.
        int progressFlag;
        // What takes the taps for both heap and symbol, when they do not take their own.
        SceneElement spot = {};
    };

    explicit BuriedLeaf(const Parts& parts) : parts_(parts) {}

    // A leaf that was found in an earlier play is not there; its heap can still be dug.
    void init();
    // For the Update event.
    void update();
    // For the Up event.
    void tap();

private:
    void lendShovel();
    void useShovel();
    void takeLeaf() const;
    void pocketLeaf() const;

    Parts parts_;
    // The shovel goes back to its note at the second tap that digs nothing. Not saved.
    bool shovelClickFlag_ = true;
};

}  // namespace vellaro
