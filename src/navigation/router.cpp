/*
 * Keeps the stack of pages and resolves locations against the route table. pageFor takes the first
 * route whose pattern matches, and makePage adds a key that tells apart two pages of the same
 * location. Push, replacement and pop edit the stack first and then call changed, so listeners
 * already see the new stack.
 */
#include "navigation/router.h"

#include <utility>

namespace kinora {

namespace {

// Empty parts are kept: "/a/7" gives "", "a" and "7", and "/a/" ends in an empty segment, so it
// does not match "/a". The views point into `path`, which must outlive them.
std::vector<std::string_view> segmentsOf(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        // For the last segment `slash` is npos; the count is then larger than what remains, and
        // substr stops at the end.
        segments.push_back(path.substr(begin, slash - begin));
        if (slash == std::string_view::npos) {
            return segments;
        }
        begin = slash + 1;
    }
}

/// The path parameters when `path` matches `pattern`.
std::optional<std::map<std::string, std::string>> match(std::string_view pattern,
                                                        std::string_view path) {
    const auto wanted = segmentsOf(pattern);
    const auto given = segmentsOf(path);
    if (wanted.size() != given.size()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> parameters;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!wanted[i].empty() && wanted[i].front() == ':') {
            // A parameter needs a value: "/a/" has as many segments as "/a/:id" but does not match
            // it.
            if (given[i].empty()) {
                return std::nullopt;
            }
            parameters.emplace(std::string(wanted[i].substr(1)), std::string(given[i]));
        } else if (wanted[i] != given[i]) {
            return std::nullopt;
        }
    }
    return parameters;
}

}  // namespace

std::optional<std::int64_t> Page::integerParameter(std::string_view name) const {
    const auto found = pathParameters.find(std::string(name));
    if (found == pathParameters.end()) {
        return std::nullopt;
    }
    return parseDecimalInteger(found->second);
}

Page pageFor(std::string location, std::any value) {
    Page page;
    // Drops query and fragment: "/a/7?x=1" is matched as "/a/7". The view points into `location`,
    // which may therefore be moved from only after the matching.
    const std::string_view path =
        std::string_view(location).substr(0, location.find_first_of("?#"));
    for (const RouteDefinition& route : routes::all) {
        auto parameters = match(route.path, path);
        if (!parameters) {
            continue;
        }
        page.routeName = route.name;
        page.routePath = route.path;
        page.pathParameters = std::move(*parameters);
        // The route still counts as found, so the page keeps its name and parameters, and no later
        // route is tried.
        if (!route.integerParameter.empty() && !page.integerParameter(route.integerParameter)) {
            page.kind = PageKind::error;
            page.error = "the path parameter \"" + std::string(route.integerParameter) +
                         "\" must be a decimal integer, got \"" +
                         page.pathParameters[std::string(route.integerParameter)] + "\"";
        }
        break;
    }
    // An empty name is the sign that no route matched, so every route in the table needs a name.
    if (page.routeName.empty()) {
        page.kind = PageKind::notFound;
    }
    page.location = std::move(location);
    page.value = std::move(value);
    return page;
}

Router::Router(std::string initialLocation) {
    pages_.push_back(makePage(std::move(initialLocation), {}));
}

void Router::push(std::string location, std::any value) {
    pages_.push_back(makePage(std::move(location), std::move(value)));
    changed();
}

void Router::pushReplacement(std::string location, std::any value) {
    // The new page gets a key of its own even for the same location.
    pages_.back() = makePage(std::move(location), std::move(value));
    changed();
}

bool Router::pop() {
    if (!canPop()) {
        return false;
    }
    pages_.pop_back();
    changed();
    return true;
}

const Page* Router::findPage(std::uint64_t key) const {
    for (const Page& page : pages_) {
        if (page.key == key) {
            // Points into the stack, so it holds only until the stack next changes.
            return &page;
        }
    }
    return nullptr;
}

Router::ListenerId Router::addListener(std::function<void()> onChange) {
    const ListenerId id = nextListener_++;
    listeners_.emplace(id, std::move(onChange));
    return id;
}

void Router::removeListener(ListenerId id) { listeners_.erase(id); }

Page Router::makePage(std::string location, std::any value) {
    Page page = pageFor(std::move(location), std::move(value));
    page.key = nextPageKey_++;
    return page;
}

void Router::changed() {
    ++version_;
    // A listener may add or remove listeners; one removed on the way is not called.
    std::vector<ListenerId> ids;
    // The ids are collected first because a listener may alter the map during the round; one added
    // on the way waits for the next change.
    ids.reserve(listeners_.size());
    for (const auto& [id, listener] : listeners_) {
        ids.push_back(id);
    }
    for (const ListenerId id : ids) {
        const auto found = listeners_.find(id);
        if (found != listeners_.end()) {
            // Runs from a copy, since a listener that removes itself would otherwise destroy the
            // function being executed.
            auto listener = found->second;
            listener();
        }
    }
}

}  // namespace kinora
