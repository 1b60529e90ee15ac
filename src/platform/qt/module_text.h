#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

#include "core/text/module_text.h"

namespace kinora::qt {

/// A text of the module, marked where it is written (KINORA_TR_NOOP, QT_TRANSLATE_NOOP), in the
/// module's language; a text without an entry in `context` (the backend's own) stays as it is.
inline QString translated(const char* context, const std::string& source) {
    return QCoreApplication::translate(context, source.c_str());
}

/// The core's Translate in the module's language, for the texts the Qt-free code assembles.
inline Translate moduleTranslation() {
    return [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    };
}

}  // namespace kinora::qt
