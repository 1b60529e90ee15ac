#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/routes.h"

namespace kinora {

/// What a page of the stack shows.
enum class PageKind {
    /// The screen of the matched route.
    screen,
    /// No route matches the location.
    notFound,
    /// The route matched but its page cannot be built (a path parameter that is not a decimal
    /// integer); the views show the shared error view.
    error,
};

/// One page of the router's stack.
struct Page {
    /// Tells pages apart, also two pages of the same location; unique within a router.
    std::uint64_t key = 0;
    PageKind kind = PageKind::screen;
    /// The full location, parameters filled in: "/assessment/7".
    std::string location{};
    /// The matched route's name and path; empty for a location that matches no route.
    std::string routeName{};
    std::string routePath{};
    std::map<std::string, std::string> pathParameters{};
    /// The value passed alongside the location (empty when none was given).
    std::any value{};
    /// Why the page could not be built (error pages only).
    std::string error{};

    /// The path parameter `name` read as a decimal integer; empty when absent or not one.
    std::optional<std::int64_t> integerParameter(std::string_view name) const;
};

/// The page that `location` opens: the matching route of routes::all (the first that matches),
/// an error page when its integer parameter is not a decimal integer, a not-found page when no
/// route matches. A query ("?...") or fragment ("#...") is not part of the match.
Page pageFor(std::string location, std::any value = {});

/// The module's router: a stack of pages, the top one shown. Qt-free; the views redraw when a
/// listener tells them the stack changed.
class Router {
public:
    using ListenerId = std::uint64_t;

    /// A stack holding only the page of `initialLocation`.
    explicit Router(std::string initialLocation);
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    /// The stack, bottom first.
    const std::vector<Page>& pages() const { return pages_; }
    const Page& currentPage() const { return pages_.back(); }
    /// The full location of the top page.
    const std::string& currentLocation() const { return pages_.back().location; }

    /// Puts the page of `location` on top; `value` is handed to its screen.
    void push(std::string location, std::any value = {});
    /// Replaces the top page with the page of `location`.
    void pushReplacement(std::string location, std::any value = {});
    /// Removes the top page; does nothing and answers false when it is the only one.
    bool pop();
    /// Whether a page below the top one exists.
    bool canPop() const { return pages_.size() > 1; }
    /// The page with `key` while the stack holds it; null once it is gone or for a key never given.
    const Page* findPage(std::uint64_t key) const;

    /// Counts the changes of the stack.
    std::uint64_t version() const { return version_; }
    /// Calls `onChange` after every change of the stack, until removed.
    ListenerId addListener(std::function<void()> onChange);
    void removeListener(ListenerId id);

private:
    Page makePage(std::string location, std::any value);
    void changed();

    std::vector<Page> pages_;
    std::uint64_t nextPageKey_ = 1;
    std::uint64_t version_ = 0;
    std::map<ListenerId, std::function<void()>> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace kinora
