/*
 * Finds the equivalent box by bracketing the root of boxVolumeMisfit between 0 and a peak draft,
 * then derives its beam and length from that draft. boxFound repeats the same doublings of R and
 * the same fallback as equivalentBox, but without the root search, so that a check and the model
 * agree.
 */
#include "checks/equivalent_box.h"

#include <cmath>
#include <limits>

#include "checks/admitted_range.h"
#include "numlib/roots.h"

namespace qv {

float boxVolumeMisfit(float T, float kmt, float kml, float volume) {
  return (36.0f * T * T - 72.0f * T * (kml + kmt) + 144.0f * kml * kmt) * T * T * T * T - volume * volume;
}

// For KMT = KML = 10, R = 2 and the draft is 13.33, the smaller root of 216 T^2 - 7200 T + 57600;
// the other root is 20.
float boxPeakDraftOfRatio(float kmt, float R) {
  return (0.83333f * R - std::sqrt(0.69444f * R * R - 2.6666f * (R - 1.0f))) * kmt;
}

float boxPeakDraft(float kmt, float kml) { return boxPeakDraftOfRatio(kmt, kml / kmt + 1.0f); }

// 1,000 kips in water of 64 lb/ft^3 give 1,000,000 / 64 = 15,625 ft^3.
float displacedVolume(float displacement, float density) { return displacement * 1000.0f / density; }

bool boxFound(float kmt, float kml, float displacement, float density) {
  const float volume = displacedVolume(displacement, density);
  float R = kml / kmt + 1.0f;
  for (int doublings = 0; doublings <= kBoxRatioDoublings; ++doublings) {
    // From -V^2 at a draft of 0: a misfit of 0 or more at the draft tried brackets the root; one
    // that is no number brackets nothing.
    if (boxVolumeMisfit(boxPeakDraftOfRatio(kmt, R), kmt, kml, volume) >= 0.0f) return true;
    R = 2.0f * R;
  }
  return !aboveBound(displacement, largestBoxDisplacement(kmt, kml, density));
}

EquivalentBox equivalentBox(float kmt, float kml, float displacement, float density) {
  constexpr int kRootSteps = 50;
  EquivalentBox box{};
  box.volume = displacedVolume(displacement, density);
  const float volume = box.volume;
  const auto misfit = [kmt, kml, volume](float& T) { return boxVolumeMisfit(T, kmt, kml, volume); };
  float R = kml / kmt + 1.0f;
  for (int doublings = 0;; ++doublings) {
    const float XRI = boxPeakDraftOfRatio(kmt, R);
    float F = 0.0f;
    RTMI1(box.draft, F, misfit, 0.0f, XRI, kBoxDraftTolerance, 0.5f * volume * volume, kRootSteps, box.searchCode);
    // The loop stops at the first search that does not report an unbracketed root, or after the
    // last doubling, so searchCode holds that last search's code.
    if (box.searchCode != kRootNotBracketed || doublings == kBoxRatioDoublings) break;
    R = 2.0f * R;
  }
  box.found = box.searchCode == kRootFound;
  // This is the same test as the last step of boxFound: where no root was bracketed but the
  // displacement is not above the peak's, the box takes the peak's draft.
  if (box.searchCode == kRootNotBracketed && !aboveBound(displacement, largestBoxDisplacement(kmt, kml, density))) {
    box.draft = boxPeakDraft(kmt, kml);
    box.found = true;
  }
  if (!box.found) return box;
  box.beam = std::sqrt(12.0f * box.draft * kmt - 6.0f * box.draft * box.draft);
  box.length = volume / box.draft / box.beam;
  return box;
}

bool boxWaterplaneDoubtful(float typed, float boxWaterplane) {
  // A typed area of 0 is never doubtful. With a typed area of 100 and a box waterplane of 70, 30 /
  // 100 = 0.3 is doubtful.
  return typed > 0.0f && std::fabs(typed - boxWaterplane) / typed >= kBoxWaterplaneMismatch;
}

float largestBoxDisplacement(float kmt, float kml, float density) {
  // The negated test also gives no number for inputs that are not numbers.
  if (!(kmt > 0.0f && kml > 0.0f && density > 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  const double T = boxPeakDraft(kmt, kml);
  const double mt = kmt, ml = kml;
  const double squared = (36.0 * T * T - 72.0 * T * (ml + mt) + 144.0 * ml * mt) * T * T * T * T;
  // This inverts displacedVolume: the volume times the density, over 1000.
  return static_cast<float>(std::sqrt(squared) * density / 1000.0);
}

}  // namespace qv
