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
/// what() names where and what: `key "id": expected an integer, got 3.0`. Inside nested records
/// and lists the location is a path (`key "exercise_data.exercise_cues[1].label": ...`).
class JsonReadError : public std::runtime_error {
public:
    /// A problem with the value at hand, before any location is known.
    explicit JsonReadError(std::string problem) : JsonReadError({}, std::move(problem)) {}
    JsonReadError(std::string path, std::string problem);

    /// "expected <what>, got <a short description of json>".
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

/// A short description of a JSON value for error texts: scalars as JSON (long strings cut),
/// arrays and objects by kind only.
std::string describeJson(const nlohmann::ordered_json& json);

}  // namespace kinora
