// A refusal names the figure that, given back, passes the check that named it, and shows the value it
// refuses apart from that figure: the runner's own run, in this process, of the tanker example and
// the users' cases (tests/e2e/cases) with one value edited.
//
//   - A sea above both the water depth and a seventh of the wave length of its peak period is refused
//     naming the lower of the two: in the tanker example's 100 m of water the 24 s wave is 663.4 m
//     long (linear theory, support/linear_waves.h), so a seventh, 94.8 m, binds before the depth.
//     Densities scaled to the height named pass.
//   - A waterplane a hair below the least the disc model takes is shown with the decimals that tell
//     it from the least named, which typed back passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "example_run.h"
#include "run/analysis_run.h"
#include "support/checks.h"
#include "support/linear_waves.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;

// The figure after `lead` in `text`; NaN where `lead` is not there.
double figureAfter(const std::string& text, const std::string& lead) {
  const std::size_t at = text.find(lead);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + lead.size(), nullptr);
}

class RefusedFigures : public testing_support::ExampleRun {
 protected:
  struct Ending {
    int status;        // -1 where the run went to its end
    std::string stop;  // the message it stopped with, as one line
  };
  Ending run(const std::string& name, const std::function<void(Tpcm&)>& edit) {
    const int status = runCase(name, edit);
    return {status, status == -1 ? std::string() : flatMessage(stopMessage(""))};
  }
};

constexpr const char* kSeaType = "Wave type (the list's number less 1) (page 15, item 2) is 8";
constexpr const char* kTheirSea = "give a sea of significant height ";

// Every density of the regular wave periods of `t` times `scale`.
void scaleDensities(Tpcm& t, double scale) {
  for (int i = 1; i <= t.NWP; ++i) t.USRPSD(i) = static_cast<float>(t.USRPSD(i) * scale);
}

TEST_F(RefusedFigures, ASeaAboveBothBoundsIsRefusedNamingTheLowerOne) {
  // A density at 24 s alone, the example's last regular wave period, of a sea of about 102 m.
  const auto sea = [](double scale) {
    return [scale](Tpcm& t) {
      t.LRANDM = 1;
      t.WAVTYP = kSpectrumUserOrdinates;
      for (int i = 1; i <= t.NWP; ++i) t.USRPSD(i) = 0.0f;
      t.USRPSD(t.NWP) = 357660.0f;
      scaleDensities(t, scale);
    };
  };
  const Ending high = run("tanker-yoke", sea(1.0));
  ASSERT_EQ(high.status, 1);
  ASSERT_TRUE(contains(high.stop, kSeaType)) << high.stop;
  const double length = testing_support::linearWaveLength(24.0, 100.0, 9.80665);
  const double height = figureAfter(high.stop, kTheirSea);
  ASSERT_GT(height, 100.0) << high.stop;
  EXPECT_FALSE(contains(high.stop, "above the water depth")) << high.stop;
  EXPECT_NEAR(figureAfter(high.stop, "a seventh of the wave length "), length, 2e-3 * length) << high.stop;
  const double named = figureAfter(high.stop, "(page 14, item 2), above ");
  EXPECT_NEAR(named, length / 7.0, 2e-3 * length / 7.0) << high.stop;

  // The densities of the sea named: its check passes them, and a hair higher it refuses them.
  const double toNamed = named * named / (height * height);
  const Ending atNamed = run("tanker-yoke", sea(toNamed));
  EXPECT_FALSE(contains(atNamed.stop, "(page 15, item 2)")) << atNamed.stop;
  EXPECT_TRUE(contains(run("tanker-yoke", sea(toNamed * 1.002)).stop, kSeaType));
}

TEST_F(RefusedFigures, AValueRefusedIsShownApartFromTheEndNamed) {
  const Ending below = run("riser-disc", [](Tpcm& t) { t.AWP = 8.935f; });
  ASSERT_EQ(below.status, 1);
  EXPECT_TRUE(contains(below.stop, "Vessel water plane area (page 5, item 7) is 8.935; the analysis needs a value "
                                   "from 8.94 ("))
      << below.stop;
  const Ending atNamed = run("riser-disc", [](Tpcm& t) { t.AWP = 8.94f; });
  EXPECT_FALSE(contains(atNamed.stop, "(page 5, item 7)")) << atNamed.stop;
}

}  // namespace
}  // namespace qv
