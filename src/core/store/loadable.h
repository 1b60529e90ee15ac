#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace kinora {

/// What a view shows for a loadable value.
enum class LoadableView { loading, data, error };

/// The value of a holder that loads asynchronously: loading, data or error.
///
/// While a new value loads, the previous value (if any) is kept, together with whether the reload
/// was an invalidation ("refresh": keep showing the previous data) or a change of something the
/// holder observes ("reload": show the loading view).
template <class T>
class Loadable {
public:
    using ValueType = T;
    enum class Kind { loading, data, error };

    static Loadable loading() { return Loadable(Kind::loading); }
    static Loadable data(T value) {
        Loadable result(Kind::data);
        result.value_.emplace(std::move(value));
        return result;
    }
    static Loadable failure(std::exception_ptr error) {
        Loadable result(Kind::error);
        result.error_ = std::move(error);
        return result;
    }

    /// A loading state that remembers `previous`'s value (and error);
    /// `refreshing` marks a reload caused by an invalidation.
    static Loadable loadingAfter(const Loadable& previous, bool refreshing) {
        Loadable result(Kind::loading);
        result.value_ = previous.value_;
        result.error_ = previous.error_;
        result.refreshing_ = refreshing && previous.value_.has_value();
        return result;
    }

    Kind kind() const { return kind_; }
    bool isLoading() const { return kind_ == Kind::loading; }
    bool hasData() const { return kind_ == Kind::data; }
    bool hasError() const { return kind_ == Kind::error; }
    /// True when a value is present: the data, or the previous value kept while loading.
    bool hasValue() const { return value_.has_value(); }
    bool isRefreshing() const { return refreshing_; }

    const T& value() const {
        if (!value_) {
            throw std::logic_error("Loadable has no value");
        }
        return *value_;
    }
    const T* valueOrNull() const { return value_ ? &*value_ : nullptr; }
    std::exception_ptr error() const { return kind_ == Kind::error ? error_ : nullptr; }

    /// The views' rule: the loading view on the first load and when an observed holder changed;
    /// after an invalidation the previous data stays on screen until the new value arrives.
    LoadableView shown() const {
        switch (kind_) {
            case Kind::data:
                return LoadableView::data;
            case Kind::error:
                return LoadableView::error;
            case Kind::loading:
                break;
        }
        return refreshing_ ? LoadableView::data : LoadableView::loading;
    }

    bool operator==(const Loadable& other) const
        requires std::equality_comparable<T>
    {
        return kind_ == other.kind_ && refreshing_ == other.refreshing_ &&
               error_ == other.error_ && value_ == other.value_;
    }

private:
    explicit Loadable(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<T> value_;
    std::exception_ptr error_;
    bool refreshing_ = false;
};

}  // namespace kinora
