// The edge of a rule over the positive floats, found to the float: the bounds and advised amounts
// that a check names are the last float a rule takes, so that a user typing them lands on the side
// that works.
#pragma once

#include <cstdint>
#include <cstring>

namespace qv {

// The last float from `holds` toward `fails` at which `rule` holds, where it holds at `holds`, fails
// at `fails` and changes once between them; both positive floats (or 0), in either order. Positive
// floats lie in the order of their bits, so that the search halves the floats between, not the
// span: about 31 steps at most.
template <class Rule>
float lastHolding(float holds, float fails, const Rule& rule) {
  std::uint32_t in = 0, out = 0;
  std::memcpy(&in, &holds, 4);
  std::memcpy(&out, &fails, 4);
  while ((in > out ? in - out : out - in) > 1) {
    const std::uint32_t middle = in < out ? in + (out - in) / 2 : out + (in - out) / 2;
    float x = 0.0f;
    std::memcpy(&x, &middle, 4);
    (rule(x) ? in : out) = middle;
  }
  float last = 0.0f;
  std::memcpy(&last, &in, 4);
  return last;
}

}  // namespace qv
