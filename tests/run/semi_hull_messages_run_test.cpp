// What the run says of a column-stabilised hull's data, through the runner's own run in this process:
//
//   - a value of the hull-member table (which no page edits: it comes with the data set or its import)
//     outside its range is refused before any stage, naming the member and its field, where a negative
//     drag coefficient used to run to status 0 or stop on a damping that is no number;
//   - a displacement far below what the members displace sets the pitch and roll centres far apart:
//     the warning says so once in the run (not once per heading and wave system), with the two centres
//     and the displacement beside the members' estimate;
//   - the least waterplane a refusal names tells the heave period the run takes there, the members'
//     heave added mass included, and the other way out, the heave period of page 7.
//
// The new user's case semi-riser-120m (tests/e2e/slow-cases): six members, two pontoons 74 x 10 x 14 m
// along x at 5 m, four columns of 153.938 m^2 from 10 to 40 m, metric, 1025 kgf/m^3, draft 20 m,
// displacement 27,549.5 t. A peer that reads the member table of the case's "SALMDAT" and cuts each
// member at the draft as a straight prism (numpy, run once):
//   members' volume 2 x 74 x 140 + 4 x 10 x 153.938 = 26,877.5 m^3, 27,549.46 t;
//   heave added mass (pontoons' Cm 1.3 across their axis, columns' 0 along theirs) 26,936.0 m^3;
//   heave period at a waterplane of 0.11 m^2, 2 pi sqrt((26,877.5 + 26,936.0) / (9.8 x 0.11)),
//   1,403.84 s (992.12 s without the added mass).
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <utility>

#include "dataset/tpcm.h"
#include "example_run.h"
#include "hull/himem.h"
#include "hull_examples.h"
#include "run/analysis_run.h"
#include "support/checks.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::edited;
using testing_support::flatMessage;

constexpr const char* kSemiCase = "semi-riser-120m";

class SemiHullMessages : public testing_support::ExampleRun {
 protected:
  std::pair<int, std::string> runSemiCase(const std::function<void(Tpcm&)>& edit) {
    const int status = runCase(kSemiCase, edit);
    return {status, status == -1 ? std::string() : flatMessage(stopMessage(""))};
  }
};

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// ---- the member table ----

struct MemberCase {
  const char* what;
  std::function<void(Tpcm&)> edit;
  const char* named;  // the refusal's words for the value, up to its figure
  const char* needs;  // what it says the analysis needs
};
void PrintTo(const MemberCase& c, std::ostream* out) { *out << c.what; }

// The semi-submersible of the hull models' tests (semi_example.h), eight members; member 5 is a
// pontoon 90 m long with an end drag coefficient of 0.5, member 1 a column of 10 m.
const char* kWhere = ", which no page shows: it comes with the data set or its import, page 19, choice 7) is ";
const MemberCase kMemberCases[] = {
    {"a negative end drag", [](Tpcm& t) { t.CYLCD(3, 5) = -1.0f; }, "End drag coefficient (hull member 5",
     "-1.00; the analysis needs a value from 0.00 to 5.00"},
    {"a large negative end drag", [](Tpcm& t) { t.CYLCD(3, 5) = -1000.0f; }, "End drag coefficient (hull member 5",
     "-1000.00; the analysis needs a value from 0.00 to 5.00"},
    {"a huge negative end drag", [](Tpcm& t) { t.CYLCD(3, 5) = -1e6f; }, "End drag coefficient (hull member 5",
     "-1000000.00; the analysis needs a value from 0.00 to 5.00"},
    {"an end drag beyond any member's", [](Tpcm& t) { t.CYLCD(3, 5) = 5.01f; }, "End drag coefficient (hull member 5",
     "5.01; the analysis needs a value from 0.00 to 5.00"},
    {"a negative added mass", [](Tpcm& t) { t.CYLCM(1, 5) = -0.5f; },
     "Added mass coefficient along axis 1 (hull member 5", "-0.50; the analysis needs a value of 0 or more"},
    // The column's section is a circle of 10 m: at most the square of its two dimensions, 100 m^2.
    {"a cross-section wider than its dimensions", [](Tpcm& t) { t.XAREA(1) = 101.0f; },
     "Cross-section area (hull member 1", "101.00; the analysis needs a value from 0.00 to 100.00"},
    {"an end that is no number", [](Tpcm& t) { t.RCYLT(3, 1) = std::numeric_limits<float>::quiet_NaN(); },
     "Upper end height above the keel (hull member 1", "not a number; the analysis needs a value from -"},
};

class MemberTable : public SemiHullMessages, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(MemberTable, AValueOutsideItsRangeIsRefusedNamingTheMemberAndItsField) {
  const MemberCase& c = GetParam();
  const auto [status, stop] = runToStop(edited(testing_support::semiExampleImage(), c.edit));
  ASSERT_EQ(status, 1) << stop;
  EXPECT_TRUE(contains(stop, std::string(" ++> Fatal Warning: ") + c.named + kWhere)) << stop;
  EXPECT_TRUE(contains(stop, c.needs)) << stop;
}

INSTANTIATE_TEST_SUITE_P(Values, MemberTable, ::testing::ValuesIn(kMemberCases));

// The ends the refusal named run: the drag coefficients at 0 and 5 leave the run to its end.
TEST_F(SemiHullMessages, TheDragCoefficientsEndsRun) {
  for (const float cd : {0.0f, 5.0f}) {
    const auto [status, stop] = runToStop(edited(testing_support::semiExampleImage(), [cd](Tpcm& t) { t.CYLCD(3, 5) = cd; }));
    EXPECT_EQ(status, -1) << cd << ": " << stop;
  }
}

// ---- the rotation centres ----

// At a displacement of 100 t the members' added masses outweigh the hull, and the pitch and roll
// centres part: the slow drift forms the members' drag at every heading of its search and for every
// wave system, and the warning came with every one of them, 1,866 times before the riser's stop.
TEST_F(SemiHullMessages, TheRotationCentresAreWarnedOfOnceWithTheCentresAndTheLikelyCause) {
  const auto [status, stop] = runSemiCase([](Tpcm& t) { t.DISPL = 100.0f; });
  ASSERT_NE(status, 0);
  const std::string messages = flatMessage(testing_support::readFileText("Diagnostics.stxt"));
  EXPECT_EQ(occurrences(messages, "Suspiciously large separation between pitch and roll rotation centers;"), 1u)
      << messages;
  // The displacement typed, and what the members displace at the 20 m draft (the peer's 27,549.46 t).
  static const std::regex centres(
      R"(pitch center (-?[0-9.]+) meters, roll center (-?[0-9.]+) meters above the keel\. The likely cause: )"
      R"(the displacement \(page 5, item 1\), 100\.00 metric tons, against the ([0-9.]+) metric tons that the )"
      R"(hull members displace at the draft\.)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(messages, m, centres)) << messages;
  EXPECT_NEAR(std::stod(m[3].str()), 27549.46, 0.05);
  // What to check, where the warning once asked for the data file instead.
  EXPECT_TRUE(contains(messages, "hull members displace at the draft. Check the displacement against that estimate, "
                                 "which the members' ends (RCYLB and RCYLT) and section areas (XAREA) give below "
                                 "the draft (page 5, item 10): where the displacement is right, check those "
                                 "members' data, which come with the member file (page 19, choice 7)."))
      << messages;
  // Far apart, as the warning says: more than half of one apart, and the mean off the keel.
  const double pitch = std::stod(m[1].str()), roll = std::stod(m[2].str());
  EXPECT_GT(std::fabs(1.0 - pitch / roll), 0.5) << pitch << " " << roll;
}

// ---- the waterplane's least ----

// At 0 the semi has no heave restoring. The least waterplane named, 0.11 m^2, floats the displacement
// with a heave period of 999.99 s; the run adds the members' heave added mass and takes 1,403.84 s
// there (the peer's), and the words say so, and that the heave period of page 7 is the other way.
TEST_F(SemiHullMessages, TheLeastWaterplaneNamesTheHeavePeriodTheRunTakesAndTheOtherWayOut) {
  const auto [status, stop] = runSemiCase([](Tpcm& t) { t.AWP = 0.0f; });
  ASSERT_EQ(status, 1) << stop;
  static const std::regex words(
      R"(Vessel water plane area \(page 5, item 7\) is 0\.00; the analysis needs a value from 0\.11 \(the waterplane )"
      R"(that floats the displacement, page 5, item 1, with a heave period of 999\.99 s, ([0-9.]+) s in the run, which )"
      R"(adds the hull members' heave added mass; or 0 with the heave period given instead, page 7, items 7 and 8\))");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(stop, m, words)) << stop;
  EXPECT_NEAR(std::stod(m[1].str()), 1403.84, 0.5);
  // Typed back, the least runs past the checks: the run's own heave period there is the one named.
  const auto [runs, again] = runSemiCase([](Tpcm& t) { t.AWP = 0.11f; });
  EXPECT_FALSE(contains(again, "Vessel water plane area (page 5, item 7) is")) << again;
  ASSERT_GT(HIMEM.WH, 0.0f) << again;
  EXPECT_NEAR(2.0 * 3.14159265358979 / HIMEM.WH, std::stod(m[1].str()), 0.1);
}

}  // namespace
}  // namespace qv
