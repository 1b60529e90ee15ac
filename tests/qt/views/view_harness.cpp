#include "view_harness.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <functional>

#include "common/qt/accessible_item.h"
#include "common/qt/view_support.h"
#include "platform/qt/view_model.h"

// Generated with the QML module "Kinora"; a static library needs it called by hand.
void qml_register_types_Kinora();

namespace kinora::testing {

void prepareViewProcess() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    // Qt Quick merges the touch moves that arrive between two frames into one. A test sends a
    // gesture's moves without frames in between, so all of them would merge into the first move
    // past the drag threshold, which a list takes as the start of the drag and does not follow:
    // whether the list moved would depend on how busy the machine is.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    qml_register_types_Kinora();
}

ViewHarness::ViewHarness(std::vector<Override> overrides, QSize windowSize)
    : store_(std::make_unique<Store>(loop_, std::move(overrides))),
      engine_(std::make_unique<QQmlEngine>()),
      window_(std::make_unique<QQuickWindow>()) {
    prepareViewProcess();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    qt::attachStore(*engine_, *store_);
    qt::installViewSupport(*engine_);
    translator_ = std::make_unique<qt::ModuleTranslator>(*store_, *engine_);
    // As the module does at start-up, before any item is read.
    qt::installAccessibleItems();
    window_->setColor(Qt::white);
    window_->resize(windowSize);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        std::fprintf(stderr, "the view's window was not exposed\n");
    }
    // As on a phone, the window has the input: Qt Quick holds back a touch drag in a window that
    // has not been activated.
    window_->requestActivate();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        std::fprintf(stderr, "the view's window was not activated\n");
    }
}

ViewHarness::~ViewHarness() {
    unload();
    // The scene graph and the engine hand some of their objects to deleteLater: delete them now,
    // while their owners' resources still exist.
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    translator_.reset();
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loop_.runPending();
}

QQuickItem* ViewHarness::load(const QString& qml) {
    unload();
    QQmlComponent component(engine_.get());
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/kinora-view-test/View.qml")));
    QObject* created = component.create(engine_->rootContext());
    if (created == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    root_ = qobject_cast<QQuickItem*>(created);
    if (root_ == nullptr) {
        delete created;
        std::fprintf(stderr, "the view is not an Item\n");
        return nullptr;
    }
    root_->setParentItem(window_->contentItem());
    if (root_->width() <= 0) {
        root_->setWidth(root_->implicitWidth() > 0 ? root_->implicitWidth() : window_->width());
    }
    if (root_->height() <= 0) {
        root_->setHeight(root_->implicitHeight() > 0 ? root_->implicitHeight() : window_->height());
    }
    settle();
    return root_;
}

void ViewHarness::resize(QSize windowSize) {
    const bool fills = root_ != nullptr && root_->size() == window_->size();
    window_->resize(windowSize);
    if (fills) {
        root_->setSize(windowSize);
    }
    settle();
}

void ViewHarness::unload() {
    delete root_;
    root_ = nullptr;
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
void collect(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& found) {
    if (item->objectName() == name) {
        found.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, name, found);
    }
}
}  // namespace

QQuickItem* ViewHarness::find(const QString& objectName) const {
    const auto all = findAll(objectName);
    return all.empty() ? nullptr : all.front();
}

std::vector<QQuickItem*> ViewHarness::findAll(const QString& objectName) const {
    std::vector<QQuickItem*> found;
    collect(window_->contentItem(), objectName, found);
    return found;
}

QPoint ViewHarness::scenePoint(QQuickItem* item, QPointF local) const {
    return item->mapToScene(local).toPoint();
}

void ViewHarness::tap(QQuickItem* item) {
    const QPoint at = scenePoint(item, QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void ViewHarness::doubleTap(QQuickItem* item) {
    const QPoint at = scenePoint(item, QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void ViewHarness::drag(QQuickItem* item, QPointF from, QPointF to, int steps) {
    const QPoint start = scenePoint(item, from);
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, start);
    for (int i = 1; i <= steps; ++i) {
        const QPointF at = from + (to - from) * (static_cast<double>(i) / steps);
        QTest::mouseMove(window_.get(), scenePoint(item, at));
    }
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, scenePoint(item, to));
    settle();
}

namespace {
QPointingDevice* touchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}
}  // namespace

void ViewHarness::touchTap(QQuickItem* item) {
    const QPoint at = scenePoint(item, QPointF(item->width() / 2, item->height() / 2));
    QTest::touchEvent(window_.get(), touchScreen()).press(0, at);
    QTest::touchEvent(window_.get(), touchScreen()).release(0, at);
    settle();
}

void ViewHarness::touchDrag(QQuickItem* item, QPointF from, QPointF to, int steps) {
    // One sequence for the whole gesture, so every move carries the point's earlier positions.
    QTest::QTouchEventSequence finger = QTest::touchEvent(window_.get(), touchScreen(), false);
    finger.press(0, scenePoint(item, from)).commit();
    for (int i = 1; i <= steps; ++i) {
        const QPointF at = from + (to - from) * (static_cast<double>(i) / steps);
        finger.move(0, scenePoint(item, at)).commit();
    }
    finger.release(0, scenePoint(item, to)).commit();
    settle();
}

void ViewHarness::advance(Duration duration) {
    loop_.advance(duration);
    settle();
}

void ViewHarness::settle() {
    loop_.runPending();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    loop_.runPending();
    renderScheduledFrames();
}

void ViewHarness::renderScheduledFrames() {
    // Qt Quick polishes its items (a ListView makes its rows, a layout sizes its cells) in the
    // next frame, and the platform asks for that frame only after an idle timer in real time. A
    // fast machine gets here before the timer fires, a slow one after: render the frame now, so
    // every settle() ends with the view laid out whatever the machine's speed. A polish can
    // schedule another (rows that size a layout); the bound only guards against a loop that
    // never settles.
    constexpr int kMaxFrames = 16;
    for (int frame = 0; frame < kMaxFrames && QQuickTest::qIsPolishScheduled(window_.get()); ++frame) {
        QEvent updateRequest(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window_.get(), &updateRequest);
        QCoreApplication::sendPostedEvents();
        loop_.runPending();
    }
}

QImage ViewHarness::grab() {
    settle();
    return window_->grabWindow();
}

}  // namespace kinora::testing
