// The edge of a rule found to the float, from either side and of either sign: the float it returns
// holds and the next float toward the failing side does not.
#include "util/float_bisection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr float kLeast = std::numeric_limits<float>::denorm_min();

TEST(FloatBisection, TheLastHoldingFloatLiesAtTheRulesEdgeFromEitherSide) {
  const struct {
    const char* what;
    float holds, fails, edge;  // the rule holds up to `edge` (below it) or from it (above)
    bool below;
  } cases[] = {
      {"up to a third, from 0", 0.0f, 1.0f, 1.0f / 3.0f, true},
      {"from 2.5 upward, searched down from 1000", 1000.0f, 0.001f, 2.5f, false},
      {"up to the least normal float", 0.0f, 1.0f, 1.17549435e-38f, true},
      {"up to -2.5, from -1000", -1000.0f, 3.0f, -2.5f, true},
      {"from -0.1 upward, searched down across 0", 7.0f, -7.0f, -0.1f, false},
      {"up to the least float above 0, from below 0", -1.0f, 1.0f, kLeast, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rule = [&c](float x) { return c.below ? x <= c.edge : x >= c.edge; };
    const float last = lastHolding(c.holds, c.fails, rule);
    EXPECT_EQ(last, c.edge);
    EXPECT_FALSE(rule(std::nextafter(last, c.fails)));
  }
}

// Searched out from a float near the edge, on either side of it, however far.
TEST(FloatBisection, TheLastHoldingFloatAroundAPlaceLiesAtTheRulesEdge) {
  const struct {
    const char* what;
    float near, edge;  // the rule holds up to `edge`
  } cases[] = {
      {"a third, from just below", 0.3f, 1.0f / 3.0f},
      {"a third, from just above", 0.34f, 1.0f / 3.0f},
      {"the edge itself", 5.0f, 5.0f},
      {"2, from a million", 1.0e6f, 2.0f},
      {"-2.5, from -1000", -1000.0f, -2.5f},
      {"-0.1, from above 0", 0.5f, -0.1f},
      {"the largest float", 1.0f, std::numeric_limits<float>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rule = [&c](float x) { return x <= c.edge; };
    const float last = lastHoldingAround(c.near, rule);
    EXPECT_EQ(last, c.edge);
    EXPECT_FALSE(rule(std::nextafter(last, std::numeric_limits<float>::infinity())));
  }
}

// Doubled out from a start below or above the edge, then halved: the first float the rule holds at,
// however far the start lies from it; nothing where the rule holds at no finite float.
TEST(FloatBisection, TheFirstHoldingFloatAboveAFailingOneLiesAtTheRulesEdge) {
  const struct {
    const char* what;
    float fails, from, edge;  // the rule holds from `edge` upward
  } cases[] = {
      {"a third, from a thousandth", 0.0f, 1.0e-3f, 1.0f / 3.0f},
      {"a third, from 100, holding at the start", 0.0f, 100.0f, 1.0f / 3.0f},
      {"a million, from the least float", kLeast, kLeast, 1.0e6f},
      {"the largest float, from 1", 0.5f, 1.0f, std::numeric_limits<float>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rule = [&c](float x) { return x >= c.edge; };
    EXPECT_EQ(firstHolding(c.fails, c.from, rule), c.edge);
  }
  EXPECT_FALSE(firstHolding(0.0f, 1.0f, [](float x) { return std::isinf(x); }).has_value());
}

TEST(FloatBisection, AStepOfAUnitInTheLastPlaceIsTheNextFloatAcrossZero) {
  EXPECT_EQ(ulpsAbove(1.0f, 1), std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(ulpsAbove(1.0f, -1), std::nextafter(1.0f, 0.0f));
  EXPECT_EQ(ulpsAbove(-1.0f, 1), std::nextafter(-1.0f, 0.0f));
  EXPECT_EQ(ulpsAbove(0.0f, -1), -kLeast);
  EXPECT_EQ(ulpsAbove(-0.0f, 1), kLeast);
  EXPECT_EQ(ulpsAbove(-kLeast, 2), kLeast);  // one step to 0, one beyond: the two zeros are one place
  EXPECT_FALSE(std::signbit(ulpsAbove(-kLeast, 1)));
  EXPECT_EQ(ulpsAbove(std::numeric_limits<float>::max(), 1), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace qv
