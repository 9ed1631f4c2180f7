/*
 * Keeps a table from handler names to calls, filled by Handler constructors, and turns a scene's
 * binding into an action that calls the named entry with its number.
 */
#include "platform/ui/handler.h"

#include <map>

namespace vellaro {
namespace {

// Made on first use, because handlers are announced while statics are initialised.
auto& announced() {
    static std::map<std::string, Handler::Call, std::less<>> calls;
    return calls;
}

}  // namespace

// The first announcement of a name stays; emplace ignores a later one.
Handler::Handler(std::string_view name, Call call) { announced().emplace(name, std::move(call)); }

UiAction actionFrom(const Value& binding) {
    if (!binding) return {};
    if (binding.isTable() && binding.items().size() != 2) throw FormatError("a handler takes a name and one number");
    const std::string& name = (binding.isTable() ? binding.items()[0] : binding).text();
    const int number = binding.isTable() ? binding.items()[1].integer() : 0;
    const auto entry = announced().find(name);
    if (entry == announced().end()) throw FormatError("there is no handler \"" + name + "\"");
    // Holds a reference into the map, which stays valid as others are added, because map entries
    // do not move.
    return [&call = entry->second, number](GameObject& sender) { call(sender, number); };
}

}  // namespace vellaro
