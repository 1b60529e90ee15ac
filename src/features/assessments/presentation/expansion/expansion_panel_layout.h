#pragma once

#include <cstddef>
#include <vector>

#include "features/assessments/presentation/expansion/salted_key.h"

namespace kinora {

/// One element of an expansion panel list: a panel card, or the gap of 16 that sets an open
/// panel apart from its closed neighbours.
template <class Salt>
struct ExpansionPanelElement {
    enum class Kind { gap, panel };

    Kind kind = Kind::panel;
    /// The panel drawn, or the panel the gap stands next to.
    int panel = 0;
    /// Panel i is keyed 2i, the gap before it 2i − 1 and the gap after it 2i + 1, so the keys
    /// rise in display order and an element keeps its key while gaps come and go around it.
    SaltedKey<Salt, int> key;

    bool operator==(const ExpansionPanelElement&) const = default;
};

/// The elements of a list whose panels are open as `expanded` says, in display order:
/// - before panel i, a gap when it is open, is not the first and panel i − 1 is closed;
/// - panel i;
/// - after panel i, a gap when it is open and is not the last.
/// Between two neighbours there is at most one gap: one when either of them is open.
template <class Salt>
std::vector<ExpansionPanelElement<Salt>> layoutExpansionPanels(const Salt& salt,
                                                               const std::vector<bool>& expanded) {
    using Element = ExpansionPanelElement<Salt>;
    std::vector<Element> elements;
    const int count = static_cast<int>(expanded.size());
    for (int i = 0; i < count; ++i) {
        const bool open = expanded[static_cast<std::size_t>(i)];
        if (open && i != 0 && !expanded[static_cast<std::size_t>(i - 1)]) {
            elements.push_back({Element::Kind::gap, i, {salt, 2 * i - 1}});
        }
        elements.push_back({Element::Kind::panel, i, {salt, 2 * i}});
        if (open && i != count - 1) {
            elements.push_back({Element::Kind::gap, i, {salt, 2 * i + 1}});
        }
    }
    return elements;
}

}  // namespace kinora
