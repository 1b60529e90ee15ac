import QtQuick
import Kinora

// The page of the player's lead-in and complete views: the beige background at 40 %, the
// content from the top (scrolling when a larger text style makes it taller than the room) and the
// footer on the same background.
Rectangle {
    id: root

    default property alias content: holder.data

    color: Theme.surfaceColor

    Rectangle {
        anchors.fill: parent
        color: Theme.tint(Theme.kinoraBeige, 0.4)
    }

    AppBarSpacing {
        id: top
        anchors.top: parent.top
    }

    Flickable {
        id: body
        objectName: "lead-in-scroll"
        anchors.top: top.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        contentWidth: width
        contentHeight: holder.height
        // Not clipped: at the default styles the coming-up video's frame reaches a little into the
        // footer's band on the smallest phone, as it always has.
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        // As tall as the content: the Flickable's own content item takes the height given to
        // it, so measuring that one would feed the height back into itself.
        Item {
            id: holder
            width: body.width
            height: childrenRect.height
        }
    }

    PoweredByBottom {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        shadow: false
        color: "transparent"
    }
}
