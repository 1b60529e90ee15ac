#pragma once

// Lists of typed values for QML. A view model hands QML a `QList<T>` of a value type T (a
// Q_GADGET with QML_VALUE_TYPE); Qt 6.4 reads such a list as a JavaScript array (`flags[i].label`,
// a Repeater's model) only once it is registered as a sequence of T, which this line does, beside
// T's declaration:
//
//     KINORA_VALUE_LIST(BodyFlagViewList, kinora::qt::BodyFlagView)

#include <QList>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

/// Registers `QList<Type>` with QML as a sequence of `Type`; `Name` names the registration.
#define KINORA_VALUE_LIST(Name, Type)  \
    struct Name {                      \
        Q_GADGET                       \
        QML_FOREIGN(QList<Type>)       \
        QML_ANONYMOUS                  \
        QML_SEQUENTIAL_CONTAINER(Type) \
    };
