/*
 * Parses JSON text into a tree that keeps key order, within limits on size and nesting. parseJson
 * checks the byte count, scans the nesting and only then lets the library's event parser drive
 * TreeBuilder, which puts each value straight into its final place. The builder's stack of open
 * containers decides where the next value goes and also supplies the key path of a syntax error.
 * Exceeded limits and syntax errors both surface as JsonParseError.
 */
#include "core/json/json_parse.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/json/utf8.h"

namespace kinora {
namespace {

using Json = nlohmann::ordered_json;
using ObjectEntries = std::vector<std::pair<const std::string, Json>>;

constexpr std::size_t kMaxPathBytes = 200;
/// Objects with more keys than this find repeated keys through a hash index.
constexpr std::size_t kIndexedObjectSize = 16;

std::string composeMessage(std::size_t position, const std::string& path,
                           const std::string& problem) {
    // Position 12, path a.b and problem x give: invalid JSON at byte 12 in "a.b": x.
    std::string message = "invalid JSON at byte " + std::to_string(position);
    if (!path.empty()) {
        message += " in \"" + path + "\"";
    }
    return message + ": " + problem;
}

/// The parser's description of a syntax error without the input it quotes.
std::string syntaxProblem(std::string message, const std::string& lastToken) {
    // Removing exactly the quoted token keeps what the library says after it, such as the token it
    // expected. If the quote is not found in this form, everything from the marker on goes.
    const std::string quoted = "; last read: '" + lastToken + "'";
    if (const auto at = message.find(quoted); at != std::string::npos) {
        message.erase(at, quoted.size());
    } else if (const auto cut = message.find("; last read:"); cut != std::string::npos) {
        message.erase(cut);
    }
    // Drops the library's own prefix with its error id and position, since composeMessage states
    // the position itself.
    if (const auto start = message.find("syntax error"); start != std::string::npos) {
        message.erase(0, start);
    }
    return toValidUtf8(message);
}

/// Builds the tree from the parser's events. Keys are appended to their object directly; a
/// repeated key is found by a scan of a small object or through an index of a large one, so
/// every key costs the same however many came before it.
class TreeBuilder {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    // Every event returns true to keep the parser going; failure is reported by throwing from
    // parse_error.
    bool null() { return scalar(Json(nullptr)); }
    bool boolean(bool value) { return scalar(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return scalar(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) {
        return scalar(Json(value));
    }
    bool string(std::string& value) { return scalar(Json(std::move(value))); }
    // Required by the parser's event interface; JSON text has no binary values.
    bool binary(Json::binary_t& value) { return scalar(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    // Selects the entry that the next value fills. A new key gets a null placeholder, while a
    // repeated one reuses its entry, so the last value wins at the first position:
    // {"a":1,"b":2,"a":3} selects entries 0, 1 and 0 and ends as a 3, b 2.
    bool key(std::string& name) {
        Open& object = open_.back();
        // The library's ordered object is a vector of pairs underneath. Appending through that
        // base avoids the search for an equal key that its own insertion makes each time.
        auto& entries = static_cast<ObjectEntries&>(*object.node->get_ptr<Json::object_t*>());
        object.slot = findKey(object, entries, name);
        if (object.slot == entries.size()) {
            if (object.index) {
                // Must come before the name is moved into the entry, and before the append changes
                // the size that serves as its position.
                object.index->emplace(name, entries.size());
            }
            entries.emplace_back(std::move(name), nullptr);
            // The 17th key triggers the one build of the index, which takes in all entries so far,
            // the new one included.
            if (!object.index && entries.size() > kIndexedObjectSize) {
                object.index = indexOf(entries);
            }
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) {
        // Thrown while the stack is still intact, so path() can describe where parsing stopped.
        throw JsonParseError(position, path(), syntaxProblem(error.what(), lastToken));
    }

private:
    // Larger than any real entry count, so the bounds test in path() also rules out an unset slot.
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    struct Open {
        // Points into the parent's storage. It stays valid because only the innermost container
        // grows, so a parent's vector cannot reallocate while a child is open.
        Json* node;
        /// Objects: the entry that the next value goes to (kNoSlot between a value and the next
        /// key). Arrays: unused.
        std::size_t slot = kNoSlot;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index{};
    };

    static std::size_t findKey(const Open& object, const ObjectEntries& entries,
                               const std::string& name) {
        if (object.index) {
            const auto found = object.index->find(name);
            // A missing key is reported as the entry count, which is the position it will take
            // when appended.
            return found == object.index->end() ? entries.size() : found->second;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].first == name) {
                return i;
            }
        }
        return entries.size();
    }

    static std::unique_ptr<std::unordered_map<std::string, std::size_t>> indexOf(
        const ObjectEntries& entries) {
        auto index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        index->reserve(entries.size() * 2);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            index->emplace(entries[i].first, i);
        }
        return index;
    }

    /// Where the next value goes, and the value put there.
    Json* place(Json value) {
        // With no container open, the value is the document itself.
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& parent = open_.back();
        if (parent.node->is_array()) {
            auto& items = *parent.node->get_ptr<Json::array_t*>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& entries = static_cast<ObjectEntries&>(*parent.node->get_ptr<Json::object_t*>());
        // Relies on key() having set the slot; the parser sends a key before each value of an
        // object.
        Json& slot = entries[parent.slot].second;
        slot = std::move(value);
        return &slot;
    }

    bool scalar(Json value) {
        place(std::move(value));
        settle();
        return true;
    }

    bool open(Json container) {
        // The container is placed before it is pushed: place() must still see the parent on top,
        // and the pointer must refer to the container's final spot in the tree.
        open_.push_back(Open{place(std::move(container))});
        return true;
    }

    bool close() {
        // Popping first makes the parent the top, and it is the parent's current key that is now
        // complete.
        open_.pop_back();
        settle();
        return true;
    }

    /// The value of the innermost object's current key is complete.
    void settle() {
        if (!open_.empty()) {
            open_.back().slot = kNoSlot;
        }
    }

    /// The key path of the value being read, "theme.colors[2]", cut when it grows long. An
    /// array's index is known only while one of its elements is open.
    std::string path() const {
        std::string text;
        for (std::size_t depth = 0; depth < open_.size(); ++depth) {
            const Open& level = open_[depth];
            if (level.node->is_array()) {
                // An open element is already in its array, so its index is the size less one. The
                // innermost array has no open element: an error after the second item of list "a"
                // gives just "a".
                if (depth + 1 < open_.size()) {
                    text += "[" + std::to_string(level.node->size() - 1) + "]";
                }
                continue;
            }
            const auto& entries =
                static_cast<const ObjectEntries&>(*level.node->get_ptr<const Json::object_t*>());
            if (level.slot < entries.size()) {
                text += (text.empty() ? "" : ".") + entries[level.slot].first;
            }
            // Deep nesting adds no more text once the limit is passed; the cut below then trims
            // the excess.
            if (text.size() > kMaxPathBytes) {
                break;
            }
        }
        if (text.size() > kMaxPathBytes) {
            text = std::string(utf8Prefix(text, kMaxPathBytes)) + "...";
        }
        return text;
    }

    Json& root_;
    std::vector<Open> open_;
};

}  // namespace

// The base class is initialised first, so the message is composed before path and problem are
// moved into the members.
JsonParseError::JsonParseError(std::size_t position, std::string path, std::string problem)
    : std::runtime_error(composeMessage(position, path, problem)),
      position_(position),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

// One pass without recursion that counts brackets outside strings and leaves all other checks to
// the parser. It returns the index of the first bracket that goes too deep: 1 for [[1]] with a
// limit of 1.
std::optional<std::size_t> findNestingBeyond(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that an escaped quote does not end the string.
                // After a backslash at the very end the loop simply stops.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is passed over, as the unsigned depth would wrap;
            // the parser reports it later.
            --depth;
        }
    }
    return std::nullopt;
}

Json parseJson(std::string_view text, const JsonLimits& limits) {
    // The cheapest check comes first, so an oversized text is never scanned. Position 0 stands for
    // the text as a whole.
    if (text.size() > limits.maxBytes) {
        throw JsonParseError(0, "",
                             "the text has " + std::to_string(text.size()) +
                                 " bytes; at most " + std::to_string(limits.maxBytes) +
                                 " are accepted");
    }
    if (const auto deep = findNestingBeyond(text, limits.maxDepth)) {
        // The scan counts from 0 and the parser's positions from 1, hence the added one.
        throw JsonParseError(*deep + 1, "",
                             "arrays and objects are nested deeper than " +
                                 std::to_string(limits.maxDepth) + " levels");
    }
    Json root;
    TreeBuilder builder(root);
    // The result can be ignored: no event returns false, and a syntax error leaves as an
    // exception, discarding the partial tree.
    Json::sax_parse(text, &builder);
    return root;
}

}  // namespace kinora
