#pragma once
// The picture laid under every page of the printed form: the words Client copy in light grey,
// running up from the lower left on a white field.

#include <QImage>

namespace Panora93 {

// Drawn at its first use, the same picture afterwards. Needs the application's fonts.
const QImage& ClientCopyWatermark();

}  // namespace Panora93
