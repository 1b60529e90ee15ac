/*
 * Registers the bundled font faces from the Qt resources; the static flag lets repeated calls,
 * such as one for each QML engine, pass without registering them again.
 */
#include "theme/qt/module_fonts.h"

#include <QFontDatabase>
#include <QString>

#include <mutex>

namespace kinora::qt {

void loadModuleFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* face : {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"}) {
            QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Montserrat-%1.ttf")
                                                  .arg(QLatin1String(face)));
        }
    });
}

}  // namespace kinora::qt
