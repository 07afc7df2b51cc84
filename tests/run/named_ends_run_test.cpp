// Ends the program names, typed as printed, run: the runner in this process on the examples and the
// users' cases (tests/e2e/cases), each with one value at an end a refusal names or at a hair of
// what it stands for, judged against a free body or a closed form written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "dataset/tpcm.h"
#include "example_run.h"
#include "hull/equilb.h"
#include "hull/himem.h"
#include "dataset/tpcm_codes.h"
#include "waves/wavcom.h"
#include "platform/block_reset.h"
#include "platform/units.h"
#include "support/checks.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;
using testing_support::IsClose;
using testing_support::readFileText;

using testing_support::caseFolder;

class NamedEndsRun : public testing_support::ExampleRun {
 protected:
  // The run's messages, their lines joined.
  static std::string messages() { return flatMessage(readFileText("Diagnostics.stxt")); }
};

// ---- A hair of horizontal load is no load ----
//
// The statics of tanker-yoke alone (the vessel's stages off) with the table's largest load a hair of
// the example's 600 t. Under a load H small beside the column's weights every upright member leans
// by theta_k = H L_k / (T_k L_k - W_k g_k + B_k b_k + rho I_k) about its lower joint (T_k the pull at
// its top, W_k g_k and B_k b_k the moments of its weight and buoyancy there, rho I_k the waterplane's
// restoring of the piercing member), and the yoke keeps its angle to first order, the top's height
// held: the offset over the load is sum L_k^2 / (T_k L_k - W_k g_k + B_k b_k + rho I_k), the inverse
// of the column's stiffness at no load. The free body, from the example's elements: member 1
// (elements 1 and 2) under water, member 2 (element 3, a cylinder) piercing the surface, the yoke
// (element 4) hinged at both ends, its weight shared by them as its centre of gravity parts it.
double noLoadCompliance(const Tpcm& t) {
  const double rho = t.DWATR / 1000.0;  // [t/m^3]
  const double L1 = t.SLEN(1) + t.SLEN(2), L2 = t.SLEN(3), L3 = t.SLEN(4);
  const double yokeOnBuoy = t.TMASS(4) * (L3 - t.CGSALM(4)) / L3;
  // Member 2 (element 3): a cylinder of the piercing waterplane, wet up to the surface.
  const double area = t.WPAPRC, wet = t.DEPTH - L1;
  const double B2 = rho * area * wet, W2 = t.TMASS(3);
  const double T2 = -yokeOnBuoy;
  const double inertia = area * area / (4.0 * M_PI);  // of the circle of that area
  const double righting2 = T2 * L2 - W2 * t.CGSALM(3) + B2 * wet / 2.0 + rho * inertia;
  // Member 1: elements 1 and 2 under water, pulled up at its top by member 2's net buoyancy.
  const double T1 = T2 + B2 - W2;
  const double weightMoment = t.TMASS(1) * t.CGSALM(1) + t.TMASS(2) * (t.SLEN(1) + t.CGSALM(2));
  const double buoyancyMoment = rho * (t.BUOY(1) * t.CBUOY(1) + t.BUOY(2) * (t.SLEN(1) + t.CBUOY(2)));
  const double righting1 = T1 * L1 - weightMoment + buoyancyMoment;
  return L1 * L1 / righting1 + L2 * L2 / righting2;
}

TEST_F(NamedEndsRun, AHairOfLoadIsNoLoad) {
  const Tpcm example = [] {
    Tpcm t{};
    const std::string image = readFileText(caseFolder("tanker-yoke") / "SALMDAT");
    std::memcpy(static_cast<void*>(&t), image.data(), std::min(image.size(), sizeof t));
    return t;
  }();
  const double compliance = noLoadCompliance(example);
  EXPECT_TRUE(IsClose(compliance, 0.143, 0.02)) << "the free body's own figures: 76^2/1220 + 30^2/370 m/t";
  for (const float largest : {0.01f, 0.1f, 1e-3f * example.TLOAD}) {
    SCOPED_TRACE(largest);
    ASSERT_EQ(runCase("tanker-yoke",
                      [largest](Tpcm& t) {
                        t.TLOAD = largest;
                        t.LQUAS = 0;
                      }),
              -1)
        << messages();
    // At no load the yoke alone reaches out, its top 6 m above its foot (the buoy's top 6 m above
    // the water, the hinge 12 m): 30 m sin(acos(6 / 30)).
    EXPECT_TRUE(IsClose(EQUILB.OFFSET(1), 30.0 * std::sqrt(1.0 - 0.04), 1e-5));
    // Every loaded point of the table: the offset the no-load compliance gives, to the table search's
    // precision (it finds the top's height to 0.005 m, which the yoke's slope makes up to 1e-3 m of
    // offset; these land within a quarter of that).
    for (int J = 2; J <= TPCM.NUMTAB; ++J) {
      const double H = EQUILB.HLOAD(J);
      ASSERT_GT(H, 0.0) << J;
      EXPECT_TRUE(IsClose(EQUILB.OFFSET(J) - EQUILB.OFFSET(1), compliance * H, 0.005, 2.5e-4)) << J << " at " << H;
    }
  }
  // So do the users' cases of a hawser and a riser, which stopped on a hair's H L alike.
  for (const std::string name : {"hawser-userraos", "riser-table"}) {
    EXPECT_EQ(runCase(name,
                      [](Tpcm& t) {
                        t.TLOAD = 0.01f;
                        t.LQUAS = 0;
                      }),
              -1)
        << name << ": " << messages();
  }
  // The whole run reaches the slow drift, whose mean load lies beyond so small a table: the column's
  // own statics carry it past the table, and the run goes on, saying so.
  EXPECT_EQ(runCase("tanker-yoke", [](Tpcm& t) { t.TLOAD = 0.01f; }), -1) << messages();
  EXPECT_TRUE(contains(messages(), "past the load-offset table's last load of 0.01 metric tons: the column's own"))
      << messages();
}

// ---- The buoy of a system under water stands under the water ----
//
// Under page 3's options 7 and 8 the whole system is under water for the statics, and the buoy
// (what stands below the vessel's attachment member; a free SALM's whole column), standing upright,
// must reach no higher than the water is deep. An element of it refused for its length names the
// range that keeps the buoy under, by hand the water depth less the buoy's other elements, and that
// end typed back runs, where the element's own "twice the water depth" named before was refused by
// the buoy's check; a hundredth more is refused by it, naming the option and the buoy's top.
struct SubmergedBuoy {
  std::string name;  // of the case
  std::function<void(Tpcm&)> edit;
  int element;
  double longest;  // by hand [m]
};

TEST_F(NamedEndsRun, ABuoyElementUnderWaterIsNamedNoLongerThanTheWaterLeaves) {
  const auto underWater = [](Tpcm& t) {
    t.WETYOK = 5;  // option 7
    t.IPIERC = 0;  // no element pierces the surface
  };
  const std::vector<SubmergedBuoy> cases = {
      // The riser held at the keel: element 1 the buoy below its top member, in 100 m of water.
      {"riser-calm", [](Tpcm&) {}, 1, 100.0},
      {"riser-table", [](Tpcm&) {}, 1, 100.0},
      // The free column of elements of 80 m and 30 m in 100 m of water.
      {"free-salm", underWater, 1, 100.0 - 30.0},
      {"free-salm", underWater, 2, 100.0 - 80.0},
  };
  for (const SubmergedBuoy& c : cases) {
    SCOPED_TRACE(c.name + ", element " + std::to_string(c.element));
    const int k = c.element;
    ASSERT_EQ(runCase(c.name,
                      [&](Tpcm& t) {
                        c.edit(t);
                        t.SLEN(k) = 1.0e6f;
                      }),
              kExitFatal);
    const std::string refusal = messages();
    std::smatch end;
    ASSERT_TRUE(std::regex_search(refusal, end,
                                  std::regex("Element length \\(page 3, element " + std::to_string(k) +
                                             ", item 2\\) is [^;]*; the analysis needs a value above 0 and at most "
                                             "([0-9.]+) \\(the (buoy|column)'s top standing upright under the "
                                             "water: the whole system is under water, page 3, item 1\\)")))
        << refusal;
    const float typed = std::stof(end[1].str());
    EXPECT_TRUE(IsClose(typed, c.longest, 0.0, 0.005)) << end[1];
    EXPECT_EQ(runCase(c.name,
                      [&](Tpcm& t) {
                        c.edit(t);
                        t.SLEN(k) = typed;
                      }),
              -1)
        << messages();
    EXPECT_EQ(runCase(c.name,
                      [&](Tpcm& t) {
                        c.edit(t);
                        t.SLEN(k) = typed + 0.01f;
                      }),
              kExitFatal);
    EXPECT_TRUE(contains(messages(), "The whole system is under water for the statics (page 3, item 1: option 7), yet "
                                     "the"))
        << messages();
  }
}

// ---- The displacement of the equivalent box ----
//
// The ship's hull model takes the hull as the box of its displaced volume whose metacentres stand at
// the hull's KMT and KML: a box of draft T has KMT = T/2 + B^2/(12 T) and KML = T/2 + L^2/(12 T), so
// its volume L B T with the two metacentres held has a largest value over its draft, and no box with
// them displaces more, whatever the hull's waterline and draft. hawser-userraos (KMT 65 ft, KML
// 71 ft, in water of 64 lb/ft^3) named the box of its waterline length, beam and draft,
// 330 x 250 x 65 ft, 343,200.13 kips, as the displacement's end, which stopped in the hull model:
// that box barge has KMT 112.63 ft and KML 172.12 ft. With the hull's own metacentres the largest
// box holds 141,857.152 kips (the peak's draft, the root of 216 T^2 - 360 (KML + KMT) T
// + 576 KML KMT, 90.1433 ft, at 40 digits with Python's decimal module).
constexpr double kLargestBoxKips = 141857.1521722612;

// The largest volume of a box with the metacentres kmt and kml, by a golden-section search over its
// draft, each box formed from the metacentres' definitions.
double largestBoxVolume(double kmt, double kml) {
  const auto volume = [&](double T) {
    const double B2 = 12.0 * T * kmt - 6.0 * T * T, L2 = 12.0 * T * kml - 6.0 * T * T;
    return std::sqrt(B2 * L2) * T;
  };
  double a = 0.0, b = 2.0 * std::min(kmt, kml);
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int i = 0; i < 200; ++i) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    (volume(c) > volume(d) ? b : a) = volume(c) > volume(d) ? d : c;
  }
  return volume(0.5 * (a + b));
}

// The metacentres of the box the hull model formed.
double boxKMT() { return HIMEM.EDRAFT / 2.0 + HIMEM.BEAM * HIMEM.BEAM / (12.0 * HIMEM.EDRAFT); }
double boxKML() { return HIMEM.EDRAFT / 2.0 + HIMEM.SHIPL * HIMEM.SHIPL / (12.0 * HIMEM.EDRAFT); }

TEST_F(NamedEndsRun, ADisplacementIsNamedUpToTheLargestBoxOfItsMetacentres) {
  EXPECT_TRUE(IsClose(largestBoxVolume(65.0, 71.0) * 64.0 / 1000.0, kLargestBoxKips, 1e-9));

  // The old end typed back is refused by the displacement's own check, naming the largest box.
  ASSERT_EQ(runCase("hawser-userraos", [](Tpcm& t) { t.DISPL = 343200.13f; }), kExitFatal);
  std::smatch end;
  const std::string refusal = messages();
  ASSERT_TRUE(std::regex_search(
      refusal, end,
      std::regex("Vessel displacement \\(page 5, item 1\\) is [0-9.]+; the analysis needs a value above 0 and at "
                 "most ([0-9.]+) \\(the displacement of the largest box with the metacentres KMT and KML, page 5, "
                 "items 2 and 3, which the ship's hull model takes the hull for\\)")))
      << refusal;
  EXPECT_FALSE(contains(refusal, "Equivalent box determination failure")) << refusal;
  const float named = std::stof(end[1].str());
  // Within a float's rounding of the largest box (a unit in the last place is 0.016 kips there).
  EXPECT_TRUE(IsClose(named, kLargestBoxKips, 1e-6)) << end[1];

  // Typed back it runs, the hull model's box that largest one: its metacentres the hull's, its
  // volume the displacement's.
  ASSERT_EQ(runCase("hawser-userraos", [named](Tpcm& t) { t.DISPL = named; }), -1) << messages();
  EXPECT_TRUE(IsClose(boxKMT(), 65.0, 1e-4));
  EXPECT_TRUE(IsClose(boxKML(), 71.0, 1e-4));
  EXPECT_TRUE(IsClose(double(HIMEM.SHIPL) * HIMEM.BEAM * HIMEM.EDRAFT, named * 1000.0 / 64.0, 1e-4));
  EXPECT_TRUE(IsClose(HIMEM.EDRAFT, 90.1433, 1e-3));
  // A hundredth beyond is the check's to refuse, not the hull model's.
  EXPECT_EQ(runCase("hawser-userraos", [named](Tpcm& t) { t.DISPL = named + 0.01f; }), kExitFatal);
  EXPECT_TRUE(contains(messages(), "Vessel displacement (page 5, item 1) is ")) << messages();
  EXPECT_FALSE(contains(messages(), "Equivalent box determination failure")) << messages();

  // A box barge of the waterline length, beam and draft, its metacentres the box's, displacing the
  // whole box, runs: the hull model's box is that barge.
  ASSERT_EQ(runCase("hawser-userraos",
                    [](Tpcm& t) {
                      t.TVKMT = 32.5f + 250.0f * 250.0f / (12.0f * 65.0f);
                      t.TVKML = 32.5f + 330.0f * 330.0f / (12.0f * 65.0f);
                      t.DISPL = 343200.13f;
                    }),
            -1)
      << messages();
  EXPECT_TRUE(IsClose(HIMEM.SHIPL, 330.0, 1e-4));
  EXPECT_TRUE(IsClose(HIMEM.BEAM, 250.0, 1e-4));
  EXPECT_TRUE(IsClose(HIMEM.EDRAFT, 65.0, 1e-4));
}

// ---- The yaw gyradius of the hull models ----
//
// The hull models take the vessel's yaw inertia as its mass times the yaw gyradius squared and its
// added inertia in proportion, so that their yaw in waves grows as one over the gyradius squared:
// the checks name the gyradius from a hundredth of the waterline length. At 0.01 (a centimetre, or
// a hundredth of a foot) every case stopped in the slow drift on a damping that was no number; it is
// refused before any stage, and the end named, typed as printed, runs with the vessel and the
// wave-frequency dynamics on, as does the middle of the range. The ends are the waterline lengths
// over 100, rounded up to the hundredth: 270.95 m, 330 ft, 200 m.
TEST_F(NamedEndsRun, AYawGyradiusIsNamedFromAHundredthOfTheWaterlineLength) {
  struct Case {
    std::string name;
    float end, below, middle;  // the end named, the figure a hundredth below it, the range's middle
  };
  const Case cases[] = {{"tanker-yoke", 2.71f, 2.70f, 136.83f},
                        {"hawser-userraos", 3.30f, 3.29f, 166.65f},
                        {"riser-table", 2.71f, 2.70f, 136.83f},
                        {"fpso-yoke-40m", 2.00f, 1.99f, 101.00f},
                        {"riser-calm", 2.71f, 2.70f, 136.83f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto at = [this, &c](float gyradius) {
      return runCase(c.name, [gyradius](Tpcm& t) {
        t.LQUAS = 1;
        t.LDYN = 1;
        t.TYGYR = gyradius;
      });
    };
    char end[16];
    std::snprintf(end, sizeof end, "%.2f", c.end);
    for (const float refused : {0.01f, c.below}) {
      ASSERT_EQ(at(refused), kExitFatal);
      EXPECT_TRUE(contains(messages(), "Yaw Gyradius (page 6, item 3) is ")) << messages();
      EXPECT_TRUE(contains(messages(), std::string("the analysis needs a value from ") + end +
                                           " (a hundredth of the waterline length, page 5, item 8"))
          << messages();
    }
    EXPECT_EQ(at(c.end), -1) << messages();
    EXPECT_EQ(at(c.middle), -1) << messages();
  }
}


// ---- The legacy custom spectrum's densities ----
//
// The legacy custom spectrum takes its densities at the regular wave periods, which the editor asks
// for where its type is chosen. With none above 0 (the cases hold none) the run stopped in the
// spectrum with a message that named nothing to change; the type is refused before any stage,
// naming its item and what the densities must hold, for the sea (page 15, item 2) and the swell
// (page 16, item 2) alike. With a density S at every period the sea runs, and its significant height
// is 4 sqrt(m0), m0 = S (w(first period) - w(last period)) the integral of a flat spectrum over the
// grid's frequencies (the grid integrates it to its quadrature's precision).
TEST_F(NamedEndsRun, ALegacyCustomSpectrumIsRefusedWithoutItsDensities) {
  struct Case {
    std::string name;
    bool swell;  // the swell takes the spectrum, else the wind sea
  };
  const Case cases[] = {{"tanker-yoke", false},   {"free-salm", false},  {"fpso-yoke-40m", false},
                        {"riser-calm", false},    {"hawser-userraos", false}, {"hawser-userraos", true}};
  constexpr float kDensity = 0.02f;  // [m^2 s | ft^2 s]: a sea under a metre
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (c.swell ? ", the swell" : ", the sea"));
    const auto run = [this, &c](float density) {
      return runCase(c.name, [&c, density](Tpcm& t) {
        t.LQUAS = t.FRESLM != 0 ? 0 : 1;
        t.LDYN = 1;
        (c.swell ? t.LSWELL : t.LRANDM) = 1;
        (c.swell ? t.SWLTYP : t.WAVTYP) = kSpectrumUserOrdinates;
        for (int i = 1; i <= t.NWP; ++i) t.USRPSD(i) = density;
      });
    };
    ASSERT_EQ(run(0.0f), kExitFatal);
    EXPECT_TRUE(contains(messages(), c.swell ? "Swell type (the list's number less 1) (page 16, item 2) is 8;"
                                             : "Wave type (the list's number less 1) (page 15, item 2) is 8;"))
        << messages();
    EXPECT_TRUE(contains(messages(), "typed where it is chosen, hold none above 0")) << messages();
    EXPECT_FALSE(contains(messages(), "(WVSPEC)")) << messages();
    ASSERT_EQ(run(kDensity), -1) << messages();
    if (c.swell) continue;
    const double first = 2.0 * M_PI / TPCM.T(1), last = 2.0 * M_PI / TPCM.T(TPCM.NWP);
    EXPECT_TRUE(IsClose(WAVCOM.SWH, 4.0 * std::sqrt(kDensity * std::fabs(first - last)), 0.01)) << WAVCOM.SWH;
  }
}

}  // namespace
}  // namespace qv
