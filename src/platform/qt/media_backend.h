#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace kinora::qt {

/// Chooses Qt Multimedia's ffmpeg backend, which decodes the module's mp4 and mp3 media without
/// extra plug-ins, unless the environment already names a backend. Call before the application
/// object is created.
inline void selectMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
    }
}

}  // namespace kinora::qt
