// The edge of a rule found to the float, from either side: the float it returns holds and the next
// float toward the failing side does not.
#include "util/float_bisection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(FloatBisection, TheLastHoldingFloatLiesAtTheRulesEdgeFromEitherSide) {
  const struct {
    const char* what;
    float holds, fails, edge;  // the rule holds up to `edge` (below it) or from it (above)
    bool below;
  } cases[] = {
      {"up to a third, from 0", 0.0f, 1.0f, 1.0f / 3.0f, true},
      {"from 2.5 upward, searched down from 1000", 1000.0f, 0.001f, 2.5f, false},
      {"up to the least normal float", 0.0f, 1.0f, 1.17549435e-38f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rule = [&c](float x) { return c.below ? x <= c.edge : x >= c.edge; };
    const float last = lastHolding(c.holds, c.fails, rule);
    EXPECT_EQ(last, c.edge);
    EXPECT_FALSE(rule(std::nextafter(last, c.fails)));
  }
}

}  // namespace
}  // namespace qv
