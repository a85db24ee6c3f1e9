// The text scale of a screen's logical resolution.
#include "extras/TextScale.h"

namespace thalvane {

namespace {
constexpr int kPlainPixelsPerInch = 96;
constexpr int kLargestScaledPixelsPerInch = 120;
}  // namespace

double text_scale_for(int pixels_per_inch) {
  if (pixels_per_inch <= kPlainPixelsPerInch || pixels_per_inch > kLargestScaledPixelsPerInch) return 1.0;
  return double(kPlainPixelsPerInch) / pixels_per_inch;
}

}  // namespace thalvane
