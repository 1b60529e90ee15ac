#include "services/cleartext_policy.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kinora {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Four decimal parts of one to three digits, each at most 255, the first exactly "127". Shorter
// or octal-looking forms are not taken for loopback: refusing them is the safe side.
bool isLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = host.find('.', start);
        const std::string_view part = host.substr(start, dot == std::string_view::npos ? host.npos : dot - start);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        if (dot == std::string_view::npos) {
            return parts == 4;
        }
        start = dot + 1;
    }
}

// The host of a URL's authority: without user information and port.
std::string_view authorityHost(std::string_view authority) {
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? authority : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
    const std::string lower = lowerCase(host);
    return lower == "localhost" || lower == "[::1]" || lower == "[0:0:0:0:0:0:0:1]" || isLoopbackIpv4(lower);
}

bool leavesDeviceInCleartext(std::string_view baseUrl) {
    constexpr std::string_view kHttp = "http://";
    if (baseUrl.size() < kHttp.size() || lowerCase(baseUrl.substr(0, kHttp.size())) != kHttp) {
        return false;
    }
    const std::string_view rest = baseUrl.substr(kHttp.size());
    return !isLoopbackHost(authorityHost(rest.substr(0, rest.find_first_of("/?#"))));
}

}  // namespace kinora
