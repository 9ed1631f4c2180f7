// The containers of game code: indexed by int, and an index outside raises GameError.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/core/error.h"

namespace vellaro {

// The position of the first item equal to the value, or -1.
template <class Items, class Value>
constexpr int indexOf(const Items& items, const Value& value) {
    int index = 0;
    for (const auto& item : items) {
        if (item == value) return index;
        ++index;
    }
    return -1;
}

// Takes linear time, as indexOf() does.
template <class Items, class Value>
constexpr bool contains(const Items& items, const Value& value) {
    return indexOf(items, value) >= 0;
}

// A fixed number of items: `Array<int, 3> solution{3, 2, 1};`
template <class T, int N>
struct Array {
    using value_type = T;
    // Public, so that the struct stays an aggregate and can be filled from braces; items left out
    // are value-initialised.
    T items[N]{};

    // Default-constructs every item and then assigns the value, so T must allow both.
    static constexpr Array filled(const T& value) {
        Array result;
        result.fill(value);
        return result;
    }
    static constexpr int size() { return N; }
    static constexpr bool has(int index) { return index >= 0 && index < N; }
    constexpr T& operator[](int index) { return items[checked(index)]; }
    constexpr const T& operator[](int index) const { return items[checked(index)]; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }
    constexpr void fill(const T& value) {
        for (T& item : items) item = value;
    }
    bool operator==(const Array&) const = default;

private:
    // Both index operators pass through here before they touch an item. With N = 3, 0 to 2 pass,
    // while -1 and 3 raise. Iterators are not checked.
    static constexpr int checked(int index) {
        if (!has(index)) raiseOutOfRange(index, N);
        return index;
    }
};

// Lets `Array{3, 2, 1}` become Array<int, 3>; the first item decides the type.
template <class T, class... More>
Array(T, More...) -> Array<T, 1 + sizeof...(More)>;

// A list that grows.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    // Hides the vector's unsigned size, so on an empty list size() - 1 is -1 and not a huge
    // number. Nothing here is virtual: through a std::vector reference the unchecked members are
    // used.
    int size() const { return static_cast<int>(Base::size()); }
    bool has(int index) const { return index >= 0 && index < size(); }
    // decltype(auto) hands on just what the vector returns: a reference, or for bool its proxy
    // object.
    decltype(auto) operator[](int index) { return Base::operator[](checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // An empty list asks for index -1 here, which raises GameError; the vector's own back() would
    // be undefined.
    decltype(auto) back() { return (*this)[size() - 1]; }
    decltype(auto) back() const { return (*this)[size() - 1]; }
    void pop_back() { removeAt(size() - 1); }
    // The index is checked before anything moves. Later items shift down by one, so references and
    // iterators from there on become invalid.
    void removeAt(int index) { Base::erase(Base::begin() + checked(index)); }
    // Removes the first item equal to the value; false when there is none.
    bool remove(const T& value) {
        // The value may be an item of this very list, as it is not read again after the erase.
        // Removing 1 from 1, 2, 1 leaves 2, 1.
        const int index = indexOf(*this, value);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }

private:
    int checked(int index) const {
        if (!has(index)) raiseOutOfRange(index, size());
        return index;
    }
};

}  // namespace vellaro
