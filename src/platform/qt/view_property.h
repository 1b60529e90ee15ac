#pragma once

// One-line properties for view models, read by moc like hand-written ones. Each declares the
// Q_PROPERTY, its getter, its change signal and its member `name_` (initialised with the optional
// last arguments). A view model feeds a property from the store in one line in `start()`,
// `KINORA_BIND(name, provider, selector)`, or sets the member itself with
// `assign(name_, value, &Self::nameChanged)`; either emits only on a change. The macros leave the
// class in a private section, so they come first in the class, right after Q_OBJECT and the QML
// registration. Name the base class in full (`kinora::qt::ViewModel`): the QML type tooling
// links a type to its base by that name.
//
//     class TimerTextModel : public kinora::qt::ViewModel {
//         Q_OBJECT
//         QML_ELEMENT
//         KINORA_KEY_PROPERTY(int, seconds, setSeconds)
//         KINORA_READONLY_PROPERTY(QString, timeLeft)
//     public:
//         ...
//         void start() override { KINORA_BIND(timeLeft, timerControllerProvider(seconds_), &TimerModel::timeLeft); }

#include <type_traits>

/// A property that only the view model changes.
#define KINORA_READONLY_PROPERTY(Type, name, ...)        \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed) \
public:                                                  \
    const Type& name() const { return name##_; }         \
    Q_SIGNAL void name##Changed();                       \
                                                         \
private:                                                 \
    Type name##_{__VA_ARGS__};

/// A property that QML sets and that says what the view model observes: a change after start
/// restarts the observations (`ViewModel::keyChanged`).
#define KINORA_KEY_PROPERTY(Type, name, setter, ...)                                            \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                           \
public:                                                                                         \
    const Type& name() const { return name##_; }                                                \
    void setter(const Type& value) {                                                            \
        if (assign(name##_, value, &std::remove_pointer_t<decltype(this)>::name##Changed)) {    \
            keyChanged();                                                                       \
        }                                                                                       \
    }                                                                                           \
    Q_SIGNAL void name##Changed();                                                              \
                                                                                                \
private:                                                                                        \
    Type name##_{__VA_ARGS__};

/// A fixed value that QML reads, such as a size of the theme's scale.
#define KINORA_CONSTANT_PROPERTY(Type, name, value) \
    Q_PROPERTY(Type name READ name CONSTANT)        \
public:                                             \
    static Type name() { return value; }            \
                                                    \
private:

/// Feeds the read-only property `name` from a provider, and a selector of its value when given
/// (`ViewModel::bind`), until the observations restart.
#define KINORA_BIND(name, ...) bind(name##_, &std::remove_pointer_t<decltype(this)>::name##Changed, __VA_ARGS__)
