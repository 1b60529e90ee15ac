// SQLite storage: the seeded content and the users' submitted assessment values.
// Every statement is prepared with bound parameters.
#pragma once

#include "catalog.h"

#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kinora::backend {

struct StoredValue {
    int id = 0;
    std::string userId;
    int kinoraUserId = 0;
    int assessmentId = 0;
    bool isBilateral = false;
    std::optional<std::string> value;      // one-sided answer
    std::optional<std::string> leftValue;  // bilateral answer
    std::optional<std::string> rightValue; // bilateral answer, may be missing
    std::string createdAt;
    std::string updatedAt;
};

struct Submission {
    int assessmentId = 0;
    bool isBilateral = false;
    std::string value; // one-sided
    std::string leftValue;
    std::optional<std::string> rightValue;
};

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another process kept the database locked for longer than the busy time-out.
class StoreBusy : public StoreError {
public:
    using StoreError::StoreError;
};

class Store {
public:
    // Opens or creates the database at path, creates the tables and (re)seeds the content tables
    // when the seed differs from the one already stored. Submitted values are never touched by
    // seeding. A statement waits up to busyTimeout for a lock another process holds. Throws StoreError.
    Store(const QString& path, const std::string& seedJson,
          std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000));
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    [[nodiscard]] Catalog loadCatalog() const;

    // All stored values of a user, oldest first. Unknown users have none.
    [[nodiscard]] std::vector<StoredValue> userValues(const std::string& userId) const;

    // Stores the submissions of one user in one transaction and returns the new rows. When the
    // last missing sub-assessment of a primary assessment is answered, a row without value is
    // stored for the primary assessment as well, marking it complete.
    std::vector<StoredValue> submit(const std::string& userId, const std::vector<Submission>& submissions,
                                    const Catalog& catalog);

    // Identifier and creation time of the generated workout for a request key; the first request
    // with a key creates them, later ones get the same.
    std::pair<int, std::string> generatedWorkout(const std::string& requestKey);

private:
    void createSchema();
    void seed(const std::string& seedJson);
    int userRef(const std::string& userId, bool create);

    QString connectionName_;
};

std::string nowUtc();

} // namespace kinora::backend
