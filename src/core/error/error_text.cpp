/*
 * Gets at a stored exception by rethrowing it and choosing the text by the type caught, since an
 * exception_ptr cannot be inspected directly.
 */
#include "core/error/error_text.h"

namespace kinora {

std::string errorText(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace kinora
