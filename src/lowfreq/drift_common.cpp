/*
 * Looks up values in monotonic tables through BSRCH and INTERP, clamps the hull's relative-motion
 * table at the ends of the wave grid, converts knots to the data set's speed unit, and puts a
 * warning followed by the abort question to the console.
 */
#include "lowfreq/drift_common.h"

#include "dataset/tpcm.h"
#include "hull/pascom.h"
#include "numlib/interpolation.h"
#include "platform/units.h"
#include "util/dialogue.h"
#include "util/fatal.h"
#include "waves/wavcom.h"

namespace qv {

float tableValue(const float* X, const float* Y, int N, float x, int& range) {
  int i = 1;
  // BSRCH sets i to the interval holding x and range to where x falls, and INTERP then works on
  // that interval.
  BSRCH(X, x, range, i, N);
  float y = 0.0f;
  INTERP(X, Y, x, y, i);
  return y;
}

float tableValue(const float* X, const float* Y, int N, float x) {
  int range = 0;
  return tableValue(X, Y, N, x, range);
}

namespace {
template <class Lines>
void warnAndAsk(std::string_view routine, const Lines& lines) {
  const std::int32_t unit = TPCM.EDUNIT;
  for (std::string_view line : lines) writeRecord(unit, line);
  std::int32_t answer = 0;
  // answer starts at 0, so only a negative answer from ABORT0 stops the run.
  ABORT0(unit, kKeyboardUnit, answer);
  if (answer < 0) silentStop(routine);
}
}  // namespace

void warnWithAbortQuestion(std::string_view routine, std::initializer_list<std::string_view> lines) {
  warnAndAsk(routine, lines);
}
void warnWithAbortQuestion(std::string_view routine, const std::vector<std::string>& lines) {
  warnAndAsk(routine, lines);
}

// For example, 2 knots become 1.028 m/s or 3.374 ft/s.
float currentSpeed(float knots) { return knots * (TPCM.NUNTS != kEnglishUnits ? 0.5142f : 1.687f); }

float relativeMotionAt(float k, std::int32_t waveSystem) {
  const int n = TPCM.NWP;
  int range = 0;
  const float value = tableValue(&WAVCOM.WVK(1), &PASCOM.RLRAOH2(1, waveSystem), n, k, range);
  if (range == 1) return PASCOM.RLRAOH2(n, waveSystem);
  if (range == 2) return PASCOM.RLRAOH2(1, waveSystem);
  return value;
}

}  // namespace qv
