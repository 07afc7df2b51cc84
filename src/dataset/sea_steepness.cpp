/*
 * Judges a sea's height against the wave length of its peak period and the water depth of TPCM,
 * and derives height and peak frequency from a spectrum table.
 */
#include "dataset/sea_steepness.h"

#include <cmath>
#include <cstddef>

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "dataset/value_ranges.h"
#include "numlib/circle_constants.h"
#include "numlib/roots.h"
#include "numlib/wavenumber.h"
#include "util/fortran_format.h"

namespace qv {

using ranges::sound;

float waveLength(float T) {
  const float d = TPCM.DEPTH;
  const bool unitsKnown = TPCM.NUNTS == kEnglishUnits || TPCM.NUNTS == kMetricUnits;
  if (!sound(T) || !sound(d) || !unitsKnown) return 0.0f;
  const float g = gravityOf(TPCM.NUNTS);
  float Y = 0.0f;
  int IER = kRootFound;
  // The dimensionless frequency omega·sqrt(d/g) goes in, and Y comes back as wave number times
  // depth, so the length is 2π d / Y.
  WAVVEC(kTwoPi / T * std::sqrt(d / g), Y, IER);
  if (IER != kRootFound || !(Y > 0.0f)) return 0.0f;
  return kTwoPi * d / Y;
}

bool higherThanWater(float H) { return sound(TPCM.DEPTH) && aboveBound(H, TPCM.DEPTH); }

bool steeperThanBreaking(float H, float L) { return L > 0.0f && aboveBound(H, kBreakingSteepness * L); }

namespace {
// Strict comparisons without aboveBound; seaWarned and seaWarnings share these two tests, so they
// agree.
bool steep(float H, float L) { return L > 0.0f && H > kSteepSea * L; }
bool shallow(float H) { return sound(TPCM.DEPTH) && H > kShallowSeaRatio * TPCM.DEPTH; }
}  // namespace

bool seaWarned(float H, float L) { return steep(H, L) || shallow(H); }

std::vector<std::string> seaWarnings(float H, float L, std::string_view peak) {
  std::vector<std::string> why;
  if (steep(H, L)) {
    why.push_back("steeper than a fifteenth of the wave length " + messageValue(L) + " of the peak period " +
                  std::string(peak) + ": seas this steep are rare (they break at a seventh)");
  }
  if (shallow(H)) {
    why.push_back("above 0.6 of the water depth " + messageValue(TPCM.DEPTH) +
                  " (page 1, item 4): a sea this high breaks on the shallow water");
  }
  return why;
}

SpectrumSea spectrumSea(std::span<const float> frequencies, std::span<const float> densities) {
  SpectrumSea sea;
  // An empty or mismatched table gives a zero sea, and a single point gives height 0 at its
  // frequency.
  if (frequencies.empty() || densities.size() != frequencies.size()) return sea;
  double m0 = 0.0;
  std::size_t peak = 0;
  for (std::size_t i = 0; i + 1 < frequencies.size(); ++i) {
    // The trapezoid rule, with fabs so the frequencies may run either way: densities 1 and 3 at
    // 0.5 and 0.6 rad/s give m0 0.2, height about 1.79, peak 0.6.
    m0 += 0.5 * (static_cast<double>(densities[i]) + densities[i + 1]) * std::fabs(frequencies[i + 1] - frequencies[i]);
    if (densities[i + 1] > densities[peak]) peak = i + 1;
  }
  sea.height = 4.0 * std::sqrt(m0);
  sea.peakFrequency = frequencies[peak];
  return sea;
}

}  // namespace qv
