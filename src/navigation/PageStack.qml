import QtQuick

// The pages on screen, last on top: a pushed page slides in from the right over the one below,
// a popped page slides out to the right. Only the top page stays visible once a slide has ended,
// and taps are held back while a slide runs. It needs nothing from Qt Quick Controls, so the
// first screen starts without loading them.
Item {
    id: stack

    // The pages, bottom first. Reassigned, never changed in place, so that bindings follow.
    property var pages: []
    readonly property int depth: pages.length
    readonly property Item currentItem: pages.length > 0 ? pages[pages.length - 1] : null
    readonly property bool busy: slide.running

    property int slideDuration: 400

    // The system back for the top page: the page may take it and act (its screen's
    // `backRequested(event)` sets `event.accepted`). False when no page took it, so that whoever
    // owns the stack pops it. While pages slide it is held back, as taps are.
    function goBack() {
        if (busy)
            return true
        const page = currentItem
        if (!page || typeof page.backRequested !== "function")
            return false
        const event = { accepted: false }
        page.backRequested(event)
        return event.accepted
    }

    // The page at `index`, or null.
    function get(index) {
        return index >= 0 && index < pages.length ? pages[index] : null
    }

    // Creates a page from `component` with `properties` and puts it on top.
    function push(component, properties, animated) {
        finishSlide()
        const below = currentItem
        // Made at the stack's size, so that the page is laid out once, not at no size first.
        const page = component.createObject(stack, Object.assign({ width: stack.width, height: stack.height }, properties))
        page.width = Qt.binding(() => stack.width)
        page.height = Qt.binding(() => stack.height)
        pages = pages.concat([page])
        if (animated && below)
            startSlide(page, stack.width, below, -stack.width, null)
        else
            hideAllBut(page)
    }

    // Removes the pages above `index`; the page there shows again.
    function popTo(index, animated) {
        finishSlide()
        if (index < 0 || index >= pages.length - 1)
            return
        const leaving = pages.slice(index + 1)
        const top = pages[index]
        pages = pages.slice(0, index + 1)
        top.visible = true
        const shown = leaving[leaving.length - 1]
        for (const page of leaving) {
            if (page !== shown || !animated)
                page.destroy()
        }
        if (animated)
            startSlide(top, -stack.width, shown, stack.width, shown)
        else
            top.x = 0
    }

    // Removes every page at once.
    function clear() {
        finishSlide()
        for (const page of pages)
            page.destroy()
        pages = []
    }

    // `entering` slides from `enterFrom` to its place, `exiting` from its place to `exitTo`.
    function startSlide(entering, enterFrom, exiting, exitTo, destroyAfter) {
        entering.visible = true
        exiting.visible = true
        slide.entering = entering
        slide.exiting = exiting
        slide.destroyAfter = destroyAfter
        enterAnimation.from = enterFrom
        exitAnimation.to = exitTo
        slide.start()
    }

    // A new change ends a running slide at once, as if it had run to its end.
    function finishSlide() {
        if (slide.running)
            slide.complete()
        endSlide()
    }

    // What a slide leaves: the page that slid out deleted (a pop) or hidden (a push), and only
    // the top page visible. Runs once per slide, however it ended.
    function endSlide() {
        if (!slide.entering)
            return
        if (slide.destroyAfter)
            slide.destroyAfter.destroy()
        slide.entering = null
        slide.exiting = null
        slide.destroyAfter = null
        if (currentItem)
            hideAllBut(currentItem)
    }

    function hideAllBut(page) {
        for (const other of pages)
            other.visible = other === page
    }

    ParallelAnimation {
        id: slide

        property Item entering: null
        property Item exiting: null
        property Item destroyAfter: null

        NumberAnimation {
            id: enterAnimation
            target: slide.entering
            property: "x"
            to: 0
            duration: stack.slideDuration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: exitAnimation
            target: slide.exiting
            property: "x"
            from: 0
            duration: stack.slideDuration
            easing.type: Easing.OutCubic
        }

        onStopped: stack.endSlide()
    }

    // Holds back taps and drags while pages slide.
    MouseArea {
        anchors.fill: parent
        z: 1
        enabled: stack.busy
        preventStealing: true
    }
}
