// The edge of a rule over the floats, found to the float: the bounds and advised amounts that a check
// names are the last float a rule takes, so that a user typing them lands on the side that works.
// Used by the registry of bounds (checks/value_ranges: a check's first passing figure, the largest
// riser element weight whose joint loads print, the first height a spectrum's test takes, the least
// size shown whose stored value is normal), the range algebra (checks/admitted_range: the last
// float a bound takes as itself, the last that prints within a field's figure) and the statics
// report's least held offset increment (numlib/load_offset_table).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace qv {

// The floats in the order of the integers: a positive float by its bits, a negative one mirrored
// below 0 (both zeros at 0), so that one step is one unit in the last place, across 0 as well.
inline std::int64_t floatOrder(float x) {
  std::int32_t bits = 0;
  std::memcpy(&bits, &x, 4);
  return bits < 0 ? std::int64_t{INT32_MIN} - bits : bits;
}

// The float at a place of that order (0 is +0).
inline float floatOfOrder(std::int64_t order) {
  const auto bits = static_cast<std::int32_t>(order < 0 ? std::int64_t{INT32_MIN} - order : order);
  float x = 0.0f;
  std::memcpy(&x, &bits, 4);
  return x;
}

// The float `n` units in the last place above `x` (below for a negative `n`), stepping across 0.
inline float ulpsAbove(float x, std::int64_t n) { return floatOfOrder(floatOrder(x) + n); }

// The last float from `holds` toward `fails` at which `rule` holds, where it holds at `holds`, fails
// at `fails` and changes once between them; in either order, of either sign. The search halves the
// floats between, not the span: about 32 steps at most.
template <class Rule>
float lastHolding(float holds, float fails, const Rule& rule) {
  std::int64_t in = floatOrder(holds);
  std::int64_t out = floatOrder(fails);
  float last = holds;
  while ((in > out ? in - out : out - in) > 1) {
    const std::int64_t middle = in < out ? in + (out - in) / 2 : out + (in - out) / 2;
    const float x = floatOfOrder(middle);
    if (rule(x)) {
      in = middle;
      last = x;
    } else {
      out = middle;
    }
  }
  return last;
}

// The last float at which `rule` holds, searched out from `near` where the rule holds below some
// float and fails above it: steps of units in the last place, doubled downward from one below `near`
// until the rule holds and upward from one above until it fails, then halved between.
template <class Rule>
float lastHoldingAround(float near, const Rule& rule) {
  std::int64_t inside = -1;
  while (!rule(ulpsAbove(near, inside))) inside *= 2;
  std::int64_t beyond = 1;
  while (rule(ulpsAbove(near, beyond))) {
    inside = beyond;
    beyond *= 2;
  }
  return lastHolding(ulpsAbove(near, inside), ulpsAbove(near, beyond), rule);
}

// The least float above `fails` at which `rule` holds, where it fails at `fails` (0 or positive) and
// holds from some float on: `from` (positive) doubled until the rule holds, then halved between the
// last float it failed at and that one; nothing where it holds at no finite float.
template <class Rule>
std::optional<float> firstHolding(float fails, float from, const Rule& rule) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  float at = from;
  while (!rule(at)) {
    if (at >= kLargest) return std::nullopt;
    fails = at;
    at = std::min(2.0f * at, kLargest);
  }
  return lastHolding(at, fails, rule);
}

}  // namespace qv
