#pragma once

namespace kinora {

/// The platform's navigation around the module.
class SystemNavigator {
public:
    virtual ~SystemNavigator() = default;

    /// Asks the platform (the host) to close the view that shows the module. May throw when the
    /// request cannot be made.
    virtual void pop() = 0;
};

}  // namespace kinora
