#pragma once

#include "platform/qt/media_adapters.h"

namespace kinora::qt {

/// The players on Qt Multimedia, for programs that link them in (see useMediaAdapters) and for
/// the media plug-in.
MediaAdapters& linkedMediaAdapters();

}  // namespace kinora::qt
