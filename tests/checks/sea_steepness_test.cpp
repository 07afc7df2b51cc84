// The sea a spectrum gives, as its judge takes it: the sea of Ochi-Hubble components against a peer
// computed with scipy, the densities on a period grid against the closed form of their area, and the
// Pierson-Moskowitz sea's steepness at its own peak against linear theory.
#include "checks/sea_steepness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "support/checks.h"
#include "support/fresh_run.h"
#include "support/linear_waves.h"

namespace qv {
namespace {

using testing_support::IsClose;

constexpr double kTwoPi = 6.283185307179586;

// From tests/checks/reference/ochi_hubble_peak_reference.py: the height, the root of the sum of the
// squares, and the period of the largest density of the sum, found by scipy.
struct ComponentsCase {
  std::vector<float> H, T, lambda;
  double height, peakPeriod;
};
const ComponentsCase kComponents[] = {
    {{3.0f, 2.5f}, {8.0f, 14.0f}, {2.0f, 3.0f}, 3.905125, 13.999987},
    {{14.0f, 9.0f}, {8.0f, 14.0f}, {2.0f, 3.0f}, 16.643317, 8.030513},
    {{10.0f, 10.0f, 6.0f}, {6.0f, 9.0f, 16.0f}, {1.0f, 2.5f, 6.0f}, 15.362291, 8.908452},
    {{5.0f, 5.0f}, {10.0f, 11.0f}, {1.0f, 1.0f}, 7.071068, 10.464016},
    // One component, and two at one period: its own peak exactly.
    {{7.0f}, {11.0f}, {1.0f}, 7.0, 11.0},
    {{7.0f, 7.0f}, {11.0f, 11.0f}, {1.0f, 3.0f}, 9.899495, 11.0},
};

TEST(SeaSteepness, ComponentsMakeTheSeaOfTheRootOfTheirSquaresAtTheirLargestDensity) {
  for (const ComponentsCase& c : kComponents) {
    SCOPED_TRACE(c.peakPeriod);
    const ComponentsSea sea = componentsSea(c.H, c.T, c.lambda);
    ASSERT_TRUE(sea.hasPeak);
    EXPECT_TRUE(IsClose(sea.height, c.height, 1e-6));
    // To a ten-thousandth: the densities are formed in 4-byte floats, the way their spectrum forms
    // them, and a peak's top is flat to their rounding over about that much.
    EXPECT_TRUE(IsClose(sea.peakPeriod, c.peakPeriod, 1e-4)) << sea.peakPeriod;
  }
  // A component without a period has no sea to judge (its own finding names it).
  const std::vector<float> H{3.0f, 2.0f}, T{8.0f, 0.0f}, lambda{1.0f, 1.0f};
  EXPECT_FALSE(componentsSea(H, T, lambda).hasPeak);
}

// Densities of the Pierson-Moskowitz shape alpha g^2 w^-5 exp(-1.25 (wp / w)^4) on periods of 2 to
// 29.9 s at 0.3 s: its area is alpha g^2 / (5 wp^4), less the tail above 2 pi / 2 s, a quarter of
// a percent of it for a peak of 8 s. The largest density lies at the peak's period.
TEST(SeaSteepness, DensitiesOnThePeriodGridHoldTheAreaOfTheirSpectrum) {
  const double alpha = 0.0081, g = 9.80665, wp = kTwoPi / 8.0;
  std::vector<float> density, W, W2;
  for (int i = 0; i < 94; ++i) {
    const double T = 2.0 + 0.3 * i;
    const double w = kTwoPi / T;
    density.push_back(static_cast<float>(alpha * g * g * std::pow(w, -5.0) * std::exp(-1.25 * std::pow(wp / w, 4.0))));
    W.push_back(static_cast<float>(w));
    W2.push_back(static_cast<float>(w * w));
  }
  const GridSea sea = gridSea(density.data(), W.data(), W2.data(), 94, 0.3f);
  ASSERT_TRUE(sea.hasPeak);
  const double height = 4.0 * std::sqrt(alpha * g * g / (5.0 * std::pow(wp, 4.0)));
  EXPECT_TRUE(IsClose(sea.height, height, 5e-3)) << sea.height << " against " << height;
  EXPECT_TRUE(IsClose(sea.peakPeriod, 8.0, 1e-5)) << sea.peakPeriod;
  // No density above 0: no sea.
  const std::vector<float> calm(94, 0.0f);
  EXPECT_FALSE(gridSea(calm.data(), W.data(), W2.data(), 94, 0.3f).hasPeak);
}

// The Pierson-Moskowitz sea takes its period from its height: at the depth's height its steepness
// is that of omega^2 d / g = (2 pi / 15.66)^2 in every depth, kd = 0.4123 and 1/15.24, and less at any
// lower height, so that only the depth's rules can judge it.
TEST(SeaSteepness, APiersonMoskowitzSeaNoHigherThanTheWaterIsNeverSteeperThanAFifteenth) {
  for (const double g : {9.80665, 32.174}) {
    for (const double depth : {10.0, 40.0, 300.0, 3000.0}) {
      for (const double share : {0.01, 0.3, 0.6, 1.0}) {
        const double H = share * depth;
        const double T = piersonMoskowitzPeak(static_cast<float>(H), static_cast<float>(g));
        const double steepness = H / testing_support::linearWaveLength(T, depth, g);
        EXPECT_LT(steepness, 1.0 / 15.2) << depth << " deep, " << H << " high";
        if (share == 1.0) {
          EXPECT_NEAR(steepness, 1.0 / 15.24, 1e-5) << depth;
        }
      }
    }
  }
}

// A sea above both bounds is refused against the lower, so that the height named passes both: in
// 100 m of water the 24 s wave is 663.4 m long (linear theory, below), and a seventh of it, 94.8 m,
// binds before the depth; a sea of a 1000 m wave is bounded by the depth.
class SeaLimits : public testing_support::FreshRun {};
TEST_F(SeaLimits, ASeaIsRefusedAgainstTheLowerBoundItPasses) {
  TPCM.NUNTS = kMetricUnits;
  TPCM.DEPTH = 100.0f;
  const auto L24 = static_cast<float>(testing_support::linearWaveLength(24.0, 100.0, 9.80665));
  const struct {
    float H, L;
    SeaLimit limit;
  } cases[] = {
      {102.0f, L24, SeaLimit::kBreaking},  // above both
      {96.0f, L24, SeaLimit::kBreaking},   // above the seventh alone
      {94.0f, L24, SeaLimit::kNone},
      {102.0f, 1000.0f, SeaLimit::kDepth},
      {140.0f, 1000.0f, SeaLimit::kDepth},  // above both, the depth the lower
      {102.0f, 0.0f, SeaLimit::kDepth},     // no wave length: the depth alone
      {99.0f, 1000.0f, SeaLimit::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(seaLimit(c.H, c.L), c.limit) << c.H << " m, wave length " << c.L << " m";
}

// The least sea is the height whose variance (H / 4)^2, squared, is the least normal float: below it
// the square the slow drift divides by is subnormal or 0. Its edge, a hair either side: a height
// within a float's rounding of it, or one that reads as it in five significant digits, is it.
TEST(SeaSteepness, TheLeastSeaIsWhereItsVarianceSquaredLeavesTheNormalFloats) {
  const double least = 4.0 * std::pow(static_cast<double>(std::numeric_limits<float>::min()), 0.25);
  EXPECT_NEAR(kLeastSeaHeight, least, 1e-7 * least);
  const struct {
    double H;
    bool lower;
  } cases[] = {
      {least * (1.0 - 1e-4), true},  // reads 1.3170E-09
      {least * (1.0 - 1e-6), false},
      {least, false},
      {least * (1.0 + 1e-6), false},
      {1.0e-11, true},
      {0.0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(lowerThanLeastSea(static_cast<float>(c.H)), c.lower) << c.H;
}

}  // namespace
}  // namespace qv
