/*
 * Keeps seeded content, user answers and generated workout ids in one SQLite database, reached
 * through a named Qt connection that the methods look up again by name. Construction opens the
 * connection, creates the tables and then replaces the content if the seed text has changed;
 * answers and workout ids survive that replacement. loadCatalog reads the content into memory, and
 * submit needs such a catalog to find which primary assessments an answer completes. Query turns
 * failed statements into exceptions, and seeding and submitting run inside a Transaction, so an
 * exception undoes their writes.
 */
#include "store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <atomic>
#include <set>

namespace kinora::backend {

using nlohmann::json;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
// A NULL column comes out as an empty string here; nullable text columns are read with
// optionalText instead.
std::string ss(const QVariant& v) { return v.toString().toStdString(); }

// Keeps NULL apart from an empty string: NULL gives nullopt, while '' gives a text that is present
// but empty.
std::optional<std::string> optionalText(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toString().toStdString();
}

// The inverse of optionalText: a null QVariant that still carries the string type is bound as SQL
// NULL.
QVariant nullableText(const std::optional<std::string>& text) {
    return text ? QVariant(qs(*text)) : QVariant(QMetaType(QMetaType::QString));
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection held the lock for longer than the busy time-out.
[[noreturn]] void throwError(const QSqlError& error, const std::string& context) {
    // The driver reports SQLite's result code as text, hence the string comparison. The separate
    // exception type lets a caller tell a lock that may clear from other database errors.
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("5") || code == QLatin1String("6")) throw StoreBusy(context + error.text().toStdString());
    throw StoreError(context + error.text().toStdString());
}

// Wraps one prepared statement so that a failed prepare or exec throws and needs no check at the
// call site. bind fills the question marks from left to right, so the chain of calls must follow
// their order in the SQL. After exec the cursor stands before the first row; next must return true
// before value is read.
class Query {
public:
    Query(const QSqlDatabase& db, const char* sql) : query_(db) {
        if (!query_.prepare(QString::fromUtf8(sql)))
            throwError(query_.lastError(), "cannot prepare statement: ");
    }
    Query& bind(const QVariant& value) {
        query_.addBindValue(value);
        return *this;
    }
    Query& exec() {
        if (!query_.exec()) throwError(query_.lastError(), "database error: ");
        return *this;
    }
    bool next() { return query_.next(); }
    QVariant value(int column) const { return query_.value(column); }
    QVariant lastInsertId() const { return query_.lastInsertId(); }

private:
    QSqlQuery query_;
};

// A write transaction that takes the write lock at its start: a deferred one that reads first
// could not wait for another writer later (SQLite answers "busy" at once to avoid a deadlock).
class Transaction {
public:
    // If BEGIN fails, the constructor throws and the destructor does not run, so no ROLLBACK is
    // sent for a transaction that never started. SQLite does not nest BEGIN, so code holding a
    // Transaction must not open a second one on the same connection.
    explicit Transaction(QSqlDatabase db) : db_(std::move(db)) { Query(db_, "BEGIN IMMEDIATE").exec(); }
    // Uses a plain QSqlQuery and ignores its result, because this may run while an exception
    // unwinds, when a second exception thrown by Query would end the program.
    ~Transaction() {
        if (committed_) return;
        QSqlQuery rollback(db_);
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        Query(db_, "COMMIT").exec();
        // Reached only when COMMIT succeeded; if it throws, the flag stays false and the
        // destructor rolls back.
        committed_ = true;
    }

private:
    QSqlDatabase db_;
    bool committed_ = false;
};

template <class T> std::string toJsonText(const std::vector<T>& list) { return json(list).dump(); }

// Text that is not valid JSON, or not an array, gives an empty list, because parsing is told not
// to throw. An array with elements of the wrong type still throws in the conversion.
template <class T> std::vector<T> fromJsonText(const QVariant& text) {
    const auto parsed = json::parse(text.toString().toStdString(), nullptr, false);
    if (!parsed.is_array()) return {};
    return parsed.get<std::vector<T>>();
}

// Reads back the words that seed writes. "none" has no branch of its own: it and any unknown text
// give Scale::None.
Scale scaleFromText(const std::string& text) {
    if (text == "choice") return Scale::Choice;
    if (text == "fraction") return Scale::Fraction;
    return Scale::None;
}

// Run at every start and again after seeding drops the content tables, so each statement must be
// repeatable. IF NOT EXISTS leaves an existing table with its old columns: content tables take a
// new definition when the seed text changes, while meta, users, assessment_values and
// generated_workouts keep the one they were created with.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS body_segments(id INTEGER PRIMARY KEY, label TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS equipment(id INTEGER PRIMARY KEY, label TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS template_attributes(kind TEXT NOT NULL, position INTEGER NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY(kind, position))",
    "CREATE TABLE IF NOT EXISTS assessments(id INTEGER PRIMARY KEY, partner_id INTEGER NOT NULL, label TEXT NOT NULL,"
    " thumbnail TEXT NOT NULL, video TEXT NOT NULL, assessment_type TEXT NOT NULL, cues TEXT NOT NULL,"
    " description TEXT NOT NULL, question TEXT NOT NULL, directions TEXT NOT NULL, is_bilateral INTEGER NOT NULL,"
    " sub_assessment_order INTEGER NOT NULL, primary_assessment_id INTEGER, body_segment_id INTEGER NOT NULL,"
    " scale TEXT NOT NULL, position INTEGER NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS answer_options(id INTEGER PRIMARY KEY, assessment_id INTEGER NOT NULL,"
    " description TEXT NOT NULL, value TEXT NOT NULL, image TEXT, position INTEGER NOT NULL,"
    " created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS exercises(id INTEGER PRIMARY KEY, name TEXT NOT NULL, is_bilateral INTEGER NOT NULL,"
    " tags TEXT NOT NULL, recommended_duration INTEGER NOT NULL, video TEXT NOT NULL, image TEXT NOT NULL,"
    " audio_name TEXT NOT NULL, audio_cue TEXT NOT NULL, equipment TEXT NOT NULL, areas TEXT NOT NULL,"
    " modalities TEXT NOT NULL, roles TEXT NOT NULL, body_segments TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS exercise_cues(id INTEGER PRIMARY KEY, exercise_id INTEGER NOT NULL, label TEXT NOT NULL,"
    " position INTEGER NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS workout_templates(id INTEGER PRIMARY KEY, name TEXT NOT NULL, image TEXT NOT NULL,"
    " modality TEXT NOT NULL, duration INTEGER NOT NULL, area_of_body TEXT NOT NULL, tags TEXT NOT NULL,"
    " description TEXT NOT NULL, exercise_pool TEXT NOT NULL, warm_up_repetitions INTEGER NOT NULL,"
    " position INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sample_users(user_id TEXT PRIMARY KEY, answers TEXT NOT NULL, score_form TEXT NOT NULL,"
    " status_texts TEXT NOT NULL, segment_labels TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL UNIQUE,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS assessment_values(id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_ref INTEGER NOT NULL REFERENCES users(id), assessment_id INTEGER NOT NULL, value TEXT,"
    " left_value TEXT, right_value TEXT, is_bilateral INTEGER NOT NULL, created_at TEXT NOT NULL,"
    " updated_at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS assessment_values_by_user ON assessment_values(user_ref, assessment_id)",
    "CREATE TABLE IF NOT EXISTS generated_workouts(id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " request_key TEXT NOT NULL UNIQUE, created_at TEXT NOT NULL)",
};

// A changed seed drops and rebuilds these tables, so tables with user data must stay out of the
// list. assessment_values holds assessment_id without REFERENCES; with foreign keys on, a
// reference from rows that are kept would make dropping assessments fail.
const char* const kContentTables[] = {"body_segments", "equipment",     "template_attributes", "assessments",
                                      "answer_options", "exercises",    "exercise_cues",       "workout_templates",
                                      "sample_users"};

} // namespace

// Fixed-width UTC text with milliseconds, so plain string order is also time order.
std::string nowUtc() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(); }

Store::Store(const QString& path, const std::string& seedJson, std::chrono::milliseconds busyTimeout) {
    // Qt registers connections by name for the whole process, and adding a name that is in use
    // replaces the old connection. The atomic counter gives each Store its own name,
    // kinora-store-0, then kinora-store-1, even when stores are built on different threads.
    static std::atomic<int> counter{0};
    connectionName_ = QStringLiteral("kinora-store-%1").arg(counter++);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(path);
        // Options are applied when the connection opens, so they must be set before open. With
        // 5000, a statement waits up to five seconds for a lock before it fails as busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count()));
        if (!db.open()) throw StoreError("cannot open database " + path.toStdString() + ": " + db.lastError().text().toStdString());
        Query(db, "PRAGMA foreign_keys = ON").exec();
        // Write-ahead logging lets other connections read while one writes; writers still wait for
        // each other.
        Query(db, "PRAGMA journal_mode = WAL").exec();
    }
    // seed looks up its digest in meta, so the tables have to exist first.
    createSchema();
    seed(seedJson);
}

Store::~Store() {
    {
        // The block ends the life of this handle before removeDatabase, since Qt treats a
        // connection as still in use while a QSqlDatabase copy of it exists. Passing false avoids
        // opening a closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void Store::createSchema() {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    for (const char* statement : kSchema) Query(db, statement).exec();
}

// Replaces the content when the SHA-256 of the seed text differs from the stored one. The raw text
// is hashed, so a change in whitespace alone also causes a reseed. The drops, the inserts and the
// new digest form one transaction: an exception on the way, such as a missing required field,
// leaves the previous content and digest in place, and the next start tries again.
void Store::seed(const std::string& seedJson) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    const std::string digest =
        QCryptographicHash::hash(QByteArray::fromStdString(seedJson), QCryptographicHash::Sha256).toHex().toStdString();
    {
        // The block finishes this SELECT before the drops below, because SQLite refuses to drop a
        // table while a statement on the same connection is still reading.
        Query current(db, "SELECT value FROM meta WHERE key = 'seed_digest'");
        current.exec();
        if (current.next() && ss(current.value(0)) == digest) return; // already seeded with this content
    }

    // Malformed JSON, or a missing stamp or partner, throws here, before the write lock is taken.
    const json seed = json::parse(seedJson);
    // Content rows carry the seed's own time, not the time of seeding, so databases made from the
    // same seed agree.
    const std::string stamp = seed.at("content_created_at").get<std::string>();
    const int partner = seed.at("partner_id").get<int>();

    Transaction transaction(db);
    for (const char* table : kContentTables) {
        // Table names come from the fixed list above, never from input. Dropped, not emptied, so
        // that content tables take the columns of the current schema.
        Query(db, (std::string("DROP TABLE IF EXISTS ") + table).c_str()).exec();
    }
    for (const char* statement : kSchema) Query(db, statement).exec();
    Query(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('partner_id', ?)").bind(partner).exec();

    int position = 0;
    // Here and below, at throws when a field is missing and so aborts the seeding, while value
    // supplies a default. position records the order of the seed's array, by which loadCatalog
    // sorts.
    for (const auto& segment : seed.at("body_segments")) {
        Query(db, "INSERT INTO body_segments(id, label, position) VALUES(?, ?, ?)")
            .bind(segment.at("id").get<int>()).bind(qs(segment.at("label").get<std::string>())).bind(position++).exec();
    }
    position = 0;
    for (const auto& item : seed.at("equipment")) {
        Query(db, "INSERT INTO equipment(id, label, position) VALUES(?, ?, ?)")
            .bind(item.at("id").get<int>()).bind(qs(item.at("label").get<std::string>())).bind(position++).exec();
    }
    for (const auto& [kind, values] : seed.at("template_attributes").items()) {
        // Restarts for each kind, because kind and position together form the primary key.
        position = 0;
        for (const auto& value : values) {
            // Strings and numbers share one text column. A string is taken as it is, since dump
            // would add quotes; the number 20 becomes "20", which loadCatalog turns back with
            // toInt for durations.
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            Query(db, "INSERT INTO template_attributes(kind, position, value) VALUES(?, ?, ?)")
                .bind(qs(kind)).bind(position++).bind(qs(text)).exec();
        }
    }

    // Assessments: top-level ones in display order, their sub-assessments after them.
    position = 0;
    // Inserts an assessment and then, recursively, its sub-assessments; a lambda held in an auto
    // variable could not name itself, hence std::function. The shared position counter runs on
    // through the recursion: a first assessment with two subs takes 0, 1 and 2, and the next
    // top-level one takes 3.
    std::function<void(const json&, std::optional<int>)> insertAssessment = [&](const json& a,
                                                                               std::optional<int> primary) {
        const int id = a.at("id").get<int>();
        const bool hasSubs = a.contains("sub_assessments") && !a.at("sub_assessments").empty();
        const std::string type = a.value("assessment_type", "");
        // Having sub-assessments outweighs the type: a Video-Slider with subs gets none, and
        // without them fraction. Any other type, even a missing one, gets choice.
        const std::string scale = hasSubs ? "none" : (type == "Video-Slider" ? "fraction" : "choice");
        Query(db, "INSERT INTO assessments(id, partner_id, label, thumbnail, video, assessment_type, cues, description,"
                  " question, directions, is_bilateral, sub_assessment_order, primary_assessment_id, body_segment_id,"
                  " scale, position, created_at, updated_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(id).bind(partner).bind(qs(a.at("label").get<std::string>())).bind(qs(a.value("thumbnail", "")))
            .bind(qs(a.value("video", ""))).bind(qs(type)).bind(qs(a.value("cues", json::array()).dump()))
            .bind(qs(a.at("description").get<std::string>())).bind(qs(a.value("question", "")))
            .bind(qs(a.value("directions", ""))).bind(a.value("is_bilateral", false) ? 1 : 0)
            .bind(a.value("sub_assessment_order", 0))
            .bind(primary ? QVariant(*primary) : QVariant(QMetaType(QMetaType::Int)))
            .bind(a.at("body_segment_id").get<int>()).bind(qs(scale)).bind(position++).bind(qs(stamp)).bind(qs(stamp))
            .exec();
        int optionPosition = 0;
        for (const auto& option : a.value("options", json::array())) {
            // Derived from the position, so an option keeps its id across reseeds while the order
            // stays the same. Assessment 12 gives 121, 122 and so on up to 130 for the tenth
            // option; 131 already belongs to assessment 13, so ids stay unique with at most ten
            // options each.
            const int optionId = id * 10 + optionPosition + 1;
            const QVariant image = option.contains("image") ? QVariant(qs(option.at("image").get<std::string>()))
                                                             : QVariant(QMetaType(QMetaType::QString));
            Query(db, "INSERT INTO answer_options(id, assessment_id, description, value, image, position, created_at,"
                      " updated_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(optionId).bind(id).bind(qs(option.at("description").get<std::string>()))
                .bind(qs(option.at("value").get<std::string>())).bind(image).bind(optionPosition++)
                .bind(qs(stamp)).bind(qs(stamp)).exec();
        }
        if (hasSubs)
            for (const auto& sub : a.at("sub_assessments")) insertAssessment(sub, id);
    };
    for (const auto& a : seed.at("assessments")) insertAssessment(a, std::nullopt);

    // List fields are stored as JSON text, one column each, and read back with fromJsonText; only
    // the cues get rows of their own. There is no position column, so exercises load in id order,
    // not in the order of the seed.
    for (const auto& e : seed.at("exercises")) {
        const int id = e.at("id").get<int>();
        Query(db, "INSERT INTO exercises(id, name, is_bilateral, tags, recommended_duration, video, image, audio_name,"
                  " audio_cue, equipment, areas, modalities, roles, body_segments)"
                  " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(id).bind(qs(e.at("name").get<std::string>())).bind(e.value("is_bilateral", false) ? 1 : 0)
            .bind(qs(e.value("tags", json::array()).dump())).bind(e.value("recommended_duration", 60))
            .bind(qs(e.value("video", ""))).bind(qs(e.value("image", ""))).bind(qs(e.value("audio_name", "")))
            .bind(qs(e.value("audio_cue", ""))).bind(qs(e.value("equipment", json::array()).dump()))
            .bind(qs(e.value("areas", json::array()).dump())).bind(qs(e.value("modalities", json::array()).dump()))
            .bind(qs(e.value("roles", json::array()).dump())).bind(qs(e.value("body_segments", json::array()).dump()))
            .exec();
        int cuePosition = 0;
        for (const auto& cue : e.value("cues", json::array())) {
            // Cue ids follow the scheme of the option ids, with the same limit of ten: exercise 7
            // gives 71 for its first cue and 72 for its second.
            Query(db, "INSERT INTO exercise_cues(id, exercise_id, label, position, created_at, updated_at)"
                      " VALUES(?, ?, ?, ?, ?, ?)")
                .bind(id * 10 + cuePosition + 1).bind(id).bind(qs(cue.get<std::string>())).bind(cuePosition)
                .bind(qs(stamp)).bind(qs(stamp)).exec();
            ++cuePosition;
        }
    }

    position = 0;
    // The seed's exercises array becomes exercise_pool, which is read back as a list of integers.
    // It is required, while missing tags become an empty array and missing warm-up repetitions
    // become 1.
    for (const auto& t : seed.at("workout_templates")) {
        Query(db, "INSERT INTO workout_templates(id, name, image, modality, duration, area_of_body, tags, description,"
                  " exercise_pool, warm_up_repetitions, position) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(t.at("id").get<int>()).bind(qs(t.at("name").get<std::string>())).bind(qs(t.value("image", "")))
            .bind(qs(t.at("modality").get<std::string>())).bind(t.at("duration").get<int>())
            .bind(qs(t.value("area_of_body", ""))).bind(qs(t.value("tags", json::array()).dump()))
            .bind(qs(t.value("description", ""))).bind(qs(t.at("exercises").dump()))
            .bind(t.value("warm_up_repetitions", 1)).bind(position++).exec();
    }

    position = 0;
    // The section is optional; without it the table stays empty. Answers are kept as JSON text
    // because their form depends on whether each assessment is bilateral, which is settled when
    // they are turned into submissions.
    for (const auto& u : seed.value("sample_users", json::array())) {
        Query(db, "INSERT INTO sample_users(user_id, answers, score_form, status_texts, segment_labels, position)"
                  " VALUES(?, ?, ?, ?, ?, ?)")
            .bind(qs(u.at("user_id").get<std::string>())).bind(qs(u.at("answers").dump()))
            .bind(qs(u.value("score", ""))).bind(qs(u.value("status_texts", json::object()).dump()))
            .bind(qs(u.value("segment_labels", json::object()).dump())).bind(position++).exec();
    }

    // Written in the same transaction as the content, so a stored digest means that its seeding
    // was completed.
    Query(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('seed_digest', ?)").bind(qs(digest)).exec();
    transaction.commit();
}

// Builds the catalog table by table, parents first: assessments must be in the map before
// sub-assessment ids and options are attached to them, and exercises must be listed before their
// cues.
Catalog Store::loadCatalog() const {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    Catalog catalog;
    {
        Query q(db, "SELECT value FROM meta WHERE key = 'partner_id'");
        q.exec();
        if (q.next()) catalog.partnerId = q.value(0).toInt();
    }
    {
        Query q(db, "SELECT id, label FROM body_segments ORDER BY position");
        q.exec();
        while (q.next()) catalog.bodySegments.push_back({q.value(0).toInt(), ss(q.value(1))});
    }
    {
        Query q(db, "SELECT id, label FROM equipment ORDER BY position");
        q.exec();
        while (q.next()) catalog.equipment.push_back({q.value(0).toInt(), ss(q.value(1))});
    }
    {
        Query q(db, "SELECT kind, value FROM template_attributes ORDER BY kind, position");
        q.exec();
        while (q.next()) {
            const std::string kind = ss(q.value(0));
            // Kinds other than these three remain in the table but are not loaded.
            if (kind == "Modality") catalog.attributes.modality.push_back(ss(q.value(1)));
            else if (kind == "Duration") catalog.attributes.duration.push_back(q.value(1).toInt());
            else if (kind == "Area_of_body") catalog.attributes.areaOfBody.push_back(ss(q.value(1)));
        }
    }
    {
        Query q(db, "SELECT id, partner_id, label, thumbnail, video, assessment_type, cues, description, question,"
                    " directions, is_bilateral, sub_assessment_order, primary_assessment_id, body_segment_id, scale,"
                    " created_at, updated_at FROM assessments ORDER BY position");
        q.exec();
        while (q.next()) {
            Assessment a;
            a.id = q.value(0).toInt();
            a.partnerId = q.value(1).toInt();
            a.label = ss(q.value(2));
            a.thumbnail = ss(q.value(3));
            a.video = ss(q.value(4));
            a.type = ss(q.value(5));
            a.cues = fromJsonText<std::string>(q.value(6));
            a.description = ss(q.value(7));
            a.question = ss(q.value(8));
            a.directions = ss(q.value(9));
            a.isBilateral = q.value(10).toInt() != 0;
            a.subAssessmentOrder = q.value(11).toInt();
            // toInt would turn NULL into 0, so the null test is what leaves primaryAssessmentId
            // empty for a top-level assessment.
            if (!q.value(12).isNull()) a.primaryAssessmentId = q.value(12).toInt();
            a.bodySegmentId = q.value(13).toInt();
            a.scale = scaleFromText(ss(q.value(14)));
            a.createdAt = ss(q.value(15));
            a.updatedAt = ss(q.value(16));
            // The map serves lookup by id; this list records the display order of the top-level
            // assessments.
            if (!a.primaryAssessmentId) catalog.topLevelAssessments.push_back(a.id);
            catalog.assessments.emplace(a.id, std::move(a));
        }
        // Sub-assessments in stored order, attached to their primary assessment.
        Query subs(db, "SELECT id, primary_assessment_id FROM assessments WHERE primary_assessment_id IS NOT NULL"
                       " ORDER BY position");
        subs.exec();
        while (subs.next()) {
            // The map is complete by now, so the lookup does not depend on row order. A sub whose
            // primary is absent is attached to nothing but stays in the map.
            const auto primary = catalog.assessments.find(subs.value(1).toInt());
            if (primary != catalog.assessments.end()) primary->second.subAssessmentIds.push_back(subs.value(0).toInt());
        }
    }
    {
        Query q(db, "SELECT id, assessment_id, description, value, image, created_at, updated_at FROM answer_options"
                    " ORDER BY assessment_id, position");
        q.exec();
        while (q.next()) {
            AnswerOption o{q.value(0).toInt(), q.value(1).toInt(), ss(q.value(2)), ss(q.value(3)),
                           optionalText(q.value(4)), ss(q.value(5)), ss(q.value(6))};
            // An option whose assessment is not in the map is dropped.
            const auto owner = catalog.assessments.find(o.assessmentId);
            if (owner != catalog.assessments.end()) owner->second.options.push_back(std::move(o));
        }
    }
    {
        Query q(db, "SELECT id, name, is_bilateral, tags, recommended_duration, video, image, audio_name, audio_cue,"
                    " equipment, areas, modalities, roles, body_segments FROM exercises ORDER BY id");
        q.exec();
        while (q.next()) {
            Exercise e;
            e.id = q.value(0).toInt();
            e.name = ss(q.value(1));
            e.isBilateral = q.value(2).toInt() != 0;
            e.tags = fromJsonText<std::string>(q.value(3));
            e.recommendedDuration = q.value(4).toInt();
            e.video = ss(q.value(5));
            e.image = ss(q.value(6));
            e.audioName = ss(q.value(7));
            e.audioCue = ss(q.value(8));
            e.equipment = fromJsonText<int>(q.value(9));
            e.areas = fromJsonText<std::string>(q.value(10));
            e.modalities = fromJsonText<std::string>(q.value(11));
            e.roles = fromJsonText<std::string>(q.value(12));
            e.bodySegments = fromJsonText<int>(q.value(13));
            catalog.exercises.push_back(std::move(e));
        }
        Query cues(db, "SELECT id, exercise_id, label, created_at, updated_at FROM exercise_cues"
                       " ORDER BY exercise_id, position");
        cues.exec();
        while (cues.next()) {
            ExerciseCue cue{cues.value(0).toInt(), cues.value(1).toInt(), ss(cues.value(2)), ss(cues.value(3)),
                            ss(cues.value(4))};
            // The cue is copied, not moved, because the loop goes on to the remaining exercises
            // after a match. Rows arrive by position, so each exercise gets its cues in seed
            // order.
            for (auto& e : catalog.exercises)
                if (e.id == cue.exerciseId) e.cues.push_back(cue);
        }
    }
    {
        Query q(db, "SELECT id, name, image, modality, duration, area_of_body, tags, description, exercise_pool,"
                    " warm_up_repetitions FROM workout_templates ORDER BY position");
        q.exec();
        while (q.next()) {
            WorkoutTemplate t;
            t.id = q.value(0).toInt();
            t.name = ss(q.value(1));
            t.image = ss(q.value(2));
            t.modality = ss(q.value(3));
            t.duration = q.value(4).toInt();
            t.areaOfBody = ss(q.value(5));
            t.tags = fromJsonText<std::string>(q.value(6));
            t.description = ss(q.value(7));
            t.exercisePool = fromJsonText<int>(q.value(8));
            t.warmUpRepetitions = q.value(9).toInt();
            catalog.templates.push_back(std::move(t));
        }
    }
    {
        Query q(db, "SELECT user_id, answers, score_form, status_texts, segment_labels FROM sample_users ORDER BY position");
        q.exec();
        while (q.next()) {
            SampleUser u;
            u.userId = ss(q.value(0));
            u.answersJson = ss(q.value(1));
            u.scoreForm = ss(q.value(2));
            // Unlike fromJsonText, this parse throws on malformed text, so a damaged sample row
            // fails the whole load.
            u.statusTexts = json::parse(ss(q.value(3))).get<std::map<std::string, std::string>>();
            const json labels = json::parse(ss(q.value(4)));
            // JSON object keys are strings, so "3" becomes segment id 3; a key that does not begin
            // with a number throws.
            for (const auto& [id, label] : labels.items()) u.segmentLabels[std::stoi(id)] = label.get<std::string>();
            catalog.sampleUsers.push_back(std::move(u));
        }
    }
    return catalog;
}

// Finds the internal number of a user. 0 means unknown and is not a real row, as AUTOINCREMENT
// starts at 1. Creating takes a lookup and then an insert, so the caller should hold a write
// transaction, as submit does; otherwise another connection could add the same user in between and
// the insert would fail on UNIQUE.
int Store::userRef(const std::string& userId, bool create) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    {
        Query q(db, "SELECT id FROM users WHERE user_id = ?");
        q.bind(qs(userId)).exec();
        if (q.next()) return q.value(0).toInt();
    }
    if (!create) return 0;
    Query insert(db, "INSERT INTO users(user_id, created_at) VALUES(?, ?)");
    insert.bind(qs(userId)).bind(qs(nowUtc())).exec();
    return insert.lastInsertId().toInt();
}

// Returns the rows oldest first. submit adds rows and updates none, so an assessment answered
// twice appears twice, the later answer last. An unknown user matches nothing in the join and
// gives an empty list.
std::vector<StoredValue> Store::userValues(const std::string& userId) const {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    Query q(db, "SELECT v.id, u.user_id, u.id, v.assessment_id, v.is_bilateral, v.value, v.left_value, v.right_value,"
                " v.created_at, v.updated_at FROM assessment_values v JOIN users u ON u.id = v.user_ref"
                " WHERE u.user_id = ? ORDER BY v.id");
    q.bind(qs(userId)).exec();
    std::vector<StoredValue> values;
    while (q.next()) {
        StoredValue v;
        v.id = q.value(0).toInt();
        v.userId = ss(q.value(1));
        v.kinoraUserId = q.value(2).toInt();
        v.assessmentId = q.value(3).toInt();
        v.isBilateral = q.value(4).toInt() != 0;
        v.value = optionalText(q.value(5));
        v.leftValue = optionalText(q.value(6));
        v.rightValue = optionalText(q.value(7));
        v.createdAt = ss(q.value(8));
        v.updatedAt = ss(q.value(9));
        values.push_back(std::move(v));
    }
    return values;
}

// Stores the batch as new rows, then adds a row without values for each primary assessment that
// the batch completes. The result holds both kinds of new row, but no earlier ones. If any insert
// throws, nothing is stored, not even a newly created user.
std::vector<StoredValue> Store::submit(const std::string& userId, const std::vector<Submission>& submissions,
                                       const Catalog& catalog) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    Transaction transaction(db);
    const int user = userRef(userId, true);
    const std::string stamp = nowUtc();
    std::vector<int> newIds;

    auto insert = [&](int assessmentId, bool bilateral, const std::optional<std::string>& value,
                      const std::optional<std::string>& left, const std::optional<std::string>& right) {
        Query q(db, "INSERT INTO assessment_values(user_ref, assessment_id, value, left_value, right_value,"
                    " is_bilateral, created_at, updated_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
        q.bind(user).bind(assessmentId).bind(nullableText(value)).bind(nullableText(left)).bind(nullableText(right))
            .bind(bilateral ? 1 : 0).bind(qs(stamp)).bind(qs(stamp)).exec();
        newIds.push_back(q.lastInsertId().toInt());
    };
    // Runs on the connection that holds the open transaction, so it also sees the rows inserted
    // earlier in this call.
    auto hasValue = [&](int assessmentId) {
        Query q(db, "SELECT 1 FROM assessment_values WHERE user_ref = ? AND assessment_id = ? LIMIT 1");
        q.bind(user).bind(assessmentId).exec();
        return q.next();
    };

    // A set, so that several subs of one primary in the same batch lead to a single check.
    std::set<int> primaries;
    for (const auto& s : submissions) {
        if (s.isBilateral) insert(s.assessmentId, true, std::nullopt, s.leftValue, s.rightValue);
        else insert(s.assessmentId, false, s.value, std::nullopt, std::nullopt);
        if (const auto* a = catalog.assessment(s.assessmentId); a && a->primaryAssessmentId)
            primaries.insert(*a->primaryAssessmentId);
    }
    for (const int primaryId : primaries) {
        const auto* primary = catalog.assessment(primaryId);
        // Take primary 10 with subs 11 and 12. Answering 11 alone adds no row for 10, because 12
        // has no value. Answering 12 later, even in another call, completes it and adds the row.
        // Answering 11 again finds that row and adds no second one.
        if (!primary || hasValue(primaryId)) continue;
        bool complete = true;
        for (const int sub : primary->subAssessmentIds) complete = complete && hasValue(sub);
        if (complete) insert(primaryId, false, std::nullopt, std::nullopt, std::nullopt);
    }
    transaction.commit();

    std::vector<StoredValue> stored;
    // Reads the rows back after the commit and keeps those inserted here, which leaves out the
    // user's older answers and any that another connection added meanwhile.
    for (auto& v : userValues(userId))
        if (std::find(newIds.begin(), newIds.end(), v.id) != newIds.end()) stored.push_back(std::move(v));
    return stored;
}

// Gives each request key a lasting id and creation time: the first call inserts a row, and later
// calls with the same key return that row unchanged.
std::pair<int, std::string> Store::generatedWorkout(const std::string& requestKey) {
    const QSqlDatabase db = QSqlDatabase::database(connectionName_);
    // The UNIQUE key and OR IGNORE make this one atomic step that needs no Transaction: if two
    // connections use a new key at once, one inserts, the other is ignored, and both read the same
    // row below.
    Query(db, "INSERT OR IGNORE INTO generated_workouts(request_key, created_at) VALUES(?, ?)")
        .bind(qs(requestKey)).bind(qs(nowUtc())).exec();
    Query q(db, "SELECT id, created_at FROM generated_workouts WHERE request_key = ?");
    q.bind(qs(requestKey)).exec();
    if (!q.next()) throw StoreError("generated workout not stored");
    return {q.value(0).toInt(), ss(q.value(1))};
}

} // namespace kinora::backend
