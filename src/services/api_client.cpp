/*
 * Turns a repository's request into an HTTP exchange and takes the answer apart for callApi. There
 * fetchJson sends and parses, envelopeSucceeded checks the envelope, and then envelopeResult or
 * envelopeFailure reads from it; those two rely on the earlier check that the body is an object.
 * Requests refused here still come back as awaitable operations that reject with HttpError, so
 * callers need no separate path for them.
 */
#include "services/api_client.h"

#include "core/json/json_parse.h"

namespace kinora {
namespace {

using Json = nlohmann::ordered_json;

// A request that fails at once, without being sent.
FromCallback<HttpResponse> failedRequest(std::string problem, HttpMethod method, std::string path) {
    // The lambda owns its texts because it runs only when the operation is awaited, after this
    // function's parameters are gone.
    return FromCallback<HttpResponse>([problem = std::move(problem), method, path = std::move(path)](
                                          Completion<HttpResponse> done) {
        done.reject(std::make_exception_ptr(HttpError::transport(problem, method, path)));
        // The rejection has already been delivered, so there is nothing to cancel.
        return FromCallback<HttpResponse>::Canceller{};
    });
}

// Keeps its configuration although it sends nothing, because ApiClient::send reads the base URL
// from it before choosing a verb.
class UnavailableHttpClient final : public HttpClient {
public:
    explicit UnavailableHttpClient(HttpClientConfig config) : config_(std::move(config)) {}

    const HttpClientConfig& config() const override { return config_; }
    FromCallback<HttpResponse> get(std::string path, QueryParameters) override {
        return fail(HttpMethod::get, std::move(path));
    }
    FromCallback<HttpResponse> post(std::string path, std::string) override {
        return fail(HttpMethod::post, std::move(path));
    }

private:
    static FromCallback<HttpResponse> fail(HttpMethod method, std::string path) {
        return failedRequest("no HTTP client is installed", method, std::move(path));
    }

    HttpClientConfig config_;
};

}  // namespace

HttpClientFactory unavailableHttpClientFactory() {
    return [](HttpClientConfig config) -> std::shared_ptr<HttpClient> {
        return std::make_shared<UnavailableHttpClient>(std::move(config));
    };
}

HttpClientConfig apiClientConfig(const ModuleKeys& keys) {
    return HttpClientConfig{.baseUrl = keys.apiBaseUrl,
                            .headers = {{"authorization", "Apikey " + keys.apiKey}},
                            .maxBodyBytes = kMaxBackendAnswerBytes};
}

FromCallback<HttpResponse> ApiClient::send(const ApiRequest& request) const {
    // Comes before both verbs because the key sits in the client's default headers and would go
    // out with either.
    if (!cleartextAllowed_ && leavesDeviceInCleartext(config().baseUrl)) {
        return failedRequest("plain HTTP to another machine is refused (use https)", request.method,
                             request.path);
    }
    if (request.method == HttpMethod::post) {
        return http_->post(request.path, request.body);
    }
    return http_->get(request.path, request.query);
}

namespace detail {

// Both parameters are taken by value so that the coroutine keeps them alive while it is suspended.
Task<Json> fetchJson(std::shared_ptr<ApiClient> client, ApiRequest request) {
    const HttpResponse response = co_await client->send(request);
    try {
        co_return parseJson(response.body, {.maxBytes = kMaxBackendAnswerBytes});
    } catch (const JsonParseError& error) {
        throw JsonReadError("the answer is not readable JSON (" + std::string(error.what()) + ")");
    }
}

bool envelopeSucceeded(const Json& envelope) {
    // Without this check a list such as [] would be reported as lacking "success", since find on a
    // non-object gives end().
    if (!envelope.is_object()) {
        throw JsonReadError::expected("a response envelope (an object)", envelope);
    }
    const auto success = envelope.find("success");
    if (success == envelope.end() || success->is_null()) {
        throw JsonReadError(
            "success", success == envelope.end() ? "required, but absent" : "required, but null");
    }
    if (!success->is_boolean()) {
        throw JsonReadError::expected("a boolean", *success).atKey("success");
    }
    return success->get<bool>();
}

const Json& envelopeResult(const Json& envelope) {
    // Static because a reference to it is returned; the other branch points into `envelope`, which
    // must outlive the result.
    static const Json null;
    const auto result = envelope.find("result");
    return result == envelope.end() ? null : *result;
}

BackendError envelopeFailure(const Json& envelope, const std::string& defaultError) {
    const auto message = envelope.find("error_message");
    // An empty string is still a reason and replaces the default.
    if (message == envelope.end() || message->is_null()) {
        return BackendError(defaultError);
    }
    if (!message->is_string()) {
        throw JsonReadError::expected("a string", *message).atKey("error_message");
    }
    return BackendError(message->get<std::string>());
}

std::string failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace detail
}  // namespace kinora
