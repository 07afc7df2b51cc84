/*
 * Judges a sea's height against the water depth and the wave length of its peak period in TPCM,
 * and derives a sea's significant height and peak period from three inputs: a table of frequencies
 * and densities, the densities typed at the regular wave periods, and a sum of Ochi-Hubble
 * components. waveLength turns a period into a length through WAVVEC at the depth, and seaLimit,
 * seaWarned and seaWarnings compare a height with that length and the depth. The functions that
 * read TPCM take its values at the call, so depth, units and periods must be set first.
 */
#include "checks/sea_steepness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "dataset/period_grid.h"
#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "checks/value_ranges.h"
#include "numlib/circle_constants.h"
#include "numlib/quadrature.h"
#include "numlib/roots.h"
#include "numlib/special_functions.h"
#include "numlib/wavenumber.h"
#include "util/advised_amount.h"
#include "util/fortran_format.h"

namespace qv {

using ranges::sound;

float waveLength(float T) {
  const float d = TPCM.DEPTH;
  const bool unitsKnown = TPCM.NUNTS == kEnglishUnits || TPCM.NUNTS == kMetricUnits;
  // A length of 0 means none: steeperThanBreaking and steep both require L > 0, so an unsound
  // period, depth or unit system never flags a sea as steep.
  if (!sound(T) || !sound(d) || !unitsKnown) return 0.0f;
  const float g = gravityOf(TPCM.NUNTS);
  float Y = 0.0f;
  int IER = kRootFound;
  // WAVVEC takes the dimensionless frequency omega*sqrt(d/g); its root Y is used as k*d, so the
  // length 2*pi/k comes out as 2*pi*d/Y.
  WAVVEC(kTwoPi / T * std::sqrt(d / g), Y, IER);
  if (IER != kRootFound || !(Y > 0.0f)) return 0.0f;
  return kTwoPi * d / Y;
}

bool higherThanWater(float H) { return sound(TPCM.DEPTH) && aboveBound(H, TPCM.DEPTH); }

bool steeperThanBreaking(float H, float L) { return L > 0.0f && aboveBound(H, kBreakingSteepness * L); }

bool lowerThanLeastSea(float H) { return belowBound(H, kLeastSeaHeight); }

std::optional<double> leastSeaNamed() {
  // The predicate keeps the named amount on the side lowerThanLeastSea accepts, so a sea written
  // at the named least is not refused again.
  return advisedLeast(kLeastSeaHeight, [](double shown) { return !lowerThanLeastSea(static_cast<float>(shown)); });
}

std::string leastSeaDensityRemedy(double H) {
  const std::optional<double> least = leastSeaNamed();
  if (!(H > 0.0) || !least) return "write densities above 0";
  // The height grows as the root of the densities, so the factor is the height ratio squared: H
  // 0.5 against a least of 1.0 gives ratio 2, factor 4, and 0.5*sqrt(4) reaches 1.0.
  const double ratio = *least / H;
  const double needed = *least;
  const std::optional<double> factor =
      advisedLeast(ratio * ratio, [H, needed](double shown) { return H * std::sqrt(shown) >= needed; });
  if (!factor) return "write them higher";
  return "write them at least " + amountText(*factor) + " times as high (the sea's height grows as their root)";
}

SeaLimit seaLimit(float H, float L) {
  if (!higherThanWater(H) && !steeperThanBreaking(H, L)) return SeaLimit::kNone;
  // Names whichever bound is lower: when the depth exceeds the breaking steepness times L,
  // breaking binds first; with no length (L 0) the depth is named.
  const bool steepnessLower = L > 0.0f && !(TPCM.DEPTH <= kBreakingSteepness * L);
  return steepnessLower ? SeaLimit::kBreaking : SeaLimit::kDepth;
}

namespace {
// Strict comparisons against their own ratios: these only warn, apart from the refusing bounds of
// seaLimit.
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

// Zeroth moment by the trapezoidal rule; the absolute step lets frequencies run either way. The
// peak is the first index of the largest density. Empty or mismatched spans give the default sea;
// a single point gives height 0.
SpectrumSea spectrumSea(std::span<const float> frequencies, std::span<const float> densities) {
  SpectrumSea sea;
  if (frequencies.empty() || densities.size() != frequencies.size()) return sea;
  double m0 = 0.0;
  std::size_t peak = 0;
  for (std::size_t i = 0; i + 1 < frequencies.size(); ++i) {
    m0 += 0.5 * (static_cast<double>(densities[i]) + densities[i + 1]) * std::fabs(frequencies[i + 1] - frequencies[i]);
    if (densities[i + 1] > densities[peak]) peak = i + 1;
  }
  sea.height = 4.0 * std::sqrt(m0);
  sea.peakFrequency = frequencies[peak];
  return sea;
}

namespace {
constexpr float kPmPeakFactor = 15.66f;  // of the Pierson-Moskowitz peak period
}  // namespace

// With H 4 m and g 9.81 m/s^2: 15.66*sqrt(0.408) gives a peak period of about 10.0 s.
float piersonMoskowitzPeak(float H, float g) { return kPmPeakFactor * std::sqrt(H / g); }

RegularWaveGrid regularWaveGrid() {
  const Tpcm& t = TPCM;
  RegularWaveGrid grid;
  // The count is clamped to the arrays' size, and DT is taken as the spacing of the first two
  // periods.
  grid.n = std::clamp<int>(t.NWP, 0, kMaxPeriods);
  grid.DT = t.T(2) - t.T(1);
  for (int i = 1; i <= grid.n; ++i) {
    const float w = kTwoPi / t.T(i);
    grid.W[i - 1] = w;
    grid.W2[i - 1] = w * w;
  }
  return grid;
}

// Equal largest densities span from first to last, and the peak frequency is their midpoint:
// largest at 1.0 and 0.8 rad/s gives 0.9 rad/s, a period of about 6.98 s. With no density above 0,
// first stays 0 and the sea has no peak.
GridSea gridSea(const float* densities, const float* W, const float* W2, int n, float DT) {
  float largest = 0.0f;
  int first = 0;
  int last = 0;
  for (int i = 1; i <= n; ++i) {
    const float value = densities[i - 1];
    if (value > largest) {
      largest = value;
      first = i;
      last = i;
    } else if (value == largest) {
      last = i;
    }
  }
  GridSea sea;
  if (first == 0) return sea;
  sea.hasPeak = true;
  sea.peakPeriod = kTwoPi / (W[first - 1] - 0.5f * (W[first - 1] - W[last - 1]));
  float M0 = 0.0f;
  float M2 = 0.0f;
  periodGridMoments(densities, W2, n, DT, M0, M2);
  sea.height = 4.0f * std::sqrt(M0);
  return sea;
}

std::optional<GridSea> typedDensitiesSea() {
  // Nothing where the periods do not suit spectra or no typed density is positive.
  if (!periodsFitForSpectra()) return std::nullopt;
  const RegularWaveGrid grid = regularWaveGrid();
  const GridSea sea = gridSea(TPCM.USRPSD.data(), grid.W.data(), grid.W2.data(), grid.n, grid.DT);
  if (!sea.hasPeak) return std::nullopt;
  return sea;
}

// Returns u^lambda * exp(-u), with u = (lambda + 1/4) * (omega_p/omega)^4, worked in double
// through exp and log.
float ochiHubbleShape(float w, float TP, float lambda) {
  const float r = w / (kTwoPi / TP);
  const float r2 = r * r;
  const float u = (lambda + 0.25f) / (r2 * r2);
  return static_cast<float>(std::exp(static_cast<double>(lambda) * std::log(static_cast<double>(u)) - u));
}

// The height is the root of the components' squared heights, and each component's density is its
// H^2/4/Gamma(lambda) times its shape over omega. A period that is not positive and finite, or a
// failed gamma, returns the default sea at once, before its height is set.
ComponentsSea componentsSea(std::span<const float> H, std::span<const float> T, std::span<const float> lambda) {
  ComponentsSea sea;
  const std::size_t n = std::min({H.size(), T.size(), lambda.size()});
  if (n == 0) return sea;
  std::vector<double> coefficient(n);
  double squares = 0.0;
  float lowest = std::numeric_limits<float>::infinity();  // frequency of the components' peaks [rad/s]
  float highest = 0.0f;
  for (std::size_t j = 0; j < n; ++j) {
    squares += static_cast<double>(H[j]) * H[j];
    if (!(T[j] > 0.0f) || !std::isfinite(T[j])) return sea;
    float gammaValue = 0.0f;
    std::int32_t IER = 0;
    GAMMA(lambda[j], gammaValue, IER);
    if (IER != 0 || !(gammaValue > 0.0f)) return sea;
    coefficient[j] = static_cast<double>(H[j]) * H[j] * 0.25 / gammaValue;
    lowest = std::min(lowest, kTwoPi / T[j]);
    highest = std::max(highest, kTwoPi / T[j]);
  }
  sea.height = std::sqrt(squares);
  const auto density = [&](double w) {
    double sum = 0.0;
    for (std::size_t j = 0; j < n; ++j)
      sum += coefficient[j] * ochiHubbleShape(static_cast<float>(w), T[j], lambda[j]) / w;
    return sum;
  };
  // Below the lowest peak every component's density rises with the frequency, above the highest every
  // one falls: the largest lies between. Searched on a fine scan, then refined by golden sections about
  // the largest point of the scan (the sum of two peaks can have two humps).
  double best = lowest;
  // Where all the components peak at one frequency, highest equals lowest and that frequency is
  // kept.
  if (highest > lowest) {
    constexpr int kScan = 256;
    const double step = (static_cast<double>(highest) - lowest) / kScan;
    double bestValue = -1.0;
    for (int i = 0; i <= kScan; ++i) {
      const double w = lowest + step * i;
      const double value = density(w);
      if (value > bestValue) {
        bestValue = value;
        best = w;
      }
    }
    // Brackets one scan step each side of the scan's best, clipped to the peaks' range; each
    // golden-section step drops the side of the lower value, for at most 60 steps or until the
    // width falls below 1e-7 of b.
    double a = std::max<double>(lowest, best - step);
    double b = std::min<double>(highest, best + step);
    constexpr double kGolden = 0.6180339887498949;
    double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
    double fc = density(c), fd = density(d);
    for (int i = 0; i < 60 && b - a > 1.0e-7 * b; ++i) {
      if (fc >= fd) {
        b = d;
        d = c;
        fd = fc;
        c = b - kGolden * (b - a);
        fc = density(c);
      } else {
        a = c;
        c = d;
        fc = fd;
        d = a + kGolden * (b - a);
        fd = density(d);
      }
    }
    const double refined = 0.5 * (a + b);
    // The refined point replaces the scan's best only where its density is not lower.
    if (density(refined) >= bestValue) best = refined;
  }
  // With no positive density the height is kept and the sea reports no peak.
  if (!(density(best) > 0.0)) return sea;
  sea.hasPeak = true;
  // A component's own peak exactly where the largest lies at it (one component, or all at one period).
  sea.peakPeriod = static_cast<float>(kTwoPi / best);
  for (std::size_t j = 0; j < n; ++j)
    if (static_cast<float>(kTwoPi / T[j]) == static_cast<float>(best)) sea.peakPeriod = T[j];
  return sea;
}

}  // namespace qv
