#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/record/value_text.h"

namespace kinora {

/// The text form of one case of a closed set of states: the family's name, a point and the case's
/// record text ("WorkoutSessionState.showPhase(seconds: 5, …)").
template <class... Cases>
std::string sealedCaseText(std::string_view family, const std::variant<Cases...>& value) {
    return std::visit([family](const auto& current) { return std::string(family) + "." + toText(current); },
                      value);
}

/// One handler per case, as one callable.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

/// Runs the handler of the case that `value` holds. Every case needs a handler (or a generic one):
/// a case added to the set without one does not compile.
///
///     match(state.value, [](const showPhase& phase) { … }, [](const comingUp& next) { … }, …);
template <class... Cases, class... Handlers>
decltype(auto) match(const std::variant<Cases...>& value, Handlers&&... handlers) {
    return std::visit(Overloaded<std::decay_t<Handlers>...>{std::forward<Handlers>(handlers)...}, value);
}

}  // namespace kinora
