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
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "e2e/e2e_harness.h"
#include "support/checks.h"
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

// The data set's column, member by member from the anchor up: a member starts at each element whose
// lower joint turns freely.
std::vector<Member> columnMembers(const Case& c) {
  const std::string bytes =
      testing_support::readFileText(std::filesystem::path(QV_SOURCE_DIR) / c.folder / "SALMDAT");
  std::memcpy(&TPCM, bytes.data(), bytes.size());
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

// The case with `sea` and its table reaching 99,990 (kips or t). Where the static offset table's
// report would then hold too many rows, the run stops naming the least offset increment (page 2,
// item 3) that fits them: the run again at that increment, as a user would type it.
std::unique_ptr<CaseRun> farReach(const Case& c, const Edit& sea) {
  const Edit reach = both(sea, [](Tpcm& t) { t.TLOAD = 99990.0f; });
  auto r = std::make_unique<CaseRun>(c, reach);
  const std::string advice = "Use an increment of at least ";
  const std::string said = flatMessage(r->run.err);
  if (r->run.status == 0 || !contains(said, advice)) return r;
  const float increment = static_cast<float>(numberAfter(said, advice, advice));
  return std::make_unique<CaseRun>(c, both(reach, [increment](Tpcm& t) { t.OFFINC = increment; }));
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

}  // namespace
}  // namespace qv
