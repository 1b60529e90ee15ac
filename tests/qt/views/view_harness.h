#pragma once

#include <QImage>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

#include "core/async/virtual_event_loop.h"
#include "core/store/store.h"
#include "main/qt/module_translator.h"

namespace kinora::testing {

/// Prepares the process for views: the rendering backend (software on the offscreen platform,
/// where there is no OpenGL) and the module's QML types. Call once, after the application object.
void prepareViewProcess();

/// One QML view in a real window, with a store in virtual time attached to its engine.
///
///     ViewHarness view;
///     view.load("import Kinora\nPrimaryButton { label: 'Confirm' }");
///     view.tap(view.find("primary-button"));
class ViewHarness {
public:
    explicit ViewHarness(std::vector<Override> overrides = {}, QSize windowSize = {390, 844});
    ~ViewHarness();
    ViewHarness(const ViewHarness&) = delete;
    ViewHarness& operator=(const ViewHarness&) = delete;

    VirtualEventLoop& loop() { return loop_; }
    Store& store() { return *store_; }
    QQmlEngine& engine() { return *engine_; }
    QQuickWindow& window() { return *window_; }

    /// Creates the view from QML text as the window's content; an item without a size of its own
    /// fills the window. Returns null (and prints the errors) when the QML does not load.
    QQuickItem* load(const QString& qml);
    QQuickItem* root() const { return root_; }
    /// Destroys the loaded view at once.
    void unload();

    /// Gives the window another size; a loaded view that fills it follows.
    void resize(QSize windowSize);

    /// The first item (depth first) with that objectName, or null.
    QQuickItem* find(const QString& objectName) const;
    /// Every item with that objectName, in tree order.
    std::vector<QQuickItem*> findAll(const QString& objectName) const;

    void tap(QQuickItem* item);
    void doubleTap(QQuickItem* item);
    /// Presses at `from` and moves in steps to `to` (points in the item's own coordinates), then
    /// releases.
    void drag(QQuickItem* item, QPointF from, QPointF to, int steps = 10);

    /// The same with one finger on a touch screen; Qt Quick makes mouse events of the touch for
    /// the items that take only those, as on a phone.
    void touchTap(QQuickItem* item);
    /// Touches at `from`, moves in steps to `to` (each at least a millisecond after the one
    /// before, as Qt's touch events are stamped) and lifts the finger: a long drag in few steps
    /// ends in a fling.
    void touchDrag(QQuickItem* item, QPointF from, QPointF to, int steps = 10);

    /// Moves virtual time and lets Qt deliver what that caused.
    void advance(Duration duration);
    /// Delivers pending Qt events and work due now in virtual time, then renders the frames that
    /// polish the items, so the view ends laid out.
    void settle();

    QImage grab();

private:
    void renderScheduledFrames();
    QPoint scenePoint(QQuickItem* item, QPointF local) const;

    VirtualEventLoop loop_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    // As in the module: the views' texts follow the configuration's locale.
    std::unique_ptr<qt::ModuleTranslator> translator_;
    QQuickItem* root_ = nullptr;
};

}  // namespace kinora::testing
