#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

namespace kinora::host {

/// The topmost item of the window that `target` names and that a person would see now, or null.
/// A target is an objectName, "objectName=text" for the item whose `text` is exactly that, or
/// "~Label": the visible, enabled item whose accessible name or shown text is Label (trimmed,
/// letter case ignored).
QQuickItem* topmostShown(const QQuickWindow& window, const QString& target);

/// Whether the item shows inside the window: visible, not empty, not faded out and not clipped
/// away by a scrolled ancestor.
bool shownOnScreen(const QQuickItem& item, const QQuickWindow& window);

/// Whether `item` is what a person would call `label`: its accessible name or the text it shows,
/// trimmed and compared without regard to case. Styled text counts by its words.
bool labelled(const QQuickItem& item, const QString& label);

}  // namespace kinora::host
