// A vessel floats upright only on a metacentric height above 0 as its hull model forms it: the ship
// KMT - KG and KML - KG, the disc buoy KML - KG, the semi-submersible its metacentres less its centre
// of gravity. A data set that leaves one at 0 or below (or so near 0 that the natural period outgrows
// the summary's fields) is refused before any stage, naming the value and the range that floats the
// vessel; a range built from another value is judged after that value's own check. Each end a
// refusal names, typed back as printed, runs through every stage: the ship's equivalent box and the
// disc's equivalent cylinder stand on it, and the summaries print its natural periods.
//
// The runs are the runner's own, in this process, unattended, in a fresh folder.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "example_run.h"
#include "hull_examples.h"
#include "run/analysis_run.h"
#include "support/checks.h"
#include "support/example_data.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::edited;
using testing_support::flatMessage;
using testing_support::readFileText;

// The least metacentric heights the refusals take, in closed form (Python, 2 pi k / 999.99 s squared
// over g, k the largest gyradius about the axis, at least 0.01):
//   tanker-yoke, roll on its beam 47.231 m:             0.0089866 m -> 0.01 m
//   tanker-yoke, pitch on its length 270.952 m:         0.29575 m
//   riser-disc, on its 140 + 140 + 40 ft:               0.12574 ft
//   the semi-submersible, on its 44 + 44 + 20 m:        0.046988 m

// The riser on the disc buoy with its upper element long enough that the riser neither stands in
// line nor goes taut: it runs.
std::string runningDisc() {
  return edited(readFileText(testing_support::caseFolder("riser-disc") / "SALMDAT"),
                [](Tpcm& t) { t.SLEN(2) = 130.0f; });
}

using Word = float& (*)(Tpcm&);
float& kg(Tpcm& t) { return t.TVKG; }
float& kmt(Tpcm& t) { return t.TVKMT; }
float& kml(Tpcm& t) { return t.TVKML; }

struct Case {
  const char* what;
  std::string (*image)();
  std::function<void(Tpcm&)> edit;
  Word refused;          // the value the run refuses
  const char* named;     // as the refusal names it
  const char* low;       // the ends it names, as printed
  const char* high;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

std::string tanker() { return testing_support::example("tanker-yoke"); }
std::string semi() { return testing_support::semiExampleImage(); }

const Case kCases[] = {
    // The ship: KMT - KG and KML - KG.
    {"a ship's centre of gravity above its transverse metacentre (GM -4.61 m)", tanker,
     [](Tpcm& t) { t.TVKG = 25.0f; }, kmt, "Transverse metacentric height (KMT) (page 5, item 2) is 20.39",
     "25.01", "30.20"},
    {"a ship's metacentric height exactly 0", tanker, [](Tpcm& t) { t.TVKG = t.TVKMT; }, kmt,
     "Transverse metacentric height (KMT) (page 5, item 2) is 20.39", "20.40", "30.20"},
    // 8.27, the center of buoyancy, which the refusal named as the end before: the box of the ship
    // model floats the displacement only from 13.40 on.
    {"a ship's transverse metacentre at its centre of buoyancy", tanker, [](Tpcm& t) { t.TVKMT = 8.27f; }, kmt,
     "Transverse metacentric height (KMT) (page 5, item 2) is 8.27", "13.40", "30.20"},
    {"a ship's centre of gravity above every transverse metacentre it may have", tanker,
     [](Tpcm& t) { t.TVKG = 35.0f; }, kg, "Vertical center of gravity (VKG) (page 5, item 5) is 35.00", "0.00",
     "20.38"},
    {"a ship's longitudinal metacentre below its centre of gravity", tanker, [](Tpcm& t) { t.TVKML = 11.0f; }, kml,
     "Longitudinal metacentric height (KML) (page 5, item 3) is 11.00", "58.36", "483.38"},
    // The disc buoy: KML - KG about both axes (KM 50.6 ft, KG 30 ft).
    {"a disc buoy's centre of gravity high above its metacentre", runningDisc, [](Tpcm& t) { t.TVKG = 200.0f; }, kg,
     "Vertical center of gravity (VKG) (page 5, item 5) is 200.00", "4.34", "50.47"},
    {"a disc buoy's centre of gravity just below the top of the range it had", runningDisc,
     [](Tpcm& t) { t.TVKG = 319.68f; }, kg, "Vertical center of gravity (VKG) (page 5, item 5) is 319.68", "4.34",
     "50.47"},
    {"a disc buoy's metacentre at its centre of buoyancy, below its centre of gravity", runningDisc,
     [](Tpcm& t) { t.TVKML = 20.0f; }, kml, "Longitudinal metacentric height (KML) (page 5, item 3) is 20.00",
     "30.13", "91.22"},
    {"a disc buoy's metacentric height exactly 0", runningDisc, [](Tpcm& t) { t.TVKG = t.TVKML; }, kml,
     "Longitudinal metacentric height (KML) (page 5, item 3) is 50.60", "50.73", "91.22"},
    // The semi-submersible: KM 18.84 m about both axes, KG 12 m.
    {"a semi-submersible's transverse metacentric height exactly 0", semi,
     [](Tpcm& t) {
       t.TVKML = 25.0f;
       t.TVKG = t.TVKMT;
     },
     kmt, "Transverse metacentric height (KMT) (page 5, item 2) is 18.84", "18.89", "34.38"},
    {"a semi-submersible's centre of gravity above both metacentres", semi, [](Tpcm& t) { t.TVKG = 40.0f; }, kg,
     "Vertical center of gravity (VKG) (page 5, item 5) is 40.00", "0.00", "18.79"},
};

class UprightVessel : public testing_support::ExampleRun, public ::testing::WithParamInterface<Case> {
 protected:
  // The run of `image`: its status (-1 when it ran to its end) and the message it stopped with.
  std::pair<int, std::string> run(const std::string& image) { return runToStop(image); }

  // The summary report's lines of natural periods and their damping.
  static std::string summaryPeriods() {
    std::string lines;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string text = readFileText(entry.path());
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);)
        if (contains(line, " PERIOD ...") || contains(line, " DAMPING ")) lines += line + "\n";
    }
    return lines;
  }
};

TEST_P(UprightVessel, IsRefusedBeforeAnyStageAndEveryEndNamedRuns) {
  const Case& c = GetParam();
  const std::string image = edited(c.image(), c.edit);
  const auto [status, stop] = run(image);
  ASSERT_EQ(status, 1) << c.what;
  EXPECT_TRUE(contains(stop, std::string(" ++> Fatal Warning: ") + c.named + ";")) << c.what << "\n" << stop;
  EXPECT_TRUE(contains(stop, std::string("the analysis needs a value from ") + c.low + " (")) << stop;
  EXPECT_TRUE(contains(stop, std::string(") to ") + c.high + " (")) << stop;
  // No report of a stage was begun.
  for (const char* report : {"TANKSUM.stxt", "STATOUT.stxt", "LOWOUT.stxt"})
    EXPECT_FALSE(std::filesystem::exists(report)) << report;

  for (const char* end : {c.low, c.high}) {
    const float typed = std::strtof(end, nullptr);
    const std::string back = edited(image, [&](Tpcm& t) { c.refused(t) = typed; });
    const auto [again, message] = run(back);
    EXPECT_EQ(again, -1) << c.what << ": " << end << " typed back stops:\n" << message;
    const std::string periods = summaryPeriods();
    EXPECT_FALSE(periods.empty()) << c.what << ": " << end;
    EXPECT_FALSE(contains(periods, "*") || contains(periods, "NaN") || contains(periods, "Inf"))
        << c.what << ": " << end << " typed back prints\n" << periods;
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachHullModel, UprightVessel, ::testing::ValuesIn(kCases), caseName);

// The metacentric height the summary prints at an end typed back is the difference of the two values
// as typed: KMT 25.01 over KG 25.00 m, a hundredth, the least the refusal takes.
TEST_F(UprightVessel, TheEndTypedBackFloatsOnTheLeastMetacentricHeight) {
  const std::string image = edited(tanker(), [](Tpcm& t) {
    t.TVKG = 25.0f;
    t.TVKMT = 25.01f;
  });
  ASSERT_EQ(run(image).first, -1);
  std::istringstream summary(readFileText("TANKSUM.stxt"));
  std::string line;
  while (std::getline(summary, line) && !contains(line, "TRANSVERSE GM (GMT) ")) {
  }
  ASSERT_TRUE(contains(line, "TRANSVERSE GM (GMT) "));
  EXPECT_NEAR(std::strtod(line.substr(54).c_str(), nullptr), 25.01 - 25.00, 1.0e-6) << line;
}

// A range built from another value is judged after that value's own check: the center of buoyancy
// above the draft is refused itself, naming its range, and not named as the end of the metacentre's.
TEST_F(UprightVessel, AValueBeyondItsOwnRangeIsNamedByItsOwnCheck) {
  const auto [status, stop] = run(edited(tanker(), [](Tpcm& t) { t.TVKB = 31.0f; }));
  ASSERT_EQ(status, 1);
  EXPECT_TRUE(contains(stop, " ++> Fatal Warning: Vertical center of buoyancy (VKB) (page 5, item 4) is 31.00; the "
                             "analysis needs a value from 0.00 to 16.00 (the draft, page 5, item 10)."))
      << stop;
}

}  // namespace
}  // namespace qv
