#pragma once

namespace kinora::qt {

/// Registers the Montserrat faces shipped with the module (once per process).
void loadModuleFonts();

}  // namespace kinora::qt
