/*
 * Turns each sample user's answer JSON into submissions, shaped by the catalog's assessments, and
 * stores them as one batch per user, so the catalog must be loaded first; rewording a flag is
 * separate and works on a copy.
 */
#include "sample_users.h"

#include <nlohmann/json.hpp>

namespace kinora::backend {

namespace {

// A non-bilateral answer must be a JSON string and a bilateral one an object; a right side that is
// missing or null stays unset.
Submission submissionFor(const Assessment& assessment, const nlohmann::json& value) {
    Submission s;
    s.assessmentId = assessment.id;
    s.isBilateral = assessment.isBilateral;
    if (!assessment.isBilateral) {
        s.value = value.get<std::string>();
        return s;
    }
    s.leftValue = value.at("left_value").get<std::string>();
    if (value.contains("right_value") && !value.at("right_value").is_null())
        s.rightValue = value.at("right_value").get<std::string>();
    return s;
}

}  // namespace

void plantSampleUsers(Store& store, const Catalog& catalog) {
    for (const auto& user : catalog.sampleUsers) {
        if (!store.userValues(user.userId).empty())
            continue;
        std::vector<Submission> submissions;
        const nlohmann::json answers = nlohmann::json::parse(user.answersJson);
        for (const auto& [id, value] : answers.items()) {
            const auto* assessment = catalog.assessment(std::stoi(id));
            // Thrown before submit, so none of this user's answers are stored; users handled
            // earlier keep theirs.
            if (!assessment)
                throw StoreError("sample user " + user.userId + " answers unknown assessment " +
                                 id);
            submissions.push_back(submissionFor(*assessment, value));
        }
        if (!submissions.empty())
            store.submit(user.userId, submissions, catalog);
    }
}

SegmentFlag flagAsShownTo(const SampleUser* user, SegmentFlag flag) {
    if (!user)
        return flag;
    // An exact match is needed; without one the derived text stays.
    if (const auto it = user->statusTexts.find(flag.status); it != user->statusTexts.end())
        flag.status = it->second;
    if (const auto it = user->segmentLabels.find(flag.bodySegmentId);
        it != user->segmentLabels.end())
        flag.label = it->second;
    return flag;
}

}  // namespace kinora::backend
