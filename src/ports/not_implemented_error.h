#pragma once

#include <stdexcept>
#include <string>

namespace kinora {

/// A holder that has no usable default was asked for without being overridden when the store
/// was created.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& holder)
        : std::logic_error(holder + " is not implemented: override it when the store is created") {}
};

}  // namespace kinora
