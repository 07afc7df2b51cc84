// A sea is judged by the sea its spectrum gives, however the user gives it: each wave system (the
// sea of page 15, the swell and the second swell of page 16) of every spectrum type its list takes,
// the densities typed at the regular wave periods and the user's "WAVSPEC.txt" among them, an
// Ochi-Hubble sea of two components, and the regular waves' height and slope, each tried steep,
// moderate and mild, in deep water (hawser-userraos: 250 ft, English units, a peak of 8 s) and in
// shallow water (fpso-yoke-40m: 40 m, metric, a peak of 16 s), through the runner's own run of the
// case in this process.
//
// Every figure expected comes from this file: the wave length of the peak period from linear theory
// (support/linear_waves.h, with the standard gravity, not the program's), and the height from the
// spectrum's own area (the typed height of a parametric sea, the root of the sum of the squares of
// Ochi-Hubble components, the trapezoids of the densities and of the file's table). A sea steeper than
// a seventh of the wave length of its peak period, or higher than the water is deep, is refused naming
// the wave system; one above a fifteenth or above 0.6 of the depth runs, warned of; a mild one runs
// silently. The points lie well inside each verdict (a seventh beyond its bound, or halfway between
// two), so that the program's own rule of the densities' area (Simpson's in period) and its gravity
// give the same verdicts. A height or period that a type hides (a user spectrum's typed height, a
// Pierson-Moskowitz swell's typed period) is set where it would break, and judges nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "example_run.h"
#include "registry_runs.h"
#include "run/analysis_run.h"
#include "support/checks.h"
#include "support/linear_waves.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;
using testing_support::linearWaveLength;

constexpr double kTwoPi = 6.283185307179586;

// ---- the waters ----

struct Water {
  const char* name;  // as the test's log names it
  const char* caseName;
  double depth;      // [ft | m]
  double g;          // standard gravity in the case's units
  float peak;        // the peak period tried [s], one of the case's regular wave periods
  std::function<void(Tpcm&)> room;  // room in the load-offset table for the loads of a high sea
};

const Water kDeep{"deep", "hawser-userraos", 250.0, 32.174, 8.0f, [](Tpcm& t) {
                    t.TLOAD = 20000.0f;
                    t.OFFINC = 10.0f;
                  }};
const Water kShallow{"shallow", "fpso-yoke-40m", 40.0, 9.80665, 16.0f, [](Tpcm& t) { t.TLOAD = 99990.0f; }};

// ---- the wave systems and how a sea is given ----

enum class System { kSea, kSwell, kSecondSwell, kRegularHeight, kRegularSlope };
enum class Severity { kSteep, kModerate, kMild };

struct Way {
  System system;
  std::int32_t type;  // the spectrum type; unused for the regular waves
};

std::string systemName(System s) {
  switch (s) {
    case System::kSea: return "sea";
    case System::kSwell: return "swell";
    case System::kSecondSwell: return "second_swell";
    case System::kRegularHeight: return "regular_height";
    case System::kRegularSlope: return "regular_slope";
  }
  return {};
}

// The Pierson-Moskowitz shape w^-5 exp(-1.25 (wp / w)^4), which peaks at wp: the densities typed and
// the file's table are drawn from it.
double pmShape(double w, double wp) { return std::pow(w, -5.0) * std::exp(-1.25 * std::pow(wp / w, 4.0)); }

// A wave system set to the height H and peak period T its type takes, with sound shape parameters;
// `hiddenHeight` and `hiddenPeriod` where the type hides them.
struct SystemWords {
  std::int32_t* type;
  float *height, *period, *width, *gamma, *sigmaBelow, *sigmaAbove;
};
SystemWords wordsOf(Tpcm& t, System s) {
  switch (s) {
    case System::kSwell:
      return {&t.SWLTYP, &t.SWELHT, &t.SWELPD, &t.SWLWID, &t.JONGAM_SWL, &t.JONPL_SWL, &t.JONPG_SWL};
    case System::kSecondSwell:
      return {&t.SWLTYP2, &t.SWELHT2, &t.SWELPD2, &t.SWLWID2, &t.JONGAM_SWL2, &t.JONPL_SWL2, &t.JONPG_SWL2};
    default:
      return {&t.WAVTYP, &t.SWHT(1), &t.SIGPD(1), &t.WAVWID, &t.JONGAM, &t.JONPL, &t.JONPG};
  }
}

// What a point expects, and how it names what it judges.
struct Expected {
  Severity severity;
  std::string label;           // the refusal's or the warning's name of what it judges
  std::optional<double> length;  // the wave length its words name, where steepness decides
};

// A way of giving a sea, in a water: the table's parameter.
struct WayInWater {
  Way way;
  const Water* water;
};
std::string wayName(const WayInWater& w);
void PrintTo(const WayInWater& w, std::ostream* out) { *out << wayName(w); }

// How a run ended: its status (-1 where it ran to its end), the message it stopped with, its
// messages file and its low-frequency report, each as one line.
struct Ending {
  int status;
  std::string stop, messages, lowout;
};

class SeaSteepness : public testing_support::ExampleRun, public ::testing::WithParamInterface<WayInWater> {
 protected:
  // The run of the water's case with `edit` made to its data set, and the file "WAVSPEC.txt" beside
  // it where one is given.
  Ending runIn(const Water& water, const std::function<void(Tpcm&)>& edit, const std::string& spectrumFile) {
    std::map<std::string, std::string> files;
    if (!spectrumFile.empty()) files["WAVSPEC.txt"] = spectrumFile;
    const int status = runCase(water.caseName,
                               [&](Tpcm& t) {
                                 water.room(t);
                                 edit(t);
                               },
                               files);
    return {status, flatMessage(status == -1 ? std::string() : stopMessage("")),
            flatMessage(testing_support::readFileText("Diagnostics.stxt")),
            std::filesystem::exists("LOWOUT.stxt") ? flatMessage(testing_support::readFileText("LOWOUT.stxt")) : ""};
  }
};

// The limits of a sea of peak period T in the water, from linear theory: a seventh and a fifteenth
// of its wave length.
struct Limits {
  double length, refuse, warn;  // the wave length; the height above which it breaks, is warned of
  bool byDepth;                 // the refusal's limit is the depth
};
Limits limitsAt(const Water& water, double T, bool periodFromHeight = false) {
  const double L = linearWaveLength(T, water.depth, water.g);
  if (periodFromHeight) return {L, water.depth, 0.6 * water.depth, true};
  return {L, std::min(water.depth, L / 7.0), std::min(0.6 * water.depth, L / 15.0), !(L / 7.0 < water.depth)};
}
double heightOf(const Limits& l, Severity s) {
  switch (s) {
    case Severity::kSteep: return 8.0 / 7.0 * l.refuse;
    case Severity::kModerate: return 0.5 * (l.warn + l.refuse);
    case Severity::kMild: return 0.6 * l.warn;
  }
  return 0.0;
}

// The figure after `lead` in the flat text, where there is one.
std::optional<double> figureAfter(const std::string& text, const std::string& lead) {
  const std::size_t at = text.find(lead);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(text.c_str() + at + lead.size(), nullptr);
}

// ---- the points of one way in one water ----

struct Point {
  Severity severity;
  std::function<void(Tpcm&)> edit;
  std::string spectrumFile;
  Expected expected;
};

std::string severityName(Severity s) {
  return s == Severity::kSteep ? "steep" : s == Severity::kModerate ? "moderate" : "mild";
}

// A mild first swell beside a second one, of a mean JONSWAP shape.
void mildFirstSwell(Tpcm& t, const Water& water) {
  t.LSWELL = 1;
  t.SWLTYP = kSpectrumMeanJonswap;
  t.SWELHT = static_cast<float>(0.1 * limitsAt(water, water.peak).warn);
  t.SWELPD = water.peak;
}

std::vector<Point> pointsOf(const Way& way, const Water& water) {
  std::vector<Point> points;
  for (const Severity severity : {Severity::kSteep, Severity::kModerate, Severity::kMild}) {
    Point p{severity, {}, {}, {severity, {}, {}}};
    const float T = water.peak;
    if (way.system == System::kRegularHeight || way.system == System::kRegularSlope) {
      const bool slope = way.system == System::kRegularSlope;
      p.expected.label = "Wave height or slope (page 14, item 4) is";
      // The grid's shortest and longest periods, as the case holds them: the regular wave breaks
      // above a seventh of the wave length of a period, and above 0.78 of the depth on the sea bed.
      const Tpcm grid = testing_support::caseDataSet(water.caseName);
      const double shortest = linearWaveLength(grid.T(1), water.depth, water.g) / 7.0;
      const double longest = std::min(0.78 * water.depth, linearWaveLength(grid.T(grid.NWP), water.depth, water.g) / 7.0);
      double H = 0.0;
      if (slope) {
        // The limiting wave's slope, a height of a seventh of its length: pi / 7 radians, 25.7 degrees.
        H = severity == Severity::kSteep ? 1.1 * 180.0 / 7.0 : 4.0;
        if (severity == Severity::kModerate) continue;  // a slope breaks at every period or at none
      } else {
        H = severity == Severity::kSteep ? 8.0 / 7.0 * longest : severity == Severity::kModerate ? 1.3 * shortest : 0.6 * shortest;
      }
      p.edit = [slope, H](Tpcm& t) {
        t.LSLPHT = slope ? 1 : 0;
        t.LEXTND = 0;
        t.SLPHT = static_cast<float>(H);
      };
      points.push_back(std::move(p));
      continue;
    }
    const System s = way.system;
    const std::int32_t type = way.type;
    const auto setWords = [s, type, &water](Tpcm& t) {
      if (s == System::kSea) {
        t.LRANDM = 1;
        t.NPARM = 1;
      } else if (s == System::kSwell) {
        t.LSWELL = 1;
        t.LSWEL2 = 0;
      } else {
        mildFirstSwell(t, water);
        t.LSWEL2 = 1;
      }
      SystemWords w = wordsOf(t, s);
      *w.type = type;
      *w.width = 0.1f;
      *w.gamma = 3.3f;
      *w.sigmaBelow = 0.07f;
      *w.sigmaAbove = 0.09f;
    };
    const std::string typeLabel = s == System::kSea          ? "Wave type (the list's number less 1) (page 15, item 2) is 8"
                                  : s == System::kSwell      ? "Swell type (the list's number less 1) (page 16, item 2) is 8"
                                                             : "Second swell type (the list's number less 1) (page 16, item 22) is 8";
    const std::string heightLabel = s == System::kSea       ? "Significant height (page 15, item 6) is"
                                    : s == System::kSwell   ? "Swell significant height (page 16, item 6) is"
                                                            : "Second swell significant height (page 16, item 26) is";
    // A height the type hides, where it would break: above the depth.
    const auto hide = [s, &water](Tpcm& t, float period) {
      SystemWords w = wordsOf(t, s);
      *w.height = static_cast<float>(1.1 * water.depth);
      *w.period = period;
    };
    if (type == kSpectrumUserOrdinates) {
      // Densities at the regular wave periods of the case, of the shape peaking at T, scaled so that
      // the trapezoids in frequency between them hold the height.
      const Limits l = limitsAt(water, T);
      const double H = heightOf(l, severity);
      const Tpcm grid = testing_support::caseDataSet(water.caseName);
      std::vector<double> w(grid.NWP), shape(grid.NWP);
      for (int i = 0; i < grid.NWP; ++i) {
        w[i] = kTwoPi / grid.T(i + 1);
        shape[i] = pmShape(w[i], kTwoPi / T);
      }
      double area = 0.0;
      for (int i = 0; i + 1 < grid.NWP; ++i) area += 0.5 * (shape[i] + shape[i + 1]) * std::fabs(w[i] - w[i + 1]);
      const double scale = H * H / 16.0 / area;
      p.edit = [setWords, hide, shape, scale, T](Tpcm& t) {
        setWords(t);
        for (std::size_t i = 0; i < shape.size(); ++i) t.USRPSD(static_cast<int>(i) + 1) = static_cast<float>(scale * shape[i]);
        hide(t, T);
      };
      p.expected.label = severity == Severity::kSteep ? typeLabel : "Significant height of the spectral densities";
      if (!l.byDepth) p.expected.length = l.length;
    } else if (type == kSpectrumUserFile) {
      // The file's table of the shape peaking at T, from 0.2 to 2.5 rad/s with a row at the peak.
      const Limits l = limitsAt(water, T);
      const double H = heightOf(l, severity);
      const double wp = kTwoPi / T;
      std::vector<double> w;
      for (int i = 0; i <= 230; ++i) w.push_back(0.2 + 0.01 * i);
      w.push_back(wp);
      std::sort(w.begin(), w.end());
      double area = 0.0;
      for (std::size_t i = 0; i + 1 < w.size(); ++i) area += 0.5 * (pmShape(w[i], wp) + pmShape(w[i + 1], wp)) * (w[i + 1] - w[i]);
      const double scale = H * H / 16.0 / area;
      std::string file = std::to_string(w.size()) + "\n";
      for (const double x : w) {
        char row[64];
        std::snprintf(row, sizeof row, "%.9g %.9g\n", x, scale * pmShape(x, wp));
        file += row;
      }
      p.spectrumFile = file;
      p.edit = [setWords, hide, T](Tpcm& t) {
        setWords(t);
        hide(t, T);
      };
      p.expected.label = severity == Severity::kSteep ? "User file \"WAVSPEC.txt\" holds a sea of significant height"
                                                      : "Significant height of \"WAVSPEC.txt\"";
      if (!l.byDepth) p.expected.length = l.length;
    } else if (type == kSpectrumPiersonMoskowitz) {
      // Its period follows from its height, where it is never steeper than a fifteenth under the
      // depth: the depth's rules judge it. The typed period, hidden, is the grid's shortest.
      const Limits l = limitsAt(water, T, true);
      const double H = heightOf(l, severity);
      const float shortest = testing_support::caseDataSet(water.caseName).T(1);
      p.edit = [setWords, s, H, shortest](Tpcm& t) {
        setWords(t);
        SystemWords w = wordsOf(t, s);
        *w.height = static_cast<float>(H);
        *w.period = shortest;
      };
      p.expected.label = heightLabel;
    } else if (type == kSpectrumOchiHubble) {
      // Two components at the peak, of lambdas 1 and 3, each of a height that alone does not break
      // where the sea they make together does.
      const Limits l = limitsAt(water, T);
      const double H = heightOf(l, severity);
      p.edit = [setWords, H, T](Tpcm& t) {
        setWords(t);
        t.N_OCHI_COMP = 2;
        t.NPARM = 1;
        for (int j = 1; j <= 2; ++j) {
          t.SWHT(j) = static_cast<float>(H / std::sqrt(2.0));
          t.SIGPD(j) = T;
          t.OCHI_LAMBDA(j) = j == 1 ? 1.0f : 3.0f;
        }
      };
      p.expected.label = severity == Severity::kSteep ? "Significant height 1 (page 15, item 6) is"
                                                      : "Significant height of the Ochi-Hubble components together";
      if (!l.byDepth) p.expected.length = l.length;
    } else {
      // A typed height and period; the default swell's Gaussian centres on the regular wave period
      // nearest the one typed, 0.2 s from it here.
      const Limits l = limitsAt(water, T);
      const double H = heightOf(l, severity);
      const float typed = type == kSpectrumDefaultSwell ? T + 0.2f : T;
      p.edit = [setWords, s, H, typed](Tpcm& t) {
        setWords(t);
        SystemWords w = wordsOf(t, s);
        *w.height = static_cast<float>(H);
        *w.period = typed;
      };
      p.expected.label = heightLabel;
      if (!l.byDepth) p.expected.length = l.length;
    }
    points.push_back(std::move(p));
  }
  return points;
}

// What a warning of a sea's steepness or height says.
bool warnsOfTheSea(const std::string& messages) {
  return contains(messages, "steeper than a fifteenth of the wave length") ||
         contains(messages, "above 0.6 of the water depth") || contains(messages, "breaks (is higher than a seventh");
}

// Whether the run stopped in the slow drift where no load holds the surge the sea drives: the seas of
// this test, whatever their steepness, are high against the cases' moorings, and the column goes taut
// in some of them. The sea's own checks passed it.
bool takenTaut(const Ending& o) { return o.status == 1 && contains(o.stop, "LOWPRT: no load holds "); }

TEST_P(SeaSteepness, IsJudgedByTheSeaItsSpectrumGives) {
  const Way way = GetParam().way;
  const Water* water = GetParam().water;
  for (const Point& p : pointsOf(way, *water)) {
    SCOPED_TRACE(severityName(p.severity));
    const Ending o = runIn(*water, p.edit, p.spectrumFile);
    const std::string& stop = o.stop;
    const std::string& messages = o.messages;
    switch (p.severity) {
      case Severity::kSteep: {
        ASSERT_EQ(o.status, 1) << "a sea that breaks runs:\n" << messages;
        EXPECT_TRUE(contains(stop, p.expected.label)) << stop;
        if (p.expected.length) {
          const std::optional<double> named = figureAfter(stop, "a seventh of the wave length ");
          ASSERT_TRUE(named) << stop;
          EXPECT_NEAR(*named, *p.expected.length, 5e-3 * *p.expected.length) << stop;
        } else if (way.system != System::kRegularSlope) {
          EXPECT_TRUE(contains(stop, "water depth")) << stop;
        }
        break;
      }
      case Severity::kModerate: {
        ASSERT_TRUE(o.status == -1 || takenTaut(o)) << stop << "\n" << messages;
        const bool taut = o.status != -1;
        EXPECT_TRUE(warnsOfTheSea(messages)) << messages;
        EXPECT_TRUE(contains(messages, p.expected.label)) << messages;
        if (p.expected.length && contains(messages, "steeper than a fifteenth")) {
          const std::optional<double> named = figureAfter(messages, "steeper than a fifteenth of the wave length ");
          EXPECT_NEAR(*named, *p.expected.length, 5e-3 * *p.expected.length) << messages;
        }
        // The sea judged is the sea analysed: the densities' height the warning names is the one the
        // low-frequency report gives the sea it takes.
        if (!taut && way.system == System::kSea && way.type == kSpectrumUserOrdinates) {
          const std::optional<double> judged = figureAfter(messages, "wave type (page 15, item 2) reads, is ");
          const std::optional<double> analysed = figureAfter(o.lowout, "Computed significant wave height ...");
          ASSERT_TRUE(judged && analysed) << messages;
          EXPECT_EQ(*judged, *analysed);
        }
        break;
      }
      case Severity::kMild:
        ASSERT_TRUE(o.status == -1 || takenTaut(o)) << stop << "\n" << messages;
        EXPECT_FALSE(warnsOfTheSea(messages)) << messages;
        break;
    }
  }
}

std::vector<WayInWater> everyWay() {
  std::vector<WayInWater> ways;
  for (const Water* water : {&kDeep, &kShallow}) {
    for (const System s : {System::kSea, System::kSwell, System::kSecondSwell}) {
      for (const WaveSpectrumRow& row : kWaveSpectra) {
        if (s != System::kSea && !swellSpectrum(row.code)) continue;
        ways.push_back({Way{s, row.code}, water});
      }
    }
    ways.push_back({Way{System::kRegularHeight, 0}, water});
    ways.push_back({Way{System::kRegularSlope, 0}, water});
  }
  return ways;
}

std::string wayName(const WayInWater& w) {
  std::string name = systemName(w.way.system);
  if (w.way.system != System::kRegularHeight && w.way.system != System::kRegularSlope)
    name += "_type_" + std::to_string(w.way.type);
  return name + "_" + w.water->name;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SeaSteepness, ::testing::ValuesIn(everyWay()),
                         [](const ::testing::TestParamInfo<WayInWater>& info) { return wayName(info.param); });

}  // namespace
}  // namespace qv
