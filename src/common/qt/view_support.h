#pragma once

class QQmlEngine;

namespace kinora::qt {

/// Prepares an engine for the module's views: loads the fonts and installs the image providers
/// that the shared views use:
///   image://kinora-icon/<rrggbb or aarrggbb>/<asset path>   an SVG asset tinted in one colour;
///   image://kinora-icon/original/<asset path>   an SVG asset in its own colours;
///   image://kinora-asset/<asset path>   a picture asset (PNG, JPEG) at the requested size;
///   image://kinora-picture/<shape>/<percent-encoded path>   a picture from a local file or the
///       resources, cut to its box with rounded corners (see PictureShape, ImageSources);
///   image://kinora-shadow/<radius>/<blur>/<pad>/<aarrggbb>/<device pixel ratio>   a blurred
///       rounded rectangle, drawn as a nine-patch under panels and buttons (one small texture per
///       shape, so long lists stay cheap and no shader is needed).
///   image://kinora-text-shadow/<blur>/<pad>/<aarrggbb>/<width>x<height>/<pixel size>/<weight>/
///       <family>/<text>   the blurred shadow of one line of text centred in its box (family and
///       text percent-encoded), drawn one pixel to the unit.
void installViewSupport(QQmlEngine& engine);

}  // namespace kinora::qt
