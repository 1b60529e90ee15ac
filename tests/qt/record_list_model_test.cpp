/*
 * Checks the list model through the signals it sends when setRecords replaces one list with
 * another. Signal spies count the insertions, removals, moves and changes for chosen before and
 * after lists, with rows matched by the record's id. A randomised test then rebuilds the rows from
 * the signals alone and compares them with the list that was set, and a last test covers a model
 * without a key function, where a row's place is its key.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/record/record.h"
#include "platform/qt/record_list_model.h"

namespace {

// The names in quotes are the role names under which the model offers the fields. The default
// values let a test write {1, "Squat"} and get done = false.
struct Exercise {
    int id = 0;
    std::string name{};
    bool done = false;
    KINORA_RECORD(Exercise, (id, "id"), (name, "name"), (done, "done"))
};

using kinora::qt::RecordListModel;

struct ListFixture : ::testing::Test {
    // Has to stay the first member: the spies below connect to it in their initialisers, and
    // members are initialised in order of declaration.
    RecordListModel<Exercise> list{[](const Exercise& e) { return e.id; }, nullptr};
    QSignalSpy inserted{&list, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&list, &QAbstractItemModel::rowsRemoved};
    QSignalSpy moved{&list, &QAbstractItemModel::rowsMoved};
    QSignalSpy changed{&list, &QAbstractItemModel::dataChanged};
    QSignalSpy reset{&list, &QAbstractItemModel::modelReset};

    // Looks a role's number up by its name. QHash::key gives 0 for a name it does not hold, so a
    // misspelt name asks for role 0 instead of failing.
    int role(const char* name) const { return list.roleNames().key(name); }
    // Reads the keys through data(), as a view would, so it also checks what the model shows after
    // the signals.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (int row = 0; row < list.rowCount(); ++row) {
            out.push_back(list.data(list.index(row), role("rowKey")).toInt());
        }
        return out;
    }
    // Called after a test has set its starting list, so that only the signals of the next
    // setRecords are counted.
    void clearSpies() {
        for (QSignalSpy* spy : {&inserted, &removed, &moved, &changed, &reset}) {
            spy->clear();
        }
    }
};

TEST_F(ListFixture, RolesAreTheRecordsFieldsAndTheRowKey) {
    list.setRecords({{1, "Squat", false}});
    const QHash<int, QByteArray> names = list.roleNames();
    // Compared as sets because a QHash has no fixed order; the role numbers themselves are left
    // open.
    EXPECT_EQ(QSet<QByteArray>(names.begin(), names.end()), (QSet<QByteArray>{"rowKey", "id", "name", "done"}));
    EXPECT_EQ(list.data(list.index(0), role("name")).toString(), QStringLiteral("Squat"));
    EXPECT_EQ(list.data(list.index(0), role("done")).toBool(), false);
    EXPECT_EQ(list.get(0).value(QStringLiteral("name")).toString(), QStringLiteral("Squat"));
    // Row 1 is one past the only row, and gives an empty map.
    EXPECT_TRUE(list.get(1).isEmpty());
}

TEST_F(ListFixture, RowsThatKeepTheirKeyAreUpdatedInPlaceWithOnlyTheirChangedRoles) {
    list.setRecords({{1, "Squat"}, {2, "Lunge"}, {3, "Plank"}});
    clearSpies();

    list.setRecords({{1, "Squat"}, {2, "Lunge", true}, {3, "Plank"}});
    // Counts cannot be negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(inserted.count() + removed.count() + moved.count() + reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // The arguments of dataChanged are the first index, the last index and the list of roles. Only
    // Lunge's done went from false to true, so row 1 is named with that single role.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{role("done")});

    clearSpies();
    list.setRecords({{1, "Squat"}, {2, "Lunge", true}, {3, "Plank"}});
    EXPECT_EQ(changed.count(), 0) << "an equal list changes nothing";
}

TEST_F(ListFixture, RowsComeGoAndMoveByKey) {
    struct Case {
        const char* what;
        std::vector<int> before;
        std::vector<int> after;
        int inserts;
        int removes;
        int moves;
    };
    // The numbers count signals, not rows: replacing {1, 2} by {3, 4} expects two insertions and
    // two removals, so each row is signalled on its own. Reversing {1, 2, 3} needs just two moves,
    // for instance 3 to the front, giving 3 1 2, then 2 before 1, giving 3 2 1.
    const std::vector<Case> cases{
        {"append", {1, 2}, {1, 2, 3}, 1, 0, 0},
        {"insert in the middle", {1, 3}, {1, 2, 3}, 1, 0, 0},
        {"remove the first", {1, 2, 3}, {2, 3}, 0, 1, 0},
        {"reverse", {1, 2, 3}, {3, 2, 1}, 0, 0, 2},
        {"replace all", {1, 2}, {3, 4}, 2, 2, 0},
        {"empty", {1, 2}, {}, 0, 2, 0},
        {"from empty", {}, {5, 6}, 2, 0, 0},
    };
    // The name depends on the key alone, so a key found in both lists has equal records and must
    // cause no dataChanged.
    const auto records = [](const std::vector<int>& keys) {
        std::vector<Exercise> out;
        for (int key : keys) {
            out.push_back({key, "exercise " + std::to_string(key)});
        }
        return out;
    };
    for (const Case& c : cases) {
        list.setRecords(records(c.before));
        clearSpies();
        // Created anew in each case, after the starting list is set, so it needs no clearing.
        QSignalSpy counted(&list, &kinora::qt::RecordListModelBase::countChanged);
        list.setRecords(records(c.after));
        EXPECT_EQ(ids(), c.after) << c.what;
        EXPECT_EQ(inserted.count(), c.inserts) << c.what;
        EXPECT_EQ(removed.count(), c.removes) << c.what;
        EXPECT_EQ(moved.count(), c.moves) << c.what;
        EXPECT_EQ(reset.count(), 0) << c.what;
        EXPECT_EQ(changed.count(), 0) << c.what << ": kept rows hold equal records";
        // The count is signalled once per setRecords, not once per row: {1, 2} to {} removes two
        // rows but gives one signal, and a reversal gives none.
        EXPECT_EQ(counted.count(), c.before.size() == c.after.size() ? 0 : 1) << c.what;
        EXPECT_EQ(list.count(), static_cast<int>(c.after.size())) << c.what;
    }
}

/// What a view holds of the list: its rows, changed only as the model's signals tell.
struct ViewMirror {
    // The mirror starts with no rows, so it must be attached while the model is empty. The model
    // has to outlive it, and must not change after the mirror is gone, because these connections
    // have no receiver object and last as long as the model.
    explicit ViewMirror(const RecordListModel<Exercise>& model) : list(model) {
        const QAbstractItemModel* signals_ = &list;
        QObject::connect(signals_, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            // The signal comes once the rows are in the model, so shown() can already read them.
            // Going upwards puts each row at its final index.
            for (int row = first; row <= last; ++row) {
                rows.insert(rows.begin() + row, shown(row));
            }
        });
        QObject::connect(signals_, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            // last is inclusive, while erase takes an end one past it.
            rows.erase(rows.begin() + first, rows.begin() + last + 1);
        });
        QObject::connect(signals_, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                             std::vector<std::string> block(rows.begin() + first, rows.begin() + last + 1);
                             rows.erase(rows.begin() + first, rows.begin() + last + 1);
                             // Qt gives the destination in row numbers from before the move.
                             // Moving row 0 of A B C to the end has first = last = 0 and
                             // destination 3; with A taken out the place is 3 - 1 = 2, giving B C
                             // A. For a move upwards nothing before the destination was taken out,
                             // so it stands as it is.
                             const int at = destination > last ? destination - (last - first + 1) : destination;
                             rows.insert(rows.begin() + at, block.begin(), block.end());
                         });
        QObject::connect(signals_, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             for (int row = from.row(); row <= to.row(); ++row) {
                                 rows[static_cast<std::size_t>(row)] = shown(row);
                             }
                         });
    }
    // Gives the id and the name, such as "3 exercise 3", the same form in which the random test
    // writes its expected rows.
    std::string shown(int row) const {
        const QModelIndex index = list.index(row);
        const auto role = [this](const char* name) { return list.roleNames().key(name); };
        return std::to_string(list.data(index, role("id")).toInt()) + " " +
               list.data(index, role("name")).toString().toStdString();
    }
    const RecordListModel<Exercise>& list;
    std::vector<std::string> rows;
};

TEST(RecordListModelAsAView, RandomChangesOfKeysOrderAndNamesKeepEveryViewInStep) {
    RecordListModel<Exercise> list{[](const Exercise& e) { return e.id; }, nullptr};
    QStringList complaints;
    // A message handler is a plain function pointer, so the lambda cannot capture; a static
    // variable can be reached without capturing.
    static QStringList* sink = nullptr;
    sink = &complaints;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        sink->append(text);
    });
    {
        // Qt's own checker of the model rules (signal pairs, ranges, indexes), beside a mirror of
        // what a view builds from the signals alone.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
        ViewMirror view(list);
        // The fixed seed repeats the same random numbers in every run, so a failing round can be
        // reproduced.
        std::mt19937 random(20270103);
        for (int round = 0; round < 300; ++round) {
            std::vector<Exercise> next;
            for (int key = 0; key < 10; ++key) {
                // Each key is kept about two times in three, and a quarter of those get another
                // name. Keys therefore vanish, return, change and, after the shuffle, move, often
                // all in one setRecords, yet no key occurs twice in a list.
                if (random() % 3 != 0) {
                    next.push_back({key, "exercise " + std::to_string(key) + (random() % 4 == 0 ? " (new)" : "")});
                }
            }
            std::shuffle(next.begin(), next.end(), random);
            list.setRecords(next);
            std::vector<std::string> expected;
            for (const Exercise& e : next) {
                expected.push_back(std::to_string(e.id) + " " + e.name);
            }
            ASSERT_EQ(view.rows, expected) << "round " << round;
            ASSERT_TRUE(complaints.isEmpty()) << "round " << round << ": " << complaints.join('\n').toStdString();
        }
    }
    qInstallMessageHandler(previous);
}

TEST(RecordListModelByPlace, WithoutAKeyRowsAreKeyedByTheirPlace) {
    RecordListModel<Exercise> list;
    list.setRecords({{7, "Squat"}, {8, "Lunge"}});
    // The spies are created after the first list is set, so its insertions are not counted.
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    // Keyed by id this would be a move. Keyed by place, rows 0 and 1 both stay and each gets a new
    // id and name, which makes two dataChanged signals.
    list.setRecords({{8, "Lunge"}, {7, "Squat"}});
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(changed.count(), 2) << "the same places now hold other records";
}

}  // namespace
