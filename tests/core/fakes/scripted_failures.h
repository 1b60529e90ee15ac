#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/error/backend_error.h"

namespace kinora::fakes {

/// What the fake repositories share: the calls they saw, by operation name, and the operations a
/// test has told to fail.
class ScriptedFailures {
public:
    /// Operation name → the message its calls fail with.
    std::map<std::string, std::string> failures;

    std::vector<std::string> calls;

protected:
    void failIfAsked(const std::string& operation) const {
        if (const auto found = failures.find(operation); found != failures.end()) {
            throw BackendError(found->second);
        }
    }
};

}  // namespace kinora::fakes
