#pragma once

// The backend client and the one calling convention of every repository operation.
//
// A repository operation describes its request and how to map "result", and hands both to
// callApi:
//
//     Task<std::vector<Assessment>> AssessmentsRepository::getAssessments() {
//         return callApi(store_, ApiRequest{.path = "/api/v1/assessments",
//                                           .defaultError = "Error getAssessments"},
//                        readResult<std::vector<Assessment>>);
//     }
//
// callApi reads the current client from the store (so a new configuration applies from the next
// call on), sends the request, checks the response envelope ({"success": bool, "result": ...,
// "error_message": text}) and maps "result". Whatever goes wrong on the way reaches the caller as
// one BackendError whose message is the text of the original failure: "Exception: Error
// getAssessments" for a failure the backend reports without a reason, "HTTP 404 Not Found for GET
// /api/v1/assessments" for a failed status, the reader's text for a malformed answer.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/async/task.h"
#include "core/error/backend_error.h"
#include "core/json/json_read_error.h"
#include "core/record/json_read.h"
#include "core/store/providers.h"
#include "persistence/models/module_keys.h"
#include "persistence/module_keys_manager.h"
#include "ports/http_client.h"
#include "services/answer_limits.h"
#include "services/cleartext_policy.h"

namespace kinora {

/// A factory whose clients fail every request: what the store has until the start-up installs
/// the real HTTP client.
HttpClientFactory unavailableHttpClientFactory();

/// The HTTP client factory. The start-up overrides it with the Qt adapter, tests with a fake.
inline const Provider<HttpClientFactory> httpClientProvider{
    [](Ref&) { return unavailableHttpClientFactory(); }, Lifetime::keepAlive, "httpClient"};

/// The client configuration for the backend: the base URL, the header
/// "authorization: Apikey <key>" and the answer size limit kMaxBackendAnswerBytes.
HttpClientConfig apiClientConfig(const ModuleKeys& keys);

/// One backend request as a repository operation describes it.
struct ApiRequest {
    HttpMethod method = HttpMethod::get;
    /// Absolute path below the base URL, "/api/v1/...".
    std::string path{};
    QueryParameters query{};
    /// The JSON text of a POST body.
    std::string body{};
    /// The message of the failure when "success" is false and "error_message" is absent or null.
    std::string defaultError{};
    /// How long the lists in "result" may be; a longer one fails the call before it is mapped.
    ListLimits lists{};
};

/// The backend client: an HTTP client configured from the module configuration.
class ApiClient {
public:
    /// `cleartextAllowed`: whether calls may go over plain HTTP to another machine.
    explicit ApiClient(std::shared_ptr<HttpClient> http, bool cleartextAllowed = false)
        : http_(std::move(http)), cleartextAllowed_(cleartextAllowed) {}

    const HttpClientConfig& config() const { return http_->config(); }

    /// Sends the request; resolves with a successful response, fails with HttpError. A request
    /// that would carry the key over plain HTTP to another machine fails without being sent.
    FromCallback<HttpResponse> send(const ApiRequest& request) const;

private:
    std::shared_ptr<HttpClient> http_;
    bool cleartextAllowed_;
};

/// The backend client, made afresh from the current configuration (read, not observed) whenever
/// it is asked for after the last user let it go. Repositories read it at the start of each call
/// and keep it only for that call.
inline const Provider<std::shared_ptr<ApiClient>> apiClientProvider{
    [](Ref& ref) {
        const ModuleKeys keys = ref.read(moduleKeysManagerProvider);
        const HttpClientFactory factory = ref.read(httpClientProvider);
        return std::make_shared<ApiClient>(factory(apiClientConfig(keys)),
                                           ref.read(cleartextPermissionProvider));
    },
    Lifetime::autoDispose, "apiClient"};

/// The usual mapping of "result": the whole value read as `T` (a record or a list of records).
template <class T>
T readResult(const nlohmann::ordered_json& result) {
    return fromJson<T>(result);
}

namespace detail {

/// Sends the request and parses the body; throws when it is not JSON.
Task<nlohmann::ordered_json> fetchJson(std::shared_ptr<ApiClient> client, ApiRequest request);
/// The envelope's "success"; throws JsonReadError when the body is not an object or "success"
/// is not a boolean.
bool envelopeSucceeded(const nlohmann::ordered_json& envelope);
/// The envelope's "result" (null when absent).
const nlohmann::ordered_json& envelopeResult(const nlohmann::ordered_json& envelope);
/// The failure that the backend reports: "error_message", or `defaultError` without one.
BackendError envelopeFailure(const nlohmann::ordered_json& envelope,
                             const std::string& defaultError);
/// The text form of a caught failure.
std::string failureText(const std::exception_ptr& failure);

}  // namespace detail

/// Runs one backend call: sends `request`, checks the envelope and the lengths of the lists in
/// "result", maps "result" with `mapResult(const ordered_json&)`. When "success" is false the call
/// fails with the backend's reason, or answers `valueOnFailure` when one is given. Every failure
/// is raised again as one BackendError carrying the text of the original failure.
template <class Map, class T = std::invoke_result_t<Map&, const nlohmann::ordered_json&>>
Task<T> callApi(Store& store, ApiRequest request, Map mapResult,
                std::optional<T> valueOnFailure = std::nullopt) {
    std::exception_ptr failure;
    try {
        std::shared_ptr<ApiClient> client = store.read(apiClientProvider);
        const nlohmann::ordered_json envelope =
            co_await detail::fetchJson(std::move(client), request);
        if (!detail::envelopeSucceeded(envelope)) {
            if (valueOnFailure) {
                co_return std::move(*valueOnFailure);
            }
            throw detail::envelopeFailure(envelope, request.defaultError);
        }
        try {
            const nlohmann::ordered_json& result = detail::envelopeResult(envelope);
            checkListLengths(result, request.lists);
            co_return mapResult(result);
        } catch (const JsonReadError& error) {
            throw error.atKey("result");
        }
    } catch (...) {
        failure = std::current_exception();
    }
    throw BackendError(detail::failureText(failure));
}

}  // namespace kinora
