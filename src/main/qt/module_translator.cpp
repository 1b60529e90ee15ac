/*
 * Maps a configured locale to a compiled catalogue in the module's resources and keeps at most one
 * such catalogue installed. The constructor listens to the locale in the store and hands it to
 * show(), which swaps the translator and then has the engine re-evaluate its translated texts.
 */
#include "main/qt/module_translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include "persistence/module_keys_manager.h"

namespace kinora::qt {

QString catalogueFor(const std::string& locale) {
    // A language and an optional country ("de", "pt_BR"): nothing from the host reaches the
    // resource path but letters and one underscore.
    static const QRegularExpression localeName(QStringLiteral("^(pseudo|[a-z]{2,3}(_[A-Z]{2})?)$"));
    const QString name = QString::fromStdString(locale);
    if (!localeName.match(name).hasMatch() || name == QLatin1String("en") ||
        name.startsWith(QLatin1String("en_"))) {
        return {};
    }
    // "pt_BR" tries kinora_pt_BR.qm, then kinora_pt.qm; "de" has no underscore, so both candidates
    // are "de".
    for (const QString& candidate : {name, name.section(QLatin1Char('_'), 0, 0)}) {
        const QString path = QStringLiteral(":/kinora/i18n/kinora_%1.qm").arg(candidate);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

ModuleTranslator::ModuleTranslator(Store& store, QQmlEngine& engine) : engine_(engine) {
    localeChanges_ = store.listen(
        select(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.locale; }),
        [this](const std::string*, const std::string& locale) { show(locale); }, true);
}

void ModuleTranslator::show(const std::string& locale) {
    const QString wanted = catalogueFor(locale);
    // Catalogues are compared, not locales: two countries that share one language file cause no
    // reload.
    if (wanted == catalogue_) {
        return;
    }
    if (!catalogue_.isEmpty()) {
        QCoreApplication::removeTranslator(&translator_);
    }
    // Stays empty if loading or installing fails, so a later call for that catalogue tries again.
    catalogue_.clear();
    if (!wanted.isEmpty() && translator_.load(wanted) &&
        QCoreApplication::installTranslator(&translator_)) {
        catalogue_ = wanted;
    }
    engine_.retranslate();
}

}  // namespace kinora::qt
