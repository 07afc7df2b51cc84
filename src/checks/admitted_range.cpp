#include "checks/admitted_range.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "util/advised_amount.h"
#include "util/float_bisection.h"
#include "util/fortran_format.h"

namespace qv {

namespace {

// Whether `x` lies within kBoundUlps units in the last place of `bound` (of its size); a bound of 0
// is exact.
bool roundedBound(float x, float bound) {
  const float size = std::fabs(bound);
  if (size == 0.0f) return x == 0.0f;
  const double ulp = static_cast<double>(std::nextafter(size, std::numeric_limits<float>::infinity())) - size;
  return std::fabs(static_cast<double>(x) - static_cast<double>(bound)) <= kBoundUlps * ulp;
}

// A value as a message shows it, read back.
double shown(float x) { return std::strtod(messageValue(x).c_str(), nullptr); }

// Whether `a` reads above `b` as a message shows them: "-0.00" reads below "0.00".
bool readsAbove(float a, float b) {
  const double sa = shown(a);
  const double sb = shown(b);
  return sa > sb || (sa == sb && !std::signbit(sa) && std::signbit(sb));
}

// A value's two decimals in a fixed field, read back.
double shownFixed(float x) { return std::strtod(fmtF(x, 0, 2).c_str(), nullptr); }

}  // namespace

bool aboveBound(float x, float high) {
  if (x <= high) return false;
  if (!std::isfinite(x) || !std::isfinite(high)) return true;
  return !roundedBound(x, high) && readsAbove(x, high);
}

bool belowBound(float x, float low) {
  if (x >= low) return false;
  if (!std::isfinite(x) || !std::isfinite(low)) return true;
  return !roundedBound(x, low) && readsAbove(low, x);
}

bool withinBounds(float x, float low, float high) { return !belowBound(x, low) && !aboveBound(x, high); }

float takenAsBound(float x, float low, float high) {
  if (x > high && !aboveBound(x, high)) return high;
  if (x < low && !belowBound(x, low)) return low;
  return x;
}

bool abovePrintedBound(float x, double printed) {
  if (std::isnan(x)) return true;
  return static_cast<double>(x) > printed && (!std::isfinite(x) || shownFixed(x) > printed);
}

namespace ranges {

Words::Words(std::string text) : compose_([owned = std::move(text)] { return owned; }) {}

End rounded(float at, Words of) { return {EndKind::kRounded, at, 0.0, {}, std::move(of)}; }
End exactly(float at, Words of) { return {EndKind::kExact, at, 0.0, {}, std::move(of)}; }
End openAt(float at, Words of) { return {EndKind::kOpen, at, 0.0, {}, std::move(of)}; }
End printedAt(double printed, Words of) {
  return {EndKind::kPrinted, static_cast<float>(printed), printed, {}, std::move(of)};
}
End foundNear(float near, float reach, Held<End()> find) {
  End e;
  e.at = near;
  e.reach = reach;
  e.found = std::move(find);
  // Its kind is the found end's; here only that there is one.
  e.kind = EndKind::kExact;
  return e;
}

float largestTaken(float high) {
  if (!std::isfinite(high)) return high;
  return lastHoldingAround(high, [high](float x) { return !aboveBound(x, high); });
}

float smallestTaken(float low) { return -largestTaken(-low); }

namespace {

// The end as the search finds it, where one does.
End settled(const End& e) { return e.found ? e.found() : e; }

// The largest float whose two decimals in a fixed field read at most `printed`.
float lastPrintedTaken(double printed) {
  return lastHoldingAround(static_cast<float>(printed), [printed](float x) { return !abovePrintedBound(x, printed); });
}

bool below(const End& low, float x) {
  if (low.found) {
    // Clearly above or clearly below the place the search would find; NaN is judged by the found end.
    if (x >= low.at + low.reach) return false;
    if (x < low.at - low.reach) return true;
    return below(low.found(), x);
  }
  switch (low.kind) {
    case EndKind::kNone: return false;
    case EndKind::kRounded: return belowBound(x, low.at);
    case EndKind::kExact: return !(x >= low.at);
    case EndKind::kOpen: return !(x > low.at);
    case EndKind::kPrinted: break;
  }
  return false;
}

bool above(const End& high, float x) {
  if (high.found) {
    if (x <= high.at - high.reach) return false;
    if (x > high.at + high.reach) return true;
    return above(high.found(), x);
  }
  switch (high.kind) {
    case EndKind::kNone: return false;
    case EndKind::kRounded: return aboveBound(x, high.at);
    case EndKind::kExact: return !(x <= high.at);
    case EndKind::kOpen: return !(x < high.at);
    case EndKind::kPrinted: return abovePrintedBound(x, high.printed);
  }
  return false;
}

// Whether a range holds no check at all.
bool judgesNothing(const Range& r) {
  return r.parts.empty() && !r.refuses && r.low.kind == EndKind::kNone && r.high.kind == EndKind::kNone &&
         r.hole.kind == EndKind::kNone;
}

}  // namespace

float firstAdmitted(const End& given) {
  const End low = settled(given);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  switch (low.kind) {
    case EndKind::kNone: return -kInf;
    case EndKind::kRounded: return smallestTaken(low.at);
    case EndKind::kExact: return low.at;
    case EndKind::kOpen: return std::nextafter(low.at, kInf);
    case EndKind::kPrinted: break;
  }
  return low.at;
}

float lastAdmitted(const End& given) {
  const End high = settled(given);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  switch (high.kind) {
    case EndKind::kNone: return kInf;
    case EndKind::kRounded: return largestTaken(high.at);
    case EndKind::kExact: return high.at;
    case EndKind::kOpen: return std::nextafter(high.at, -kInf);
    case EndKind::kPrinted: return lastPrintedTaken(high.printed);
  }
  return high.at;
}

float lastAdmitted(const Range& r) {
  if (r.parts.empty()) return lastAdmitted(r.high);
  float last = std::numeric_limits<float>::infinity();
  for (const Range& part : r.parts) last = std::min(last, lastAdmitted(part));
  return last;
}

bool refuses(const Range& r, float x) {
  if (!r.parts.empty()) {
    for (const Range& part : r.parts)
      if (refuses(part, x)) return true;
    return false;
  }
  if (r.refuses) return r.refuses(x);
  if (below(r.low, x) || above(r.high, x)) return true;
  if (r.hole.kind == EndKind::kNone) return false;
  if (x == 0.0f) return !r.zero;
  return below(r.hole, std::fabs(x));
}

namespace {

double place(const End& e) { return e.kind == EndKind::kPrinted && !e.found ? e.printed : e.at; }
// Whether the ends `a` and `b` of one side lie so far apart that every comparison of the nearer
// refuses what the farther does, and names its end first: beyond what a float's rounding, a message's
// two decimals or its five significant digits take as either, and beyond the reach of an end that a
// search would find.
bool clearlyApart(const End& a, const End& b) {
  const double x = place(a), y = place(b);
  const double reach = static_cast<double>(a.found ? a.reach : 0.0f) + (b.found ? b.reach : 0.0f);
  return std::fabs(x - y) > 1.0e-3 * std::max(std::fabs(x), std::fabs(y)) + 0.02 + reach;
}

// Two plain ranges (ends alone, in the same words) whose ends on each side are one's alone or clearly
// apart: the one range of the nearer ends, judged and named as the two together are.
std::optional<Range> plainTogether(const Range& a, const Range& b) {
  const auto plain = [](const Range& r) {
    return r.parts.empty() && !r.refuses && r.hole.kind == EndKind::kNone && r.text.blank();
  };
  if (!plain(a) || !plain(b) || a.noun != b.noun || a.unit != b.unit) return std::nullopt;
  Range r = a;
  if (b.low.kind != EndKind::kNone) {
    if (a.low.kind == EndKind::kNone) r.low = b.low;
    else if (!clearlyApart(a.low, b.low)) return std::nullopt;
    else if (place(b.low) > place(a.low)) r.low = b.low;
  }
  if (b.high.kind != EndKind::kNone) {
    if (a.high.kind == EndKind::kNone) r.high = b.high;
    else if (!clearlyApart(a.high, b.high)) return std::nullopt;
    else if (place(b.high) < place(a.high)) r.high = b.high;
  }
  return r;
}

}  // namespace

Range together(Range a, Range b) {
  if (judgesNothing(b) && b.text.blank() && b.noun == kValueNoun && b.unit.empty()) return a;
  if (judgesNothing(a) && a.text.blank() && a.noun == kValueNoun && a.unit.empty()) return b;
  if (std::optional<Range> one = plainTogether(a, b)) return std::move(*one);
  Range r;
  for (Range* side : {&a, &b}) {
    if (side->parts.empty()) {
      r.parts.push_back(std::move(*side));
    } else {
      for (Range& part : side->parts) r.parts.push_back(std::move(part));
    }
  }
  return r;
}

namespace {

// ---- Naming: what the checks admit together, composed for a refusal ----

bool sameEnd(const End& a, const End& b) { return a.kind == b.kind && a.at == b.at && a.printed == b.printed; }

// Whether the hole of `r` refuses any value within its ends.
bool holeMatters(const Range& r) {
  if (r.hole.kind == EndKind::kNone) return false;
  const float size = firstAdmitted(r.hole), first = firstAdmitted(r.low), last = lastAdmitted(r.high);
  if (size <= 0.0f) return !r.zero && first <= 0.0f && last >= 0.0f;
  return first < size && last > -size;
}

// A check's range with the ends its searches find.
Range settledRange(Range r) {
  r.low = settled(r.low);
  r.high = settled(r.high);
  r.hole = settled(r.hole);
  return r;
}

// What the single checks `a` and `b` admit together, as one range.
Range joined(const Range& a, const Range& b) {
  Range r = a;
  if (firstAdmitted(b.low) > firstAdmitted(a.low)) r.low = b.low;
  if (lastAdmitted(b.high) < lastAdmitted(a.high)) r.high = b.high;
  const bool aHole = a.hole.kind != EndKind::kNone, bHole = b.hole.kind != EndKind::kNone;
  if (bHole && (!aHole || firstAdmitted(b.hole) > firstAdmitted(a.hole))) {
    r.hole = b.hole;
    r.zeroOf = b.zeroOf;
  }
  r.zero = (!aHole || a.zero) && (!bHole || b.zero);
  if (!holeMatters(r)) {
    r.hole = {};
    r.zero = true;
  }
  if (r.noun == kValueNoun) r.noun = b.noun;
  if (r.unit.empty()) r.unit = b.unit;
  const auto narrowed = [&r](const Range& own) {
    const bool hole = own.hole.kind != EndKind::kNone;
    return !sameEnd(r.low, own.low) || !sameEnd(r.high, own.high) || !sameEnd(r.hole, own.hole) ||
           (hole && r.zero != own.zero);
  };
  r.text = !a.text.empty() && !narrowed(a) ? a.text : !b.text.empty() && !narrowed(b) ? b.text : Words{};
  r.refuses = {};
  return r;
}

// The checks of `r` as one range.
Range composed(const Range& r) {
  if (r.parts.empty()) return settledRange(r);
  Range whole = settledRange(r.parts.front());
  for (std::size_t k = 1; k < r.parts.size(); ++k) whole = joined(whole, settledRange(r.parts[k]));
  return whole;
}

// The ends of a range as a refusal names them: the last value the comparison takes as that end,
// rounded inward to the figure a message prints (util/advised_amount), so that the end typed as
// printed passes and every figure beyond it fails.
std::string mostText(float high) {
  const std::optional<double> most = advisedMost(largestTaken(high));
  return most ? amountText(*most) : messageValue(high);
}
std::string leastText(float low) {
  const std::optional<double> least = advisedLeast(smallestTaken(low));
  return least ? amountText(*least) : messageValue(low);
}

}  // namespace

std::string lowFigure(const End& e) {
  if (!e.shown.empty()) return e.shown.text();
  switch (e.kind) {
    case EndKind::kRounded: return leastText(e.at);
    case EndKind::kExact: {
      const std::optional<double> least = advisedLeast(e.at);
      return least ? amountText(*least) : messageValue(e.at);
    }
    case EndKind::kOpen: return e.at == 0.0f ? "0" : messageValue(e.at);
    case EndKind::kNone:
    case EndKind::kPrinted: break;
  }
  return {};
}

std::string highFigure(const End& e) {
  if (!e.shown.empty()) return e.shown.text();
  switch (e.kind) {
    case EndKind::kRounded: return mostText(e.at);
    case EndKind::kExact: {
      const std::optional<double> most = advisedMost(e.at);
      return most ? amountText(*most) : messageValue(e.at);
    }
    case EndKind::kOpen: return e.at == 0.0f ? "0" : messageValue(e.at);
    case EndKind::kPrinted: return amountText(e.printed, AmountForm::kFixed);
    case EndKind::kNone: break;
  }
  return {};
}

namespace {

std::string said(const std::string& of) { return of.empty() ? std::string() : " (" + of + ")"; }

// "a value from 0.00 to 23.62 (half the beam, page 5, item 9)": the ends, what sets the lower one
// beside it where it is not what sets the upper one, and that after the upper end's unit.
std::string endsText(const Range& r, std::string_view unitAfter = {}) {
  const End& lo = r.low;
  const End& hi = r.high;
  const bool hasLow = lo.kind != EndKind::kNone, hasHigh = hi.kind != EndKind::kNone;
  if (!hasLow && !hasHigh) return "a finite number";
  const std::string lowOfText = lo.of.text(), highOfText = hi.of.text();
  const std::string lowOf = hasHigh && lowOfText != highOfText ? said(lowOfText) : std::string();
  const std::string trailing = said(hasHigh ? highOfText : lowOfText);
  std::string text(r.noun);
  if (hasLow && hasHigh) {
    const std::string upper = (hi.kind == EndKind::kOpen ? "below " : "") + highFigure(hi);
    text += lo.kind == EndKind::kOpen
                ? " above " + lowFigure(lo) + lowOf + " and " + (hi.kind == EndKind::kOpen ? "" : "at most ") + upper
                : " from " + lowFigure(lo) + lowOf + " to " + upper;
  } else if (hasLow) {
    if (lo.kind == EndKind::kOpen) text += " above " + lowFigure(lo);
    else if (lo.at == 0.0f && lowOfText.empty() && lo.shown.empty()) text += " of 0 or more";
    else text += " of at least " + lowFigure(lo);
  } else {
    text += (hi.kind == EndKind::kOpen ? " below " : " of at most ") + highFigure(hi);
  }
  return text + std::string(r.unit) + std::string(unitAfter) + trailing;
}

}  // namespace

// The range as a refusal names it. A hole at one side of 0 moves the end there to its size; one
// between the ends makes it a range of sizes.
std::string rangeText(const Range& checks) {
  Range r = composed(checks);
  if (!r.text.empty()) return r.text.text();
  // Ends that two other values set and that cross leave no value to name: the values that set them
  // are named, one of which is to change first. (The registry's bounds lean on another value only
  // where that value passes its own checks and leaves a range, so no refusal of it comes here.)
  if (r.low.kind != EndKind::kNone && r.high.kind != EndKind::kNone && firstAdmitted(r.low) > lastAdmitted(r.high)) {
    return "no value while " + lowFigure(r.low) + said(r.low.of.text()) + " lies above " + highFigure(r.high) +
           said(r.high.of.text()) + "; one of those is to change first";
  }
  if (r.hole.kind == EndKind::kNone) return endsText(r);
  const float size = firstAdmitted(r.hole);
  const float first = firstAdmitted(r.low), last = lastAdmitted(r.high);
  const bool zeroIn = r.zero && first <= 0.0f && last >= 0.0f;
  const std::string zero = zeroIn ? "0" + said(r.zeroOf.text()) + " or " : std::string();
  if (!holeMatters(r)) {
    r.hole = {};
    return endsText(r);
  }
  if (size <= 0.0f) {  // a hole of 0 alone
    const bool noEnds = r.low.kind == EndKind::kNone && r.high.kind == EndKind::kNone;
    return (noEnds ? std::string(r.noun) : endsText(r) + ",") + " other than 0" + said(r.hole.of.text());
  }
  if (first > -size && last < size) return zeroIn ? "0" + said(r.zeroOf.text()) : "no value";
  if (first > -size) {
    r.low = r.hole;
    return zero + endsText(r);
  }
  if (last < size) {
    r.high = r.hole;
    r.high.at = -r.hole.at;
    if (!r.high.shown.empty()) r.high.shown = "-" + r.high.shown.text();
    return zero + endsText(r);
  }
  const bool symmetric = r.low.kind == r.high.kind && r.low.at == -r.high.at && r.low.printed == -r.high.printed;
  if (!symmetric) {
    return zero + endsText(r) + ", at least " + lowFigure(r.hole) + " in size" + said(r.hole.of.text());
  }
  Range sizes = r;
  sizes.low = r.hole;
  return zero + endsText(sizes, " in size");
}

std::string refusedValueText(const Range& checks, float x, AmountForm form) {
  const std::string plain = amountText(x, form);
  const Range r = composed(checks);
  if (!r.text.empty()) return plain;
  // The figures the refusal names to be typed: its closed ends, and a hole's on either side of 0
  // with 0 itself where the hole keeps it.
  // An open end refuses itself, and an end named in words of its own holds no figure to tell the
  // value from.
  const auto closed = [](const End& e) { return e.kind != EndKind::kNone && e.kind != EndKind::kOpen; };
  std::vector<std::string> figures;
  if (closed(r.low)) figures.push_back(lowFigure(r.low));
  if (closed(r.high)) figures.push_back(highFigure(r.high));
  if (closed(r.hole)) {
    const std::string size = lowFigure(r.hole);
    figures.push_back(size);
    figures.push_back("-" + size);
    if (r.zero) figures.push_back("0");
  }
  std::vector<double> ends;
  for (const std::string& figure : figures) {
    char* end = nullptr;
    const double at = std::strtod(figure.c_str(), &end);
    if (!figure.empty() && *end == '\0' && static_cast<double>(x) != at) ends.push_back(at);
  }
  return ends.empty() ? plain : shownBeside(x, ends, form);
}

// The builders set the ends in place: a value that passes costs the range's making too.
namespace {
void setEnd(End& e, EndKind kind, float at, const Words& of) {
  e.kind = kind;
  e.at = at;
  e.of = of;
}
}  // namespace

Range between(float low, float high, Words of) {
  Range r;
  setEnd(r.low, EndKind::kRounded, low, of);
  setEnd(r.high, EndKind::kRounded, high, of);
  return r;
}

Range atMost(float limit, Words of) {
  Range r;
  if (sound(limit)) setEnd(r.high, EndKind::kRounded, limit, of);
  return r;
}

Range sizeAtMost(float limit, Words of) {
  if (!sound(limit)) return {};
  return between(-limit, limit, std::move(of));
}

Range betweenPrinted(float low, double printed, Words of) {
  Range r;
  setEnd(r.low, EndKind::kRounded, low, of);
  setEnd(r.high, EndKind::kPrinted, static_cast<float>(printed), of);
  r.high.printed = printed;
  return r;
}

}  // namespace ranges
}  // namespace qv
