// A refusal names the figure that, given back, passes the check that named it, and shows the value it
// refuses apart from that figure: the runner's own run, in this process, of the tanker example and
// the users' cases (tests/e2e/cases) with one value edited.
//
//   - A sea above both the water depth and a seventh of the wave length of its peak period is refused
//     naming the lower of the two: in the tanker example's 100 m of water the 24 s wave is 663.4 m
//     long (linear theory, support/linear_waves.h), so a seventh, 94.8 m, binds before the depth.
//     Densities scaled to the height named pass.
//   - A sea or swell given as densities at the regular wave periods, too small for the stages (1E-23
//     in every density, a sea of about 1E-11 m, once went through to the slow drift, which stopped on
//     a motion variance that was no number), is refused by its type's code, naming the least sea:
//     the height whose variance squared is the least normal float, 4 FLT_MIN^(1/4). Densities scaled
//     to the height named run to the end; a hair below, they are refused.
//   - A waterplane a hair below the least the disc model takes is shown with the decimals that tell
//     it from the least named, which typed back passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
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
constexpr const char* kSwellType = "Swell type (the list's number less 1) (page 16, item 2) is 8";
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

TEST_F(RefusedFigures, ASeaTooSmallForTheStagesIsRefusedByItsDensitiesNamingTheLeast) {
  const double least = 4.0 * std::pow(static_cast<double>(std::numeric_limits<float>::min()), 0.25);
  const struct {
    const char* caseName;
    bool swell;  // the swell of page 16 beside the case's own sea, else the sea of page 15
    const char* label;
  } cases[] = {
      {"fpso-yoke-40m", false, kSeaType},
      {"tanker-yoke", true, kSwellType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caseName);
    const auto tiny = [&c](double scale) {
      return [&c, scale](Tpcm& t) {
        if (c.swell) {
          t.LSWELL = 1;
          t.LSWEL2 = 0;
          t.SWLTYP = kSpectrumUserOrdinates;
          t.SWELHT = 2.0f;  // hidden by the type, but above 0
          t.SWELPD = 12.0f;
        } else {
          t.LRANDM = 1;
          t.WAVTYP = kSpectrumUserOrdinates;
        }
        for (int i = 1; i <= t.NWP; ++i) t.USRPSD(i) = 1.0e-23f;
        scaleDensities(t, scale);
      };
    };
    const Ending low = run(c.caseName, tiny(1.0));
    ASSERT_EQ(low.status, 1);
    EXPECT_TRUE(contains(low.stop, c.label)) << low.stop;
    EXPECT_FALSE(contains(low.stop, "motion variance")) << low.stop;
    const double height = figureAfter(low.stop, kTheirSea);
    const double named = figureAfter(low.stop, "(page 14, item 2), below ");
    EXPECT_GE(named, least) << low.stop;
    EXPECT_NEAR(named, least, 1e-4 * least) << low.stop;

    const double toNamed = named * named / (height * height);
    EXPECT_EQ(run(c.caseName, tiny(toNamed)).status, -1) << "the least sea named does not run";
    const Ending hairBelow = run(c.caseName, tiny(toNamed * 0.998));
    EXPECT_TRUE(contains(hairBelow.stop, c.label)) << hairBelow.stop;
  }
}

TEST_F(RefusedFigures, AValueRefusedIsShownApartFromTheEndNamed) {
  // The least waterplane holds the disc's equivalent cylinder within the water: 641.03 ft^2.
  const Ending below = run("riser-disc", [](Tpcm& t) { t.AWP = 641.025f; });
  ASSERT_EQ(below.status, 1);
  EXPECT_TRUE(contains(below.stop, "Vessel water plane area (page 5, item 7) is 641.025; the analysis needs a value "
                                   "from 641.03 ("))
      << below.stop;
  const Ending atNamed = run("riser-disc", [](Tpcm& t) { t.AWP = 641.03f; });
  EXPECT_FALSE(contains(atNamed.stop, "(page 5, item 7)")) << atNamed.stop;
}

}  // namespace
}  // namespace qv
