#pragma once

class QQuickItem;

namespace kinora::qt {

/// Makes assistive technology read the module's items as they look: an item that is not enabled,
/// or whose `ReaderState.disabled` is set, is disabled; a text or a heading takes no focus and
/// offers no SetFocus action; `ReaderState` adds expandable, expanded and busy. Everything else
/// is Qt Quick's own reading of the item. Installed once per process (later calls do nothing);
/// it reads every accessible item of the process, the host's own too.
void installAccessibleItems();

/// The item whose press or toggle a screen reader asked for last, while it still exists: the
/// control that opened a dialog, when a reader's user opened it.
QQuickItem* lastItemActivatedByReader();

}  // namespace kinora::qt
