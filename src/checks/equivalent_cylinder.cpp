/*
 * Forms the disc model's equivalent cylinder from the data set's hydrostatics. The Tpcm overloads
 * gather the fields and forward them, the draft comes from the quadratic's deeper root and the
 * radius from the area, and formsEquivalentCylinder adds the integral's point bound on the
 * draft-to-radius ratio.
 */
#include "checks/equivalent_cylinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/equivalent_box.h"
#include "numlib/circle_constants.h"

namespace qv {

CylinderHydrostatics cylinderHydrostatics(const Tpcm& t, float kg) {
  return {t.TDISPL, t.DWATR, t.TAWP, t.VKB, kg, t.TDRAFT};
}

float equivalentCylinderDraft(const CylinderHydrostatics& h) {
  const float d = h.draft - h.kg;
  // For T = 10, KG = 5, KB = 4, V = 1,000 and A = 100: d = 5, e = -10, the radicand is 45 and E =
  // 5 + 6.708 = 11.71.
  const float e = (h.kb - h.kg) * displacedVolume(h.displacement, h.density) / h.waterplane;
  const float radicand = d * d - 2.0f * e;
  if (!(radicand >= 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  return d + std::sqrt(radicand);
}

float equivalentCylinderDraft(const Tpcm& t, float kg) { return equivalentCylinderDraft(cylinderHydrostatics(t, kg)); }

float equivalentCylinderRadius(float waterplane) { return std::sqrt(waterplane / kPi); }

bool hasEquivalentCylinder(const CylinderHydrostatics& h) {
  // The area is tested first because an area of 0 can make e minus infinity and the draft
  // infinite, which would otherwise pass as positive.
  return h.waterplane > 0.0f && h.density > 0.0f && equivalentCylinderDraft(h) > 0.0f;
}

bool hasEquivalentCylinder(const Tpcm& t, float kg) { return hasEquivalentCylinder(cylinderHydrostatics(t, kg)); }

float mostCylinderRatio() { return std::sqrt(static_cast<float>(kMostEllipsoidPoints) / 2.0f); }

float cylinderAxisRatio(float draftOverRadius) { return 1.0f / (draftOverRadius * draftOverRadius); }

bool addedMassIntegrable(float draftOverRadius) {
  const float a = cylinderAxisRatio(draftOverRadius);
  // The points the integral takes grow as the larger of the ratio and its inverse (a flat cylinder's
  // as a slender one's); not a number where the ratio is none.
  return std::max(2.0f / a, 2.0f * a) <= static_cast<float>(kMostEllipsoidPoints);
}

bool formsEquivalentCylinder(const CylinderHydrostatics& h) {
  // The && stops early, so the ratio is formed only for a cylinder that exists.
  return hasEquivalentCylinder(h) &&
         addedMassIntegrable(equivalentCylinderDraft(h) / equivalentCylinderRadius(h.waterplane));
}

}  // namespace qv
