/*
 * Drives one level card: the scene description fills its links, and show() then sets the note
 * picture, the check mark and the dimming on every call. The lock's opacity is derived from the
 * background's, so the background's alpha is the only state of the fade.
 */
#include "frontend/menu/level_button.h"

#include "engine/localization.h"
#include "frontend/campaign.h"
#include "platform/core/clock.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

constexpr float lockedAlpha = 0.5f;

void buildLevelButton(GameObject& object, const Value& fields, const Links& links) {
    LevelButton& button = object.add<LevelButton>();
    button.scrolls = links.component<Image>(fields["scrolls"]);
    button.check = links.component<Image>(fields["check"]);
    button.background = links.component<CanvasGroup>(fields["background"]);
    button.lock = links.component<CanvasGroup>(fields["lock"]);
    button.title = links.component<Text>(fields["title"]);
    button.titleKey = fields["titleKey"].text();
    for (const Value& name : fields["scrollSprites"].items())
        button.scrollSprites.push_back(Sprite::named(name.text()));
}

const ComponentType levelButtonType{"LevelButton", buildLevelButton};

}  // namespace

void LevelButton::show(int levelId, bool unlocked) const {
    // The sprite list needs an entry for zero notes as well, hence one more than the highest
    // count.
    scrolls->sprite = scrollSprites[Menu::foundNotesOnLevel(levelId - 1)];
    check->color = Menu::isLevelFinished(levelId) ? Color::white : Color::clear;
    // Alpha moves by 1 a second, so unlocking from 0.5 to 1 takes half a second.
    background->alpha = moveTowards(background->alpha, unlocked ? 1 : lockedAlpha, Time::deltaTime);
    // Runs opposite to the background: 0.5 gives 1, 0.75 gives 0.5 and 1 gives 0.
    lock->alpha = inverseLerp(1, lockedAlpha, background->alpha);
}

void LevelButton::onStart() {
    title->text = Localization::lookupInDictionary(titleKey);
    const Vector2 picture = object().get<Image>()->sprite->size();
    // A picture without height leaves the ratio at 1, which avoids a division by zero.
    if (picture.y > 0) ratio = picture.x / picture.y;
}

void LevelButton::onLateUpdate() {
    UiRect& rect = UiRect::of(object());
    rect.sizeDelta.x = rect.size().y * ratio;
}

}  // namespace vellaro
