// The module's texts in the configured locale: the catalogue a locale selects, texts that follow a
// change of locale on a shown view, and the host's own translators left as they are.

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

#include "main/qt/module_translator.h"
#include "persistence/module_keys_manager.h"
#include "view_harness.h"
#include "view_queries.h"

namespace kinora::testing {
namespace {

void configureLocale(ViewHarness& view, const std::string& locale) {
    view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(
        parseModuleKeysMessage(R"({"apiKey": "k", "userId": "u", "locale": ")" + locale + R"("})"));
    view.settle();
}

TEST(Translation, ALocaleSelectsItsCatalogueAndEveryOtherNameTheSourceEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"pseudo", ":/kinora/i18n/kinora_pseudo.qm"},
        {"en_US", ""},
        {"en", ""},
        {"de_DE", ""},                // no catalogue: English, without an error
        {"", ""},
        {"../kinora_pseudo", ""},     // nothing but a locale name reaches the resource path
        {"pseudo/../../x", ""},
        {"PSEUDO", ""},
    };
    for (const auto& [locale, catalogue] : cases) {
        EXPECT_EQ(qt::catalogueFor(locale), QString::fromLatin1(catalogue)) << locale;
    }
}

TEST(Translation, AShownViewFollowsTheLocaleBackAndForth) {
    ViewHarness view;
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nErrorScreen {}")), nullptr);
    QQuickItem* message = view.find(QStringLiteral("error-screen-message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(textOf(message), QStringLiteral("Something went wrong."));

    configureLocale(view, "pseudo");
    EXPECT_EQ(textOf(message), QStringLiteral("[Šöɱéţĥîñĝ ŵéñţ ŵŕöñĝ. ·········]"));

    configureLocale(view, "fr_CA");
    EXPECT_EQ(textOf(message), QStringLiteral("Something went wrong."));
}

/// A host's own translator: it answers one text of its own.
class HostTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("HostScreen") && QLatin1String(source) == QLatin1String("Hello")
                   ? QStringLiteral("Bonjour")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(Translation, TheHostsTranslatorsStayWhileTheModuleChangesAndCloses) {
    HostTranslator host;
    ASSERT_TRUE(QCoreApplication::installTranslator(&host));
    {
        ViewHarness view;
        configureLocale(view, "pseudo");
        EXPECT_EQ(QCoreApplication::translate("HostScreen", "Hello"), QStringLiteral("Bonjour"));
        EXPECT_TRUE(QCoreApplication::translate("ErrorScreen", "Go back").startsWith(QLatin1Char('[')));
        configureLocale(view, "en_US");
        EXPECT_EQ(QCoreApplication::translate("HostScreen", "Hello"), QStringLiteral("Bonjour"));
        EXPECT_EQ(QCoreApplication::translate("ErrorScreen", "Go back"), QStringLiteral("Go back"));
        configureLocale(view, "pseudo");
    }
    // The module gone, its catalogue goes with it; the host's stays.
    EXPECT_EQ(QCoreApplication::translate("ErrorScreen", "Go back"), QStringLiteral("Go back"));
    EXPECT_EQ(QCoreApplication::translate("HostScreen", "Hello"), QStringLiteral("Bonjour"));
    QCoreApplication::removeTranslator(&host);
}

}  // namespace
}  // namespace kinora::testing
