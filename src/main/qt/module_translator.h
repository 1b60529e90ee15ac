#pragma once

#include <QQmlEngine>
#include <QString>
#include <QTranslator>

#include <string>

#include "core/store/store.h"

namespace kinora::qt {

/// The module's catalogue for a configured locale: its file in the module's resources, or ""
/// for the source English ("en_US", "en", a locale the module has no catalogue for, a name that
/// is no locale name). "pseudo" names the pseudo-locale.
QString catalogueFor(const std::string& locale);

/// Shows the module's own texts in the language of the configuration's `locale`. While a
/// catalogue other than the source English is chosen, its translator is installed in the
/// application (next to the host's, which stay as they are) and `engine` re-reads its views'
/// texts. The catalogue's contexts are the module's own file and class names.
///
/// Made before the first view: it observes the configuration ahead of the router, so screens
/// that a new configuration opens are made in the new language.
class ModuleTranslator {
public:
    ModuleTranslator(Store& store, QQmlEngine& engine);
    /// The translator leaves the application as it goes (QTranslator does so itself).
    ~ModuleTranslator() = default;
    ModuleTranslator(const ModuleTranslator&) = delete;
    ModuleTranslator& operator=(const ModuleTranslator&) = delete;

    /// The catalogue in use, "" for the source English.
    const QString& catalogue() const { return catalogue_; }

private:
    void show(const std::string& locale);

    QQmlEngine& engine_;
    QTranslator translator_;
    QString catalogue_;
    Subscription localeChanges_;
};

}  // namespace kinora::qt
