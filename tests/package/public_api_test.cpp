// The embedding API through the shared library, as a host uses it.
#include <kinora/kinora_module.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "host_side.h"
#include "services/method_channel.h"

namespace {

using kinora::test::findIn;
using kinora::test::processUntil;

// GoogleTest builds the fixture anew for each test, after main() has made the QGuiApplication that
// a window needs. The constructor connects before a test shows the module, so no answer is missed.
// The window is declared before the module and so outlives it.
class PublicModuleTest : public ::testing::Test {
protected:
    PublicModuleTest() {
        window.resize(390, 844);
        QObject::connect(&module, &kinora::Module::configurationAccepted, [this] { answers << "accepted"; });
        QObject::connect(&module, &kinora::Module::configurationRejected,
                         [this](const QString& error) { answers << "rejected: " + error; });
        QObject::connect(&module, &kinora::Module::usageReceived, [this](const QString& json) { usage << json; });
        QObject::connect(&module, &kinora::Module::closeRequested, [this] { ++closeRequests; });
    }

    QQuickItem* find(const char* objectName) { return findIn(window.contentItem(), QString::fromLatin1(objectName)); }

    QQuickWindow window;
    kinora::Module module;
    QStringList answers;
    QStringList usage;
    int closeRequests = 0;
};

TEST_F(PublicModuleTest, AnswersEachConfigurationInTurn) {
    module.showIn(window);
    EXPECT_TRUE(module.isShown());
    module.sendConfiguration(R"({"apiKey":"k","userId":"u"})");
    module.sendConfiguration(R"({"apiKey":"k","userId":7})");
    module.sendConfiguration("not json");
    // The assertion ends the test here if fewer than three answers came, before they are read by
    // index.
    ASSERT_TRUE(processUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[0], "accepted");
    EXPECT_TRUE(answers[1].startsWith("rejected: ")) << answers[1].toStdString();
    // The prefix is the fixture's own, so a longer text means the module gave a reason.
    EXPECT_GT(answers[1].size(), QString("rejected: ").size());
    EXPECT_TRUE(answers[2].startsWith("rejected: ")) << answers[2].toStdString();

    module.hide();
    EXPECT_FALSE(module.isShown());
    // No events are processed between hide() and this search, so the screens must have left the
    // tree when hide() returns.
    EXPECT_EQ(find("page-stack"), nullptr);
}

TEST_F(PublicModuleTest, LeavingHandsTheCountersToTheHostAndAsksToClose) {
    module.showIn(window);
    window.show();
    QJsonObject configuration{{kinora::config::kApiKey, "k"}, {kinora::config::kUserId, "u"},
                              {kinora::config::kStartingPage, kinora::startingPage::kAssessments}};
    module.sendConfiguration(QString::fromUtf8(QJsonDocument(configuration).toJson()));
    ASSERT_TRUE(processUntil([&] { return find("custom-back-button") != nullptr && answers == QStringList{"accepted"}; }));

    kinora::test::tap(*find("custom-back-button"));
    ASSERT_TRUE(processUntil([&] { return closeRequests == 1; }));
    // The counters must have arrived, exactly once, by the time the module asks to close.
    ASSERT_EQ(usage.size(), 1);
    const QJsonObject counters = QJsonDocument::fromJson(usage.front().toUtf8()).object();
    for (const char* key : {kinora::usage::kAssessmentsStarted, kinora::usage::kAssessmentsSubmitted,
                            kinora::usage::kExercisesViewed, kinora::usage::kWorkoutsStarted,
                            kinora::usage::kWorkoutsCompleted}) {
        // A counter that is missing or not a number reads as -1, so it fails instead of passing
        // for 0.
        EXPECT_EQ(counters.value(key).toInt(-1), 0) << key;
    }
}

TEST(PublicNames, MatchTheModulesOwn) {
    EXPECT_EQ(kinora::kChannelName, kinora::kHostChannelName);
    // The function answers from the library and the macro is compiled in from the header, so a
    // mismatched pair shows here.
    EXPECT_STREQ(kinora::versionString(), KINORA_VERSION_STRING);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Qt picks its platform when the application object is built, so this comes before it. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
