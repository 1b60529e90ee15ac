/*
 * Answers the backend's HTTP requests by turning a path and query into catalog lookups, store
 * reads or writes, and a JSON reply. handle() is the entry: it checks the text encoding, builds
 * the per-request Context and calls route(), which splits media from API paths, checks the key and
 * picks one handler. Handlers refuse input by throwing ApiError, which handle() turns into a
 * failure reply. The constructor prepares the shared state first: it extends the catalog, plants
 * the sample users and generates the template workouts that the template handlers later only read.
 * Scores, flags and prescriptions are derived anew from the user's stored answers on each request.
 */
#include "api.h"

#include "sample_users.h"
#include "utf8.h"

#include "core/json/json_parse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace kinora::backend {

using Json = nlohmann::ordered_json;

namespace {

// 1 << 20 is 1,048,576 bytes. A body of exactly that size is still accepted, since only a larger
// one is refused.
constexpr std::size_t kMaxBodyBytes = 1 << 20;
// Counted in bytes, not characters: 256 bytes pass and 257 are refused, so an id with multi-byte
// UTF-8 letters reaches the limit sooner. The query parameter and the user_id of a posted entry
// share this limit.
constexpr std::size_t kMaxUserIdLength = 256;

// Thrown by validation code to end a request with a chosen HTTP status. Its message goes to the
// client word for word as error_message, unlike that of other exceptions, so it must hold nothing
// internal.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    [[nodiscard]] int status() const { return status_; }

private:
    int status_;
};

// A request body as a JSON tree: too large is 413; malformed or nested too deeply is 400, with
// the reader's reason (it names the byte and key path, never the body's text).
Json readJsonBody(const HttpRequest& request) {
    // Tested before parsing so that an oversized body answers 413; once inside the parser, every
    // refusal is reported as 400.
    if (request.body.size() > kMaxBodyBytes) throw ApiError(413, "Request body too large");
    try {
        return kinora::parseJson(request.body, {.maxBytes = kMaxBodyBytes});
    } catch (const kinora::JsonParseError& error) {
        throw ApiError(400, std::string("Request body refused: ") + error.what());
    }
}

// Builds the reply that success() and failure() share. The dump is compact (indent -1), and the
// replace handler writes U+FFFD for invalid bytes where the default handler would throw. Keys come
// out in the order the code lists them, because Json is an ordered_json. The no-store header keeps
// caches from holding one user's data.
HttpResponse jsonResponse(int status, const Json& body) {
    // Input is checked to be UTF-8 on the way in; the writer still must never throw on an answer.
    return HttpResponse{status, {{"Content-Type", "application/json; charset=utf-8"}, {"Cache-Control", "no-store"}},
                        body.dump(-1, ' ', false, Json::error_handler_t::replace), false};
}

HttpResponse success(const Json& result) { return jsonResponse(200, Json{{"success", true}, {"result", result}}); }

HttpResponse failure(int status, const std::string& message) {
    HttpResponse response = jsonResponse(status, Json{{"success", false}, {"error_message", message}});
    // Retry-After is in seconds. handle() uses 503 for StoreBusy, a condition worth retrying, so
    // other failures carry no such hint.
    if (status == 503) response.headers.emplace_back("Retry-After", "1");
    return response;
}

// One invalid path, key or value refuses the whole request. Handlers can then put query text into
// store keys and JSON without checking its encoding again.
bool requestIsUtf8(const HttpRequest& request) {
    return isValidUtf8(request.path) && std::all_of(request.query.begin(), request.query.end(), [](const auto& item) {
               return isValidUtf8(item.first) && isValidUtf8(item.second);
           });
}

// rfind with position 0 can match only at the start, so this is a prefix test. "/media" without
// the closing slash does not match and needs a key like an API path. screen() and route() must use
// the same test, or they would disagree about which requests need a key.
bool isMediaPath(const std::string& path) { return path.rfind("/media/", 0) == 0; }

// Accepts one to nine decimal digits and nothing else, so signs, spaces and "12a" give nullopt,
// while "007" gives 7. Nine digits reach at most 999,999,999, which fits a 32-bit int; that is why
// the result of from_chars needs no check. It also reads the duration in generateFromAttributes().
std::optional<int> parseId(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Treats a missing and an empty user_id alike. It returns a reference to the string that
// queryValue() points at, not a copy, so callers may use it only while the request is alive.
const std::string& requireUserId(const HttpRequest& request) {
    const std::string* userId = request.queryValue("user_id");
    if (!userId || userId->empty()) throw ApiError(400, "Query parameter user_id is required");
    if (userId->size() > kMaxUserIdLength) throw ApiError(400, "user_id is too long");
    return *userId;
}

// Leaves "/" as it is, so a name with folders stays a path. The loop variable is unsigned so that
// bytes above 127 give valid table indexes: byte 0xC3 becomes hex[12] and hex[3], written "%C3",
// and a space becomes "%20".
std::string percentEncodeSegment(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The Host header is chosen by the client and ends up in the media URLs of the reply, so only
// characters of a name, an IPv4 address, a bracketed IPv6 address or a port pass, as in
// "[::1]:8787". A slash, "@", quote or space fails, as does an empty text or one of 256 bytes or
// more.
bool isPlainHost(const std::string& host) {
    return !host.empty() && host.size() < 256 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

template <class C, class T> bool contains(const C& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string trim(std::string text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse iterator points just past the last non-space character, so the erase
    // removes only what follows it. For a text of spaces alone the first erase has already emptied
    // it, and this one has nothing to remove.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

} // namespace

// Per-request values: the base of absolute media URLs.
struct Api::Context {
    // Scheme and host without a closing slash, because url() adds "/media/" itself. handle() sets
    // it before route() runs.
    std::string mediaBase;

    // An empty name gives an empty URL, so a record without media does not link to the bare media
    // folder.
    [[nodiscard]] std::string url(const std::string& name) const {
        return name.empty() ? std::string() : mediaBase + "/media/" + percentEncodeSegment(name);
    }
};

// Differences are gathered with OR and the loop has no early exit, which keeps the position of a
// mismatch out of the running time. The shorter text is read as if padded with zero bytes, so diff
// must start at 1 for unequal lengths; otherwise "ab" would equal "ab" followed by a zero byte.
bool constantTimeEquals(const std::string& a, const std::string& b) {
    const std::size_t length = std::max(a.size(), b.size());
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

// Generates each template's workout once, at start-up. Request pools and workout entries hold
// exercises by pointer, so the exercises in catalog_ must not be moved or replaced while
// templateWorkouts_ is in use.
Api::Api(Store& store, const MediaLibrary& media, ApiSettings settings)
    : store_(store), media_(media), settings_(std::move(settings)), catalog_(store.loadCatalog()) {
    // Must come before the loop below, so that the added templates get workouts as well.
    extendTemplates(catalog_, settings_.templateCount);
    plantSampleUsers(store_, catalog_);
    for (const auto& t : catalog_.templates) {
        WorkoutRequest request;
        request.name = t.name;
        request.description = t.description;
        request.modality = t.modality;
        request.areaOfBody = t.areaOfBody;
        request.minutes = t.duration;
        // A pool id that the catalog does not know is skipped without an error.
        for (const int id : t.exercisePool)
            if (const auto* e = catalog_.exercise(id)) request.pool.push_back(e);
        // The seed depends on the template id alone, so the content is shared by all users;
        // generateFromTemplate() varies only the workout id and creation time per user.
        request.seed = stableHash("template:" + std::to_string(t.id));
        request.warmUpRepetitions = t.warmUpRepetitions;
        // When generation yields nothing, the template gets no entry here. getTemplates() then
        // lists it with zero exercises, and generateFromTemplate() answers 404 for it.
        if (auto workout = generateWorkout(catalog_, request)) templateWorkouts_.emplace(t.id, std::move(*workout));
    }
}

// The header must equal "Apikey ", with one space and this exact case, followed by the key. A
// missing header is refused before any comparison.
bool Api::authorized(const HttpRequest& request) const {
    const std::string* header = request.header("authorization");
    return header && constantTimeEquals(*header, "Apikey " + settings_.apiKey);
}

// An empty result means the request may go on. Media paths pass without a key; route() repeats the
// check, so handle() does not depend on this having been called.
std::optional<HttpResponse> Api::screen(const HttpRequest& head) const {
    if (!isMediaPath(head.path) && !authorized(head)) return failure(401, "Missing or invalid API key");
    return std::nullopt;
}

// No standard exception leaves the routing step: each becomes a JSON failure. Catch clauses are
// tried in order, so std::exception has to stay last; placed first, it would swallow ApiError and
// turn its 400s and 404s into 500. Store and unexpected errors get fixed texts, which keeps their
// details out of the reply.
HttpResponse Api::handle(const HttpRequest& request) {
    // Runs ahead of the key check, so a badly encoded request gets 400 even without a key, for
    // media and API paths alike.
    if (!requestIsUtf8(request)) return failure(400, "The request path or query is not valid UTF-8");
    Context context;
    if (!settings_.publicBaseUrl.empty()) {
        context.mediaBase = settings_.publicBaseUrl;
    } else {
        context.mediaBase = "http://" + (isPlainHost(request.hostHeader) ? request.hostHeader : std::string("127.0.0.1"));
    }
    try {
        return route(request, context);
    } catch (const ApiError& error) {
        return failure(error.status(), error.what());
    } catch (const StoreBusy&) {
        return failure(503, "The database is busy; try again shortly");
    } catch (const StoreError&) {
        return failure(500, "Storage error");
    } catch (const std::exception&) {
        return failure(500, "Internal server error");
    }
}

HttpResponse Api::route(const HttpRequest& request, Context& context) {
    // "/media/" is seven characters long, so substr(7) leaves the bare file name. This branch
    // comes before the key check and before any test of the method, which is left to serve().
    if (isMediaPath(request.path)) return media_.serve(request, std::string_view(request.path).substr(7));
    if (!authorized(request)) return failure(401, "Missing or invalid API key");

    std::string path = request.path;
    // Drops a single closing slash, so "/api/v1/assessments/" reaches the same handler as the form
    // without it. The size test keeps the path "/" intact.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    std::vector<std::string> parts;
    // Splits at slashes, starting at 1 to skip the leading one: "/api/v1/assessments/5" gives
    // "api", "v1", "assessments", "5". Doubled slashes give an empty part instead of being merged.
    // The <= lets a part that is empty at the very end be added too.
    for (std::size_t start = 1; start <= path.size();) {
        const auto slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    // Matches when the number of parts is equal and each part is the same text or stands against
    // "*". The size test comes first, which keeps parts[i] in range. A "*" also accepts an empty
    // part; the handler's parseId() then refuses it.
    const auto is = [&](std::initializer_list<const char*> expected) {
        if (parts.size() != expected.size()) return false;
        std::size_t i = 0;
        for (const char* part : expected) {
            if (std::string(part) != "*" && parts[i] != part) return false;
            ++i;
        }
        return true;
    };
    const auto methodNotAllowed = [] { return failure(405, "Method not allowed"); };

    // Also guarantees that the first two parts exist before they are read: "/api/v1" has only two
    // parts and ends here with 404.
    if (parts.size() < 3 || parts[0] != "api" || parts[1] != "v1") return failure(404, "Not found: " + excerpt(request.rawPath));

    // The path is matched before the method, so a known path with the wrong method gives 405 and
    // an unknown path 404. No two patterns here overlap, so their order is free for now; a new
    // fixed name directly under "assessments" would have to stand before the "*" pattern, which
    // would otherwise take it as an id.
    if (is({"api", "v1", "movement_health", "score"})) return get ? getScore(request, context) : methodNotAllowed();
    if (is({"api", "v1", "body_segments", "user_body_flags"})) return get ? getBodyFlags(request, context) : methodNotAllowed();
    if (is({"api", "v1", "body_segments", "body_segment_exercises"}))
        return get ? getBodySegmentExercises(request, context) : methodNotAllowed();
    if (is({"api", "v1", "assessments"})) return get ? getAssessments(request, context) : methodNotAllowed();
    if (is({"api", "v1", "assessments", "*"})) return get ? getAssessment(request, context, parts[3]) : methodNotAllowed();
    if (is({"api", "v1", "assessment_values"})) {
        if (get) return getAssessmentValues(request, context);
        if (post) return postAssessmentValues(request, context);
        return methodNotAllowed();
    }
    if (is({"api", "v1", "workout_templates", "list"})) return get ? getTemplates(request, context) : methodNotAllowed();
    if (is({"api", "v1", "workout_templates", "attributes"})) return get ? getAttributes(request, context) : methodNotAllowed();
    if (is({"api", "v1", "workout_templates", "generate_workout_from_attributes"}))
        return get ? generateFromAttributes(request, context) : methodNotAllowed();
    if (is({"api", "v1", "workout_templates", "*", "generate_workout"}))
        return get ? generateFromTemplate(request, context, parts[3]) : methodNotAllowed();
    if (is({"api", "v1", "exercises", "equipment"})) return get ? getEquipment(request, context) : methodNotAllowed();
    return failure(404, "Not found: " + excerpt(request.rawPath));
}

// ---- JSON forms of the records ----

namespace {

// Nests sub-assessments by calling itself, so the catalog must not contain an assessment that is,
// directly or through others, its own sub-assessment. The URL builder comes in as a function
// because Context is private to Api. has_user_data looks up only the assessment's own id, at every
// level separately.
Json assessmentJson(const Catalog& catalog, const Assessment& a, const std::set<int>& answered,
                    const std::function<std::string(const std::string&)>& url) {
    Json options = Json::array();
    for (const auto& o : a.options) {
        options.push_back(Json{{"id", o.id},
                               {"description", o.description},
                               {"assessment_id", o.assessmentId},
                               {"value", o.value},
                               {"assessment_value_image", o.image ? Json(url(*o.image)) : Json(nullptr)},
                               {"created_at", o.createdAt},
                               {"updated_at", o.updatedAt}});
    }
    // Sub-assessment ids without a catalog record are left out of the list.
    Json subs = Json::array();
    for (const int id : a.subAssessmentIds)
        if (const auto* sub = catalog.assessment(id)) subs.push_back(assessmentJson(catalog, *sub, answered, url));
    return Json{{"id", a.id},
                {"partner_id", a.partnerId},
                {"label", a.label},
                {"assessment_thumbnail", url(a.thumbnail)},
                {"assessment_video", url(a.video)},
                {"assessment_type", a.type},
                {"cues", a.cues},
                {"description", a.description},
                {"created_at", a.createdAt},
                {"updated_at", a.updatedAt},
                {"available_assessment_values", options},
                {"is_bilateral", a.isBilateral},
                {"has_user_data", answered.count(a.id) > 0},
                {"assessment_question", a.question},
                {"answering_directions", a.directions},
                {"sub_assessment_order", a.subAssessmentOrder},
                {"primary_assessment_id", a.primaryAssessmentId ? Json(*a.primaryAssessmentId) : Json(nullptr)},
                {"sub_assessments", subs}};
}

// The form of "value" depends on the answer. For a bilateral one it is a string that itself
// contains JSON, such as "{\"left_value\":\"a\",\"right_value\":null}", so a client has to parse
// it a second time. For a single-sided one it is the stored value, or null when there is none.
Json userValueJson(const StoredValue& v, int partnerId) {
    Json value = nullptr;
    if (v.isBilateral) {
        value = Json{{"left_value", v.leftValue ? Json(*v.leftValue) : Json(nullptr)},
                     {"right_value", v.rightValue ? Json(*v.rightValue) : Json(nullptr)}}
                    .dump();
    } else if (v.value) {
        value = *v.value;
    }
    return Json{{"id", v.id},
                {"user_id", v.userId},
                {"kinora_user_id", v.kinoraUserId},
                {"partner_id", partnerId},
                {"assessment_id", v.assessmentId},
                {"value", value},
                {"created_at", v.createdAt},
                {"updated_at", v.updatedAt}};
}

Json cuesJson(const Exercise& e) {
    Json cues = Json::array();
    for (const auto& c : e.cues) {
        cues.push_back(Json{{"id", c.id},
                            {"exercise_id", c.exerciseId},
                            {"label", c.label},
                            {"created_at", c.createdAt},
                            {"updated_at", c.updatedAt}});
    }
    return cues;
}

Json equipmentJson(const Equipment& e) { return Json{{"id", e.id}, {"label", e.label}}; }

} // namespace

// ---- handlers ----

HttpResponse Api::getScore(const HttpRequest& request, Context&) {
    const std::string& userId = requireUserId(request);
    // The score is worked out from the latest results before the sample user is looked up, so a
    // store error is reported for sample users as well.
    const int score = movementHealthScore(latestResults(catalog_, store_.userValues(userId)));
    const SampleUser* sample = catalog_.sampleUser(userId);
    // A sample user's scoreForm can change the shape of the reply: "absent" omits the field and
    // "null" sends it as null. Other forms, and users who are not samples, get the computed
    // number.
    if (sample && sample->scoreForm == "absent") return success(Json::object());
    if (sample && sample->scoreForm == "null") return success(Json{{"movement_health_score", nullptr}});
    return success(Json{{"movement_health_score", score}});
}

HttpResponse Api::getBodyFlags(const HttpRequest& request, Context&) {
    const std::string& userId = requireUserId(request);
    const auto results = latestResults(catalog_, store_.userValues(userId));
    Json flags = Json::array();
    for (const auto& derived : bodyFlags(catalog_, results)) {
        // The derived flag passes through flagAsShownTo(), which can alter it for a sample user.
        // getBodySegmentExercises() does the same, so both endpoints report one and the same flag;
        // a change to this step belongs in both.
        const SegmentFlag flag = flagAsShownTo(catalog_.sampleUser(userId), derived);
        flags.push_back(Json{{"body_segment_id", flag.bodySegmentId}, {"status", flag.status}, {"label", flag.label}});
    }
    return success(flags);
}

HttpResponse Api::getBodySegmentExercises(const HttpRequest& request, Context& context) {
    const std::string& userId = requireUserId(request);
    bool excludeEquipment = false;
    // Only these exact lower-case spellings count, so "True" is refused with 400. A missing or
    // empty parameter means false.
    if (const auto* flag = request.queryValue("exclude_all_equipment")) {
        if (*flag == "true" || *flag == "1") excludeEquipment = true;
        else if (*flag == "false" || *flag == "0" || flag->empty()) excludeEquipment = false;
        else throw ApiError(400, "exclude_all_equipment must be true or false");
    }
    const auto results = latestResults(catalog_, store_.userValues(userId));
    Json segments = Json::array();
    for (const auto& prescription : prescriptions(catalog_, results, excludeEquipment)) {
        Json exercises = Json::array();
        for (const auto& item : prescription.exercises) {
            const Exercise& e = *item.exercise;
            exercises.push_back(Json{{"id", e.id},
                                     {"name", e.name},
                                     {"is_bilateral", e.isBilateral},
                                     {"recommended_duration", e.recommendedDuration},
                                     {"exercise_video", context.url(e.video)},
                                     {"exercise_image", context.url(e.image)},
                                     {"exercise_audio_cue", context.url(e.audioCue)},
                                     {"exercise_audio_name", context.url(e.audioName)},
                                     {"reason", item.reasons},
                                     {"exercise_cues", cuesJson(e)},
                                     {"body_segment_id", prescription.flag.bodySegmentId}});
        }
        // Prescriptions are made from the derived flag, and only the segment's own fields use the
        // flag as shown. The replacement for a sample user therefore does not alter which
        // exercises are listed.
        const SegmentFlag flag = flagAsShownTo(catalog_.sampleUser(userId), prescription.flag);
        segments.push_back(Json{{"body_segment_id", flag.bodySegmentId},
                                {"status", flag.status},
                                {"label", flag.label},
                                {"prescribed_execises", exercises}});
    }
    return success(segments);
}

namespace {
// Here user_id is optional: without it the set is empty and every has_user_data in the reply is
// false. Repeated answers to one assessment collapse into one id.
std::set<int> answeredBy(Store& store, const HttpRequest& request) {
    std::set<int> answered;
    const std::string* userId = request.queryValue("user_id");
    if (!userId || userId->empty()) return answered;
    for (const auto& v : store.userValues(*userId)) answered.insert(v.assessmentId);
    return answered;
}
} // namespace

HttpResponse Api::getAssessments(const HttpRequest& request, Context& context) {
    const auto answered = answeredBy(store_, request);
    const auto url = [&](const std::string& name) { return context.url(name); };
    Json list = Json::array();
    // The lookup is dereferenced without a test, so every id in topLevelAssessments must have a
    // record in the catalog.
    for (const int id : catalog_.topLevelAssessments) list.push_back(assessmentJson(catalog_, *catalog_.assessment(id), answered, url));
    return success(list);
}

HttpResponse Api::getAssessment(const HttpRequest& request, Context& context, const std::string& idText) {
    // Text that is not a number gives 400, while a number without a record gives 404.
    // Sub-assessments can be fetched by their own id too, as the lookup is not limited to the top
    // level.
    const auto id = parseId(idText);
    if (!id) throw ApiError(400, "Invalid assessment id: " + excerpt(idText));
    const auto* assessment = catalog_.assessment(*id);
    if (!assessment) throw ApiError(404, "Assessment " + std::to_string(*id) + " not found");
    const auto url = [&](const std::string& name) { return context.url(name); };
    return success(assessmentJson(catalog_, *assessment, answeredBy(store_, request), url));
}

HttpResponse Api::getAssessmentValues(const HttpRequest& request, Context&) {
    Json list = Json::array();
    // Lists whatever the store returns for the user, without the reduction to latest results that
    // getScore() applies.
    for (const auto& v : store_.userValues(requireUserId(request))) list.push_back(userValueJson(v, catalog_.partnerId));
    return success(list);
}

HttpResponse Api::postAssessmentValues(const HttpRequest& request, Context&) {
    const Json body = readJsonBody(request);
    // The users are named inside the body, not in the query. One body may hold entries for several
    // users, and each entry becomes its own batch.
    if (!body.is_array() || body.empty()) throw ApiError(400, "Body must be a non-empty JSON array");

    // Validate everything first, so that a bad entry stores nothing.
    std::vector<std::pair<std::string, std::vector<Submission>>> batches;
    for (const auto& entry : body) {
        if (!entry.is_object()) throw ApiError(400, "Each entry must be a JSON object");
        const auto userId = entry.find("user_id");
        // The order of these tests matters: the iterator may be dereferenced only once it is known
        // not to be end(), and the text read only once it is known to be a string.
        if (userId == entry.end() || !userId->is_string() || userId->get<std::string>().empty())
            throw ApiError(400, "user_id must be a non-empty string");
        if (userId->get<std::string>().size() > kMaxUserIdLength) throw ApiError(400, "user_id is too long");
        const auto values = entry.find("assessment_values");
        if (values == entry.end() || !values->is_object() || values->empty())
            throw ApiError(400, "assessment_values must be a non-empty object");

        std::vector<Submission> submissions;
        // Named apart rather than bound as [key, value]: clang 14 cannot capture a structured
        // binding in the lambda below.
        for (const auto& item : values->items()) {
            const std::string& key = item.key();
            const auto& value = item.value();
            const auto id = parseId(key);
            if (!id) throw ApiError(400, "Invalid assessment id: " + excerpt(key));
            const auto* assessment = catalog_.assessment(*id);
            if (!assessment) throw ApiError(404, "Assessment " + key + " not found");
            // An assessment with Scale::None takes no answer of its own, so the client has to post
            // the ids of its sub-assessments instead.
            if (assessment->scale == Scale::None)
                throw ApiError(400, "Assessment " + key + " is answered through its sub-assessments");
            // Uses scoreAnswer() only to learn whether the text is an accepted answer; the score
            // itself is dropped. The lambda holds references to this iteration's key and
            // assessment, so it must not be kept beyond it.
            const auto checkAnswer = [&](const std::string& text) {
                if (!scoreAnswer(*assessment, text))
                    throw ApiError(400, "Value \"" + excerpt(text) + "\" is not an answer of assessment " + key);
            };
            Submission s;
            s.assessmentId = *id;
            s.isBilateral = assessment->isBilateral;
            if (assessment->isBilateral) {
                // A bilateral answer is an object in which left_value is required and right_value
                // optional. A right_value that is missing or null leaves s.rightValue unset, but
                // any other type than a string is refused.
                if (!value.is_object()) throw ApiError(400, "Assessment " + key + " is bilateral: expected left_value and right_value");
                const auto left = value.find("left_value");
                if (left == value.end() || !left->is_string()) throw ApiError(400, "left_value must be a string");
                s.leftValue = left->get<std::string>();
                checkAnswer(s.leftValue);
                const auto right = value.find("right_value");
                if (right != value.end() && !right->is_null()) {
                    if (!right->is_string()) throw ApiError(400, "right_value must be a string or null");
                    s.rightValue = right->get<std::string>();
                    checkAnswer(*s.rightValue);
                }
            } else {
                if (!value.is_string()) throw ApiError(400, "Assessment " + key + " expects a string value");
                s.value = value.get<std::string>();
                checkAnswer(s.value);
            }
            submissions.push_back(std::move(s));
        }
        batches.emplace_back(userId->get<std::string>(), std::move(submissions));
    }

    Json stored = Json::array();
    // Reached only when all entries have passed. The batches are submitted in body order, and the
    // reply joins what each submit() returns into one flat list.
    for (const auto& [userId, submissions] : batches)
        for (const auto& v : store_.submit(userId, submissions, catalog_)) stored.push_back(userValueJson(v, catalog_.partnerId));
    return success(stored);
}

HttpResponse Api::getTemplates(const HttpRequest& request, Context& context) {
    std::vector<std::string> wanted;
    if (const auto* tags = request.queryValue("tags")) {
        std::string rest = *tags;
        // Cuts the list at commas, trims each piece and drops empty ones: "a, b,,c" gives "a", "b"
        // and "c". Without a comma, substr(0, npos) takes the whole rest and the loop ends. A
        // value of "," leaves no tags and so filters nothing.
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string tag = trim(rest.substr(0, comma));
            if (!tag.empty()) wanted.push_back(tag);
            rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        }
    }
    Json list = Json::array();
    for (const auto& t : catalog_.templates) {
        // One shared tag is enough for a template to stay, and tags must match exactly, including
        // case. Once a filter is set, a template without tags is dropped, because none_of is true
        // for an empty list.
        if (!wanted.empty() && std::none_of(t.tags.begin(), t.tags.end(), [&](const std::string& tag) { return contains(wanted, tag); }))
            continue;
        int exercises = 0;
        std::vector<int> equipment;
        if (const auto it = templateWorkouts_.find(t.id); it != templateWorkouts_.end()) {
            // Counts the entries of each block once, whatever its repetitions: a block of 3
            // entries done twice adds 3, not 6.
            for (const auto& block : it->second.blocks) exercises += static_cast<int>(block.entries.size());
            equipment = it->second.equipment;
        }
        list.push_back(Json{{"id", t.id},
                            {"name", t.name},
                            {"num_exercises", exercises},
                            {"link_to_image", context.url(t.image)},
                            {"modality", t.modality},
                            {"duration", t.duration},
                            {"area_of_body", t.areaOfBody},
                            {"equipment_needed", equipment},
                            {"tags", t.tags},
                            {"description", t.description}});
    }
    return success(list);
}

HttpResponse Api::getAttributes(const HttpRequest&, Context&) {
    // The modality and area lists are the same ones generateFromAttributes() checks its parameters
    // against. The durations are not: that handler accepts any whole number of minutes in its
    // range.
    return success(Json{{"Modality", catalog_.attributes.modality},
                        {"Duration", catalog_.attributes.duration},
                        {"Area_of_body", catalog_.attributes.areaOfBody}});
}

HttpResponse Api::getEquipment(const HttpRequest&, Context&) {
    Json list = Json::array();
    // The ids listed here are the ones generateFromAttributes() accepts inside
    // available_equipment[...].
    for (const auto& e : catalog_.equipment) list.push_back(equipmentJson(e));
    return success(list);
}

namespace {

// Gives both generate handlers the same reply format. Each exercise is written as one timed set,
// with reps fixed at 0 and the length in "duration"; repetition is expressed on the block.
// Equipment appears as id and label objects per exercise but as plain labels for the whole
// workout, and ids unknown to the catalog are left out of both. createdAt fills both timestamps.
Json workoutJson(const Catalog& catalog, const GeneratedWorkout& workout, int id, const std::string& createdAt,
                 const std::function<std::string(const std::string&)>& url) {
    Json blocks = Json::array();
    for (const auto& block : workout.blocks) {
        Json exercises = Json::array();
        for (const auto& slot : block.entries) {
            const Exercise& e = *slot.exercise;
            Json equipment = Json::array();
            for (const int eq : e.equipment)
                if (const auto* item = catalog.equipmentById(eq)) equipment.push_back(equipmentJson(*item));
            exercises.push_back(Json{{"reps", 0},
                                     {"rest", slot.rest},
                                     {"sets", 1},
                                     {"duration", slot.duration},
                                     {"is_amrap", false},
                                     {"is_timed", true},
                                     {"exercise_id", e.id},
                                     {"exercise_type", slot.exerciseType},
                                     {"exercise_data", Json{{"id", e.id},
                                                            {"name", e.name},
                                                            {"is_bilateral", e.isBilateral},
                                                            {"tags", e.tags},
                                                            {"recommended_duration", e.recommendedDuration},
                                                            {"exercise_video_url", url(e.video)},
                                                            {"exercise_image_url", url(e.image)},
                                                            {"exercise_equipment", equipment},
                                                            {"exercise_cues", cuesJson(e)},
                                                            {"exercise_audio_cue_url", url(e.audioCue)},
                                                            {"exercise_audio_name_url", url(e.audioName)}}},
                                     {"block_name", block.name}});
        }
        blocks.push_back(Json{{"exercises", exercises},
                              {"block_name", block.name},
                              {"number_of_repetitions", block.repetitions},
                              {"block_description", block.description}});
    }
    std::vector<std::string> labels;
    for (const int eq : workout.equipment)
        if (const auto* item = catalog.equipmentById(eq)) labels.push_back(item->label);
    return Json{{"id", id},
                {"workout_template_body", Json{{"workout_name", workout.name},
                                               {"workout_blocks", blocks},
                                               {"workout_duration", workout.durationSeconds},
                                               {"workout_modality", workout.modality},
                                               {"workout_description", workout.description},
                                               {"workout_area_of_body", workout.areaOfBody},
                                               {"required_equipment_labels", labels}}},
                {"partner_id", catalog.partnerId},
                {"created_at", createdAt},
                {"updated_at", createdAt}};
}

} // namespace

HttpResponse Api::generateFromTemplate(const HttpRequest& request, Context& context, const std::string& idText) {
    const auto id = parseId(idText);
    if (!id) throw ApiError(400, "Invalid workout template id: " + excerpt(idText));
    const std::string& userId = requireUserId(request);
    // A template can exist without a workout, when generation failed at start-up, so both are
    // required; either one missing gives 404.
    const auto it = templateWorkouts_.find(*id);
    if (!catalog_.workoutTemplate(*id) || it == templateWorkouts_.end())
        throw ApiError(404, "Workout template " + std::to_string(*id) + " not found");
    // The store is asked for an id and creation time under a key such as "template:7|user:u1". The
    // user id stands last, so a "|" inside it cannot blur where the template part ends.
    const auto [workoutId, createdAt] = store_.generatedWorkout("template:" + std::to_string(*id) + "|user:" + userId);
    const auto url = [&](const std::string& name) { return context.url(name); };
    return success(workoutJson(catalog_, it->second, workoutId, createdAt, url));
}

HttpResponse Api::generateFromAttributes(const HttpRequest& request, Context& context) {
    const std::string& userId = requireUserId(request);
    WorkoutRequest plan;
    if (const auto* duration = request.queryValue("duration")) {
        const auto minutes = parseId(*duration);
        // Both limits are included: "5" and "180" pass, while "4", "181" and "30.5" are refused.
        // Without the parameter, plan.minutes keeps the default of WorkoutRequest.
        if (!minutes || *minutes < 5 || *minutes > 180) throw ApiError(400, "duration must be a whole number of minutes from 5 to 180");
        plan.minutes = *minutes;
    }
    if (const auto* area = request.queryValue("area_of_body")) {
        if (!contains(catalog_.attributes.areaOfBody, *area)) throw ApiError(400, "Unknown area_of_body: " + excerpt(*area));
        plan.areaOfBody = *area;
    }
    if (const auto* modality = request.queryValue("modality")) {
        if (!contains(catalog_.attributes.modality, *modality)) throw ApiError(400, "Unknown modality: " + excerpt(*modality));
        plan.modality = *modality;
    }
    // A set sorts the ids and removes duplicates, so the content key below does not depend on the
    // order or repetition of the query parameters.
    std::set<int> available;
    static const std::string prefix = "available_equipment[";
    for (const auto& [key, value] : request.query) {
        // Equipment is passed as one parameter per item, for example "available_equipment[4]=4".
        // The prefix is 20 characters and that key 22, so the id text is substr(20, 1), which is
        // "4". Other query keys are skipped here.
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        if (key.back() != ']') throw ApiError(400, "Malformed equipment parameter: " + excerpt(key));
        const auto id = parseId(key.substr(prefix.size(), key.size() - prefix.size() - 1));
        if (!id || !catalog_.equipmentById(*id)) throw ApiError(400, "Unknown equipment: " + excerpt(key));
        // The value may be empty; otherwise it must be the id in plain decimal form, so the key
        // "[04]" goes with "4" but not with "04".
        if (!value.empty() && value != std::to_string(*id)) throw ApiError(400, "Equipment value does not match its key: " + excerpt(key));
        available.insert(*id);
    }
    // An exercise joins the pool only if all its equipment is available. all_of is true for an
    // empty list, so exercises that need nothing qualify in every case, and they are the whole
    // pool when no equipment is given.
    for (const auto& e : catalog_.exercises) {
        if (std::all_of(e.equipment.begin(), e.equipment.end(), [&](int id) { return available.count(id) > 0; }))
            plan.pool.push_back(&e);
    }
    // "Full Body" and "Session" are used only in the displayed name. plan.areaOfBody stays empty
    // and plan.modality unset, and the generator and the content key see them that way.
    const std::string area = plan.areaOfBody.empty() ? std::string("Full Body") : plan.areaOfBody;
    plan.name = area + " " + (plan.modality ? *plan.modality : std::string("Session"));
    // Spells out each choice that shapes the workout. With 30 minutes, no area, no modality and
    // equipment 2 and 5 it reads "attributes|d=30|a=|m=|e=2,5,". A new attribute that affects the
    // content must be added here, or different workouts would share one key and seed.
    std::string contentKey = "attributes|d=" + std::to_string(plan.minutes) + "|a=" + plan.areaOfBody +
                             "|m=" + plan.modality.value_or("") + "|e=";
    for (const int id : available) contentKey += std::to_string(id) + ",";
    // The user is left out of the seed, so equal choices give every user the same seed; the user
    // id is added only to the key passed to the store.
    plan.seed = stableHash(contentKey);

    // Generation comes before the store call, so choices that match no workout end in 404 without
    // asking the store for an id.
    const auto workout = generateWorkout(catalog_, plan);
    if (!workout) throw ApiError(404, "No workout matches the selected attributes");
    const auto [workoutId, createdAt] = store_.generatedWorkout(contentKey + "|user:" + userId);
    const auto url = [&](const std::string& name) { return context.url(name); };
    return success(workoutJson(catalog_, *workout, workoutId, createdAt, url));
}

} // namespace kinora::backend
