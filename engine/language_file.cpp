// The reader of language files: lines of the form `key: "value"`.
#include <utility>

#include "engine/localization.h"
#include "platform/core/log.h"

namespace vellaro::Localization {
namespace {

struct Parser {
    enum class State { Key, Value, String, Escape };

    State state = State::Key;
    std::string key;
    std::string value;
    Dictionary pairs;

    // False for a line feed where none may stand.
    bool take(char c) {
        switch (state) {
            case State::Key: return inKey(c);
            case State::Value: outsideQuotes(c); return true;
            case State::String: return insideQuotes(c);
            case State::Escape: afterBackslash(c); return true;
        }
        return false;
    }

    bool inKey(char c) {
        if (c == '\n') return key.empty();
        if (c == ':') {
            state = State::Value;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            key += c;
        }
        return true;
    }

    // A key whose line had no quoted value stays, and becomes the start of the next key.
    void outsideQuotes(char c) {
        if (c == '"') state = State::String;
        if (c == '\n') state = State::Key;
    }

    bool insideQuotes(char c) {
        if (c == '\\') {
            state = State::Escape;
        } else if (c == '"') {
            pairs.insert_or_assign(std::exchange(key, {}), std::exchange(value, {}));
            state = State::Value;
        } else {
            value += c;
        }
        return c != '\n';
    }

    void afterBackslash(char c) {
        value += c == 'n' ? '\n' : c;
        state = State::String;
    }
};

}  // namespace

std::optional<Dictionary> parseYaml(std::string_view text, std::string_view name) {
    // Some editors put a byte order mark first, which is no part of the first key.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

    Parser parser;
    int line = 1;
    for (const char c : text) {
        if (!parser.take(c)) {
            Log::error("New line not expected at line {} in file {}.yaml", line, name);
            return std::nullopt;
        }
        if (c == '\n') ++line;
    }
    return std::move(parser.pairs);
}

}  // namespace vellaro::Localization
