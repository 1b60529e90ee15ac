#pragma once

// KINORA_EXPORT marks the embedding API: the only symbols the shared library exports. A static
// build defines KINORA_STATIC for its users, and the mark is then empty.
#if defined(KINORA_STATIC)
#define KINORA_EXPORT
#else
#define KINORA_EXPORT __attribute__((visibility("default")))
#endif
