/*
 * Plays a written walkthrough on the stage, block by block and step by step, and fails with the
 * line concerned when the level does not do what the text says. playFirst() must come before
 * conclude(), as it gathers the notes and open quests from which the result is reckoned. In
 * between, noteQuests() compares the level's open quests with those last seen and keeps in
 * closedAt_ the line at which a quest closed. The checks before and after a block rest on that
 * map.
 */
#include "lab/walk.h"

#include <algorithm>

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/notes.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "lab/failure.h"
#include "lab/names.h"

namespace vellaro::Lab {
namespace {

// In seconds. A level is left two seconds after it is finished.
constexpr float flightThroughPortal = 1.5f;
constexpr float longestEnding = 30;

// What any restore must bring back, in words.
std::string situation() {
    List<std::string> items;
    // An empty slot is written as "-", so an item that comes back in another slot counts as a
    // difference: "3 - 7" is not "3 7 -".
    for (const auto& item : CameraControls::inventory) items.push_back(item ? std::to_string(item->itemId) : "-");
    return fmt::format("viewpoint {}, items {}, open quests {}", CameraControls::getCurrentCamera()->shortName(),
                       joined(items, " "), joined(LevelBase::openQuests, " "));
}

}  // namespace

std::string WalkResult::summary() const {
    return fmt::format("{}, {}/{} quests, {}/{} notes", finished ? "finished" : "ended", questsClosed, quests,
                       notesFound, notes);
}

template <class Action>
void Walk::atLine(int line, std::string_view text, Action action) {
    try {
        // A step's hooks run inside this and get its line put before their message; a block's
        // hooks run outside it.
        action();
    } catch (const std::runtime_error& failure) {
        fail("{}:{}: {}: {}", walkthrough_.file, line, text, failure.what());
    }
}

WalkResult Walk::play() {
    // Counting down from -1 does not meet 0, so no step is held back.
    playFirst(-1);
    WalkResult result;
    atLine(lastLine_, "at the end", [&] { result = conclude(); });
    return result;
}

void Walk::playFirst(int stepCount) {
    stepsLeft_ = stepCount;
    // Only the levels of an episode lead on to another.
    hasEnd_ = CameraControls::levelNumber > 0;
    for (int i = 0; i < CameraControls::notes.size(); ++i) {
        if (CameraControls::notes[i]) notes_.push_back(i);
    }
    atLine(1, "at the start", [&] { stage_.settle(); });
    // Taken once the level has settled: a quest that is gone by then gets no closing line.
    openQuests_ = LevelBase::openQuests;
    for (const Block& block : walkthrough_.blocks) playBlock(block);
}

void Walk::playBlock(const Block& block) {
    if (stepsLeft_ == 0) return;
    const std::string title = block.quests.empty() ? "aside" : "quest " + joined(block.quests, " ");
    atLine(block.line, title, [&] { requireKnown(block); });
    if (beforeBlock) beforeBlock(block);
    for (const Step& step : block.steps) {
        // With 2 steps left and a block of 3, play stops here, without the block's closing checks
        // or afterBlock. With 3 left they still run, and the next block returns at once.
        if (stepsLeft_ == 0) return;
        --stepsLeft_;
        atLine(step.line, step.text, [&] { playStep(step); });
    }
    atLine(block.line, title, [&] {
        requireClosed(block);
        requireNamed(block);
    });
    if (afterBlock) afterBlock(block);
}

void Walk::playStep(const Step& step) {
    Log::info("line {}: {}", step.line, step.text);
    lastLine_ = step.line;
    const bool acts = step.kind != Step::Kind::Wait && step.kind != Step::Kind::ExpectView;
    if (stage_.ended() && acts) fail("the level has ended before this step");
    if (beforeStep) beforeStep(step);
    player_.whileCardOpen = whileCardOpen;
    player_.whileHeld = whileHeld;
    player_.perform(step);
    if (!step.now && step.kind != Step::Kind::ExpectView) stage_.settle();
    noteQuests(step.line);
    if (afterStep) afterStep(step);
    if (resumes && step.resumable && !stage_.ended() && !InGameUI::noteShown()) resume();
}

void Walk::resume() {
    Log::info("  saving and restoring");
    const std::string before = situation();
    const float timeBefore = LevelTime::time;
    const int selected = CameraControls::selectedItemIndex;
    stage_.reopen();
    const std::string after = situation();
    stage_.step();
    // A level that began afresh shows a smaller time than before. This comes first, as its
    // situation may differ too and would say less about the cause.
    if (LevelTime::time < timeBefore) fail("the save made after this step is not restored (--verbose shows why)");
    if (after != before) fail("the save made after this step had\n  {}\nbut the restore has\n  {}", before, after);
    stage_.settle();
    noteQuests(lastLine_);
    // The selection is not part of a save.
    if (selected >= 0 && CameraControls::inventory[selected]) player_.selectSlot(selected);
}

void Walk::noteQuests(int line) {
    // In another level the list of open quests is not this one's, and the old quests would look
    // closed.
    if (!CameraControls::levelContainer || CameraControls::levelContainer->levelId != stage_.levelId()) return;
    for (const std::string& quest : openQuests_) {
        if (!contains(LevelBase::openQuests, quest)) closedAt_[quest] = line;
    }
    openQuests_ = LevelBase::openQuests;
    for (const std::string& quest : openQuests_) closedAt_.erase(quest);
}

void Walk::requireKnown(const Block& block) const {
    for (const std::string& quest : block.quests) {
        if (const auto closed = closedAt_.find(quest); closed != closedAt_.end()) {
            fail("{} was closed already, at line {}", quest, closed->second);
        }
        if (!contains(LevelBase::questNames, quest) && !contains(openQuests_, quest)) {
            fail("the level has no quest {}; it has {}", quest, joined(LevelBase::questNames));
        }
    }
}

void Walk::requireClosed(const Block& block) {
    for (const std::string& quest : block.quests) {
        // A quest may run over several blocks, and the last that names it must see it closed.
        // Blocks are compared by address, so this must be the walkthrough's own and not a copy.
        if (walkthrough_.lastBlockOf(quest) != &block || contains(walkthrough_.endlessQuests, quest)) continue;
        if (closedAt_.contains(quest)) continue;
        // closedAt_ gains entries in noteQuests() alone, so the condition has to call it while the
        // stage steps.
        const auto closed = [&] {
            noteQuests(lastLine_);
            return closedAt_.contains(quest);
        };
        if (!stage_.runUntil(closed, patience)) {
            fail("{} {} after line {}; open are {}", quest,
                 contains(openQuests_, quest) ? "is still open" : "has never been opened", lastLine_,
                 joined(openQuests_));
        }
        if (block.steps.empty() || !block.steps.back().now) stage_.settle();
        noteQuests(lastLine_);
    }
}

// A quest that closes under another name would be left without a hint. A walk that names no quest at all is a
// player's, made from what the level shows, and may close them where it will.
void Walk::requireNamed(const Block& block) const {
    if (walkthrough_.quests().empty()) return;
    for (const auto& [quest, line] : closedAt_) {
        if (line < block.line) continue;
        if (!contains(block.quests, quest))
            fail("line {} closes {}: name it on this block's `quest` line", line, quest);
        if (contains(walkthrough_.endlessQuests, quest)) fail("line {} does close {}: drop its `?`", line, quest);
    }
}

WalkResult Walk::conclude() {
    // The answer is not used: a level without an end may well use up the time, and the faults
    // below are judged by the state that it leaves.
    stage_.runUntil([&] { return stage_.ended(); }, hasEnd_ ? longestEnding : patience);
    noteQuests(lastLine_);

    WalkResult result{.finished = stage_.finished(), .notes = notes_.size()};
    result.questsClosed = static_cast<int>(closedAt_.size());
    result.quests = result.questsClosed + openQuests_.size();
    List<std::string> faults;
    // These two must be finished even when hasEnd_ is false.
    const bool isEnding = stage_.levelId() == Menu::VELLARO_3_ENDING || stage_.levelId() == Menu::VELLARO_4_ENDING;
    if ((hasEnd_ || isEnding) && !result.finished) faults.push_back("the level is not finished");
    // A player's walk is not told what it has not found.
    if (walkthrough_.quests().empty() && !openQuests_.empty()) {
        faults.push_back(fmt::format("{} of the level's quests {} still open", openQuests_.size(),
                                     openQuests_.size() == 1 ? "is" : "are"));
    }
    for (const std::string& quest : openQuests_) {
        if (!walkthrough_.quests().empty() && !contains(walkthrough_.endlessQuests, quest))
            faults.push_back(fmt::format("quest {} is still open", quest));
    }
    for (const int note : notes_) {
        // One bit for a note, counted from 0, in an entry found by the level's number less one.
        // With a value of 5, binary 101, note1 and note3 are found and note2 is not.
        const bool found = PlayerSave::current.notesCollected.at(stage_.levelId() - 1) >> note & 1;
        result.notesFound += found;
        if (!found && hasEnd_) faults.push_back(fmt::format("note{} was not found", note + 1));
    }
    if (!faults.empty()) fail("{} ({})", joined(faults, "; "), result.summary());

    // Plays on to 1.5 seconds past the end, short of the two at which the level is left.
    while (CameraControls::levelEndTimestamp > 0 &&
           LevelTime::time - CameraControls::levelEndTimestamp < flightThroughPortal) {
        stage_.step();
    }
    return result;
}

}  // namespace vellaro::Lab
