// What the reports have room for, held by the ranges the run's checks name: the offset increment
// (page 2, item 3), whose pass of the statics report shows at most 90 offset states over the
// load-offset table's offset range, and an element's weight and volume (page 3, items 5 and 3), which
// load the joints whose loads the statics report prints in fields of two decimals. A range a refusal
// names promises nothing a report then refuses or prints as asterisks; the least increment the
// statics report names runs as printed. The runs are the runner's own, in this process.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "example_run.h"
#include "hull/equilb.h"
#include "misprints.h"
#include "support/checks.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;
using testing_support::readFileText;

// The statics alone: the vessel's stages and the wave-frequency dynamics off.
void staticsAlone(Tpcm& t) {
  t.LQUAS = 0;
  t.LDYN = 0;
}

class ReportRoom : public testing_support::ExampleRun {
 protected:
  static std::string diagnostics() { return flatMessage(readFileText("Diagnostics.stxt")); }

  // The lines of the run's reports, plot tables and messages that print what a run must not
  // (misprints.h: a field of asterisks, NaN or Inf): "file:line: text".
  static std::string starredFields() {
    std::string found;
    for (const std::string& line : testing_support::folderMisprints()) found += line + "\n";
    return found;
  }
};

// The figure after `label` in `text`; NaN where there is none.
double figureAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size()));
}

constexpr const char* kIncrementRefusal = " ++> Fatal Warning: Offset increment for static offset table (page 2, item 3) is ";

// Where only the statics find the table's offset range (a yoke's or a hawser's column, whose
// piercing member floats at its draft), a refusal of the increment names no low end above 0: none is
// known to fit. Its end typed back runs. The statics report names the least increment that runs, as
// printed: 1.40 ft on hawser-userraos (125.82 / 90 = 1.398), 0.40 m on tanker-yoke (35.29 / 90 =
// 0.392), and the hundredth below stops there. 0 runs on both: it stands for 1 (36 states over the
// tanker's 35.29 m), or where that gives more states (126 over the hawser's 125.82 ft), for the least
// the report shows, the pass then stepping by it with a warning: the report's last offset state lies
// within a step of the table's range. The run's checks, which do not know that range, warn of 0 that
// it may stand for that least. A subnormal increment is refused in the same words, naming no low end:
// the least normal float, 1.1755E-38, gives some 3E+39 states over the tanker's table.
TEST_F(ReportRoom, AnIncrementOfAColumnOnlyTheStaticsSpanIsNamedWithNoLowEnd) {
  const struct {
    const char* name;
    const char* most;       // the end the refusal names, as printed
    float most_value;       // and typed
    float least;            // the least the statics report names, typed
    const char* least_text;
    bool zeroChosen;  // 0 steps by the least, 1 giving more states than the report holds
  } cases[] = {
      {"tanker-yoke", "an increment of at most 100.00 meters (the water depth", 100.0f, 0.40f, "0.40 meters", false},
      {"hawser-userraos", "an increment of at most 250.00 feet (the water depth", 250.0f, 1.40f, "1.40 feet", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runCase(c.name, [](Tpcm& t) { t.OFFINC = -1.0f; }), 1);
    std::string text = diagnostics();
    EXPECT_TRUE(contains(text, std::string(kIncrementRefusal) + "-1.00; the analysis needs 0 (which stands for 1.00 " +
                                   std::string(c.least_text).substr(5) + ", or for the least increment the statics report shows where "
                                   "that shows more) or " + c.most))
        << text;
    EXPECT_FALSE(contains(text, "from 0.00")) << text;
    const std::string words = text.substr(text.find("; the analysis needs "));

    EXPECT_EQ(runCase(c.name, [](Tpcm& t) { t.OFFINC = std::numeric_limits<float>::denorm_min(); }), 1);
    text = diagnostics();
    EXPECT_TRUE(contains(text, std::string(kIncrementRefusal) + "1.4013E-45" + words)) << text;
    EXPECT_FALSE(contains(text, "1.1755E-38")) << text;

    EXPECT_EQ(runCase(c.name, [&](Tpcm& t) {
                staticsAlone(t);
                t.OFFINC = c.most_value;
              }),
              -1)
        << diagnostics();

    EXPECT_EQ(runCase(c.name, [&](Tpcm& t) {
                staticsAlone(t);
                t.OFFINC = c.least - 0.01f;
              }),
              1);
    text = diagnostics();
    EXPECT_TRUE(contains(text, std::string("Use an increment of at least ") + c.least_text + ".")) << text;
    EXPECT_EQ(runCase(c.name, [&](Tpcm& t) {
                staticsAlone(t);
                t.OFFINC = c.least;
              }),
              -1)
        << diagnostics();

    EXPECT_EQ(runCase(c.name, [&](Tpcm& t) {
                staticsAlone(t);
                t.OFFINC = 0.0f;
              }),
              -1)
        << diagnostics();
    text = diagnostics();
    EXPECT_TRUE(contains(text, " ++> Warning: Offset increment for static offset table (page 2, item 3) is 0.00; "
                               "the statics take 1.00 " + std::string(c.least_text).substr(5) +
                               " in its place, the step of the static offset report; where that gives more than the "
                               "90 offset states the report holds over the load-offset table's offset range (which "
                               "only the statics find), they take the least increment that it shows."))
        << text;
    EXPECT_EQ(contains(text, std::string("its offset pass steps by ") + c.least_text + ", the least increment"),
              c.zeroChosen)
        << text;
    const float step = c.zeroChosen ? c.least : 1.0f;
    EXPECT_FLOAT_EQ(TPCM.OFFINC, step);
    const double span = EQUILB.OFFSET(TPCM.NUMTAB) - EQUILB.OFFSET(1);
    EXPECT_LE(std::floor(span / step) + 1.0, 90.0) << span;
    EXPECT_GT(std::floor(span / (step - 0.01)) + 1.0, 90.0 * (c.zeroChosen ? 1.0 : 0.0)) << span;
  }
}

// The statics report's refusal of an increment whose pass it cannot hold tells the increment from the
// least it names and counts the states the increment gives, however many. fpso-yoke-40m's table spans
// 20.61 m: 0.2267 m gives 91 states (20.61 / 0.2267 = 90.9), 0.23 m the least (20.61 / 90 = 0.229),
// and the increment reads 0.23 at two decimals. The tanker's spans 35.29 m: the least normal float,
// 1.17549435E-38, gives 35.29 / 1.17549435E-38 = 3.0E+39 states, far beyond the integers.
TEST_F(ReportRoom, TheStaticsRefusalTellsTheIncrementFromTheLeastAndCountsItsStates) {
  const struct {
    const char* name;
    float increment;
    const char* shown;  // as the refusal shows it
    const char* least;
  } cases[] = {
      {"fpso-yoke-40m", 0.2267f, "0.227 meters", "0.23 meters"},
      {"tanker-yoke", std::numeric_limits<float>::min(), "1.1755E-38 meters", "0.40 meters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runCase(c.name, [&](Tpcm& t) {
                staticsAlone(t);
                t.OFFINC = c.increment;
              }),
              1);
    const std::string text = diagnostics();
    const std::string refusal = " ++> STPRT: the offset increment for the static offset table (page 2, item 3), ";
    EXPECT_TRUE(contains(text, refusal + c.shown + ", gives ")) << text;
    EXPECT_TRUE(contains(text, std::string("Use an increment of at least ") + c.least + ".")) << text;
    const std::size_t at = text.find(", gives ", text.find(refusal));
    if (text.find(refusal) == std::string::npos || at == std::string::npos) {
      ADD_FAILURE() << text;
      continue;
    }
    std::string count = text.substr(at + 8);
    count = count.substr(0, count.find(" offset states over the table's "));
    const double span = EQUILB.OFFSET(TPCM.NUMTAB) - EQUILB.OFFSET(1);
    const double states = std::floor(span / static_cast<double>(c.increment)) + 1.0;
    if (states < 1.0e9) {
      EXPECT_EQ(count, std::to_string(static_cast<long long>(states)));
      EXPECT_EQ(states, 91.0) << span;
    } else {
      EXPECT_NEAR(states, 35.29 / 1.17549435E-38, 0.001 * states);
      EXPECT_EQ(count.rfind("about ", 0), 0u) << count;
      EXPECT_NEAR(std::stod(count.substr(count.find_first_of("0123456789"))) / states, 1.0, 1.0E-4) << count;
    }
  }
}

// A buoyant riser's table the checks find before any stage: the increment's range holds the report's
// room, refused before any stage, naming the least increment the report shows and 0, which stands
// for 1 m where that fits and for the least otherwise. riser-calm spans 22.25 m (0.25 m the least),
// its keel 63.6 m deeper, near where its members fold in line at no load, 92.19 m (1.03 m, which 0
// stands for). The least is the
// statics' own table's offset range over 90, rounded up to the hundredth; the end typed back runs
// and the hundredth below is refused before any stage. The run's checks warn of 0 naming the step the
// statics then take.
TEST_F(ReportRoom, ARisersIncrementRangeHoldsTheReportsRoom) {
  const struct {
    const char* what;
    float deeper;  // the draft deepened by [m]
    const char* range;
    float least;
    const char* warned;  // of 0, after "the statics take"
  } cases[] = {
      {"riser-calm", 0.0f, "0 (which stands for 1.00 meters) or an increment from 0.25 (the least at which", 0.25f,
       "1.00 meters in its place, the step of the static offset report."},
      {"riser-calm, the keel 63.6 m deeper", 63.6f,
       "0 (which stands for 1.03 meters) or an increment from 1.03 (the least at which", 1.03f,
       "1.03 meters in its place, the step of the static offset report: the least increment that it shows, as "
       "1.00 meters gives more than the 90 offset states the report holds over the load-offset table's 92.19 "
       "meters."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto edit = [&](float increment) {
      return [&c, increment](Tpcm& t) {
        staticsAlone(t);
        t.DRAFT += c.deeper;
        t.OFFINC = increment;
      };
    };
    EXPECT_EQ(runCase("riser-calm", edit(-1.0f)), 1);
    std::string text = diagnostics();
    EXPECT_TRUE(contains(text, std::string(kIncrementRefusal) + "-1.00; the analysis needs " + c.range)) << text;

    EXPECT_EQ(runCase("riser-calm", edit(c.least - 0.01f)), 1);
    text = diagnostics();
    EXPECT_TRUE(contains(text, kIncrementRefusal)) << text;
    EXPECT_FALSE(contains(text, "STPRT")) << text;
    EXPECT_FALSE(std::filesystem::exists("STATOUT.stxt"));

    EXPECT_EQ(runCase("riser-calm", edit(c.least)), -1) << diagnostics();
    const double span = EQUILB.OFFSET(TPCM.NUMTAB) - EQUILB.OFFSET(1);
    EXPECT_NEAR(std::ceil(span / 90.0 * 100.0) / 100.0, c.least, 1.0E-6) << span;

    EXPECT_EQ(runCase("riser-calm", edit(0.0f)), -1) << diagnostics();
    EXPECT_FLOAT_EQ(TPCM.OFFINC, c.deeper == 0.0f ? 1.0f : c.least);
    text = diagnostics();
    EXPECT_TRUE(contains(text, std::string(" ++> Warning: Offset increment for static offset table (page 2, item 3) "
                                           "is 0.00; the statics take ") + c.warned))
        << text;
  }
}

// The weight of a buoyant riser's element 1 (page 3, item 5), dynamics off as in the reports of a
// user who found asterisks: 250,000, 500,000 and the old named end 999,990 are refused before any
// stage, naming the largest weight whose joint loads print under no load; that end, typed as
// printed, and half of it run with no field of asterisks in any report, and a hundredth above it is
// refused. riser-calm and riser-table (element 1 60 m long, its weight and volume centred, leaning;
// element 2 upright above it): the hinge carries half of element 1's net weight under no load, a
// free body of it, so the end is twice the field's largest load, 99,999.99, and its buoyancy (its
// 188.4956 cubic meters of water at 1025.184 kg per cubic meter) within the hundredths of the field,
// and the report's vertical load at the hinge is that half. riser-disc with element 2 at 90 ft.
TEST_F(ReportRoom, ARisersElementWeightIsBoundedWhereItsJointLoadsPrint) {
  const double buoyancy = 188.4955597 * 1025.18396 / 1000.0;  // element 1's [t]
  const struct {
    const char* name;
    std::function<void(Tpcm&)> edit;
    bool freeBody;  // element 1 as riser-calm's
  } cases[] = {
      {"riser-calm", [](Tpcm&) {}, true},
      {"riser-table", [](Tpcm&) {}, true},
      {"riser-disc", [](Tpcm& t) { t.SLEN(2) = 90.0f; }, false},
  };
  const std::string refusal = " ++> Fatal Warning: Total dry weight of element (page 3, element 1, item 5) is ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto weighing = [&](float weight) {
      return [&c, weight](Tpcm& t) {
        t.LDYN = 0;
        c.edit(t);
        t.TMASS(1) = weight;
      };
    };
    double end = NAN;
    for (const float weight : {250000.0f, 500000.0f, 999990.0f}) {
      EXPECT_EQ(runCase(c.name, weighing(weight)), 1);
      const std::string text = diagnostics();
      ASSERT_TRUE(contains(text, refusal)) << text;
      EXPECT_FALSE(std::filesystem::exists("STATOUT.stxt"));
      end = figureAfter(text, "the analysis needs a value from 0.00 to ");
      EXPECT_TRUE(contains(text, "(the joint loads that the statics report prints at no load)")) << text;
    }
    ASSERT_TRUE(std::isfinite(end));
    if (c.freeBody) {
      EXPECT_NEAR(end, 2.0 * 99999.99 + buoyancy, 0.03);
    }

    for (const double weight : {end, 0.5 * end}) {
      EXPECT_EQ(runCase(c.name, weighing(static_cast<float>(weight))), -1) << diagnostics();
      EXPECT_EQ(starredFields(), "") << weight;
      if (!c.freeBody) continue;
      // The first row of the table: joint 1's vertical load, the hinge's half of the net weight.
      const std::string report = readFileText("STATOUT.stxt");
      const std::size_t row = report.find("\n                    1      0.00      0.00 ");
      ASSERT_NE(row, std::string::npos);
      std::istringstream figures(report.substr(row));
      int joint = 0;
      double r = 0.0, z = 0.0, angle = 0.0, vertical = 0.0;
      figures >> joint >> r >> z >> angle >> vertical;
      EXPECT_NEAR(vertical, -0.5 * (static_cast<float>(weight) - buoyancy), 0.02) << weight;
    }
    EXPECT_EQ(runCase(c.name, weighing(static_cast<float>(end + 0.01))), 1);
    EXPECT_TRUE(contains(diagnostics(), refusal));
  }
}

// The volume of riser-calm's element 2 (page 3, item 3), the upright one that holds the riser up:
// the pull it gives the keel and the hinge bounds it where their loads print under no load, below a
// cylinder of the depth's diameter; its end and half of it run with no field of asterisks, a
// hundredth above it is refused.
TEST_F(ReportRoom, ARisersElementVolumeIsBoundedWhereItsJointLoadsPrint) {
  const auto sized = [](float volume) {
    return [volume](Tpcm& t) {
      t.LDYN = 0;
      t.BUOY(2) = volume;
    };
  };
  EXPECT_EQ(runCase("riser-calm", sized(-1.0f)), 1);
  const std::string text = diagnostics();
  const double end = figureAfter(text, "the analysis needs a value from 0.00 to ");
  EXPECT_TRUE(contains(text, "(the joint loads that the statics report prints at no load)")) << text;
  ASSERT_TRUE(std::isfinite(end));
  for (const double volume : {end, 0.5 * end}) {
    EXPECT_EQ(runCase("riser-calm", sized(static_cast<float>(volume))), -1) << diagnostics();
    EXPECT_EQ(starredFields(), "") << volume;
  }
  EXPECT_EQ(runCase("riser-calm", sized(static_cast<float>(end + 0.01))), 1);
  EXPECT_TRUE(contains(diagnostics(), " ++> Fatal Warning: Total volume (page 3, element 2, item 3) is "));
}

}  // namespace
}  // namespace qv
