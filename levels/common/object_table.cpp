/*
 * Ties constant names to scene elements that each `initLevel` registers afresh. Constructing a
 * name only reserves a slot in its table and keeps the index, so the order of construction is the
 * order of registration. `initLevel` fills the elements first, because the lists are gathered from
 * them.
 */
#include "levels/common/object_table.h"

#include <algorithm>
#include <map>
#include <string>

namespace vellaro {
namespace {

// Without a dot, `rfind` gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string_view lastSegment(std::string_view path) { return path.substr(path.rfind('.') + 1); }

List<std::string> fieldNames(const List<std::string_view>& paths) {
    std::map<std::string_view, int> uses;
    for (const std::string_view path : paths) ++uses[lastSegment(path)];
    List<std::string> names;
    for (const std::string_view path : paths) {
        names.emplace_back(uses[lastSegment(path)] > 1 ? path : lastSegment(path));
        std::ranges::replace(names.back(), '.', '_');
    }
    return names;
}

}  // namespace

SceneElement::SceneElement(ObjectTable& table, std::string_view path) : table_(&table), index_(table.paths_.size()) {
    table.paths_.push_back(path);
    table.elements_.emplace_back();
}

SceneList::SceneList(ObjectTable& table, std::string_view stem) : table_(&table), index_(table.stems_.size()) {
    table.stems_.push_back(stem);
    table.lists_.emplace_back();
}

void ObjectTable::initLevel() {
    for (int i = 0; i < paths_.size(); ++i) elements_[i] = CameraControls::registerElement(paths_[i]);

    const List<std::string> names = fieldNames(paths_);
    // Sorted by number, so "button2" comes before "button10". The keys are views into `names`,
    // which must stay unchanged while this map is in use.
    std::map<std::string_view, std::multimap<int, ElementRef>> families;
    for (int i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i], stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
        if (stem != name) families[stem].emplace(std::stoi(names[i].substr(stem.size())), elements_[i]);
    }
    for (int i = 0; i < stems_.size(); ++i) {
        // Emptied first, or a second play would still list the elements of the one before.
        lists_[i].clear();
        for (const auto& [number, element] : families[stems_[i]]) lists_[i].push_back(element);
    }
}

}  // namespace vellaro
