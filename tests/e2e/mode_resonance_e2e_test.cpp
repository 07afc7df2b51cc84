// A mode of the column that meets a wave period at its own frequency, through the real runner. The
// tanker example's sea (page 15, item 6) at heights some millionths apart puts the in-plane mode's
// frequency on the 12 s period's to the last bit; the members' drag damps the mode there as at every
// other height (the statistics print some 18 % of quasi-linear damping). Each such height runs, and
// its member responses and statistics lie within 1 % of a neighbouring height's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "e2e/e2e_harness.h"
#include "support/checks.h"
#include "support/example_data.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using testing_support::example;
using testing_support::maskClock;
using testing_support::withWord;

// The figures of a report in order: an amplitude with its phase ("5.56/ -35.3", degrees) as one
// complex number, so that a phase that turns through 180 degrees is no jump; any other number as it
// stands.
std::vector<std::complex<double>> figures(const std::string& report) {
  static const std::regex figure(R"(([-+]?[0-9]*\.?[0-9]+(?:E[-+]?[0-9]+)?)(?:/ *([-+]?[0-9]*\.?[0-9]+))?)");
  std::vector<std::complex<double>> values;
  const std::string text = maskClock(report);
  for (std::sregex_iterator it(text.begin(), text.end(), figure), end; it != end; ++it) {
    const double amplitude = std::stod((*it)[1]);
    values.push_back((*it)[2].matched ? std::polar(amplitude, std::stod((*it)[2]) * std::numbers::pi / 180.0)
                                      : std::complex<double>(amplitude));
  }
  return values;
}

// Two runs' reports agree figure by figure within 1 % of the larger, or within a hundredth: the
// reports print their smaller figures to a hundredth, and below it lie the loads that the column
// does not carry (a bending moment at a hinge, some 0.001 t-m per metre of wave), which are rounding
// noise whose phase is anyone's.
::testing::AssertionResult withinOnePercent(const std::string& a, const std::string& b) {
  const std::vector<std::complex<double>> x = figures(a), y = figures(b);
  if (x.empty() || x.size() != y.size())
    return ::testing::AssertionFailure() << x.size() << " figures against " << y.size();
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::abs(x[i] - y[i]) > std::max(0.01 * std::max(std::abs(x[i]), std::abs(y[i])), 0.01))
      return ::testing::AssertionFailure() << "figure " << i + 1 << ": " << x[i] << " against " << y[i];
  }
  return ::testing::AssertionSuccess();
}

// The tanker example with the sea's significant height at `height` [m] and the default square-law drag
// coefficient (page 2, item 8) at `COFDMP`, run in `folder`.
e2e::Run runAtHeight(const e2e::Folder& folder, float height, float COFDMP) {
  folder.writeFile("SALMDAT", withWord(withWord(example("tanker-yoke"), offsetof(Tpcm, SWHT), height),
                                       offsetof(Tpcm, COFDMP), COFDMP));
  return folder.runAnalysis({}, "", 20s);
}

// At these heights the in-plane mode's squared frequency is the 12 s period's to the last bit. The
// neighbour, 7.1365 m, puts the mode's period a hair below 12 s, as these do; 7.1364 m puts it a hair
// above, and the quasi-linear damping the statistics print, which takes the vessel's motion at the
// period of the grid next above the mode's, steps there from 18.42 to 18.83 %: a step of that model
// at the grid's point, not of the mode's resonance. The drag holds the mode with the example's
// default drag coefficient of 1, and with 0, where the members keep their own coefficients and
// the quasi-linear damping is 0: the drag iteration alone then carries the damping.
TEST(ModeResonanceE2e, AModeItsDragDampsRunsAtItsOwnFrequencyAsAtItsNeighbours) {
  for (const float COFDMP : {1.0f, 0.0f}) {
    SCOPED_TRACE("default drag coefficient " + std::to_string(COFDMP));
    e2e::Folder neighbourFolder;
    const e2e::Run neighbour = runAtHeight(neighbourFolder, 7.1365f, COFDMP);
    ASSERT_EQ(neighbour.status, 0) << neighbour.out << neighbour.err;
    for (const char* height : {"7.13641453", "7.13641691", "7.13641739", "7.13641787"}) {
      SCOPED_TRACE(std::string("significant height ") + height + " m");
      e2e::Folder folder;
      const e2e::Run run = runAtHeight(folder, std::stof(height), COFDMP);
      ASSERT_FALSE(run.timedOut);
      EXPECT_EQ(run.status, 0) << run.out << run.err;
      EXPECT_FALSE(testing_support::contains(run.out + run.err, "undamped"));
      for (const char* report : {"DYNOUT.stxt", "RANOUT.stxt"}) {
        ASSERT_TRUE(folder.exists(report)) << report;
        EXPECT_TRUE(withinOnePercent(folder.readFile(report), neighbourFolder.readFile(report))) << report;
      }
    }
  }
}

}  // namespace
}  // namespace qv
