/*
 * Checks when list rows and asynchronously created objects are built, relative to the frames a
 * window draws. The fixture installs an incubation controller in the engine and makes it follow
 * the window's content item. The tests then steer building by hiding, showing and grabbing the
 * window, and run event turns until nothing is left incubating.
 */
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "main/qt/frame_incubation.h"
#include "view_harness.h"

namespace kinora::testing {
namespace {

// Rows of 100 in a window 400 high, with room made ready for a thousand more while scrolling.
constexpr auto kList =
    "import QtQuick\nListView { cacheBuffer: 1000; model: 40; delegate: Rectangle { objectName: 'row'; width: 390; height: 100 } }";

class FrameIncubationView : public ::testing::Test {
protected:
    FrameIncubationView() {
        view.engine().setIncubationController(&incubation);
        incubation.follow(view.window().contentItem());
    }
    // The members go in reverse order, so the controller dies before the view's engine. Detaching
    // it here keeps the engine from holding a dangling pointer in between.
    ~FrameIncubationView() override { view.engine().setIncubationController(nullptr); }

    std::size_t rows() const { return view.findAll(QStringLiteral("row")).size(); }

    /// Lets the slices run that the frames drawn so far allowed (a bounded number of turns).
    void runSlices() {
        for (int turn = 0; turn < 200 && incubation.incubatingObjectCount() > 0; ++turn) {
            QCoreApplication::processEvents();
            view.settle();
        }
    }

    ViewHarness view{{}, QSize(390, 400)};
    qt::FrameIncubation incubation;
};

TEST_F(FrameIncubationView, TheFirstFrameHoldsOnlyTheRowsItShowsAndTheRestComeAfter) {
    view.window().hide();
    view.settle();
    ASSERT_NE(view.load(QString::fromLatin1(kList)), nullptr);
    std::size_t rowsInFirstFrame = 0;
    QObject::connect(&view.window(), &QQuickWindow::frameSwapped, &view.window(), [&] {
        // Later frames must not overwrite the count, and frames without rows leave it at zero for
        // the next one.
        if (rowsInFirstFrame == 0) {
            rowsInFirstFrame = rows();
        }
    }, Qt::DirectConnection);

    view.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view.window()));
    view.grab();
    runSlices();
    // A height of 400 over rows of 100 gives 4, and a fifth may start at the lower edge.
    EXPECT_GE(rowsInFirstFrame, 4U);
    EXPECT_LE(rowsInFirstFrame, 5U) << "the rows the window shows, no more";
    EXPECT_EQ(incubation.incubatingObjectCount(), 0);
    // The window plus its buffer spans 400 + 1000 units, hence 14 rows.
    EXPECT_GE(rows(), 14U) << "the rows a thousand units below are ready for scrolling";
}

TEST_F(FrameIncubationView, WhatIsAskedForWhileTheWindowIsHiddenIsBuiltAfterItsNextFrame) {
    ASSERT_NE(view.load(QStringLiteral("import QtQuick\nItem {}")), nullptr);
    view.grab();
    view.window().hide();
    view.settle();

    QQmlComponent component(&view.engine());
    component.setData("import QtQuick\nItem {}", QUrl());
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    for (int turn = 0; turn < 20; ++turn) {
        QCoreApplication::processEvents();
        view.settle();
    }
    EXPECT_TRUE(incubator.isLoading()) << "a hidden window builds nothing";

    view.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view.window()));
    view.grab();
    runSlices();
    ASSERT_TRUE(incubator.isReady());
    // The incubator hands its finished object to the caller, who has to delete it.
    delete incubator.object();
}

}  // namespace
}  // namespace kinora::testing
