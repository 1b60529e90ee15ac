/*
 * Checks with a table of cases that the allocator thresholds count as unset only when neither
 * value is given and the tunables name neither threshold.
 */
#include "platform/qt/media/freed_memory.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kinora::qt {
namespace {

TEST(FreedMemoryTest, FixesTheThresholdsOnlyWhenTheEnvironmentLeavesThemOpen) {
    struct Case {
        const char* trim;
        const char* mmap;
        std::string_view tunables;
        bool unset;
    };
    // Tunables that set only something else, such as arena_max, leave the thresholds open; one
    // threshold named anywhere in the list is enough to close them.
    const Case cases[] = {
        {nullptr, nullptr, "", true},
        {nullptr, nullptr, "glibc.malloc.arena_max=2", true},
        {"262144", nullptr, "", false},
        {nullptr, "131072", "", false},
        {"", nullptr, "", false},  // set, even if empty: the owner has spoken
        {nullptr, nullptr, "glibc.malloc.arena_max=2:glibc.malloc.trim_threshold=65536", false},
        {nullptr, nullptr, "glibc.malloc.mmap_threshold=65536", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allocatorThresholdsUnset(c.trim, c.mmap, c.tunables), c.unset)
            << (c.trim ? c.trim : "-") << " " << (c.mmap ? c.mmap : "-") << " " << c.tunables;
    }
}

}  // namespace
}  // namespace kinora::qt
