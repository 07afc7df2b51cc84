// The discus buoy's waterplane area (page 5, item 7) through the runner's own runs: the buoy of
// hull_examples.h on the tanker example's yoke (registry_runs.h: yoke-disc-buoy). Its model forms an
// equivalent cylinder from the area whose draft grows without bound as the area shrinks; a cylinder
// deeper than the water is no buoy the model's wave loads describe, and the range of the area ends
// where the cylinder's keel reaches the sea bed. Inside the range no run ends with status 0 holding a
// field of asterisks, and no stop asks for a value beyond its item's range.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <string>

#include "registry_runs.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;
using testing_support::Outcome;

class DiscWaterplane : public testing_support::RegistryRun {
 protected:
  static std::string image(float area) {
    return testing_support::edited(testing_support::caseImage("yoke-disc-buoy"), [area](Tpcm& t) { t.TAWP = area; });
  }
};

// The buoy (metric, hull_examples.h): 1,288.05 t, KB 2 m, KG 3 m, draft 4 m, in 100 m of water.
// Its equivalent cylinder of radius sqrt(A / pi) has the draft E = d + sqrt(d^2 + 2 (KG - KB) V / A),
// d = T - KG, which reaches the depth D where A = (KG - KB) V / (D (D / 2 - d)): 0.256456 m^2 in
// water of 1,025 kgf/m^3, 0.256410 m^2 in the case's 1,025.18 (tests/checks/reference/
// disc_waterplane_reference.py finds it by bisection on the draft), named 0.26, where the checks named
// 0.13 before (the cylinder 707.1 times as deep as its radius, some 140 m deep in 100 m of water).
TEST_F(DiscWaterplane, TheLeastAreaKeepsTheEquivalentCylinderInTheWater) {
  const Tpcm buoy = testing_support::caseDataSet("yoke-disc-buoy");
  const double V = static_cast<double>(buoy.TDISPL) * 1000.0 / buoy.DWATR, D = buoy.DEPTH;
  const double d = buoy.TDRAFT - buoy.VKG, lever = buoy.VKG - buoy.VKB;
  const auto draft = [&](double A) { return d + std::sqrt(d * d + 2.0 * lever * V / A); };
  const double least = lever * V / (D * (D / 2.0 - d));
  ASSERT_NEAR(draft(least), D, 1e-9);
  // Rounded up at the hundredths the message prints, so that typed back it passes.
  ASSERT_EQ(std::ceil(least * 100.0), 26.0);
  EXPECT_GT(draft(0.13), D + 39.0);

  openCase("yoke-disc-buoy", [](Tpcm& t) { t.TAWP = 0.13f; });
  const std::string named =
      "the analysis needs a value from 0.26 (the least on which the disc model's equivalent cylinder";
  for (const float refused : {0.13f, 0.25f}) {
    SCOPED_TRACE(refused);
    const Outcome o = checksOutcome(image(refused));
    const std::string stop = flatMessage(o.stop);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(contains(stop, "Vessel water plane area (page 5, item 7) is")) << stop;
    EXPECT_TRUE(contains(stop, named)) << stop;
    EXPECT_TRUE(contains(stop, "stands within the water depth, page 1, item 4")) << stop;
  }
  // The end typed back passes the checks.
  EXPECT_EQ(checksOutcome(image(0.26f)).status, -1);
}

// The areas at which the buoy printed asterisks in its joint load tables with status 0, the least
// end and the buoy's own area: each runs to its end with every field printed, or stops on a stop that
// names what to change, not the waterplane, and never asks page 2, item 2 for more than its range's
// 99,990.
TEST_F(DiscWaterplane, InsideTheRangeEveryFieldPrintsOrTheRunStopsSoundly) {
  openCase("yoke-disc-buoy", [](Tpcm&) {});
  ASSERT_EQ(baseline_.status, -1) << baseline_.stop;
  EXPECT_TRUE(testing_support::misprints(baseline_).empty());
  static const std::regex largestLoad(R"(page 2, item 2\)[^.]*?([0-9]+(?:\.[0-9]+)?) (?:metric tons|kips))");
  // A calmer sea (a quarter of the heights, half the wind and current) keeps the column short of taut,
  // so that the wave-frequency reports print the buoy's pitch at resonance: a load their field cannot
  // hold stops the run naming it, never a field of asterisks with status 0.
  const auto calmer = [](Tpcm& t) {
    for (float& h : t.SWHT) h *= 0.25f;
    t.SWELHT *= 0.25f;
    t.SLPHT *= 0.25f;
    t.WNDSPD *= 0.5f;
    t.CURSPD *= 0.5f;
  };
  struct Run {
    float area;
    bool calm;
  };
  for (const Run run : {Run{0.26f, false}, Run{6.40f, false}, Run{6.50f, false}, Run{7.00f, false},
                        Run{7.17f, false}, Run{8.70f, false}, Run{6.40f, true}, Run{7.00f, true}}) {
    SCOPED_TRACE(std::to_string(run.area) + (run.calm ? " in the calmer sea" : ""));
    const Outcome o = outcomeOf(run.calm ? testing_support::edited(image(run.area), calmer) : image(run.area));
    if (o.status == -1) {
      const std::vector<std::string> wrong = testing_support::misprints(o);
      EXPECT_TRUE(wrong.empty()) << wrong.front();
      continue;
    }
    const std::string stop = flatMessage(o.stop);
    EXPECT_EQ(o.status, 1) << stop;
    EXPECT_FALSE(contains(stop, "page 5, item 7")) << stop;
    EXPECT_TRUE(contains(stop, "page ")) << stop;
    for (std::sregex_iterator at(stop.begin(), stop.end(), largestLoad), end; at != end; ++at)
      EXPECT_LE(std::stod((*at)[1].str()), 99990.0) << stop;
  }
}

}  // namespace
}  // namespace qv
