#pragma once

#include <QJsonObject>

class QQuickWindow;

namespace kinora::host {

/// What the window shows a sighted person, for a screen-reader check to hold against the
/// accessible tree:
///   "texts":   every text drawn on screen, top to bottom, as {"text", "x", "y", "modal"}, where
///              "modal" says it lies inside an open modal popup;
///   "greyed":  the accessible names of the controls drawn in the theme's disabled grey, with
///              whether the item is enabled ({"name", "enabled"}); null when the theme could not
///              be read;
///   "controls": every named item on screen other than a text, as {"name", "kind"}, its kind the
///              item's objectName (what sort of control it is: "custom-back-button");
///   "modal":   whether a modal popup (a dialog or a sheet) is open.
QJsonObject screenInventory(QQuickWindow& window);

}  // namespace kinora::host
