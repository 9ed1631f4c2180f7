/*
 * Parses small scripts held in string literals and compares the blocks, steps and failures that
 * come out, so no level has to run. The first test reads one script that mixes many of the forms
 * and checks how lines, repeats and restore points are recorded. The second feeds single lines and
 * looks at what each step watches. The last expects a Failure for each malformed line.
 */
#include "lab/walkthrough.h"

#include <fmt/ranges.h>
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

    // A is named by two blocks but listed once. The question mark is no part of B's name: it only
    // puts B among the endless quests.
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
    // The numbers pair up into legs, so four of them make two. The inner parentheses keep the
    // commas in the braces from splitting the macro's argument.
    EXPECT_TRUE((drag.legs == List<Vector2>{{1, -2}, {0.5f, 0}}));
    EXPECT_EQ(drag.seconds, 3);
    // -3/8 has an exact float value, so plain equality is enough here.
    EXPECT_EQ(turn.turns, -0.375f);
    EXPECT_THAT(turn.places, ElementsAre("hub"));
}

TEST(WalkthroughTest, ReadsTapsAndDragsThatWatchATurn) {
    const auto sight = [](const std::optional<TurnSight>& sight) {
        return sight ? fmt::format("{} {}", sight->element, fmt::join(sight->turns, " ")) : "-";
    };
    // Each row holds the line, its target, then what `when` and `until` should read. A bare `at`
    // watches the tapped element itself.
    const std::array<const char*, 4> cases[] = {
        {"tap stone at 0", "stone", "stone 0", "-"},
        {"tap stone at 0 or 1/2", "stone", "stone 0 0.5", "-"},
        {"tap door when dial at -1/4", "door", "dial -0.25", "-"},
        {"tap button until dial at 3/4", "button", "-", "dial 0.75"},
        {"tap stone at 0 until other at 0 or 1/2 now", "stone", "stone 0", "other 0 0.5"},
        {"tap stone when wheel at 1 until other at 0", "stone", "wheel 1", "other 0"},
        {"drag stone -5/6 0 over 1 until stone at 0", "stone", "-", "stone 0"},
    };
    for (const auto& [line, target, when, until] : cases) {
        const List<Block> blocks = Walkthrough::parse(line, "file").blocks;
        // A line with no `quest` or `aside` above it still gets a block. Both sizes are asserted
        // before anything is indexed.
        ASSERT_EQ(blocks.size(), 1);
        ASSERT_EQ(blocks[0].steps.size(), 1) << line;
        const Step& step = blocks[0].steps[0];
        EXPECT_EQ(step.target, target) << line;
        EXPECT_EQ(sight(step.when), when) << line;
        EXPECT_EQ(sight(step.until), until) << line;
    }
}

TEST(WalkthroughTest, AMalformedLineIsNamedWithTheFormItShouldHave) {
    const std::pair<const char*, const char*> cases[] = {
        {"tpa door", "cannot begin with \"tpa\""},
        {"tap", "expected `tap A"},
        {"tap door*0", "expected `tap A"},
        {"tap stone at", "expected `tap A"},
        {"tap stone at up", "expected `tap A"},
        {"tap stone when at 0", "expected `tap A"},
        {"tap stone until dial", "expected `tap A"},
        {"tap stone at 0 until", "expected `tap A"},
        {"tap stone other at 0", "expected `tap A"},
        {"drag door 1", "expected `drag A DX DY"},
        {"drag door 1 nan", "expected `drag A DX DY"},
        {"drag door 1 0 until door", "expected `drag A DX DY"},
        {"turn dial 1/0", "expected `turn A TURNS"},
        {"use Key door twice", "expected `use ITEM A`"},
        {"wait -1", "expected `wait SECONDS`"},
        {"quest", "expected `quest NAME"},
        {"end", "`end` without `unbroken`"},
        {"unbroken\ntap door", "has no `end`"},
    };
    for (const auto& [line, complaint] : cases) {
        // The `aside` in front puts the bad line second, hence the prefix `file:2: `. The unclosed
        // `unbroken` is also reported at its own line, not where the text ends.
        EXPECT_THAT([text = std::string("aside\n") + line] { Walkthrough::parse(text, "file"); },
                    ThrowsMessage<Failure>(AllOf(StartsWith("file:2: "), HasSubstr(complaint))))
            << line;
    }
}

}  // namespace
}  // namespace vellaro::Lab
