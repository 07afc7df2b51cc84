// The disc model's equivalent cylinder: a buoy that is itself a flat cylinder has itself as its
// equivalent, whatever its centre of gravity; hydrostatics no cylinder matches have none.
#include "checks/equivalent_cylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dataset/tpcm.h"
#include "support/fresh_run.h"

namespace qv {
namespace {

class EquivalentCylinder : public testing_support::FreshRun {};

constexpr float kSeaWater = 1025.0f;  // [kgf/m^3]

// The hydrostatics of a buoy of `waterplane` [m^2] and `volume` [m^3] at `draft` with its centre of
// buoyancy `kb` [m] above the keel, in metric sea water.
void setBuoy(float waterplane, float volume, float draft, float kb) {
  TPCM.TAWP = waterplane;
  TPCM.TDISPL = volume * kSeaWater / 1000.0f;
  TPCM.DWATR = kSeaWater;
  TPCM.TDRAFT = draft;
  TPCM.TVKB = kb;
}

// A cylinder of draft E has KB = E / 2 and V / A = E: then d^2 - 2 e = (E - KG)^2 - (E - 2 KG) E =
// KG^2, and its equivalent draft is E - KG + KG = E for every KG at or above its keel.
TEST_F(EquivalentCylinder, AFlatCylinderIsItsOwnEquivalent) {
  const struct {
    float radius, draft, kg;  // [m]
  } cases[] = {
      {5.0f, 3.0f, 0.0f}, {5.0f, 3.0f, 1.5f}, {5.0f, 3.0f, 2.9f}, {6.0f, 4.0f, 12.0f}, {15.0f, 8.0f, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius) + ", draft " + std::to_string(c.draft) + ", KG " +
                 std::to_string(c.kg));
    const float waterplane = std::numbers::pi_v<float> * c.radius * c.radius;
    setBuoy(waterplane, waterplane * c.draft, c.draft, c.draft / 2.0f);
    EXPECT_NEAR(equivalentCylinderDraft(TPCM, c.kg), c.draft, 1.0e-5f * (c.draft + c.kg));
    EXPECT_TRUE(hasEquivalentCylinder(TPCM, c.kg));
  }
}

TEST_F(EquivalentCylinder, HydrostaticsNoCylinderMatchesHaveNone) {
  // V / A = 1 m. A centre of buoyancy 10 m above the centre of gravity at the waterline: d = 0,
  // 2 e = 20, d^2 - 2 e < 0, no real draft.
  setBuoy(100.0f, 100.0f, 2.0f, 12.0f);
  EXPECT_TRUE(std::isnan(equivalentCylinderDraft(TPCM, 2.0f)));
  EXPECT_FALSE(hasEquivalentCylinder(TPCM, 2.0f));
  // A centre of gravity 4 m above the waterline, KB 1 m above it: d = -4, e = 1, E = -4 + sqrt(14),
  // real but below 0.
  setBuoy(100.0f, 100.0f, 1.0f, 6.0f);
  EXPECT_NEAR(equivalentCylinderDraft(TPCM, 5.0f), -4.0f + std::sqrt(14.0f), 1.0e-5f);
  EXPECT_FALSE(hasEquivalentCylinder(TPCM, 5.0f));
  // No waterplane: the disc model has none of its own, though e / A runs to -infinity and the draft
  // with it.
  setBuoy(0.0f, 100.0f, 2.0f, 1.0f);
  EXPECT_FALSE(hasEquivalentCylinder(TPCM, 2.0f));
}

// A cylinder that is its own equivalent has the ratio of draft to radius it is built with. Its added
// mass's integral takes twice that ratio squared, or its inverse squared, in points, at most
// 1,000,000: the model forms it from 1 / sqrt(500,000) = 1.4142e-3 to sqrt(500,000) = 707.107.
TEST_F(EquivalentCylinder, ItsAddedMassIsFormedWithinTheIntegralsPoints) {
  const struct {
    float radius, draft;  // [m]
    bool formed;
  } cases[] = {
      {1.0f, 700.0f, true},  {1.0f, 708.0f, false},     {1000.0f, 1.42f, true},
      {1000.0f, 1.41f, false}, {20.0f, 6.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius) + ", draft " + std::to_string(c.draft));
    const float waterplane = std::numbers::pi_v<float> * c.radius * c.radius;
    setBuoy(waterplane, waterplane * c.draft, c.draft, c.draft / 2.0f);
    const CylinderHydrostatics h = cylinderHydrostatics(TPCM, c.draft / 4.0f);
    EXPECT_NEAR(equivalentCylinderRadius(waterplane), c.radius, 1.0e-5f * c.radius);
    EXPECT_TRUE(hasEquivalentCylinder(h));
    EXPECT_EQ(formsEquivalentCylinder(h), c.formed);
  }
}

}  // namespace
}  // namespace qv
