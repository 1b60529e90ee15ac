/*
 * Turns open and closed flags into keyed rows of panels and gaps: setExpanded() lays out the whole
 * list again and hands it to the row model, which matches rows by slot.
 */
#include "features/assessments/presentation/qt/expansion_panel_layout_model.h"

#include <cstdint>
#include <vector>

#include "features/assessments/presentation/expansion/expansion_panel_layout.h"

namespace kinora::qt {

ExpansionPanelLayoutModel::ExpansionPanelLayoutModel(QObject* parent)
    : QObject(parent), elements_([](const ExpansionPanelRow& row) { return row.slot; }, this) {}

void ExpansionPanelLayoutModel::setExpanded(const QList<bool>& expanded) {
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    const std::vector<bool> flags(expanded.begin(), expanded.end());
    std::vector<ExpansionPanelRow> rows;
    // This object's address salts the keys, so two models alive together get different keys for
    // the same panel.
    for (const auto& element : layoutExpansionPanels(reinterpret_cast<std::uintptr_t>(this), flags)) {
        rows.push_back({.isGap = element.kind == ExpansionPanelElement<std::uintptr_t>::Kind::gap,
                        .panelIndex = element.panel,
                        .slot = element.key.value,
                        .key = element.key.toString()});
    }
    elements_.setRecords(rows);
    // Emitted after the rows are set, so a handler already finds elements matching the new flags.
    emit expandedChanged();
}

}  // namespace kinora::qt
