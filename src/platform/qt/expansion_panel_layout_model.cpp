#include "platform/qt/expansion_panel_layout_model.h"

#include <utility>

namespace kinora::qt {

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
    std::vector<Element> next = layoutExpansionPanels(reinterpret_cast<std::uintptr_t>(this), flags);

    // Both lists are in ascending key order: walk them together, dropping the rows whose keys are
    // gone and inserting the new ones where they belong.
    std::size_t row = 0;
    std::size_t wanted = 0;
    while (row < elements_.size() || wanted < next.size()) {
        const int position = static_cast<int>(row);
        if (wanted == next.size() ||
            (row < elements_.size() && elements_[row].key.value < next[wanted].key.value)) {
            beginRemoveRows({}, position, position);
            elements_.erase(elements_.begin() + position);
            endRemoveRows();
        } else if (row == elements_.size() || next[wanted].key.value < elements_[row].key.value) {
            beginInsertRows({}, position, position);
            elements_.insert(elements_.begin() + position, next[wanted]);
            endInsertRows();
            ++row;
            ++wanted;
        } else {
            // Same key, same element; only the panel that a gap is told to stand by may differ
            // (key 2i + 1 lies after panel i and before panel i + 1).
            if (!(elements_[row] == next[wanted])) {
                elements_[row] = next[wanted];
                emit dataChanged(index(position), index(position));
            }
            ++row;
            ++wanted;
        }
    }
    emit expandedChanged();
}

int ExpansionPanelLayoutModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(elements_.size());
}

QVariant ExpansionPanelLayoutModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Element& element = elements_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case IsGapRole:
            return element.kind == Element::Kind::gap;
        case PanelIndexRole:
            return element.panel;
        case KeyRole:
            return QString::fromStdString(element.key.toString());
        default:
            return {};
    }
}

QHash<int, QByteArray> ExpansionPanelLayoutModel::roleNames() const {
    return {{IsGapRole, "isGap"}, {PanelIndexRole, "panelIndex"}, {KeyRole, "key"}};
}

}  // namespace kinora::qt
