#include "lab/walkthrough.h"

#include <gmock/gmock.h>

#include "lab/failure.h"

namespace vellaro::Lab {
namespace {

using namespace ::testing;

TEST(WalkthroughTest, ReadsBlocksRepeatsAndWhereARestoreMayFollow) {
    const Walkthrough walkthrough = Walkthrough::parse(
        "# a comment\r\n"
        "quest A B?\r\n"
        "  tap one two*2  # another\n"
        "\n"
        "aside Up the stairs\n"
        "  unbroken\n"
        "  drag lever 1 -2 +0.5 0 over 3\n"
        "  turn dial -3/8 about hub\n"
        "  end\n"
        "quest A\n"
        "  back 2 now",
        "file");

    EXPECT_THAT(walkthrough.quests(), ElementsAre("A", "B"));
    EXPECT_THAT(walkthrough.endlessQuests, ElementsAre("B"));
    EXPECT_EQ(walkthrough.lastBlockOf("A")->line, 10);

    List<std::tuple<int, std::string, bool>> steps;
    for (const Block& block : walkthrough.blocks) {
        for (const Step& step : block.steps) steps.emplace_back(step.line, step.target, step.resumable);
    }
    EXPECT_THAT(steps, ElementsAre(FieldsAre(3, "one", true), FieldsAre(3, "two", true), FieldsAre(3, "two", true),
                                   FieldsAre(7, "lever", false), FieldsAre(8, "dial", true), FieldsAre(11, "", false),
                                   FieldsAre(11, "", false)));

    const Step &drag = walkthrough.blocks[1].steps[0], &turn = walkthrough.blocks[1].steps[1];
    EXPECT_TRUE((drag.legs == List<Vector2>{{1, -2}, {0.5f, 0}}));
    EXPECT_EQ(drag.seconds, 3);
    EXPECT_EQ(turn.turns, -0.375f);
    EXPECT_THAT(turn.places, ElementsAre("hub"));
}

TEST(WalkthroughTest, AMalformedLineIsNamedWithTheFormItShouldHave) {
    const std::pair<const char*, const char*> cases[] = {
        {"tpa door", "cannot begin with \"tpa\""},
        {"tap", "expected `tap A"},
        {"tap door*0", "expected `tap A"},
        {"drag door 1", "expected `drag A DX DY"},
        {"drag door 1 nan", "expected `drag A DX DY"},
        {"turn dial 1/0", "expected `turn A TURNS"},
        {"use Key door twice", "expected `use ITEM A`"},
        {"wait -1", "expected `wait SECONDS`"},
        {"quest", "expected `quest NAME"},
        {"end", "`end` without `unbroken`"},
        {"unbroken\ntap door", "has no `end`"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([text = std::string("aside\n") + line] { Walkthrough::parse(text, "file"); },
                    ThrowsMessage<Failure>(AllOf(StartsWith("file:2: "), HasSubstr(complaint))))
            << line;
    }
}

}  // namespace
}  // namespace vellaro::Lab
