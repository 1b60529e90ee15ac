// The entry point of libkinora-media.so, the plug-in that the module loads when it makes its
// first player (platform/qt/media_adapters.h).
#include "platform/qt/media/qt_media_adapters.h"

extern "C" __attribute__((visibility("default"))) kinora::qt::MediaAdapters* kinora_media_adapters() {
    return &kinora::qt::linkedMediaAdapters();
}
