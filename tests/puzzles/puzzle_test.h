// A level that holds one puzzle, hands it every event and keeps its record.
#pragma once

#include <fmt/core.h>

#include "puzzles/common/motion.h"
#include "puzzles/common/puzzle.h"
#include "tests/support/allocations.h"
#include "tests/support/level_test.h"

namespace vellaro {

// Where the things of a table stand: the first, and the steps to the next column and row.
struct Placing {
    Vector3 first;
    Vector3 columnStep{3, 0, 0}, rowStep{0, -3, 0};

    Vector3 of(int row, int column) const { return first + rowStep * row + columnStep * column; }
};

inline std::string thing(const std::string& name, Vector3 at, const std::string& more = "") {
    return fmt::format("thing '{}' {{ at = {{{}, {}, {}}}, {} }},\n", name, at.x, at.y, at.z, more);
}

// stem1, stem2 ... row by row.
inline std::string things(const std::string& stem, int rows, int columns, const Placing& placing,
                          const std::string& more = "") {
    std::string text;
    for (int i = 0; i < rows * columns; ++i) {
        text += thing(stem + std::to_string(i + 1), placing.of(i / columns, i % columns), more);
    }
    return text;
}

// A record spelt out value by value, without the archive. Lists give their items only.
class Spelt {
public:
    template <class... T>
    explicit Spelt(const T&... values) {
        (add(values), ...);
    }
    operator Bytes() const { return writer_.bytes(); }

private:
    void add(int number) { writer_.writeInt32(number); }
    void add(float number) { writer_.writeFloat(number); }
    void add(bool flag) { writer_.writeBool(flag); }
    void add(Vector3 v) { add(v.x), add(v.y), add(v.z); }
    void add(Quaternion q) { add(q.x), add(q.y), add(q.z), add(q.w); }
    void add(ElementRef element) { CameraControls::writeElement(writer_, element); }
    void add(const Spelt& part) { writer_.writeBytes(Bytes(part)); }
    template <class T>
    void add(const List<T>& items) {
        for (const T& item : items) add(item);
    }

    BinaryWriter writer_;
};

template <class Puzzle>
class PuzzleTest : public LevelTest {
protected:
    static constexpr ElementRef none{};

    Puzzle puzzle;

    // `build` is the level's init: it runs again at every restore.
    void start(const std::string& scene, std::function<Puzzle()> build) {
        build_ = std::move(build);
        script.init = [this] { puzzle = build_(); };
        script.processEvent = [this](InteractionEventType type) { send(puzzle, type); };
        if constexpr (requires(Archive & archive) { puzzle.record(archive); }) {
            script.block = [this](Archive& archive) { archive(puzzle); };
        }
        startLevel(scene);
    }

    static Grid<ElementRef> gridOf(const std::string& stem, int columns) {
        Grid<ElementRef> grid;
        for (const ElementRef member : family(stem)) {
            if (grid.empty() || grid.back().size() == columns) grid.emplace_back();
            grid.back().push_back(member);
        }
        return grid;
    }
    static Grid<Vector3> positionsOf(const Grid<ElementRef>& grid) {
        return mapCells(grid, [&](Cell cell) { return positionOf(at(grid, cell)); });
    }

    // Taps each in turn, and waits that long after it.
    static void tapAll(const std::string& stem, std::initializer_list<int> numbers, float pause) {
        for (const int number : numbers) {
            tap(element(stem + std::to_string(number)));
            run(pause);
        }
    }

    Bytes record() {
        BinaryWriter writer;
        puzzle.save(writer);
        return writer.bytes();
    }

    void expectRecord(const Spelt& expected) { EXPECT_EQ(record(), Bytes(expected)); }

    // For a record with running timers in it, whose values are left open.
    void expectRecordAroundTimers(const Bytes& before, int timers, const Bytes& after) {
        Bytes actual = record();
        const size_t gap = timers * sizeof(float);
        ASSERT_EQ(actual.size(), before.size() + gap + after.size());
        EXPECT_EQ(Bytes(actual.begin(), actual.begin() + before.size()), before);
        EXPECT_EQ(Bytes(actual.end() - after.size(), actual.end()), after);
    }

    void expectNoAllocationInAFrame() {
        EXPECT_EQ(allocationsDuring([this] { send(puzzle, InteractionEventType::Update); }), 0u);
    }

    bool refuses(const Bytes& bytes) {
        Puzzle fresh = build_();
        return !loads(fresh, bytes);
    }

    // Writes wrong numbers all over a record. Each result must be refused, or else be fit to play with. This disturbs
    // the scene, so it comes last.
    void expectDamageIsCaught(const Bytes& sound) {
        ASSERT_FALSE(refuses(sound));
        for (size_t offset = 0; offset + sizeof(int) <= sound.size(); ++offset) {
            for (const int wrong : {-2, -1, 2, 5, 1000}) {
                Bytes damaged = sound;
                std::memcpy(&damaged[offset], &wrong, sizeof wrong);
                Puzzle fresh = build_();
                if (loads(fresh, damaged)) {
                    ASSERT_NO_THROW(touchEverything(fresh)) << wrong << " at byte " << offset;
                }
            }
        }
    }

private:
    static void send(Puzzle& receiver, InteractionEventType type) {
        if constexpr (requires { receiver.Process(type); }) {
            receiver.Process(type);
        } else {
            receiver.process(type);
        }
    }

    static bool loads(Puzzle& fresh, const Bytes& bytes) {
        BinaryReader reader(bytes);
        try {
            fresh.load(reader);
        } catch (const FormatError&) {
            return false;
        }
        return true;
    }

    static void touchEverything(Puzzle& loaded) {
        using enum InteractionEventType;
        send(loaded, Update);
        for (const ElementRef each : CameraControls::elements) {
            each->focused = true;
            for (const InteractionEventType type : {Drag, Up, DragEnd}) send(loaded, type);
            each->focused = false;
            send(loaded, Update);
        }
    }

    std::function<Puzzle()> build_;
};

}  // namespace vellaro
