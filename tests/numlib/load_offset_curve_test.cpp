// The load-offset curve's spring and displaced states against curves whose work is known in closed
// form: a straight mooring, and a buoyant column hinged at the seabed and pulled sideways at its top,
// which stiffens as it leans and stores a finite work however hard it is pulled.
#include "numlib/load_offset_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "support/checks.h"

namespace qv {
namespace {

using testing_support::IsClose;

// A buoyant column of length L and net buoyancy B, hinged at the seabed, under a horizontal pull H
// at its top: its moments about the hinge balance where H L cos(phi) = B L sin(phi), so tan(phi) =
// H / B and its top stands X = L H / sqrt(H^2 + B^2) out. The work of the pull over the offset,
// integral H dX = H X - integral X dH, is H X - L (sqrt(H^2 + B^2) - B): L B as H grows without
// bound, where the column lies in line with the pull.
struct BuoyantColumn {
  double L, B;
  double offset(double H) const { return L * H / std::hypot(H, B); }
  double work(double H) const { return H * offset(H) - L * (std::hypot(H, B) - B); }
  double spring(double H) const { return std::pow(H * H + B * B, 1.5) / (L * B * B); }
  // The load at which the work beyond the mean load FE reaches `beyond`, bisected on the closed form.
  double loadStoring(double FE, double beyond) const {
    double lo = FE, hi = FE;
    while (work(hi) - work(FE) < beyond) hi = 2.0 * hi + 1.0;
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (work(mid) - work(FE) < beyond ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
};

// The spring is the curve's slope at the mean load, not the chord of any interval about it: on the
// column it is the closed form's within the central difference's bend, at a mean load well up the
// curve and at no load (one-sided there); a straight mooring gives its own stiffness exactly.
TEST(CurveSpring, IsTheSlopeOfTheCurveAtTheMeanLoad) {
  const BuoyantColumn column{300.0, 2000.0};
  const OffsetCurve bent = [&](double H) { return column.offset(H); };
  for (const double FE : {0.0, 50.0, 700.0, 2000.0, 9000.0}) {
    SCOPED_TRACE(FE);
    EXPECT_TRUE(IsClose(curveSpring(bent, FE, column.offset(FE), 104.0), column.spring(FE), 2.0E-4));
  }
  const OffsetCurve straight = [](double H) { return 12.0 + H / 35.0; };
  EXPECT_TRUE(IsClose(curveSpring(straight, 400.0, straight(400.0), 1.0), 35.0, 1.0E-12));
  // A curve that does not move is a spring without bound; one with no value about the load none.
  EXPECT_EQ(curveSpring([](double) { return 4.0; }, 10.0, 4.0, 1.0), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(curveSpring([](double) { return std::nan(""); }, 10.0, 4.0, 1.0)));
}

// On a straight mooring the work beyond the mean is FE x + K x^2 / 2, so the state of amplitude A
// lies exactly A out, at the load FE + K A, whatever the order in which the states are asked for.
TEST(DisplacedStates, AStraightMooringGivesBackTheAmplitude) {
  const double K = 35.0, FE = 400.0;
  const OffsetCurve straight = [&](double H) { return 12.0 + H / K; };
  DisplacedStates states(straight, FE, straight(FE), K, 1.0, 1.0E9);
  for (const double A : {30.0, 0.5, 7.0, 120.0, 0.0}) {
    SCOPED_TRACE(A);
    const DisplacedState s = states.at(A);
    ASSERT_TRUE(s.held);
    EXPECT_TRUE(IsClose(s.excursion, A, 1.0E-9, 1.0E-9));
    EXPECT_TRUE(IsClose(s.load, FE + K * A, 1.0E-9, 1.0E-9));
  }
}

// On the buoyant column each state lies where the closed form's work beyond the mean reaches what the
// state asks for, at the spring of the mean load, to a thousandth of the excursion; asked for in two
// orders, the states agree. A state asking for more than the column stores before it lies in line
// (L B less the work up to the mean) is held by no load: the curve is followed to the limit, its
// offset short of the column's length, the work stored there short of the state's.
TEST(DisplacedStates, FollowTheColumnsOwnWorkUpToWhereItGoesTaut) {
  const BuoyantColumn column{300.0, 2000.0};
  const OffsetCurve bent = [&](double H) { return column.offset(H); };
  const double FE = 700.0;
  const double X0 = column.offset(FE);
  const double K = column.spring(FE);
  const double left = column.L * column.B - column.work(FE);  // the most work beyond the mean
  const std::vector<double> amplitudes{5.0, 40.0, 400.0, 90.0, 1.0, 150.0};
  DisplacedStates ascending(bent, FE, X0, K, 104.0, 1.0E7);
  DisplacedStates descending(bent, FE, X0, K, 104.0, 1.0E7);
  for (auto a = amplitudes.rbegin(); a != amplitudes.rend(); ++a) (void)descending.at(*a);
  for (const double A : amplitudes) {
    SCOPED_TRACE(A);
    const double beyond = 0.5 * K * A * A + A * FE;
    const DisplacedState s = ascending.at(A);
    const DisplacedState again = descending.at(A);
    if (beyond < left) {
      ASSERT_TRUE(s.held);
      const double H = column.loadStoring(FE, beyond);
      EXPECT_TRUE(IsClose(s.excursion, column.offset(H) - X0, 1.0E-3));
      EXPECT_TRUE(IsClose(s.load, H, 2.0E-3));
      // A stiffening curve holds the state short of the straight spring's offset, at a larger load.
      EXPECT_LT(s.excursion, A);
      EXPECT_GT(s.load, FE + K * A);
      EXPECT_TRUE(IsClose(again.excursion, s.excursion, 1.0E-3));
    } else {
      EXPECT_FALSE(s.held);
      EXPECT_FALSE(again.held);
      EXPECT_LT(s.lastOffset, column.L);
      EXPECT_LE(s.storedWork, left);
      EXPECT_LT(s.storedWork, s.work);
    }
  }
}

// The column's curve as its float statics give it: each offset lands up to a dozen units of a
// float's last place off the curve, differently at each load (a hash of the load sets the error, so
// that a load asked twice gives one offset, as the statics give). The march tolerates that noise: it
// follows the curve up to where the column goes taut and stores the closed form's work within a
// hundredth, each state it holds lies where the closed form holds it, a state asking for more than
// the column stores up to taut is held by no load and one asking for a little less is held, whatever
// the noise's pattern, and it does so in a few hundred evaluations, not by crawling.
TEST(DisplacedStates, FollowANoisyCurveUpToWhereItGoesTaut) {
  const BuoyantColumn column{300.0, 2000.0};
  const double FE = 700.0;
  const double X0 = column.offset(FE);
  const double K = column.spring(FE);
  const double toTaut = column.L * column.B - column.work(FE);
  for (const std::uint64_t pattern : {1u, 2u, 3u}) {
    SCOPED_TRACE(pattern);
    int evaluations = 0;
    const OffsetCurve noisy = [&](double H) {
      ++evaluations;
      std::uint64_t bits = 0;
      std::memcpy(&bits, &H, sizeof bits);
      bits = (bits ^ (pattern * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
      bits ^= bits >> 31;
      const double units = static_cast<double>(bits % 25) - 12.0;  // -12 to 12
      const float x = static_cast<float>(column.offset(H));
      const double ulp = static_cast<double>(std::nextafter(x, INFINITY) - x);
      return static_cast<double>(x) + units * ulp;
    };
    DisplacedStates states(noisy, FE, X0, K, 104.0, 1.0E7, column.L);
    EXPECT_TRUE(IsClose(states.storedWork(), toTaut, 1.0E-2));
    EXPECT_LT(evaluations, 1000);
    for (const double share : {0.01, 0.3, 0.8, 0.95}) {
      SCOPED_TRACE(share);
      const double beyond = share * toTaut;
      // The amplitude whose work on the mean spring is `beyond`: K A^2 / 2 + FE A = beyond.
      const double A = (std::sqrt(FE * FE + 2.0 * K * beyond) - FE) / K;
      const DisplacedState s = states.at(A);
      ASSERT_TRUE(s.held);
      const double H = column.loadStoring(FE, beyond);
      EXPECT_TRUE(IsClose(s.excursion, column.offset(H) - X0, 1.0E-3));
    }
    for (const double share : {0.98, 1.02, 1.5}) {
      const double beyond = share * toTaut;
      const double A = (std::sqrt(FE * FE + 2.0 * K * beyond) - FE) / K;
      EXPECT_EQ(states.at(A).held, share < 1.0) << share;
    }
  }
}

// A curve whose statics find no equilibrium above some load ends there: a state beyond is held by no
// load, and says how far the curve was followed.
TEST(DisplacedStates, ACurveThatEndsHoldsNoStateBeyondIt) {
  const double K = 35.0, FE = 400.0;
  const OffsetCurve ending = [&](double H) { return H > 900.0 ? std::nan("") : 12.0 + H / K; };
  DisplacedStates states(ending, FE, ending(FE), K, 1.0, 1.0E9);
  EXPECT_TRUE(states.at(10.0).held);
  const DisplacedState beyond = states.at(20.0);  // asks for the load 1100
  EXPECT_FALSE(beyond.held);
  EXPECT_LE(beyond.lastLoad, 900.0);
  EXPECT_GT(beyond.lastLoad, 899.0);
  EXPECT_TRUE(IsClose(beyond.lastOffset, ending(beyond.lastLoad), 1.0E-9));
}

}  // namespace
}  // namespace qv
