#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/record/record.h"
#include "platform/qt/qml_value.h"

namespace kinora::qt {

/// A list of records as a QML list model. Its roles are the record's field names (so a delegate
/// declares `required property string label`) and `rowKey`, the row's key. Setting new records
/// matches rows by key: a row whose key stays is updated in place (only its changed roles are
/// reported), so its delegate keeps its state; rows come, go and move with the list's own
/// animations.
class RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecordListModel)
    QML_UNCREATABLE("made by view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return static_cast<int>(rows_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }
    /// Row `row` as a map of its roles (empty outside the list).
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void countChanged();

protected:
    /// One row: its key and its values in the order of `fieldNames`.
    struct Row {
        QVariant key;
        QVariantList values;
    };

    RecordListModelBase(const QList<QByteArray>& fieldNames, QObject* parent);
    void setRows(std::vector<Row> next);

private:
    void updateRow(int row, Row next);

    QHash<int, QByteArray> roleNames_;
    std::vector<Row> rows_;
};

/// The list model of records `T`, keyed by `key(record)`, or by their place when no key is given.
///
///     RecordListModel<Assessment> assessments{[](const Assessment& a) { return a.id; }, this};
///     assessments.setRecords(list);
template <Record T>
class RecordListModel : public RecordListModelBase {
public:
    using KeyOf = std::function<QVariant(const T&, std::size_t)>;

    explicit RecordListModel(QObject* parent = nullptr)
        : RecordListModelBase(fieldNames(), parent),
          key_([](const T&, std::size_t place) { return QVariant::fromValue(static_cast<qint64>(place)); }) {}

    template <class F>
    RecordListModel(F key, QObject* parent)
        : RecordListModelBase(fieldNames(), parent),
          key_([key = std::move(key)](const T& record, std::size_t) { return toQml(key(record)); }) {}

    void setRecords(const std::vector<T>& records) {
        std::vector<Row> rows;
        rows.reserve(records.size());
        for (std::size_t place = 0; place < records.size(); ++place) {
            const T& record = records[place];
            Row row{key_(record, place), {}};
            forEachField(record, [&row](std::string_view, std::string_view, const auto& member) {
                row.values.push_back(toQml(member));
            });
            rows.push_back(std::move(row));
        }
        setRows(std::move(rows));
    }

private:
    static QList<QByteArray> fieldNames() {
        QList<QByteArray> names;
        forEachFieldDescriptor<T>([&names](const auto& field) {
            names.push_back(QByteArray(field.name.data(), static_cast<qsizetype>(field.name.size())));
        });
        return names;
    }

    KeyOf key_;
};

}  // namespace kinora::qt
