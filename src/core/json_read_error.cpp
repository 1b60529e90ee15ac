/*
 * Builds the error for a JSON value of the wrong shape and describes the value found. expected()
 * puts the text from describeJson() into the problem, with scalars shown as JSON and long strings
 * shortened. atKey() and atIndex() then return copies whose path gains a step at the front,
 * leaving the problem as it was.
 */
#include "core/json_read_error.h"

#include <utility>

namespace kinora {
namespace {

// Counts the raw bytes of the string, before quotes and escapes are added.
constexpr std::size_t kMaxShownTextBytes = 40;

std::string composeMessage(const std::string& path, const std::string& problem) {
    if (path.empty()) {
        return problem;
    }
    return "key \"" + path + "\": " + problem;
}

}  // namespace

// The message is composed in the base class initializer, while both strings are still intact; the
// moves follow.
JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(composeMessage(path, problem)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

JsonReadError JsonReadError::expected(std::string_view what, const nlohmann::ordered_json& json) {
    std::string problem = "expected ";
    problem += what;
    problem += ", got ";
    problem += describeJson(json);
    return JsonReadError(std::move(problem));
}

JsonReadError JsonReadError::atKey(std::string_view key) const {
    std::string path(key);
    if (!path_.empty()) {
        path += path_.front() == '[' ? "" : ".";
        path += path_;
    }
    return JsonReadError(std::move(path), problem_);
}

JsonReadError JsonReadError::atIndex(std::size_t index) const {
    std::string path = "[" + std::to_string(index) + "]";
    if (!path_.empty()) {
        // No dot goes before an index: "[0]" inside index 2 becomes "[2][0]", while "label"
        // becomes "[2].label".
        path += path_.front() == '[' ? "" : ".";
        path += path_;
    }
    return JsonReadError(std::move(path), problem_);
}

std::string describeJson(const nlohmann::ordered_json& json) {
    using Handler = nlohmann::ordered_json::error_handler_t;
    switch (json.type()) {
        case nlohmann::ordered_json::value_t::array:
            return "a list";
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        case nlohmann::ordered_json::value_t::binary:
            return "binary data";
        case nlohmann::ordered_json::value_t::string: {
            const auto& text = json.get_ref<const std::string&>();
            if (text.size() <= kMaxShownTextBytes) {
                // With the default handler dump() throws on invalid UTF-8, which would replace the
                // error being built with another; replace substitutes U+FFFD instead.
                return json.dump(-1, ' ', false, Handler::replace);
            }
            // Cut on a character boundary, never inside a UTF-8 sequence.
            std::size_t cut = kMaxShownTextBytes;
            // text[cut] exists because the text is longer than the limit. If a three-byte
            // character fills bytes 39 to 41, the cut moves from 40 to 39 and drops it whole.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            std::string shown =
                nlohmann::ordered_json(text.substr(0, cut)).dump(-1, ' ', false, Handler::replace);
            // The dump ends with the closing quote, so the dots go just before it, inside the
            // quotes.
            shown.insert(shown.size() - 1, "...");
            return shown;
        }
        default:
            // Numbers keep their JSON form, so a real 3.0 can be told from the integer 3.
            return json.dump(-1, ' ', false, Handler::replace);
    }
}

}  // namespace kinora
