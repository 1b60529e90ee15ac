/*
 * Keeps a Qt list model in step with successive lists of keyed rows. The constructor fixes the
 * role numbers, which data and updateRow translate to and from positions in a row's values.
 * setRows turns the difference between the old and new lists into single removals, insertions,
 * moves and updates, so views can follow each step.
 */
#include "platform/qt/record_list_model.h"

#include <algorithm>

namespace kinora::qt {

namespace {
constexpr int kKeyRole = Qt::UserRole;
}

// Field i gets role kKeyRole + 1 + i, so the third field (i = 2) is kKeyRole + 3, and data
// subtracts the same offset to get back to 2.
RecordListModelBase::RecordListModelBase(const QList<QByteArray>& fieldNames, QObject* parent)
    : QAbstractListModel(parent) {
    roleNames_.insert(kKeyRole, "rowKey");
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        roleNames_.insert(kKeyRole + 1 + static_cast<int>(i), fieldNames[i]);
    }
}

int RecordListModelBase::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModelBase::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == kKeyRole) {
        return row.key;
    }
    const int field = role - kKeyRole - 1;
    // Built-in roles such as Qt::DisplayRole lie below kKeyRole, give a negative field and so an
    // empty value.
    if (field < 0 || field >= row.values.size()) {
        return {};
    }
    return row.values[field];
}

QVariantMap RecordListModelBase::get(int row) const {
    QVariantMap values;
    if (row < 0 || row >= count()) {
        return values;
    }
    for (auto role = roleNames_.cbegin(); role != roleNames_.cend(); ++role) {
        values.insert(QString::fromUtf8(role.value()), data(index(row), role.key()));
    }
    return values;
}

// Keys must be distinct within a list. Going from A B C to C A D removes B, moves C ahead of A,
// leaves A in place and inserts D.
void RecordListModelBase::setRows(std::vector<Row> next) {
    const int countBefore = count();
    const auto keyIn = [](const std::vector<Row>& rows, const QVariant& key, std::size_t from = 0) {
        return std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end(),
                            [&key](const Row& row) { return row.key == key; });
    };

    // Rows whose key is gone leave first, from the end, so the indexes above stay valid.
    for (int row = count() - 1; row >= 0; --row) {
        if (keyIn(next, rows_[static_cast<std::size_t>(row)].key) == next.end()) {
            beginRemoveRows({}, row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        }
    }
    // Then, in the new order: a row already in place is updated, one further down moves up, a
    // new key is inserted.
    for (std::size_t wanted = 0; wanted < next.size(); ++wanted) {
        const int position = static_cast<int>(wanted);
        // Rows before `wanted` are already final, so the search starts there and a match can only
        // be in place or further down.
        const auto found = keyIn(rows_, next[wanted].key, wanted);
        if (found == rows_.end()) {
            beginInsertRows({}, position, position);
            rows_.insert(rows_.begin() + position, std::move(next[wanted]));
            endInsertRows();
            continue;
        }
        const int from = static_cast<int>(found - rows_.begin());
        if (from != position) {
            beginMoveRows({}, from, from, {}, position);
            // Taken out before the erase, which destroys the element and invalidates `found`.
            Row moved = std::move(*found);
            rows_.erase(found);
            rows_.insert(rows_.begin() + position, std::move(moved));
            endMoveRows();
        }
        updateRow(position, std::move(next[wanted]));
    }
    // Replacing one row by another leaves the count equal, and then no signal is sent.
    if (count() != countBefore) {
        emit countChanged();
    }
}

void RecordListModelBase::updateRow(int row, Row next) {
    Row& current = rows_[static_cast<std::size_t>(row)];
    QList<int> changed;
    for (qsizetype field = 0; field < next.values.size(); ++field) {
        if (field >= current.values.size() || current.values[field] != next.values[field]) {
            changed.push_back(kKeyRole + 1 + static_cast<int>(field));
        }
    }
    if (changed.isEmpty()) {
        return;
    }
    // Stored before the signal, because views answer dataChanged by reading the new values through
    // data.
    current = std::move(next);
    emit dataChanged(index(row), index(row), changed);
}

}  // namespace kinora::qt
