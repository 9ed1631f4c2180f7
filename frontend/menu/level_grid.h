// The paged grid of levels: six pages of three, the bonus levels, and a page of information.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro {

class LevelButton;
class Links;
class PageScroll;
class Text;
class Value;

// { type = "LevelGrid", ... }, with a link for each of its scene references. The menu drives it.
class LevelGrid final : public Component {
public:
    static void build(GameObject& object, const Value& fields, const Links& links);

    // Opens on the page of the level that the player comes from, if any.
    void start();
    void update();
    // Back to the first page, at once.
    void rewind();

private:
    int infoPage() const;
    void returnFromLevel(int levelIndex);
    void showTotals();
    void showPage();

    Handle<PageScroll> scrollRect;
    Handle<Text> worldCaption, completed;
    List<Handle<Text>> noteRequirements;
    List<Handle<LevelButton>> levelButtons, bonusLevels;
    // The dots.
    List<ObjectRef> pages;
    ObjectRef bonusPage;

    // What the texts say now; -1 before they say anything.
    int page = -1;
    int shownPercentage = -1, shownNotes = -1;
};

}  // namespace vellaro
