// The QML item KinoraView as a QML host uses it: found by `import Kinora.Embed` on the import
// path (QML_IMPORT_PATH), placed beside the host's own items.
#include <kinora/channel.h>
#include <kinora/kinora_module.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "host_side.h"

namespace {

using kinora::test::findIn;
using kinora::test::processUntil;

// A host page: its own header above the module's item.
constexpr const char* kHostPage = R"(
import QtQuick
import Kinora.Embed
Item {
    width: 390; height: 844
    property alias view: view
    property var events: []
    Rectangle {
        objectName: "host-header"; width: parent.width; height: 120; color: "teal"
        MouseArea { anchors.fill: parent; onClicked: events = events.concat(["header tapped"]) }
    }
    KinoraView {
        id: view
        objectName: "module-view"
        y: 120; width: parent.width; height: parent.height - 120
        onConfigurationAccepted: events = events.concat(["accepted"])
        onConfigurationRejected: (error) => events = events.concat(["rejected: " + error])
        onUsageReceived: (usageJson) => events = events.concat(["usage " + usageJson])
        onCloseRequested: events = events.concat(["close"])
    }
}
)";

QString configuration(const QJsonValue& userId) {
    QJsonObject json{{kinora::config::kApiKey, "k"}, {kinora::config::kUserId, userId},
                     {kinora::config::kApiBaseUrl, "http://127.0.0.1:9"},
                     {kinora::config::kStartingPage, kinora::startingPage::kAssessments}};
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

class QmlItemTest : public ::testing::Test {
protected:
    QmlItemTest() {
        window.resize(390, 844);
        engine.addImportPath(QStringLiteral(KINORA_QML_BUILD_DIR));
    }

    // A host item made from `qml` inside the window; fails the test when it cannot be made.
    QQuickItem* make(const char* qml) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/host.qml")));
        const QString errors = component.errorString();
        auto* item = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(item, nullptr) << errors.toStdString();
        if (item != nullptr) {
            item->setParent(&engine);
            item->setParentItem(window.contentItem());
        }
        return item;
    }

    QQuickItem* find(const char* objectName) { return findIn(window.contentItem(), QString::fromLatin1(objectName)); }
    static QStringList events(QQuickItem* host) { return host->property("events").toStringList(); }

    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(QmlItemTest, FillsTheItemTheHostGivesBesideTheHostsOwnItems) {
    window.setTitle("host title");
    QQuickItem* host = make(kHostPage);
    ASSERT_NE(host, nullptr);
    window.show();
    auto* view = host->property("view").value<QQuickItem*>();
    ASSERT_TRUE(view->property("running").toBool()) << view->property("error").toString().toStdString();
    ASSERT_TRUE(processUntil([&] { return find("page-stack") != nullptr; }));

    QQuickItem* root = find("kinora-root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parentItem(), view);
    EXPECT_EQ(root->mapToScene(QPointF(0, 0)), QPointF(0, 120));
    EXPECT_EQ(root->size(), QSizeF(390, 724));
    EXPECT_TRUE(view->clip());
    view->setSize(QSizeF(300, 500));
    EXPECT_EQ(root->size(), QSizeF(300, 500));
    EXPECT_NE(find("host-header"), nullptr);
    EXPECT_EQ(window.title(), "host title");
}

TEST_F(QmlItemTest, TakesEachConfigurationAndHandsTheCountersBackBeforeClosing) {
    QQuickItem* host = make(kHostPage);
    ASSERT_NE(host, nullptr);
    window.show();
    auto* view = host->property("view").value<QQuickItem*>();
    view->setProperty("configuration", configuration("u"));
    ASSERT_TRUE(processUntil([&] { return find("custom-back-button") != nullptr && !events(host).isEmpty(); }));
    EXPECT_EQ(events(host), QStringList{"accepted"});

    view->setProperty("configuration", configuration(7));  // a user id must be text
    ASSERT_TRUE(processUntil([&] { return events(host).size() == 2; }));
    EXPECT_TRUE(events(host)[1].startsWith("rejected: ") && events(host)[1].size() > 10) << events(host)[1].toStdString();

    kinora::test::tap(*find("custom-back-button"));
    ASSERT_TRUE(processUntil([&] { return events(host).size() == 4; }));
    const QStringList seen = events(host);
    EXPECT_EQ(seen[3], "close");
    ASSERT_TRUE(seen[2].startsWith("usage ")) << seen[2].toStdString();
    const QJsonObject counters = QJsonDocument::fromJson(seen[2].mid(6).toUtf8()).object();
    for (const char* key : {kinora::usage::kAssessmentsStarted, kinora::usage::kAssessmentsSubmitted,
                            kinora::usage::kExercisesViewed, kinora::usage::kWorkoutsStarted,
                            kinora::usage::kWorkoutsCompleted}) {
        EXPECT_EQ(counters.value(key).toInt(-1), 0) << key;
    }
}

// A dialog of the module lies over the module's item alone: the host's header beside it stays
// as it was and takes its taps, while the module's rectangle is dimmed and takes none.
TEST_F(QmlItemTest, TheModulesDialogsDimAndBlockOnlyTheModulesItem) {
    QQuickItem* host = make(kHostPage);
    ASSERT_NE(host, nullptr);
    window.show();
    host->property("view").value<QQuickItem*>()->setProperty("configuration", configuration("u"));
    ASSERT_TRUE(processUntil([&] { return find("custom-back-button") != nullptr && !events(host).isEmpty(); }));
    QQuickItem* back = find("custom-back-button");
    const QPoint header(200, 60);
    const QPoint module = back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();
    ASSERT_GT(module.y(), 120);
    const QImage before = window.grabWindow();

    // The module's own frame of a dialog, made in the module's engine as its screens make it.
    QQuickItem* root = find("kinora-root");
    QQmlComponent component(qmlEngine(root), QUrl(QStringLiteral("qrc:/qt/qml/Kinora/common/ModalFrame.qml")));
    QObject* dialog = component.create();
    ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
    dialog->setParent(root);
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(processUntil([&] { return dialog->property("opened").toBool(); }));

    const QImage after = window.grabWindow();
    EXPECT_EQ(after.pixelColor(header), before.pixelColor(header)) << "the host's header is not dimmed";
    EXPECT_NE(after.pixelColor(module), before.pixelColor(module)) << "the module is dimmed";
    QTest::mouseClick(&window, Qt::LeftButton, {}, header);
    QTest::mouseClick(&window, Qt::LeftButton, {}, module);
    processUntil([] { return false; }, 200);
    EXPECT_TRUE(dialog->property("opened").toBool()) << "a tap on the host's header leaves the dialog open";
    EXPECT_EQ(events(host), (QStringList{"accepted", "header tapped"})) << "the module's back button took no tap: " << events(host).join(" | ").toStdString();
}

// One module per process: a second item, or a C++ module, while one lives is refused with a
// reason; once the first is gone a new one runs.
TEST_F(QmlItemTest, ASecondModuleWhileOneLivesIsRefusedWithAReason) {
    QPointer<QQuickItem> first = make("import Kinora.Embed\nKinoraView { width: 390; height: 844 }");
    ASSERT_TRUE(first && first->property("running").toBool());

    QQuickItem* second = make("import Kinora.Embed\nKinoraView { width: 390; height: 844 }");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->property("running").toBool());
    EXPECT_TRUE(second->property("error").toString().contains("already running")) << second->property("error").toString().toStdString();
    EXPECT_TRUE(second->childItems().isEmpty());
    EXPECT_THROW(kinora::Module{}, std::logic_error);

    delete first;
    delete second;
    QQuickItem* third = make("import Kinora.Embed\nKinoraView { width: 390; height: 844 }");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->property("running").toBool());
    EXPECT_TRUE(third->property("error").toString().isEmpty());
}

// Deletes its target at once when called: a host whose handler drops the page that holds the
// item (a StackView's pop without a transition).
class Dropper : public QObject {
    Q_OBJECT

public:
    QPointer<QObject> target;

public slots:
    void drop() { delete target.data(); }
};

TEST_F(QmlItemTest, AHostMayDestroyTheItemFromItsHandler) {
    QPointer<QQuickItem> view = make("import Kinora.Embed\nKinoraView { width: 390; height: 844 }");
    ASSERT_TRUE(view);
    window.show();
    view->setProperty("configuration", configuration("u"));
    ASSERT_TRUE(processUntil([&] { return find("custom-back-button") != nullptr; }));
    Dropper dropper;
    dropper.target = view.data();
    ASSERT_TRUE(QObject::connect(view.data(), SIGNAL(usageReceived(QString)), &dropper, SLOT(drop())));

    kinora::test::tap(*find("custom-back-button"));
    ASSERT_TRUE(processUntil([&] { return view.isNull(); }));
    processUntil([] { return false; }, 200);  // whatever the module had queued runs, or is dropped
    // The module went with its item: a new one can start.
    EXPECT_NO_THROW(kinora::Module{});
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "qml_item_test.moc"
