// The REST API: authentication, routing, validation and the JSON form of every record.
#pragma once

#include "catalog.h"
#include "derive.h"
#include "http.h"
#include "media.h"
#include "store.h"

#include <map>
#include <optional>
#include <string>

namespace kinora::backend {

struct ApiSettings {
    std::string apiKey;
    // Base of the absolute media URLs, e.g. "http://127.0.0.1:8787". When empty, the request's Host
    // header is used (for a server listening on all interfaces).
    std::string publicBaseUrl;
    // Serve at least this many workout templates, adding numbered copies of the seeded ones.
    int templateCount = 0;
};

class Api {
public:
    Api(Store& store, const MediaLibrary& media, ApiSettings settings);

    void setPublicBaseUrl(std::string base) { settings_.publicBaseUrl = std::move(base); }
    HttpResponse handle(const HttpRequest& request);
    // Refuses a request from its head alone (before its body is read): a missing or wrong key.
    [[nodiscard]] std::optional<HttpResponse> screen(const HttpRequest& head) const;

private:
    struct Context;
    HttpResponse route(const HttpRequest& request, Context& context);

    HttpResponse getScore(const HttpRequest& request, Context& context);
    HttpResponse getBodyFlags(const HttpRequest& request, Context& context);
    HttpResponse getBodySegmentExercises(const HttpRequest& request, Context& context);
    HttpResponse getAssessments(const HttpRequest& request, Context& context);
    HttpResponse getAssessment(const HttpRequest& request, Context& context, const std::string& id);
    HttpResponse getAssessmentValues(const HttpRequest& request, Context& context);
    HttpResponse postAssessmentValues(const HttpRequest& request, Context& context);
    HttpResponse getTemplates(const HttpRequest& request, Context& context);
    HttpResponse getAttributes(const HttpRequest& request, Context& context);
    HttpResponse getEquipment(const HttpRequest& request, Context& context);
    HttpResponse generateFromTemplate(const HttpRequest& request, Context& context, const std::string& id);
    HttpResponse generateFromAttributes(const HttpRequest& request, Context& context);

    [[nodiscard]] bool authorized(const HttpRequest& request) const;

    Store& store_;
    const MediaLibrary& media_;
    ApiSettings settings_;
    Catalog catalog_;
    std::map<int, GeneratedWorkout> templateWorkouts_; // content of each template's workout
};

// Compares two texts in time that depends only on their lengths, not on where they differ.
bool constantTimeEquals(const std::string& a, const std::string& b);

} // namespace kinora::backend
