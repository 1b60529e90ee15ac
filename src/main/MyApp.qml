import QtQuick
import Kinora

// The module's root view: the router's page stack in the host's theme.
Item {
    id: root
    objectName: "kinora-root"

    // Under the pages. Hidden while the top page stands still and says it covers its whole area
    // with opaque colour itself (`opaque`): a player redraws the window at every video frame, and
    // on a software rasteriser a full-window layer that nobody sees costs as much as a tenth of
    // each frame.
    Rectangle {
        objectName: "root-background"
        anchors.fill: parent
        color: Theme.surfaceColor
        visible: stack.busy || !(stack.currentItem?.opaque ?? false)
    }

    RouterModel {
        id: router
        onPagesChanged: root.syncStack()
    }

    // Each page of the stack: the route's screen, told which page it is when it asks.
    Component {
        id: pageHost
        Item {
            id: host
            property var page
            /// The route's screen covers the page with opaque colour.
            readonly property bool opaque: screen.item?.opaque === true

            // Offers the system back to the route's screen, when it listens for it.
            signal backRequested(var event)
            onBackRequested: (event) => {
                if (screen.item && typeof screen.item.backRequested === "function")
                    screen.item.backRequested(event)
            }

            Loader {
                id: screen
                anchors.fill: parent
                source: host.page ? host.page.screen : ""
                onLoaded: if (screen.item.hasOwnProperty("page")) screen.item.page = host.page
            }
        }
    }

    // The module's dialogs are not modal to Qt (that would dim and block a QML host's own items
    // too): the screens below an open one take no pointer input.
    PointerShield {
        anchors.fill: parent
        shielding: SystemBack.modalOpen

        PageStack {
            id: stack
            objectName: "page-stack"
            anchors.fill: parent
        }
    }

    // A phone's back key or gesture, and Escape: an open dialog or sheet closes first; then the
    // top page may act on it; otherwise it does what the round back button does: pop, or leave
    // the module from its first page.
    function goBack() {
        if (SystemBack.dismissModal() || stack.goBack())
            return
        if (KinoraNavigation.canPop())
            KinoraNavigation.pop()
        else
            KinoraNavigation.exit()
    }

    BackKeyFilter {
        onTriggered: root.goBack()
    }

    // Brings the view's stack in line with the router's: pages both share stay, the rest is
    // popped and the router's new pages pushed. A new router shares nothing and replaces all.
    function syncStack() {
        const pages = router.pages
        let shared = 0
        while (shared < stack.depth && shared < pages.length) {
            const item = stack.get(shared)
            if (!item || !item.page || item.page.key !== pages[shared].key)
                break
            shared++
        }
        if (shared === 0) {
            stack.clear()
        } else if (stack.depth > shared) {
            stack.popTo(shared - 1, true)
        }
        for (let i = shared; i < pages.length; ++i)
            stack.push(pageHost, { page: pages[i] }, i === pages.length - 1 && shared > 0)
    }

    Component.onCompleted: {
        ModalLayer.item = root
        syncStack()
    }
}
