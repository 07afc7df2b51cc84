/*
 * Builds the phrases that stops and warnings use to name their data: values with the unit label
 * that UNITP gives for TPCM's unit code, items of an element, and members read from SOLVE's NCON,
 * JELEM and member sums. The member phrases need the statics to have grouped the elements into
 * SOLVE first. A count of offset states becomes an approximate "about" form once it reaches a
 * billion.
 */
#include "statics/data_lines.h"

#include <cmath>

#include "dataset/tpcm.h"
#include "numlib/load_offset_table.h"
#include "statics/solve.h"
#include "util/advised_amount.h"
#include "util/captions.h"
#include "util/flowing_lines.h"
#include "util/fortran_format.h"

namespace qv {

namespace {

// Counts below a billion are written whole (offsetStates holds one of two billion or more at two
// billion).
constexpr double kLargestCounted = 1.0e9;

// The label is written into a 16-character text, and the blanks around it are trimmed off.
std::string label(std::int32_t labelCode) {
  Text<16> text;
  UNITP(text, labelCode);
  return std::string(text.trimmed());
}

// "a, b and c" of the texts of items 1 to n.
template <class Text>
std::string listed(int n, Text text) {
  std::string list;
  // Item 1 takes no separator, item n takes " and ", and the others take ", ". With n = 1 the
  // result is item 1's text alone.
  for (int k = 1; k <= n; ++k) list += (k == 1 ? "" : k == n ? " and " : ", ") + text(k);
  return list;
}

}  // namespace

std::string forceText(float value) { return messageValue(value) + label(TPCM.NUNTS); }
std::string lengthText(float value) { return messageValue(value) + label(unitCode(7, TPCM.NUNTS)); }
std::string lengthBeside(float value, double advised) {
  return shownBeside(value, advised) + label(unitCode(7, TPCM.NUNTS));
}
std::string offsetStatesText(float range, float increment) {
  const double steps = static_cast<double>(range) / static_cast<double>(increment);
  // A zero increment gives non-finite steps and so falls through to offsetStates. A range of 100
  // at an increment of 1e-8 gives 1e10 steps, which is written as "about" floor(steps) + 1.
  if (std::isfinite(steps) && std::fabs(steps) >= kLargestCounted) {
    return "about " + messageValue(std::floor(steps) + 1.0);
  }
  return std::to_string(offsetStates(range, increment));
}
std::string fixedText(float value, int decimals) {
  const std::string field = fmtF(value, 24, decimals);
  // The value is written in a 24-wide field, and its leading blanks are cut off.
  return field.substr(field.find_first_not_of(' '));
}
std::string degreesText(float degrees) { return fixedText(degrees, 2) + " deg"; }
std::string areaText(float value) { return messageValue(value) + " square" + label(unitCode(7, TPCM.NUNTS)); }

std::string elementItem(std::int32_t element, int item) {
  return "page 3, element " + std::to_string(element) + ", item " + std::to_string(item);
}

std::string elementValues(const float* values) {
  return listed(TPCM.NELEM, [&](int k) { return messageValue(values[k - 1]); });
}

std::string memberCountText() {
  const Solve& s = SOLVE;
  if (s.NCON <= 0) return "The column has no members: it has no elements (page 2, item 1)";
  const std::string first = listed(s.NCON, [&](int I) { return std::to_string(s.JELEM(I)); });
  if (s.NCON == 1) return "The column has 1 member: element " + first + " has a free lower joint (page 3, item 7)";
  return "The column has " + std::to_string(s.NCON) + " members: elements " + first +
         " have a free lower joint (page 3, item 7)";
}

std::string memberElements(std::int32_t member) {
  const Solve& s = SOLVE;
  const std::int32_t first = s.JELEM(member);
  // Member I's elements run up to one before the element that starts the next member. If JELEM(2)
  // = 3 and JELEM(3) = 5, member 2 is "elements 3 to 4".
  const std::int32_t last = s.JELEM(member + 1) - 1;
  if (last <= first) return "element " + std::to_string(first);
  return "elements " + std::to_string(first) + " to " + std::to_string(last);
}

std::string memberData(std::int32_t member) {
  const Solve& s = SOLVE;
  return "member " + std::to_string(member) + " (" + memberElements(member) + "): length " +
         lengthText(s.CNLEN(member)) + ", weight " + forceText(s.CNMASS(member)) + ", buoyancy " +
         forceText(s.CNBUOY(member));
}

std::vector<std::string> memberDataLines() {
  std::vector<std::string> lines;
  // Each member's text flows over as many lines as it needs, each after the five-blank prefix.
  for (std::int32_t I = 1; I <= SOLVE.NCON; ++I) addFlowingLines(lines, "     ", memberData(I) + (I == SOLVE.NCON ? "." : ","));
  return lines;
}

}  // namespace qv
