// A level's card in the grid. It keeps the shape of its picture at whatever height the page gives it.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vellaro {

// { type = "LevelButton", scrolls = link, check = link, background = link, lock = link, scrollSprites = {name ...},
//   title = link, titleKey = "" }, on an object that has an Image.
class LevelButton final : public Behaviour {
public:
    Handle<Image> scrolls, check;
    // Dims the card of a locked level.
    Handle<CanvasGroup> background;
    // Fades away as the card brightens.
    Handle<CanvasGroup> lock;
    // One for each number of notes found.
    List<SpriteRef> scrollSprites;
    // The place's name is the one that signs its notes, whose key a scene's text cannot spell.
    Handle<Text> title;
    std::string titleKey;

    // Call every frame: the dimming is gradual.
    void show(int levelId, bool unlocked) const;

private:
    void onStart() override;
    // After the layouts have given it its height.
    void onLateUpdate() override;

    float ratio = 1;
};

}  // namespace vellaro
