/*
 * Computes the equivalent cylinder's draft, and whether that draft is a positive number.
 */
#include "dataset/equivalent_cylinder.h"

#include <cmath>
#include <limits>

#include "dataset/equivalent_box.h"

namespace qv {

float equivalentCylinderDraft(const Tpcm& t, float kg) {
  const float d = t.TDRAFT - kg;
  const float e = (t.VKB - kg) * displacedVolume(t.TDISPL, t.DWATR) / t.TAWP;
  const float radicand = d * d - 2.0f * e;
  // The test is negated so that a NaN radicand also yields NaN, which the > 0 test in
  // hasEquivalentCylinder rejects.
  if (!(radicand >= 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  return d + std::sqrt(radicand);
}

bool hasEquivalentCylinder(const Tpcm& t, float kg) { return equivalentCylinderDraft(t, kg) > 0.0f; }

}  // namespace qv
