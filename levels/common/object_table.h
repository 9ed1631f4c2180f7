// A level names each of its scene objects once, in the order of registration:
//
//     inline ObjectTable objects;
//     inline const SceneElement handleDoor{objects, "firstWall.firstDoor.handleDoor"};
//     inline const SceneList buttonList{objects, "button"};
//
// Both kinds of name stand for whatever the present play has registered, so they can go into constant tables.
#pragma once

#include <string_view>

#include "engine/element.h"

namespace vellaro {

class ObjectTable {
public:
    // Registers every path in order, then gathers the lists.
    void initLevel();

private:
    friend class SceneElement;
    friend class SceneList;

    List<std::string_view> paths_, stems_;
    Elements elements_;
    List<Elements> lists_;
};

// Used like an ElementRef. One made without a table is always absent.
class SceneElement {
public:
    constexpr SceneElement() = default;
    SceneElement(ObjectTable& table, std::string_view path);

    ElementRef get() const { return table_ ? table_->elements_[index_] : ElementRef{}; }
    operator ElementRef() const { return get(); }
    Element* operator->() const { return &*get(); }
    explicit operator bool() const { return static_cast<bool>(get()); }
    friend bool operator==(const SceneElement& a, const SceneElement& b) { return a.get() == b.get(); }
    friend bool operator==(const SceneElement& a, const ElementRef& b) { return a.get() == b; }

private:
    const ObjectTable* table_ = nullptr;
    int index_ = 0;
};

// Used like constant Elements: all whose field name is the stem and a number, in the order of their numbers. A field is
// named by its path's last segment, or, when two paths end alike, by the whole path with "_" for ".".
class SceneList {
public:
    SceneList(ObjectTable& table, std::string_view stem);

    const Elements& get() const { return table_->lists_[index_]; }
    operator const Elements&() const { return get(); }
    ElementRef operator[](int index) const { return get()[index]; }
    int size() const { return get().size(); }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }

private:
    const ObjectTable* table_;
    int index_;
};

}  // namespace vellaro
