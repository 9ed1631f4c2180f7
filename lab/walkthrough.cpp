/*
 * Turns the text of a walkthrough into blocks of steps, one line at a time. A step's line is cut
 * into words, its first word picks a reader from a table, and any word the reader leaves over
 * makes the line malformed. Readers throw Malformed without knowing where they are; the parser
 * turns that into a Failure with the verb's form, and the outermost call puts the file and line in
 * front. Lines must be fed in order, with finish after the last, as the parser carries the line
 * number and an open `unbroken` from one to the next.
 */
#include "lab/walkthrough.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "lab/failure.h"
#include "lab/names.h"
#include "platform/core/content.h"
#include "platform/core/files.h"

namespace vellaro::Lab {
namespace {

using Kind = Step::Kind;

// No sensible walkthrough has a larger number, and a slip of the finger should not keep the lab busy for hours.
constexpr float largestNumber = 1000;

// Raised by whatever finds that a line does not have its verb's form.
struct Malformed {};

// Gives nothing for a word that is not wholly a number, such as "3s", or that is beyond the limit;
// NaN fails that comparison too. A fraction reads both sides by recursion: "3/8" gives 0.375. A
// divisor under 1 in size is refused, which rules out zero and keeps the quotient within the
// limit.
std::optional<float> numberIn(std::string_view word) {
    if (const size_t slash = word.find('/'); slash != word.npos) {
        const auto above = numberIn(word.substr(0, slash)), below = numberIn(word.substr(slash + 1));
        return above && below && std::abs(*below) >= 1 ? std::optional(*above / *below) : std::nullopt;
    }
    if (word.starts_with('+')) word.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole = error == std::errc{} && end == word.data() + word.size();
    return whole && std::abs(value) <= largestNumber ? std::optional(value) : std::nullopt;
}

// A word that is no number becomes 0 here and so fails with those below 1; "2.5" fails as not
// whole.
int countIn(std::string_view word) {
    const float count = numberIn(word).value_or(0);
    if (count < 1 || count != std::floor(count)) throw Malformed{};
    return roundToInt(count);
}

// The words of a line, taken from the front.
class Words {
public:
    // Everything from the first # on is a remark. The carriage return counts as a space, so files
    // with CRLF line ends read alike.
    explicit Words(std::string_view line) : words_(split(line.substr(0, line.find('#')), " \t\r")) {}
    explicit Words(List<std::string> words) : words_(std::move(words)) {}

    bool empty() const { return words_.empty(); }
    int size() const { return words_.size(); }
    const std::string& at(int index) const { return words_[index]; }
    std::string text() const { return joined(words_, " "); }

    std::string next() {
        if (empty()) throw Malformed{};
        std::string word = words_.front();
        words_.removeAt(0);
        return word;
    }
    List<std::string> rest() {
        if (empty()) throw Malformed{};
        return std::exchange(words_, {});
    }
    float number() {
        const std::optional<float> value = numberIn(next());
        if (!value) throw Malformed{};
        return *value;
    }
    float seconds() {
        const float value = number();
        if (value < 0) throw Malformed{};
        return value;
    }
    bool take(std::string_view keyword) {
        if (empty() || words_.front() != keyword) return false;
        next();
        return true;
    }
    bool takeLast(std::string_view keyword) {
        if (empty() || words_.back() != keyword) return false;
        words_.pop_back();
        return true;
    }
    // What follows a `keyword`, which goes with it; nothing when there is none.
    std::optional<Words> takeAfter(std::string_view keyword) {
        const auto found = std::ranges::find(words_, keyword);
        if (found == words_.end()) return {};
        Words after(List<std::string>(found + 1, words_.end()));
        words_.erase(found, words_.end());
        return after;
    }
    // A closing "over SECONDS".
    std::optional<float> takeDuration() {
        // Only the last two words are looked at, so a reader that takes everything to the end of
        // the line must call this first. An "over" there with a bad number is an error, not an
        // absence.
        if (words_.size() < 2 || words_[words_.size() - 2] != "over") return {};
        const float value = Words(words_.back()).seconds();
        words_.resize(words_.size() - 2);
        return value;
    }

private:
    List<std::string> words_;
};

List<Vector2> readLegs(Words& words) {
    List<Vector2> legs;
    // Braces fix the order of the two reads, x before y. An odd count runs out of words in the
    // second read and is malformed.
    do legs.push_back({words.number(), words.number()});
    while (!words.empty());
    return legs;
}

// "ELEMENT at TURNS [or TURNS ...]", the element being given already when it is not written.
TurnSight readSight(Words& words, std::optional<std::string> element = {}) {
    TurnSight sight{element ? *element : words.next()};
    if (!words.take("at")) throw Malformed{};
    do sight.turns.push_back(words.number());
    while (words.take("or"));
    return sight;
}

bool takesSight(std::string_view word) { return word == "at" || word == "when" || word == "until"; }

// "A at TURNS", "A when B at TURNS", "A until B at TURNS", and the first two with an `until` after them.
Step readWatchedTap(Words& words) {
    Step step{.kind = Kind::Tap, .target = words.next()};
    if (words.take("until")) {
        step.until = readSight(words);
        return step;
    }
    // Without `when`, the tapped element is the one watched, so its name is handed in and the
    // sight starts at `at`.
    step.when = words.take("when") ? readSight(words) : readSight(words, step.target);
    if (words.take("until")) step.until = readSight(words);
    return step;
}

List<Step> readTaps(Words& words) {
    // The second word decides the form: "tap A at 1/4" is one watched tap, while "tap A B*3" is a
    // list of four steps.
    if (words.size() > 1 && takesSight(words.at(1))) return {readWatchedTap(words)};
    List<Step> steps;
    for (const std::string& word : words.rest()) {
        if (takesSight(word)) throw Malformed{};
        const size_t star = word.find('*');
        const std::string target = word.substr(0, star);
        const int count = star == word.npos ? 1 : countIn(word.substr(star + 1));
        steps.insert(steps.end(), count, {.kind = Kind::Tap, .text = "tap " + target, .target = target});
    }
    return steps;
}

List<Step> readDrag(Words& words) {
    Step step{.kind = Kind::Drag, .target = words.next()};
    // The `until` part goes first, since it stands behind "over SECONDS" and would hide it from
    // takeDuration.
    if (std::optional<Words> until = words.takeAfter("until")) {
        step.until = readSight(*until);
        if (!until->empty()) throw Malformed{};
    }
    step.seconds = words.takeDuration();
    if (words.take("to")) {
        step.kind = Kind::DragTo;
        step.places = words.rest();
    } else {
        step.legs = readLegs(words);
    }
    return {step};
}

List<Step> readTurn(Words& words) {
    // Initializers run in the order written: the element, the turns, then the duration off the
    // end, which leaves only "about HUB". Without a hub the element turns about itself: "turn A
    // 1/4 over 2" gives turns 0.25, seconds 2 and places {A}.
    Step step{.kind = Kind::Turn, .target = words.next(), .turns = words.number(), .seconds = words.takeDuration()};
    step.places = {words.take("about") ? words.next() : step.target};
    return {step};
}

List<Step> readLook(Words& words) {
    Step step{.kind = Kind::Look, .seconds = words.takeDuration()};
    step.legs = readLegs(words);
    return {step};
}

List<Step> readUse(Words& words) {
    Step step{.kind = Kind::Use, .item = words.next()};
    step.target = words.next();
    return {step};
}

List<Step> readNote(Words& words) {
    // "icon" comes off the end first, so "note icon" has no target rather than one called icon.
    Step step{.kind = Kind::Note, .pressesIcon = words.takeLast("icon")};
    if (!words.empty()) step.target = words.next();
    return {step};
}

List<Step> readBack(Words& words) {
    if (words.take("to")) return {{.kind = Kind::BackTo, .target = words.next()}};
    return List<Step>(words.empty() ? 1 : countIn(words.next()), {.kind = Kind::Back, .text = "back"});
}

List<Step> readExpect(Words& words) {
    if (!words.take("view")) throw Malformed{};
    return {{.kind = Kind::ExpectView, .target = words.next()}};
}

List<Step> readHold(Words& words) { return {{.kind = Kind::Hold, .target = words.next(), .seconds = words.seconds()}}; }
List<Step> readSelect(Words& words) { return {{.kind = Kind::Select, .item = words.next()}}; }
List<Step> readPress(Words& words) { return {{.kind = Kind::Press, .target = words.next()}}; }
List<Step> readWait(Words& words) { return {{.kind = Kind::Wait, .seconds = words.seconds()}}; }

struct Verb {
    std::string_view name;
    List<Step> (*read)(Words&);
    std::string_view form;
};

// The forms carry inner backticks because the message puts one at each end, so two forms come out
// as two quoted pieces.
constexpr Verb verbs[] = {
    {"tap", readTaps,
     "tap A B*3 ...` or `tap A [when B] at TURNS [or TURNS] [until C at TURNS]` or `tap A until B at TURNS"},
    {"drag", readDrag,
     "drag A DX DY [DX DY ...] [over SECONDS] [until B at TURNS]` or `drag A to B [C ...] [over SECONDS]"},
    {"turn", readTurn, "turn A TURNS [about HUB] [over SECONDS]"},
    {"hold", readHold, "hold A SECONDS"},
    {"look", readLook, "look DX DY [over SECONDS]"},
    {"use", readUse, "use ITEM A"},
    {"select", readSelect, "select ITEM"},
    {"note", readNote, "note A [icon]"},
    {"back", readBack, "back [COUNT]` or `back to CAM"},
    {"press", readPress, "press WIDGET"},
    {"wait", readWait, "wait SECONDS"},
    {"expect", readExpect, "expect view CAM"},
};

// The list starts with the words that readLine handles itself, then gathers the verbs passed over,
// so a failed search has all of them for its message.
const Verb& verbNamed(std::string_view name) {
    List<std::string> known{"quest", "aside", "unbroken", "end"};
    for (const Verb& verb : verbs) {
        if (verb.name == name) return verb;
        known.emplace_back(verb.name);
    }
    fail("a line cannot begin with \"{}\", only with {}", name, joined(known));
}

class Parser {
public:
    Walkthrough result;
    int line = 0;

    void readLine(Words words) {
        ++line;
        if (words.empty()) return;
        if (words.take("quest")) return openQuest(words);
        if (words.take("aside")) return result.blocks.push_back({line});
        if (words.text() == "unbroken") return beginUnbroken();
        if (words.text() == "end") return endUnbroken();
        readSteps(words);
    }

    void finish() {
        if (unbrokenSince_ == 0) return;
        // The failure is reported at `line`, so it is moved back from the file's end to the line
        // that opened the run.
        line = unbrokenSince_;
        fail("this `unbroken` has no `end`");
    }

private:
    void openQuest(Words& words) {
        if (words.empty()) fail("expected `quest NAME ...`");
        Block block{line};
        // The question mark is cut off before the name is stored in either list: "quest A B?"
        // gives quests A and B, with B endless.
        for (std::string quest : words.rest()) {
            if (quest.ends_with('?')) {
                quest.pop_back();
                result.endlessQuests.push_back(quest);
            }
            block.quests.push_back(quest);
        }
        result.blocks.push_back(block);
    }

    void beginUnbroken() {
        if (unbrokenSince_ != 0) fail("the `unbroken` of line {} has no `end` yet", unbrokenSince_);
        unbrokenSince_ = line;
    }

    // The run is over after its last step, so that one may be followed by a restore again.
    void endUnbroken() {
        if (unbrokenSince_ == 0) fail("`end` without `unbroken`");
        unbrokenSince_ = 0;
        if (result.blocks.empty() || result.blocks.back().steps.empty()) return;
        Step& last = result.blocks.back().steps.back();
        // In an empty run this is the step before it, whose flag already had this value.
        last.resumable = !last.now;
    }

    void readSteps(Words& words) {
        // Comes off first so that neither the text nor the reader sees it. On a line that makes
        // several steps it goes to each.
        const bool now = words.takeLast("now");
        const std::string text = words.text();
        const Verb& verb = verbNamed(words.empty() ? "now" : words.next());
        try {
            List<Step> steps = verb.read(words);
            if (!words.empty()) throw Malformed{};
            // Reached only once the whole line has proved well formed, so a bad line adds none of
            // its steps.
            for (Step& step : steps) add(std::move(step), text, now);
        } catch (const Malformed&) {
            fail("expected `{}`", verb.form);
        }
    }

    void add(Step step, const std::string& text, bool now) {
        step.line = line;
        if (step.text.empty()) step.text = text;
        step.now = now;
        step.resumable = !now && unbrokenSince_ == 0;
        // Steps before the first quest or aside get a block without quests.
        if (result.blocks.empty()) result.blocks.push_back({line});
        result.blocks.back().steps.push_back(std::move(step));
    }

    // The line of the open `unbroken`; 0 for none, as lines count from 1.
    int unbrokenSince_ = 0;
};

}  // namespace

Walkthrough Walkthrough::parse(std::string_view text, std::string file) {
    Parser parser;
    try {
        for (size_t begin = 0; begin < text.size();) {
            // The last line may lack its newline: find then gives npos, and min brings it down to
            // the size.
            const size_t end = std::min(text.find('\n', begin), text.size());
            parser.readLine(Words(text.substr(begin, end - begin)));
            begin = end + 1;
        }
        parser.finish();
    } catch (const Failure& failure) {
        fail("{}:{}: {}", file, parser.line, failure.what());
    }
    parser.result.file = std::move(file);
    return parser.result;
}

Walkthrough Walkthrough::read(const std::string& file) {
    const std::optional<std::string> text = Files::readText(file);
    if (!text) fail("there is no walkthrough {}", file);
    return parse(*text, file);
}

std::string Walkthrough::fileOf(int levelId) {
    // Through the link beside the program, so that messages name the file that one edits.
    const std::string file = Files::join(Content::folder(), fmt::format("levels/{}/walkthrough.txt", levelId));
    std::error_code error;
    const std::filesystem::path shorter = std::filesystem::proximate(file, error);
    return error ? file : shorter.string();
}

List<std::string> Walkthrough::quests() const {
    List<std::string> names;
    for (const Block& block : blocks) {
        for (const std::string& quest : block.quests) {
            if (!contains(names, quest)) names.push_back(quest);
        }
    }
    return names;
}

// The pointer leads into `blocks`, so it lasts only while those are neither moved nor changed.
const Block* Walkthrough::lastBlockOf(std::string_view quest) const {
    const Block* last = nullptr;
    for (const Block& block : blocks) {
        if (contains(block.quests, quest)) last = &block;
    }
    return last;
}

// Repeats count singly: "tap A*3" is three steps.
int Walkthrough::stepCount() const {
    int count = 0;
    for (const Block& block : blocks) count += block.steps.size();
    return count;
}

}  // namespace vellaro::Lab
