/*
 * Holds the list of shader keywords that are on, shared by all callers and emptied by a hook when
 * the runtime resets.
 */
#include "platform/scene/shader_keywords.h"

#include <string>

#include "platform/core/array.h"
#include "platform/scene/runtime.h"

namespace vellaro::ShaderKeywords {
namespace {

List<std::string> switchedOn;

const Runtime::Hook hook = Runtime::onReset([] { switchedOn.clear(); });

}  // namespace

void set(std::string_view keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice.
    std::erase(switchedOn, keyword);
    if (on) switchedOn.emplace_back(keyword);
}

bool isOn(std::string_view keyword) { return contains(switchedOn, keyword); }

}  // namespace vellaro::ShaderKeywords
