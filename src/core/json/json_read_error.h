#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace kinora {

/// A JSON value that does not have the shape a reader expects.
///
/// what() names where and what: `key "id": expected an integer, got a real number`. Inside nested
/// records and lists the location is a path (`key "exercise_data.exercise_cues[1].label": ...`).
/// The text never quotes the value itself: it may be a secret (the configuration carries the API
/// key), and it may not be valid UTF-8 once cut.
class JsonReadError : public std::runtime_error {
public:
    /// A problem with the value at hand, before any location is known.
    explicit JsonReadError(std::string problem) : JsonReadError({}, std::move(problem)) {}
    JsonReadError(std::string path, std::string problem);

    /// "expected <what>, got <the kind of json>".
    static JsonReadError expected(std::string_view what, const nlohmann::ordered_json& json);

    const std::string& path() const noexcept { return path_; }
    const std::string& problem() const noexcept { return problem_; }

    /// The same problem, seen from the object that holds it under `key`.
    JsonReadError atKey(std::string_view key) const;
    /// The same problem, seen from the list that holds it at `index`.
    JsonReadError atIndex(std::size_t index) const;

private:
    std::string path_;
    std::string problem_;
};

/// The kind of a JSON value for error texts ("a string", "a real number", "a list"), never the
/// value.
std::string describeJson(const nlohmann::ordered_json& json);

}  // namespace kinora
