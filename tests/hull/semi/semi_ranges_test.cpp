// The ranges a refusal names for the semi-submersible's draft, displacement and waterplane (the
// registry of bounds, checks/value_ranges) against its hull model: at every value inside them SEMCHR
// finds a waterplane, and natural periods and damping that its summary prints (F7.1, to 99999.9);
// the ends come from the members' geometry and the hydrostatics written out here.
//
// The fixture semi (semi_fixture.h, metric, 1025 kgf/m^3): four columns D = 10 m from 8 to 30 m
// above the keel through the 20 m waterline (12 m wet), two pontoons of 12 x 8 m by 90 m (axis at
// 4 m), two braces D = 3 m by 48 m (axis at 4 m).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "checks/value_ranges.h"
#include "hull/himem.h"
#include "hull/hull_model.h"
#include "hull/semi/semi_fixture.h"
#include "hull/semi/simcom.h"
#include "support/checks.h"
#include "support/console_capture.h"
#include "support/fresh_run.h"
#include "waves/wavcom.h"

namespace qv {
namespace {

using testing_support::ConsoleCapture;
using testing_support::IsClose;

constexpr double kPi = 3.14159265358979;
constexpr double kG = 9.8;             // [m/s^2], the metric gravity of the hull models
constexpr double kDensity = 1.025;     // [t/m^3]
constexpr double kLongestPrinted = 99999.9;  // [s | percent] F7.1 of the summary's page II

// The fixture's parts under water at the 20 m draft, from its geometry [m^3].
constexpr double kColumnsWet = 4.0 * kPi * 25.0 * 12.0;      // 3769.91
constexpr double kPontoons = 2.0 * 96.0 * 90.0;             // 17280
constexpr double kBraces = 2.0 * kPi * 2.25 * 48.0;         // 678.58
constexpr double kDisplacedVolume = kColumnsWet + kPontoons + kBraces;  // 21728.5
// Heave added mass: the pontoons' coefficient 1.5 across their vertical side, the braces' 1; the
// columns take none along their axis [m^3].
constexpr double kHeaveAddedMass = 1.5 * kPontoons + 1.0 * kBraces;  // 26598.6
constexpr double kWaterplane = 4.0 * kPi * 25.0;  // the columns' sections, 314.159 m^2

class SemiRanges : public testing_support::FreshRun {
 protected:
  // The fixture semi on its own site with its vessel passes run (LQUAS), nothing else.
  void SetUp() override {
    FreshRun::SetUp();
    testing_support::setFixtureSemi();
    Tpcm& t = TPCM;
    t.LQUAS = 1;
    t.FRESLM = 0;
    t.DRAFT = 20.0f;
    t.NOWARN = 1;  // the estimates against the input: not asked here
  }
  // The hull model as the first vessel pass runs it, from the start of a run with the data set's
  // `word` at `value`: characteristics, then the damping passes.
  static void characteristicsWith(float& word, float value) {
    testing_support::resetSemiRun();
    word = value;
    ConsoleCapture console("\n\n\n\n");
    hullCHR();
    std::int32_t flag = 0;
    hullFRC(flag);
  }
};

// A member crosses the waterline above its lower end and below its upper end; the columns, from 8
// to 30 m, are the only members that rise. Inside that span the model cuts the four columns at the
// waterline (the waterplane of their sections), at its ends none.
TEST_F(SemiRanges, TheDraftsNamedAreThoseAtWhichTheColumnsCrossTheWaterline) {
  EXPECT_EQ(admittedRange(TPCM.DRAFT), "a value above 8.00 and below 30.00 (the drafts at which a hull member "
                                       "crosses the waterline)");
  struct Case {
    float draft;
    bool inside;
  };
  const Case cases[] = {{8.0f, false}, {8.01f, true}, {20.0f, true}, {29.99f, true}, {30.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draft);
    TPCM.DRAFT = TPCM.TDRAFT = c.draft;
    EXPECT_EQ(hullMemberCrosses(c.draft), c.inside);
    testing_support::resetSemiRun();
    ConsoleCapture console("\n\n\n\n");  // the no-crossing warning asks at the ends
    hullCHR();
    EXPECT_EQ(SIMCOM.NPIERCE, c.inside ? 4 : 0);
    EXPECT_TRUE(IsClose(TPCM.AWPEST, c.inside ? kWaterplane : 0.0, 1e-5, 1e-6));
  }
}

// The least displacement is the members' virtual mass under water over (99999.9 / 999.99)^2 - 1:
// columns 2 x 3769.91, pontoons 2.5 x 17280, braces 2 x 678.58 = 52097.0 m^3, 53399.4 t, least
// 5.3404 t. There, and at the fixture's own displacement, the hull model's heave period is the
// closed form 2 pi sqrt((W + A33) / (g Awp)) of its mass, its heave added mass and its waterplane,
// and every natural period and damping its summary prints fits F7.1. At 0.01 t, below the least,
// the roll damping no longer does.
TEST_F(SemiRanges, AtTheLeastDisplacementTheSummaryPrintsTheHullsPeriodsAndDamping) {
  ASSERT_EQ(admittedRange(TPCM.DISPL).substr(0, 17), "a value from 5.34");
  struct Case {
    float displacement;  // [t]
    bool prints;
  };
  const Case cases[] = {{22271.7f, true}, {5.34f, true}, {0.01f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displacement);
    characteristicsWith(TPCM.DISPL, c.displacement);
    const Himem& h = HIMEM;
    const double weight = c.displacement / kDensity;  // [m^3]
    const double heavePeriod = 2.0 * kPi * std::sqrt((weight + kHeaveAddedMass) / (kG * kWaterplane));
    EXPECT_TRUE(IsClose(2.0 * kPi / h.WH, heavePeriod, 1e-4));
    double largest = 0.0;
    for (const double period : {2.0 * kPi / h.WR, 2.0 * kPi / h.WP, heavePeriod})
      largest = std::max(largest, period);
    for (const float gamma : {SIMCOM.GAMRL, SIMCOM.GAMPT, SIMCOM.GAMHV})
      largest = std::max(largest, 50.0 * gamma);  // percent of critical
    EXPECT_EQ(std::isfinite(largest) && largest <= kLongestPrinted, c.prints) << largest;
  }
  // The fixture's own displacement is what its members displace.
  EXPECT_TRUE(IsClose(kDensity * kDisplacedVolume, 22271.7, 1e-5));
}

// The hull model takes its heave restoring from the waterplane typed: at 0 it has none (the heave
// frequency sqrt(g 0 / m) is 0, its period no number the summary prints), so the semi's range takes no
// 0 unless the user gives the heave period, where the ship's leaves 0 to its hull model. Its least, the waterplane that floats the
// displacement with a heave period of 999.99 s, displaced volume x (2 pi / 999.99)^2 / g = 0.0875
// m^2, named 0.09, gives the model's heave with its added mass the closed-form period above, which
// prints.
TEST_F(SemiRanges, TheSemisWaterplaneIsTheOneTypedAndTakesNoZero) {
  const std::string semi = admittedRange(TPCM.AWP);
  EXPECT_EQ(semi.substr(0, 17), "a value from 0.09") << semi;
  // The words name the heave period the model takes at the least named, its added mass included,
  // and the heave period of page 7 as the other way out.
  const std::string took = " s in the run, which adds the hull members' heave added mass; or 0 with the heave period "
                           "given instead, page 7, items 7 and 8)";
  const std::size_t at = semi.find(took);
  ASSERT_NE(at, std::string::npos) << semi;
  const double named = std::stod(semi.substr(semi.rfind(", ", at) + 2));
  EXPECT_TRUE(IsClose(named, 2.0 * kPi * std::sqrt((kDisplacedVolume + kHeaveAddedMass) / (kG * 0.09)), 1e-5))
      << semi;
  struct Case {
    float waterplane;  // [m^2]
    bool restoring;
  };
  const Case cases[] = {{0.0f, false}, {0.09f, true}, {314.159f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waterplane);
    characteristicsWith(TPCM.AWP, c.waterplane);
    if (!c.restoring) {
      EXPECT_EQ(HIMEM.WH, 0.0f);
      continue;
    }
    const double period = 2.0 * kPi * std::sqrt((kDisplacedVolume + kHeaveAddedMass) / (kG * c.waterplane));
    EXPECT_TRUE(IsClose(2.0 * kPi / HIMEM.WH, period, 1e-4));
    EXPECT_LE(period, kLongestPrinted);
  }
  // Where the user gives the heave period (20 s), that sets the restoring: 0 is taken, and the heave
  // frequency is 2 pi / 20 s.
  TPCM.LHVPRD = 1;
  TPCM.HEVPRD = 20.0f;
  EXPECT_EQ(admittedRange(TPCM.AWP).substr(0, 94),
            "0 (no waterplane: the heave period given, page 7, item 8, sets the heave restoring) or a value");
  characteristicsWith(TPCM.AWP, 0.0f);
  EXPECT_TRUE(IsClose(HIMEM.WH, 2.0 * kPi / 20.0, 1e-6));
  TPCM.LHVPRD = 0;
  TPCM.VESTYP = kShipVessel;
  TPCM.SEMI_LIKE = 0;
  EXPECT_EQ(admittedRange(TPCM.AWP).substr(0, 30), "0 (the hull model's own) or a ");
}

}  // namespace
}  // namespace qv
