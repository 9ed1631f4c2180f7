// A record of a level save, written down once for both directions:
//
//     void block(Archive& archive) {
//         archive(circlesDone, keyPickedUp);
//         archive.index(stage, stageCount);
//     }
//
// Whatever is later used as an index goes through one of the checking forms. A failed check, like data that ends early
// or a number that is not finite, raises FormatError and makes the save unreadable.
#pragma once

#include <string>
#include <type_traits>

#include "engine/element.h"
#include "platform/core/stream.h"

namespace vellaro {

class Archive {
    template <class T>
    static constexpr bool isArray = requires(T array) {
        array.has(0);
    };
    template <class T>
    static constexpr bool isRecord = requires(T value, Archive& archive) {
        value.record(archive);
    };

public:
    explicit Archive(BinaryWriter& writer) : writer_(&writer) {}
    explicit Archive(BinaryReader& reader) : reader_(&reader) {}

    bool loading() const { return reader_ != nullptr; }

    // Flags, numbers, enumerations, vectors, rotations, elements, texts, and Arrays or Lists of them.
    //
    // An array is its length and its items. Loading fills the array that `init` made and never resizes it: items beyond
    // it are dropped, and a length of -1 leaves it alone. An array of arrays is the number of rows, then all items.
    //
    // Anything with a `record(Archive&)` of its own, such as a puzzle, is that record. Within one, an array longer than
    // the one that was built is refused.
    template <class... T>
    void operator()(T&... values) {
        (transfer(values), ...);
    }

    // For an array that counts as missing when it is empty, which is stored as a length of -1:
    //     if (!archive.savedAsNone(bars)) archive(bars);
    template <class Items>
    bool savedAsNone(const Items& array) {
        if (loading() || array.size() > 0) return false;
        int none = -1;
        transfer(none);
        return true;
    }

    // Only the items, with no length before them.
    template <class Items>
    void items(Items& array) {
        for (int i = 0; i < array.size(); ++i) item(array, i);
    }

    // A rectangular array of arrays: both lengths (-1, -1 for none), then the items row by row. Loading fills the one
    // that was built, so a grid of another shape is refused.
    template <class Rows>
    void grid(Rows& rows) {
        const int builtHeight = rows.size(), builtWidth = builtHeight > 0 ? rows[0].size() : 0;
        int height = builtHeight, width = builtWidth;
        (*this)(height, width);
        if (height == -1 && width == -1) return;
        require(height == builtHeight && width == builtWidth, "a grid has another shape");
        items(rows);
    }

    // A list that grows in play: its count and its items. Loading rebuilds it.
    template <class T>
    void growing(List<T>& list, int longest) {
        int count = list.size();
        range(count, 0, longest);
        list.resize(static_cast<size_t>(count));
        items(list);
    }

    // An end of a range: the one kind of number that may be infinite.
    void bound(float& number);

    // The checking forms take one value or an array of them, to any depth.

    // low <= value <= high
    template <class T>
    void range(T& value, int low, int high) {
        transfer(value);
        requireRange(value, low, high);
    }
    template <class T>
    void index(T& value, int count) {
        range(value, 0, count - 1);
    }
    // An index, or -1.
    template <class T>
    void optionalIndex(T& value, int count) {
        range(value, -1, count - 1);
    }
    // What `init` made and play never changes: it must come back the same.
    template <class... T>
    void fixed(T&... values) {
        (transferFixed(values), ...);
    }
    // Each of 0 to size - 1 once.
    template <class Items>
    void permutation(Items& array) {
        transfer(array);
        for (int i = 0; i < array.size(); ++i) require(contains(array, i), "a permutation lacks a member");
    }
    // One of these elements.
    template <class T>
    void member(T& element, const Elements& allowed) {
        transfer(element);
        requireEach(
            element, [&](ElementRef one) { return one && contains(allowed, one); }, "an element is out of place");
    }
    // One of these elements, or none.
    template <class T>
    void optionalMember(T& element, const Elements& allowed) {
        transfer(element);
        requireEach(
            element, [&](ElementRef one) { return !one || contains(allowed, one); }, "an element is out of place");
    }

    // For what was transferred already, and for rules that tie several values together. They only check when loading.
    void require(bool sound, const char* complaint) const;
    template <class T>
    void requireRange(const T& value, int low, int high) const {
        const auto within = [=](auto one) {
            return static_cast<double>(one) >= low && static_cast<double>(one) <= high;
        };
        requireEach(value, within, "a number is out of range");
    }

private:
    void transfer(bool& flag);
    void transfer(int& number);
    void transfer(float& number);
    void transfer(Vector2& vector);
    void transfer(Vector3& vector);
    void transfer(Quaternion& rotation);
    void transfer(ElementRef& element);
    void transfer(std::string& text);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void transfer(Enum& value) {
        int number = static_cast<int>(value);
        transfer(number);
        value = static_cast<Enum>(number);
    }

    template <class T>
    requires isRecord<T>
    void transfer(T& value) {
        Archive nested = *this;
        nested.dropsExcess_ = false;
        value.record(nested);
    }

    template <class T>
    void transferFixed(T& value) {
        const T built = value;
        transfer(value);
        require(value == built, "a fixed value has changed");
    }

    template <class Items>
    requires(isArray<Items> && !isRecord<Items>) void transfer(Items& array) {
        int stored = array.size();
        transfer(stored);
        require(stored >= -1, "an array has a negative length");
        if constexpr (isArray<typename Items::value_type>) {
            if (stored != -1) items(array);
        } else {
            require(dropsExcess_ || stored <= array.size(), "an array is too long");
            for (int i = 0; i < stored; ++i) {
                typename Items::value_type dropped{};
                array.has(i) ? item(array, i) : transfer(dropped);
            }
        }
    }

    template <class Items>
    void item(Items& array, int index) {
        if constexpr (isArray<typename Items::value_type>) {
            items(array[index]);
        } else {
            // Through a copy, because a list of flags has no references to give.
            typename Items::value_type value = array[index];
            transfer(value);
            array[index] = value;
        }
    }

    template <class T, class Test>
    void requireEach(const T& value, const Test& test, const char* complaint) const {
        if constexpr (isArray<T>) {
            for (const auto& one : value) requireEach(one, test, complaint);
        } else {
            require(test(value), complaint);
        }
    }

    BinaryWriter* writer_ = nullptr;
    BinaryReader* reader_ = nullptr;
    bool dropsExcess_ = true;
};

}  // namespace vellaro
