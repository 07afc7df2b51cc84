// The slow drift's displaced states through the real runner, for both examples' and every user's case
// that reaches the slow drift, at seas from mild to past where the column goes taut, and with the
// load-offset table (page 2, items 2 and 4) at other sizes and reaches. The table is only a sampling
// of the column's own load-offset curve: no printed figure may follow its size or reach.
//   - The surge's period, two-sigma motion and storm extreme hold within 2 % over 60, 75 and 90
//     points and twice the reach.
//   - A run whose table ends short of its states prints what a run whose table holds them prints.
//   - A printed state is one state of the column: the storm peak's offset puts the top member's top
//     where the member angles printed for it put it (their lengths from the data set), at the height
//     of the attachment; and the free body of each submerged member, its elements' weights and
//     buoyancies from the data set, balances the loads printed at its top, in the mean state and at
//     the storm peak, all members under one horizontal load.
//   - A state no load holds stops, saying where the column goes taut, which is where its elements,
//     in line from the anchor, reach the attachment's height; it names no change of the table.
//   - A verdict follows the design: over a grid of the table's sizes and reaches and over hairs of the
//     sea's height, a case gives one status and one set of figures, and a stop "no load holds" comes
//     only where the column's potential energy, written here from its elements, rises by less from
//     the mean state to taut than the state asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "e2e/e2e_harness.h"
#include "support/checks.h"
#include "support/column_energy.h"
#include "support/example_data.h"
#include "support/report_values.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;
using testing_support::IsClose;
using testing_support::numberAfter;

constexpr double kPi = 3.14159265358979323846;

struct Case {
  const char* name;
  const char* folder;  // under the source tree
};

// Every case that reaches the slow drift at its own settings: both examples' and the users' (the
// semi-submersible's kept apart from the registry's sweeps).
const Case kCases[] = {
    {"tanker_yoke", "examples/tanker-yoke"},
    {"barge_pendular_300ft", "tests/e2e/cases/barge-pendular-300ft"},
    {"fpso_yoke_40m", "tests/e2e/cases/fpso-yoke-40m"},
    {"hawser_userraos", "tests/e2e/cases/hawser-userraos"},
    {"riser_calm", "tests/e2e/cases/riser-calm"},
    {"riser_table", "tests/e2e/cases/riser-table"},
    {"semi_riser_120m", "tests/e2e/slow-cases/semi-riser-120m"},
};

using Edit = std::function<void(Tpcm&)>;

// The case's files in a fresh folder, its data set with `edit` made as a user would on the pages, and
// the runner's run there.
struct CaseRun {
  e2e::Folder folder;
  e2e::Run run;
  CaseRun(const Case& c, const Edit& edit) {
    const std::filesystem::path from = std::filesystem::path(QV_SOURCE_DIR) / c.folder;
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      std::string bytes = testing_support::readFileText(entry.path());
      if (entry.path().filename() == "SALMDAT") {
        std::memcpy(&TPCM, bytes.data(), bytes.size());
        edit(TPCM);
        std::memcpy(bytes.data(), &TPCM, bytes.size());
      }
      folder.writeFile(entry.path().filename().string(), bytes);
    }
    run = folder.runAnalysis();
  }
  std::string low() const { return folder.readFile("LOWOUT.stxt"); }
};

// A JONSWAP sea (page 15) of `height` at a peak of `period` (widths 0.07 and 0.09, gamma 3.3), its
// height `steepness` times the deep-water wave length of the peak, in the data set's units.
Edit jonswap(double steepness, float period) {
  return [steepness, period](Tpcm& t) {
    const double g = t.NUNTS == kEnglishUnits ? 32.174 : 9.80665;
    t.WAVTYP = 5;
    t.SWHT(1) = static_cast<float>(steepness * g * period * period / (2.0 * kPi));
    t.SIGPD(1) = period;
    t.JONPL = 0.07f;
    t.JONPG = 0.09f;
    t.JONGAM = 3.3f;
  };
}

Edit both(Edit first, Edit second) {
  return [first, second](Tpcm& t) {
    first(t);
    second(t);
  };
}

const std::string kSurge = " Long-period single-amplitude surge motions:";

double surgeFigure(const std::string& low, const std::string& label) { return numberAfter(low, kSurge, label); }

const char* const kSurgeLabels[] = {"Period .....................................",
                                    "Total Two sigma motion .....................",
                                    "Extreme motion in  3.0 hr. storm ..........."};

// The numbers of `text` from `from` on, in order.
std::vector<double> numbersFrom(const std::string& text, const std::string& from) {
  std::vector<double> numbers;
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return numbers;
  std::istringstream words(text.substr(at));
  for (std::string word; words >> word;) {
    char* end = nullptr;
    const double x = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') numbers.push_back(x);
  }
  return numbers;
}

// Two reports' numbers from `from` on agree within `rel` of the larger or `abs`.
::testing::AssertionResult sameNumbers(const std::string& a, const std::string& b, const std::string& from, double rel,
                                       double abs) {
  const std::vector<double> x = numbersFrom(a, from);
  const std::vector<double> y = numbersFrom(b, from);
  if (x.empty() || x.size() != y.size())
    return ::testing::AssertionFailure() << x.size() << " numbers against " << y.size() << " after \"" << from << "\"";
  for (std::size_t i = 0; i < x.size(); ++i) {
    // A heading of -180 degrees is one of 180.
    if (std::fabs(std::fabs(x[i] - y[i]) - 360.0) <= abs) continue;
    if (std::fabs(x[i] - y[i]) > std::max(abs, rel * std::max(std::fabs(x[i]), std::fabs(y[i]))))
      return ::testing::AssertionFailure() << "number " << i << " after \"" << from << "\": " << x[i] << " against "
                                           << y[i];
  }
  return ::testing::AssertionSuccess();
}

// A member of the column, as its elements make it up from its lower joint: the moments about that
// joint of its elements' weights and buoyancies per unit of the sine of its angle from the vertical.
struct Member {
  double length = 0.0;        // [ft | m]
  double netUplift = 0.0;     // buoyancy less weight [kips | t]
  double upliftMoment = 0.0;  // the buoyancies' moments less the weights', upright [kips ft | t m]
  bool submerged = true;      // every element below the one that pierces the surface
};

// The case's data set into TPCM, with `edit` made.
void loadCase(const Case& c, const Edit& edit = [](Tpcm&) {}) {
  const std::string bytes =
      testing_support::readFileText(std::filesystem::path(QV_SOURCE_DIR) / c.folder / "SALMDAT");
  std::memcpy(&TPCM, bytes.data(), bytes.size());
  edit(TPCM);
}

// The data set's column, member by member from the anchor up: a member starts at each element whose
// lower joint turns freely.
std::vector<Member> columnMembers(const Case& c) {
  loadCase(c);
  const Tpcm& t = TPCM;
  const double density = t.DWATR / 1000.0;  // [kips/ft^3 | t/m^3]
  std::vector<Member> members;
  for (int e = 1; e <= t.NELEM; ++e) {
    if (e == 1 || t.IFREE(e) != 0) members.emplace_back();
    Member& m = members.back();
    const double buoyancy = t.BUOY(e) * density;
    m.netUplift += buoyancy - t.TMASS(e);
    m.upliftMoment += buoyancy * (m.length + t.CBUOY(e)) - t.TMASS(e) * (m.length + t.CGSALM(e));
    m.length += t.SLEN(e);
    m.submerged = m.submerged && e < t.IPIERC;
  }
  return members;
}

// The moment about a member's lower joint of what acts on it, its angle `angle` from the vertical
// [rad] and at its top the end loads `shear` and `axial` (the pull along it, as the reports give them):
// zero where the member is in equilibrium.
double jointMoment(const Member& m, double angle, double shear, double axial) {
  const double horizontal = axial * std::sin(angle) + shear * std::cos(angle);
  const double vertical = axial * std::cos(angle) - shear * std::sin(angle);
  return m.length * (std::sin(angle) * vertical - std::cos(angle) * horizontal) + std::sin(angle) * m.upliftMoment;
}

// The rows of the members under `heading` in section VI's motions (the first such table after
// `from`): each member's numbers.
std::vector<std::vector<double>> memberRows(const std::string& low, const std::string& from,
                                            const std::string& heading, std::size_t width = 6) {
  std::vector<std::vector<double>> rows;
  const std::size_t start = low.find(from);
  const std::size_t at = start == std::string::npos ? start : low.find(heading, start);
  if (at == std::string::npos) return rows;
  std::istringstream lines(low.substr(at));
  std::string line;
  std::getline(lines, line);
  for (int skipped = 0; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<double> numbers;
    for (double v = 0.0; words >> v;) numbers.push_back(v);
    if (numbers.size() == width) {
      rows.push_back(numbers);
    } else if (!rows.empty() || ++skipped > 8) {
      break;
    }
  }
  return rows;
}

// The case run with `edit`. Where the static offset table's report would hold too many rows, the run
// stops naming the least offset increment (page 2, item 3) that fits them: the run again at that
// increment, as a user would type it.
std::unique_ptr<CaseRun> runAtAdvisedIncrement(const Case& c, const Edit& edit) {
  auto r = std::make_unique<CaseRun>(c, edit);
  const std::string advice = "Use an increment of at least ";
  const std::string said = flatMessage(r->run.err);
  if (r->run.status == 0 || !contains(said, advice)) return r;
  const float increment = static_cast<float>(numberAfter(said, advice, advice));
  return std::make_unique<CaseRun>(c, both(edit, [increment](Tpcm& t) { t.OFFINC = increment; }));
}

// The load-offset table reaching `reach` (page 2, item 2) [kips | t] in `size` points (item 4).
Edit tableOf(float reach, std::int32_t size) {
  return [reach, size](Tpcm& t) {
    t.TLOAD = reach;
    t.NUMTAB = size;
  };
}

// A JONSWAP sea as jonswap() gives it, `height` high [ft | m].
Edit jonswapOfHeight(float height, float period) {
  return [height, period](Tpcm& t) {
    jonswap(1.0, period)(t);
    t.SWHT(1) = height;
  };
}

// The case with `sea` and its table reaching 99,990 (kips or t), at the increment its report needs.
std::unique_ptr<CaseRun> farReach(const Case& c, const Edit& sea) {
  return runAtAdvisedIncrement(c, both(sea, [](Tpcm& t) { t.TLOAD = 99990.0f; }));
}

class DisplacedStates : public ::testing::TestWithParam<Case> {};

// Over the table's size, and at twice its reach, the surge figures hold within 2 %, in a mild sea (a
// sixtieth of the wave length at a 10 s peak) and in the case's own.
TEST_P(DisplacedStates, TheSurgeFiguresHoldOverTheTablesSizeAndReach) {
  const Case& c = GetParam();
  for (const Edit& sea : {Edit([](Tpcm&) {}), jonswap(1.0 / 60.0, 10.0f)}) {
    std::vector<std::vector<double>> figures;
    const Edit sizes[] = {[](Tpcm& t) { t.NUMTAB = 60; }, [](Tpcm& t) { t.NUMTAB = 75; },
                          [](Tpcm& t) { t.NUMTAB = 90; },
                          [](Tpcm& t) {
                            t.NUMTAB = 90;
                            t.TLOAD *= 2.0f;
                          }};
    for (const Edit& size : sizes) {
      const CaseRun r(c, both(sea, size));
      ASSERT_EQ(r.run.status, 0) << r.run.err;
      std::vector<double> f;
      for (const char* label : kSurgeLabels) f.push_back(surgeFigure(r.low(), label));
      figures.push_back(f);
    }
    for (std::size_t run = 1; run < figures.size(); ++run) {
      for (std::size_t i = 0; i < figures[run].size(); ++i)
        EXPECT_TRUE(IsClose(figures[run][i], figures[0][i], 0.02, 0.02)) << kSurgeLabels[i] << " run " << run;
    }
  }
}

// At seas from mild to past taut (a sixtieth of the wave length at a 10 s peak, a thirtieth and an
// eighteenth at 12 s), a table that ends at the case's own reach and one that reaches 99,990: where
// both run, every figure of the slow drift's reports and of the statistics agrees (within the last
// digits that the curve's sampled slope moves), whether the table holds the states or the column's
// statics carry them past it (the tanker's and the hawser's at a thirtieth); where one stops, both
// stop, saying that the column goes taut where its members in line reach the attachment (the
// tanker, the barge, the FPSO and the hawser at an eighteenth), and not that the table is short.
// The storm peak's member angles put the top where its offset does.
TEST_P(DisplacedStates, NoPrintedFigureFollowsTheTablesReach) {
  const Case& c = GetParam();
  const std::vector<Member> members = columnMembers(c);
  double reachAtTaut = NAN;  // from the anchor to where the column's tops stand in line at the attachment
  double standoff = NAN;     // the vessel's offset less the column top's
  struct Sea {
    double steepness;
    float period;
  };
  for (const Sea sea : {Sea{1.0 / 60.0, 10.0f}, Sea{1.0 / 30.0, 12.0f}, Sea{1.0 / 18.0, 12.0f}}) {
    SCOPED_TRACE(sea.steepness);
    const CaseRun own(c, jonswap(sea.steepness, sea.period));
    const std::unique_ptr<CaseRun> farRun = farReach(c, jonswap(sea.steepness, sea.period));
    const CaseRun& far = *farRun;
    ASSERT_FALSE(own.run.timedOut);
    ASSERT_FALSE(far.run.timedOut);
    if (own.run.status != 0 || far.run.status != 0) {
      // Stopped, where the column would go taut or into line (the slow drift's stop, or the riser
      // judge's before any stage), at either reach alike: the state, the work it asks, where the
      // column goes taut and the work it stores up to there are the column's.
      std::string said[2];
      int i = 0;
      for (const CaseRun* r : {&own, &far}) {
        said[i] = flatMessage(r->run.err);
        EXPECT_NE(r->run.status, 0);
        EXPECT_TRUE(contains(said[i], " It goes taut ") || contains(said[i], " would go taut ") ||
                    contains(said[i], " would come into line "))
            << said[i];
        EXPECT_FALSE(contains(said[i], "page 2, item 2")) << said[i];
        const std::string taut = " It goes taut ";
        if (contains(said[i], taut) && !std::isnan(standoff)) {
          EXPECT_NEAR(numberAfter(said[i], taut, taut), reachAtTaut - standoff, 0.011) << said[i];
        }
        said[i] = said[i].substr(said[i].find(" ++> Fatal") == std::string::npos ? said[i].find(" ++> LOWPRT")
                                                                                  : said[i].find(" ++> Fatal"));
        // The remedies' upper ends keep the statics report's offset rows within its page: those
        // follow the table's reach, rightly.
        said[i] = said[i].substr(0, std::min({said[i].find(" Lengthen "), said[i].find(" Raise the volume"),
                                              said[i].find(" A calmer sea")}));
        ++i;
      }
      EXPECT_TRUE(sameNumbers(said[0], said[1], "", 1.0E-3, 0.011)) << said[0] << "\n" << said[1];
      const std::regex number("[-+]?[0-9]+(\\.[0-9]+)?");
      EXPECT_EQ(std::regex_replace(said[0], number, "#"), std::regex_replace(said[1], number, "#"));
      continue;
    }
    EXPECT_TRUE(sameNumbers(own.low(), far.low(), " ***********           IV.", 2.0E-3, 0.021));
    if (own.folder.exists("RANOUT.stxt")) {
      EXPECT_TRUE(sameNumbers(own.folder.readFile("RANOUT.stxt"), far.folder.readFile("RANOUT.stxt"), "", 2.0E-3, 0.021));
    }

    // The storm peak's state of the column.
    const std::string low = own.low();
    const std::string motions = "VI.  SINGLE MEMBER LOW-FREQUENCY STATISTICAL SUMMARY: MOTIONS";
    const auto mean = memberRows(low, motions, "MEMBER STATIC ORIENTATION");
    const auto peak = memberRows(low, motions, "STORM PEAK LOW-FREQUENCY VARIATION ABOUT MEAN");
    ASSERT_FALSE(mean.empty());
    ASSERT_EQ(mean.size(), peak.size());
    // The members' spans at the mean are their lengths. A row: the member, radial, vertical,
    // lateral, angles.
    ASSERT_EQ(mean.size(), members.size());
    for (std::size_t m = 0; m < mean.size(); ++m) {
      const double span = m == 0 ? std::hypot(mean[m][1], mean[m][2])
                                 : std::hypot(mean[m][1] - mean[m - 1][1], mean[m][2] - mean[m - 1][2]);
      EXPECT_NEAR(members[m].length, span, 0.05) << "member " << m + 1;
    }
    // The deviations are printed unsigned, and a member may turn either way (the top member of a
    // pendular column turns back up as those below lean out): of the members' turns either way, one
    // puts the top at its offset at the storm peak and at the attachment's height.
    const double topAtPeak = mean.back()[1] + peak.back()[1];
    double miss = INFINITY;
    std::vector<double> peakAngle(mean.size());
    for (unsigned turns = 0; turns < (1u << mean.size()); ++turns) {
      double radial = 0.0;
      double vertical = 0.0;
      std::vector<double> angles;
      for (std::size_t m = 0; m < mean.size(); ++m) {
        angles.push_back((mean[m][4] + ((turns >> m) & 1u ? -peak[m][4] : peak[m][4])) * kPi / 180.0);
        radial += members[m].length * std::sin(angles.back());
        vertical += members[m].length * std::cos(angles.back());
      }
      const double off =
          std::max(std::fabs(radial - topAtPeak), std::fabs(std::fabs(vertical - mean.back()[2]) - peak.back()[2]));
      if (off < miss) {
        miss = off;
        peakAngle = angles;
      }
    }
    EXPECT_LT(miss, 0.002 * topAtPeak + 0.1) << low.substr(low.find(motions), 3000);
    EXPECT_NEAR(peak.back()[1], surgeFigure(low, kSurgeLabels[2]), 0.011);

    // The free body of each submerged member about its lower joint, under the loads printed at its
    // top, in the mean state (under the restoring force) and at the storm peak: the member's
    // elements' weights and buoyancies balance the top loads' moment. At the peak the loads'
    // deviations are unsigned: of their signs, one balances, and all the members share one
    // horizontal load.
    const std::string loads = "VI.  SINGLE MEMBER LOW-FREQUENCY STATISTICAL SUMMARY: LOADS";
    const auto meanLoads = memberRows(low, loads, "STATIC EQUILIBRIUM LOADS", 7);
    const auto peakLoads = memberRows(low, loads, "STORM PEAK LOW-FREQUENCY VARIATION ABOUT MEAN", 7);
    ASSERT_EQ(meanLoads.size(), peakLoads.size());
    const double restoring =
        numberAfter(low, ">>> Most stable equilibrium <<<", "SALM restoring force .......................");
    std::vector<std::vector<double>> shared;  // per member, the horizontal loads of the signs that balance
    for (std::size_t m = 0; m < meanLoads.size() && m < members.size(); ++m) {
      if (!members[m].submerged) continue;
      SCOPED_TRACE("member " + std::to_string(m + 1));
      const double theta = mean[m][4] * kPi / 180.0;
      const double shear = meanLoads[m][4];
      const double axial = meanLoads[m][5];
      const double scale = members[m].length * (std::fabs(shear) + std::fabs(axial) + std::fabs(restoring));
      EXPECT_NEAR(jointMoment(members[m], theta, shear, axial), 0.0, 1.5E-4 * scale);
      EXPECT_NEAR(axial * std::sin(theta) + shear * std::cos(theta), restoring, 2.0E-3 * std::fabs(axial) + 0.02);
      std::vector<double> horizontals;
      for (const double ds : {-1.0, 1.0}) {
        for (const double da : {-1.0, 1.0}) {
          const double s = shear + ds * peakLoads[m][4];
          const double a = axial + da * peakLoads[m][5];
          const double balance = jointMoment(members[m], peakAngle[m], s, a);
          if (std::fabs(balance) <= 1.5E-4 * members[m].length * (std::fabs(s) + std::fabs(a)))
            horizontals.push_back(a * std::sin(peakAngle[m]) + s * std::cos(peakAngle[m]));
        }
      }
      EXPECT_FALSE(horizontals.empty()) << "no signs of the peak's deviations balance the member";
      shared.push_back(horizontals);
    }
    ASSERT_FALSE(shared.empty());
    bool common = false;
    for (const double h : shared.front()) {
      bool all = true;
      for (const auto& others : shared) {
        all = all && std::any_of(others.begin(), others.end(),
                                 [h](double o) { return std::fabs(o - h) <= 2.0E-3 * std::fabs(h) + 0.05; });
      }
      common = common || all;
    }
    EXPECT_TRUE(common) << "the members share no horizontal load at the storm peak";

    // In line, the members reach from the anchor to the attachment's height.
    double total = 0.0;
    for (const Member& member : members) total += member.length;
    reachAtTaut = std::sqrt(total * total - mean.back()[2] * mean.back()[2]);
    standoff = mean.back()[1] - numberAfter(low, ">>> Most stable equilibrium <<<",
                                            "Vessel offset ..............................");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, DisplacedStates, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ---- one verdict, whatever the numerical settings ----

// A run's outcome as the verdict tests compare it: its status, and its stop (flattened) or the numbers
// of its slow-drift reports.
struct Outcome {
  int status = -1;
  std::string stop;  // from the first " ++> " of a fatal stop on
  std::string low;   // LOWOUT from section IV on
  std::string ran;   // RANOUT
  std::string label;
};

// The case run with `edit`; where the statics report would hold too many offset rows, again at the
// least offset increment the stop names, as a user would type it.
Outcome outcomeOf(const Case& c, const Edit& edit, const std::string& label) {
  const std::unique_ptr<CaseRun> r = runAtAdvisedIncrement(c, edit);
  Outcome o;
  o.label = label;
  o.status = r->run.timedOut ? -2 : r->run.status;
  if (o.status != 0) {
    const std::string said = flatMessage(r->run.err);
    std::size_t at = said.find(" ++> Fatal");
    if (at == std::string::npos) at = said.find(" ++> LOWPRT");
    if (at == std::string::npos) at = said.find(" ++> ");
    o.stop = at == std::string::npos ? said : said.substr(at);
    // The remedies' upper ends keep the statics report's offset rows within its page: those follow
    // the table's reach, rightly.
    o.stop = o.stop.substr(
        0, std::min({o.stop.find(" Lengthen "), o.stop.find(" Raise the volume"), o.stop.find(" No lengthening ")}));
    return o;
  }
  if (r->folder.exists("LOWOUT.stxt")) {
    const std::string low = r->low();
    const std::size_t at = low.find(" ***********           IV.");
    o.low = at == std::string::npos ? low : low.substr(at);
  }
  if (r->folder.exists("RANOUT.stxt")) o.ran = r->folder.readFile("RANOUT.stxt");
  return o;
}

// Two outcomes are one verdict: one status; a stop in the same words, its figures within a
// thousandth (the work stored up to taut is the column's, not the march's); the surge's figures
// within what the noise of the column's statics moves the spring at the mean load (some hundredths
// of a percent) and the last printed digit, and every slow-drift figure within `rel` of itself (that
// or 0.021). A pendular mass's yaw couple takes the load-offset table's chord at the net force, so
// that its equilibrium heading and its yaw mode's figures follow the table by some percent.
::testing::AssertionResult sameVerdict(const Outcome& a, const Outcome& b, double rel = 2.0E-3) {
  if (a.status != b.status)
    return ::testing::AssertionFailure() << a.label << ": status " << a.status << ", " << b.label << ": status "
                                         << b.status << "\n" << a.stop << "\n" << b.stop;
  if (a.status != 0) {
    const std::regex number("[-+]?[0-9]+(\\.[0-9]+)?");
    if (std::regex_replace(a.stop, number, "#") != std::regex_replace(b.stop, number, "#"))
      return ::testing::AssertionFailure() << a.label << " and " << b.label << " stop apart:\n" << a.stop << "\n" << b.stop;
    ::testing::AssertionResult numbers = sameNumbers(a.stop, b.stop, "", 1.0E-3, 0.011);
    if (!numbers) return numbers << " (" << a.label << " against " << b.label << ")\n" << a.stop << "\n" << b.stop;
    return ::testing::AssertionSuccess();
  }
  if (!a.low.empty() || !b.low.empty()) {
    // The period, the two-sigma motion and the storm's extreme, whatever the storm's duration.
    for (const char* label : {kSurgeLabels[0], kSurgeLabels[1], "hr. storm ..........."}) {
      const double x = numberAfter(a.low, kSurge, label), y = numberAfter(b.low, kSurge, label);
      if (!IsClose(x, y, 2.0E-3, 0.011))
        return ::testing::AssertionFailure() << label << " " << x << " against " << y << " (" << a.label << " against "
                                             << b.label << ")";
    }
    ::testing::AssertionResult low = sameNumbers(a.low, b.low, "", rel, 0.021);
    if (!low) return low << " in LOWOUT (" << a.label << " against " << b.label << ")";
  }
  if (!a.ran.empty() || !b.ran.empty()) {
    ::testing::AssertionResult ran = sameNumbers(a.ran, b.ran, "", rel, 0.021);
    if (!ran) return ran << " in RANOUT (" << a.label << " against " << b.label << ")";
  }
  return ::testing::AssertionSuccess();
}

// A stop "no load holds" is sound where the column's potential energy rises by less from the mean
// state to taut than the state asks for, and the work it names as stored up to taut is that rise
// within a hundredth. The mean state is the stop's mean offset, placed from the taut reach it names
// (checked against the geometry where a run prints its mean state); the energy is the column's own.
void expectSoundTautStop(const Outcome& o, const testing_support::ColumnEnergy& column) {
  if (!contains(o.stop, "LOWPRT: no load holds ")) return;
  SCOPED_TRACE(o.label);
  const double asked = numberAfter(o.stop, "asks the mooring for", "asks the mooring for");
  const double mean = numberAfter(o.stop, "beyond the mean offset of", "beyond the mean offset of");
  const double taut = numberAfter(o.stop, " It goes taut ", " It goes taut ");
  const double stored = numberAfter(o.stop, "up to there it stores", "up to there it stores");
  ASSERT_FALSE(contains(o.stop, "up to the load of")) << o.stop;
  const double rise = column.workToTaut(column.tautOffset() - (taut - mean));
  EXPECT_LT(rise, asked * (1.0 + 2.0E-3)) << o.stop;
  EXPECT_TRUE(IsClose(stored, rise, 1.0E-2)) << "stored " << stored << " against the energy's rise " << rise << "\n"
                                             << o.stop;
}

struct VerdictCase {
  Case c;
  Edit own;                // the case as the sweep takes it
  double figures = 2.0E-3;  // how far its slow-drift figures may part (sameVerdict)
};

// A pendular mass's yaw figures follow the table by up to some percent (sameVerdict).
constexpr double kPendularYaw = 0.1;

// Both examples and every shared case; the pendular column in 61 m of water, where it stands.
const VerdictCase kVerdictCases[] = {
    {{"tanker_yoke", "examples/tanker-yoke"}, [](Tpcm&) {}},
    {{"free_salm", "examples/free-salm"}, [](Tpcm&) {}},
    {{"barge_pendular_300ft", "tests/e2e/cases/barge-pendular-300ft"}, [](Tpcm&) {}, kPendularYaw},
    {{"fpso_yoke_40m", "tests/e2e/cases/fpso-yoke-40m"}, [](Tpcm&) {}},
    {{"hawser_userraos", "tests/e2e/cases/hawser-userraos"}, [](Tpcm&) {}},
    {{"pendular_60m_at_61m", "tests/e2e/cases/pendular-60m"}, [](Tpcm& t) { t.DEPTH = 61.0f; }, kPendularYaw},
    {{"pendular_75m", "tests/e2e/cases/pendular-75m"}, [](Tpcm&) {}, kPendularYaw},
    {{"riser_calm", "tests/e2e/cases/riser-calm"}, [](Tpcm&) {}},
    {{"riser_disc", "tests/e2e/cases/riser-disc"}, [](Tpcm&) {}},
    {{"riser_table", "tests/e2e/cases/riser-table"}, [](Tpcm&) {}},
    {{"semi_riser_120m", "tests/e2e/slow-cases/semi-riser-120m"}, [](Tpcm&) {}},
};

// The column's energy, where the case's column is one the energy is written for.
std::optional<testing_support::ColumnEnergy> columnEnergyOf(const Case& c, const Edit& edit) {
  loadCase(c, edit);
  try {
    return testing_support::ColumnEnergy(TPCM);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

// Over the table's reach (a dozen loads from just above the mean load to 99,990) times its size (30,
// 60, 75 and 90 points), the case in its own sea gives one verdict; so does each of three JONSWAP
// seas at a 12 s peak (a sixtieth, a thirtieth and an eighteenth of the wave length high) over its
// height moved by millionths of itself. Every stop "no load holds" is sound by the column's energy.
TEST_P(Verdicts, FollowTheDesignNotTheTablesSettingsOrAHairOfTheSea) {
  const VerdictCase& v = GetParam();
  const std::optional<testing_support::ColumnEnergy> column = columnEnergyOf(v.c, v.own);
  const auto judge = [&](const std::vector<Outcome>& outcomes) {
    for (const Outcome& o : outcomes) {
      EXPECT_TRUE(sameVerdict(outcomes.front(), o, v.figures));
      if (column) expectSoundTautStop(o, *column);
    }
  };

  const Outcome own = outcomeOf(v.c, v.own, "own table");
  // The mean load, where the slow drift finds it; else a tenth of the table's own reach.
  double FE = NAN;
  if (!own.low.empty()) {
    FE = numberAfter(own.low, ">>> Most stable equilibrium <<<", "SALM restoring force .......................");
  } else {
    loadCase(v.c, v.own);
    FE = 0.1 * TPCM.TLOAD;
  }
  std::vector<Outcome> table{own};
  constexpr int kReaches = 12;
  for (int i = 0; i < kReaches; ++i) {
    const double reach = 1.01 * FE * std::pow(99990.0 / (1.01 * FE), static_cast<double>(i) / (kReaches - 1));
    for (const std::int32_t size : {30, 60, 75, 90}) {
      table.push_back(outcomeOf(v.c, both(v.own, tableOf(static_cast<float>(reach), size)),
                                "reach " + std::to_string(reach) + ", " + std::to_string(size) + " points"));
    }
  }
  judge(table);

  for (const double steepness : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 18.0}) {
    std::vector<Outcome> hairs;
    for (int k = -2; k <= 2; ++k) {
      const double height = steepness * (1.0 + 1.0E-6 * k);
      hairs.push_back(outcomeOf(v.c, both(v.own, jonswap(height, 12.0f)),
                                "steepness " + std::to_string(steepness) + " " + std::to_string(k) + " millionths"));
    }
    judge(hairs);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCase, Verdicts, ::testing::ValuesIn(kVerdictCases),
                         [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.c.name); });

// The energy written above is the column's: where a run prints its mean state, the shape of least
// energy with the top at the printed offset has the printed member angles, and the taut reach the
// stops name is where the members in line reach the attachment.
TEST(ColumnEnergy, ItsLeastShapeIsTheRunsMeanState) {
  for (const VerdictCase& v : kVerdictCases) {
    const std::optional<testing_support::ColumnEnergy> column = columnEnergyOf(v.c, v.own);
    if (!column) continue;
    const CaseRun r(v.c, v.own);
    if (r.run.status != 0 || !r.folder.exists("LOWOUT.stxt")) continue;
    SCOPED_TRACE(v.c.name);
    const std::string low = r.low();
    const auto mean = memberRows(low, "VI.  SINGLE MEMBER LOW-FREQUENCY STATISTICAL SUMMARY: MOTIONS",
                                 "MEMBER STATIC ORIENTATION");
    ASSERT_FALSE(mean.empty());
    std::vector<double> shape;
    ASSERT_TRUE(std::isfinite(column->leastEnergyAt(mean.back()[1], &shape)));
    ASSERT_EQ(shape.size(), mean.size());
    for (std::size_t m = 0; m < mean.size(); ++m) EXPECT_NEAR(shape[m] * 180.0 / kPi, mean[m][4], 0.02) << m;
  }
}

// The rows of the round that found the march ending on the noise of the column's searches: each a
// state the column holds, which stopped as "no load holds" at some table settings or hairs of the
// sea, and each stop of the barge's storm sea judged by the column's energy.
TEST(Verdicts, StatesTheColumnHoldsRunAtEveryTableAndHairOfTheSea) {
  const Case pendular{"pendular_60m", "tests/e2e/cases/pendular-60m"};
  const Edit at61 = [](Tpcm& t) { t.DEPTH = 61.0f; };
  std::vector<Outcome> a;
  for (const auto& [reach, size] : std::vector<std::pair<float, std::int32_t>>{
           {2400.0f, 75}, {3000.0f, 60}, {5000.0f, 90}, {39996.0f, 90}, {600.0f, 90}, {39993.56f, 90}})
    a.push_back(outcomeOf(pendular, both(at61, tableOf(reach, size)), "pendular reach " + std::to_string(reach)));
  for (const Outcome& o : a) {
    EXPECT_EQ(o.status, 0) << o.label << "\n" << o.stop;
    EXPECT_TRUE(sameVerdict(a.front(), o, kPendularYaw));
  }
  for (const float period : {24.0f, 26.0f, 28.0f}) {
    const Outcome o = outcomeOf(pendular, both(at61, [period](Tpcm& t) { t.SIGPD(1) = period; }), "peak period");
    EXPECT_EQ(o.status, 0) << period << "\n" << o.stop;
  }

  const Case tanker{"tanker_yoke", "examples/tanker-yoke"};
  std::vector<Outcome> c;
  for (const float height : {9.8182521f, 9.8182524f, 9.8182527f, 9.81825f, 9.8182535f})
    c.push_back(outcomeOf(tanker, [height](Tpcm& t) { t.SWHT(1) = height; }, "tanker sea " + std::to_string(height)));
  for (const Outcome& o : c) {
    EXPECT_EQ(o.status, 0) << o.label << "\n" << o.stop;
    EXPECT_TRUE(sameVerdict(c.front(), o));
  }

  const Case hawser{"hawser_userraos", "tests/e2e/cases/hawser-userraos"};
  for (const float reach : {57.82f, 60.0f, 70.0f, 81.0f, 30.0f, 120.0f, 600.0f}) {
    const CaseRun r(hawser, [reach](Tpcm& t) { t.TLOAD = reach; });
    ASSERT_EQ(r.run.status, 0) << reach << "\n" << r.run.err;
    EXPECT_NEAR(numberAfter(r.low(), kSurge, "Two sigma motion due to wind ..............."), 6.79, 0.005) << reach;
  }

  // The barge in a JONSWAP sea at a 12 s peak, 27.5 to 29.5 ft high: the states run up to where the
  // storm's extreme asks for more than the column stores up to taut, and stop from there on, each stop
  // sound by the energy, at the case's own table and at 30 points reaching 99,990 kips alike.
  const Case barge{"barge_pendular_300ft", "tests/e2e/cases/barge-pendular-300ft"};
  const std::optional<testing_support::ColumnEnergy> column = columnEnergyOf(barge, [](Tpcm&) {});
  ASSERT_TRUE(column);
  bool stopped = false;
  for (int step = 0; step <= 40; ++step) {
    const double height = 27.5 + 0.05 * step;
    const Edit sea = jonswapOfHeight(static_cast<float>(height), 12.0f);
    const Outcome o = outcomeOf(barge, sea, "barge sea " + std::to_string(height));
    const Outcome far = outcomeOf(barge, both(sea, tableOf(99990.0f, 30)), "barge sea, far table");
    if (o.status == 0 && far.status == 0) {
      // Up here the storm's extreme lies close to taut, where its loads grow fast with the little work
      // left: its motions are compared.
      for (const char* label : kSurgeLabels)
        EXPECT_TRUE(IsClose(numberAfter(o.low, kSurge, label), numberAfter(far.low, kSurge, label), 2.0E-3, 0.011))
            << o.label << ": " << label;
    } else {
      EXPECT_TRUE(sameVerdict(o, far));
    }
    expectSoundTautStop(o, *column);
    if (stopped) {
      EXPECT_NE(o.status, 0) << o.label << " runs above a sea that stopped";
    }
    stopped = stopped || contains(o.stop, "no load holds");
  }
  EXPECT_TRUE(stopped);
}

// The taut stop names what the column stores up to taut, the same at every table setting, within a
// hundredth of the rise of its energy: the barge at 31 and 40 ft, whose states no load holds.
TEST(Verdicts, TheTautStopNamesWhatTheColumnStoresUpToTaut) {
  const Case barge{"barge_pendular_300ft", "tests/e2e/cases/barge-pendular-300ft"};
  const std::optional<testing_support::ColumnEnergy> column = columnEnergyOf(barge, [](Tpcm&) {});
  ASSERT_TRUE(column);
  for (const float height : {31.0f, 40.0f}) {
    const Edit sea = jonswapOfHeight(height, 12.0f);
    std::vector<Outcome> outcomes;
    for (const auto& [reach, size] :
         std::vector<std::pair<float, std::int32_t>>{{1500.0f, 90}, {1500.0f, 30}, {5000.0f, 60}, {99990.0f, 90}}) {
      outcomes.push_back(outcomeOf(barge, both(sea, tableOf(reach, size)),
                                   "barge " + std::to_string(height) + " ft, reach " + std::to_string(reach)));
    }
    for (const Outcome& o : outcomes) {
      ASSERT_TRUE(contains(o.stop, "LOWPRT: no load holds ")) << o.label << "\n" << o.stop;
      EXPECT_TRUE(sameVerdict(outcomes.front(), o));
      expectSoundTautStop(o, *column);
    }
  }
}

}  // namespace
}  // namespace qv
