/*
 * Lets tests of HTTP code script the backend's answers and inspect what was sent. A test queues
 * outcomes on the server and hands its factory to the code under test; a client turns each get or
 * post into a record, which the server stores and pairs with the oldest queued outcome. Pairing
 * happens when the request starts, so outcomes must be queued beforehand, in the order the
 * requests will start. The loop must then run for an answer to arrive. Factory, clients and open
 * requests refer back to the server, so it has to outlive them.
 */
#pragma once

// A scripted stand-in for the HTTP client port. Every client that its factory makes sends to the
// one FakeHttpServer, which records each request (with the configuration of the client that sent
// it) and answers with the next scripted reply as a later event of the loop. Without a scripted
// reply a request stays open until it is cancelled.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/event_loop.h"
#include "ports/http_client.h"

namespace kinora::fakes {

struct RecordedRequest {
    HttpMethod method = HttpMethod::get;
    HttpClientConfig config{};
    std::string path{};
    QueryParameters query{};
    std::string body{};
    bool cancelled = false;

    std::string url() const { return requestUrl(config.baseUrl, path, query); }
    // The first header equal to `name` in the sending client's configuration; nullopt when there
    // is none, which keeps a missing header apart from an empty one.
    std::optional<std::string> header(const std::string& name) const {
        for (const auto& [key, value] : config.headers) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }
};

class FakeHttpServer {
public:
    explicit FakeHttpServer(EventLoop& loop) : loop_(loop) {}

    /// Queues the answer to the next request: a status and a body.
    void reply(int status, std::string body) {
        replies_.push_back(Reply{.status = status, .body = std::move(body)});
    }
    /// Queues a successful envelope holding `result`.
    void replyResult(const nlohmann::ordered_json& result) {
        // With an empty object as `result` the body is {"success":true,"result":{}}; ordered_json
        // keeps the keys in the order written here.
        reply(200, nlohmann::ordered_json{{"success", true}, {"result", result}}.dump());
    }
    /// Queues a request that gets no answer at all (e.g. a refused connection).
    void failTransport(std::string problem) {
        replies_.push_back(Reply{.transportProblem = std::move(problem)});
    }

    const std::vector<RecordedRequest>& requests() const { return requests_; }
    // Needs at least one recorded request, since back() on an empty vector is undefined. A later
    // request may move the records, so don't hold the reference across one.
    const RecordedRequest& lastRequest() const { return requests_.back(); }
    std::size_t clientsMade() const { return clientsMade_; }

    HttpClientFactory factory() {
        return [this](HttpClientConfig config) -> std::shared_ptr<HttpClient> {
            ++clientsMade_;
            return std::make_shared<Client>(*this, std::move(config));
        };
    }

private:
    // A set transportProblem outranks the status, so the default 200 does not turn such a reply
    // into a success.
    struct Reply {
        int status = 200;
        std::string body{};
        std::optional<std::string> transportProblem{};
    };

    class Client final : public HttpClient {
    public:
        Client(FakeHttpServer& server, HttpClientConfig config)
            : server_(server), config_(std::move(config)) {}

        const HttpClientConfig& config() const override { return config_; }
        FromCallback<HttpResponse> get(std::string path, QueryParameters query) override {
            return server_.open(RecordedRequest{.method = HttpMethod::get,
                                                .config = config_,
                                                .path = std::move(path),
                                                .query = std::move(query)});
        }
        FromCallback<HttpResponse> post(std::string path, std::string jsonBody) override {
            return server_.open(RecordedRequest{.method = HttpMethod::post,
                                                .config = config_,
                                                .path = std::move(path),
                                                .body = std::move(jsonBody)});
        }

    private:
        FakeHttpServer& server_;
        HttpClientConfig config_;
    };

    FromCallback<HttpResponse> open(RecordedRequest request) {
        return FromCallback<HttpResponse>([this, request = std::move(request)](
                                              Completion<HttpResponse> done) {
            // The cancellers keep an index rather than a reference: a later push_back may
            // reallocate the vector, but records are not removed, so the index stays right.
            const std::size_t index = requests_.size();
            requests_.push_back(request);
            if (replies_.empty()) {
                // No event was posted, so there is nothing to take off the loop; a reply queued
                // later goes to a later request, not to this one.
                return FromCallback<HttpResponse>::Canceller(
                    [this, index] { requests_[index].cancelled = true; });
            }
            // The reply is used up here, before its event runs, so a cancelled request still
            // consumes it: with A and B queued, cancelling the first request leaves B for the
            // second.
            Reply reply = std::move(replies_.front());
            replies_.pop_front();
            const auto id = loop_.post([done, reply, method = request.method, path = request.path] {
                if (reply.transportProblem) {
                    done.reject(std::make_exception_ptr(
                        HttpError::transport(*reply.transportProblem, method, path)));
                } else if (!HttpError::isSuccess(reply.status)) {
                    done.reject(
                        std::make_exception_ptr(HttpError::forStatus(method, path, reply.status)));
                } else {
                    done.resolve(HttpResponse{.status = reply.status, .body = reply.body});
                }
            });
            return FromCallback<HttpResponse>::Canceller([this, index, id] {
                loop_.cancel(id);
                requests_[index].cancelled = true;
            });
        });
    }

    EventLoop& loop_;
    std::deque<Reply> replies_;
    std::vector<RecordedRequest> requests_;
    std::size_t clientsMade_ = 0;
};

}  // namespace kinora::fakes
