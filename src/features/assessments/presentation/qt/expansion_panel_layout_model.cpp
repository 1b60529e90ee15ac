#include "features/assessments/presentation/qt/expansion_panel_layout_model.h"

#include <cstdint>
#include <vector>

#include "features/assessments/presentation/expansion/expansion_panel_layout.h"

namespace kinora::qt {

ExpansionPanelLayoutModel::ExpansionPanelLayoutModel(QObject* parent)
    : QObject(parent), elements_([](const ExpansionPanelRow& row) { return row.slot; }, this) {}

void ExpansionPanelLayoutModel::setExpanded(const QVariantList& expanded) {
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    std::vector<bool> flags;
    flags.reserve(static_cast<std::size_t>(expanded.size()));
    for (const QVariant& flag : expanded) {
        flags.push_back(flag.toBool());
    }
    std::vector<ExpansionPanelRow> rows;
    for (const auto& element : layoutExpansionPanels(reinterpret_cast<std::uintptr_t>(this), flags)) {
        rows.push_back({.isGap = element.kind == ExpansionPanelElement<std::uintptr_t>::Kind::gap,
                        .panelIndex = element.panel,
                        .slot = element.key.value,
                        .key = element.key.toString()});
    }
    elements_.setRecords(rows);
    emit expandedChanged();
}

}  // namespace kinora::qt
