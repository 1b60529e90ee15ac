/*
 * Builds the error for a JSON value of the wrong shape. An error from expected() has no location
 * yet; atKey() and atIndex() each return a new error with one more step at the front of the path,
 * so the path grows from the inside out.
 */
#include "core/json/json_read_error.h"

#include <utility>

namespace kinora {
namespace {

std::string composeMessage(const std::string& path, const std::string& problem) {
    if (path.empty()) {
        return problem;
    }
    return "key \"" + path + "\": " + problem;
}

}  // namespace

// The base class is initialized before the members, so composeMessage() reads both strings before
// they are moved from.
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
        // An index joins on directly, a key after a dot: "[1].label" seen from the key "cues"
        // becomes "cues[1].label".
        path += path_.front() == '[' ? "" : ".";
        path += path_;
    }
    return JsonReadError(std::move(path), problem_);
}

JsonReadError JsonReadError::atIndex(std::size_t index) const {
    std::string path = "[" + std::to_string(index) + "]";
    if (!path_.empty()) {
        path += path_.front() == '[' ? "" : ".";
        path += path_;
    }
    return JsonReadError(std::move(path), problem_);
}

std::string describeJson(const nlohmann::ordered_json& json) {
    using Type = nlohmann::ordered_json::value_t;
    switch (json.type()) {
        case Type::null:
            return "null";
        case Type::boolean:
            return "a boolean";
        case Type::number_integer:
        // The library gives non-negative integers read from text this type of their own, so both
        // cases are needed.
        case Type::number_unsigned:
            return "an integer";
        case Type::number_float:
            return "a real number";
        case Type::string:
            return "a string";
        case Type::array:
            return "a list";
        case Type::object:
            return "an object";
        default:
            return "binary data";
    }
}

}  // namespace kinora
