/*
 * Builds the loads of the statics' load-offset table and reads the table in 4-byte floats: offsets
 * and springs by a search and straight lines, surge energy by trapezoids, and NLNCR3, which
 * carries a motion amplitude through that energy to a value of another table. tableEnergy must
 * fill the energy table before tableEnergyAtOffset or NLNCR3 search it. The offset pass is sized
 * by counting its states at an increment and searching for the least increment whose count fits
 * the report's capacity.
 */
#include "numlib/load_offset_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "numlib/interpolation.h"
#include "util/advised_amount.h"
#include "util/float_bisection.h"
#include "util/fortran_format.h"

namespace qv {

float staticsTableLoads(float maximumLoad, std::int32_t points, float netWeight, float* load) {
  const float W = std::fabs(netWeight);
  const float least = 0.052f * W;
  const float linearStep = maximumLoad / static_cast<float>(points - 1);
  // Example: maximumLoad 100, 11 points and weight 50 give an even step of 10, above 5, so the
  // table is logarithmic from 2.6 at the second point with logStep ln(100 / 2.6) / 9, reaching
  // exactly 100 at the last point.
  const bool logarithmic = linearStep > 0.1f * W && least > 0.0f && points > 2;
  const float logStep = logarithmic ? std::log(maximumLoad / least) / static_cast<float>(points - 2) : 0.0f;
  load[0] = 0.0f;
  for (std::int32_t J = 2; J <= points; ++J)
    load[J - 1] = logarithmic ? least * std::exp(static_cast<float>(J - 2) * logStep) : load[J - 2] + linearStep;
  // Returned even for an evenly stepped table.
  return least;
}

float tableOffsetAtLoad(const float* load, const float* offset, std::int32_t points, float H, int& interval) {
  int range = 0;
  interval = 1;
  BSRCH(load, H, range, interval, points);
  float X = 0.0f;
  INTERP(load, offset, H, X, interval);
  return X;
}

float tableStiffness(const float* load, const float* offset, int interval) {
  // The table interval is 1-based, so interval 1 reads entries 0 and 1.
  const int J = interval - 1;  // 0-based
  return (load[J + 1] - load[J]) / (offset[J + 1] - offset[J]);
}

void tableEnergy(const float* load, const float* offset, std::int32_t points, float* energy) {
  energy[0] = 0.0f;
  // Example: loads 0 and 10 over offsets 0 and 2 give energy[1] = 0.5 * 10 * 2 = 10.
  for (int K = 1; K < points; ++K) energy[K] = energy[K - 1] + 0.5f * (load[K] + load[K - 1]) * (offset[K] - offset[K - 1]);
}

float tableEnergyAtOffset(const float* offset, const float* energy, std::int32_t points, float X) {
  int range = 0;
  int interval = 1;
  BSRCH(offset, X, range, interval, points);
  float E = 0.0f;
  INTERP(offset, energy, X, E, interval);
  return E;
}

float correctedEnergy(float E0, float X, float K, float FE) {
  // A negative amplitude can take the level below 0: K 10, X -1, E0 0 and FE 20 give 5 - 20 = -15,
  // held at 0.
  const float E = (K * 0.5f * X) * X + E0 + X * std::fabs(FE);
  return E >= 0.0f ? E : 0.0f;
}

void NLNCR3(const float* ERG, float E0, const float* Q, float X, float& OUT, float K, float FE, float SUB,
            std::int32_t N, std::int32_t& IDX, std::int32_t SWITCH) {
  const float E = correctedEnergy(E0, X, K, FE);
  int range = 0;
  int interval = 1;
  BSRCH(ERG, E, range, interval, N);
  IDX = interval;
  if (SWITCH != 0) {
    INTERP(ERG, Q, E, OUT, IDX);
  } else {
    // The fractional table position from the first entry, in units of the first table value.
    const float position = static_cast<float>(IDX - 1) + (E - ERG[IDX - 1]) / (ERG[IDX] - ERG[IDX - 1]);
    // Example: IDX 3 with E halfway between ERG[2] and ERG[3] gives position 2.5, so OUT is 2.5 *
    // Q[0] before SUB.
    OUT = Q[0] * position;
  }
  OUT = OUT - SUB;
}

bool offsetPassRuns(std::int32_t STAMOT, std::int32_t NELEM, std::int32_t FRESLM, std::int32_t LOFFST,
                    std::int32_t LTABL) {
  const bool asked = LOFFST != 0 || (LTABL != 0 && LTABL != 1);
  return STAMOT != 0 && NELEM != 0 && FRESLM == 0 && asked;
}

std::int32_t offsetStates(float range, float increment) {
  const float steps = range / increment;
  constexpr float kLargest = 2.0E9f;
  if (std::isnan(steps) || steps <= -kLargest) return 0;
  if (steps >= kLargest) return static_cast<std::int32_t>(kLargest);
  // Example: range 10 at increment 3 gives 3.33, truncated to 3, so 4 states (0, 3, 6, 9).
  return static_cast<std::int32_t>(steps) + 1;
}

bool offsetStatesHeld(float range, float increment, std::int32_t capacity) {
  return offsetStates(range, increment) <= capacity;
}

std::optional<float> leastHeldIncrement(float range, std::int32_t capacity) {
  constexpr float kLeast = std::numeric_limits<float>::denorm_min();
  if (!std::isfinite(range) || capacity < 1) return std::nullopt;
  if (offsetStatesHeld(range, kLeast, capacity)) return kLeast;
  // Held beyond range / capacity (the states are the whole steps and one).
  return firstHolding(kLeast, std::max(kLeast, std::fabs(range) / static_cast<float>(capacity)),
                      [range, capacity](float x) { return offsetStatesHeld(range, x, capacity); });
}

std::optional<double> advisedHeldIncrement(float range, std::int32_t capacity) {
  const std::optional<float> least = leastHeldIncrement(range, capacity);
  if (!least) return std::nullopt;
  return advisedLeast(*least, [range, capacity](double shown) {
    // Each figure a message would print is checked as the float it becomes when typed back, not as
    // the double shown.
    return offsetStatesHeld(range, typedValue(shown), capacity);
  });
}

float offsetIncrementUsed(float OFFINC) { return OFFINC == 0.0f ? kOffsetIncrementForNone : OFFINC; }

float offsetIncrementForNone(float range, std::int32_t capacity) {
  // Tried first so that a pass the report holds keeps the increment of 1.
  if (offsetStatesHeld(range, kOffsetIncrementForNone, capacity)) return kOffsetIncrementForNone;
  const std::optional<double> shown = advisedHeldIncrement(range, capacity);
  return shown ? typedValue(*shown) : kOffsetIncrementForNone;
}

namespace {

template <class Real>
bool rowLoadsPrint(Real H, std::span<const Real> angles, std::span<const Real> V) {
  const std::size_t n = angles.size();
  // The top's vertical load V[n] needs one entry beyond the member angles; any other size prints
  // nothing.
  if (V.size() != n + 1) return false;
  for (std::size_t j = 0; j < n; ++j) {
    const Real phi = angles[j];
    // The joint's load (H, V[j]) turned into the member's axes: across it the shear, along it the
    // axial load.
    const Real shear = H * std::cos(phi) - V[j] * std::sin(phi);
    const Real axial = H * std::sin(phi) + V[j] * std::cos(phi);
    if (!fitsField(static_cast<float>(V[j]), 9, 2) || !fitsField(static_cast<float>(shear), 9, 2) ||
        !fitsField(static_cast<float>(axial), 10, 2))
      return false;
  }
  return fitsField(static_cast<float>(V[n]), 9, 2);
}

}  // namespace

bool staticsRowLoadsPrint(double H, std::span<const double> angles, std::span<const double> V) {
  return rowLoadsPrint(H, angles, V);
}

bool staticsRowLoadsPrint(float H, std::span<const float> angles, std::span<const float> V) {
  return rowLoadsPrint(H, angles, V);
}

}  // namespace qv
