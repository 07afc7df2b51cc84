// The ranges the checks of a data set's values admit, and how a refusal names them: the algebra of
// the registry of bounds (checks/value_ranges), apart from its table of values.
//
// A bound of what a value is (the water's depth, a turn, the range in which a formula holds) takes
// a value within a float's rounding of it as that bound: aboveBound, belowBound, withinBounds. A value
// beyond the bound is the bound when it lies within kBoundUlps units in the last place of a 4-byte
// float of it (what an estimator or a unit conversion of this program writes where it means the
// bound), or when it reads as the bound where a message shows both (messageValue: two decimals, or
// five significant digits in E form), so that no refusal shows a value that reads as inside the range
// it names. Any other value beyond is beyond: where kBoundUlps units reach less than half a hundredth
// (below about 10,000) the first value refused reads one print unit beyond; where they reach
// further the first value refused lies kBoundUlps + 1 units beyond, and the end a refusal names is
// the last value taken, rounded inward (1000000.25 for a bound of 1,000,000), so that the end typed as
// printed passes and every figure beyond it fails. A bound of 0 is exact: the floats beside it are
// subnormal, which no quantity of a data set is, and a value below 0 however small reads below it
// ("-0.00", "-4.2039E-45"); the checks of sign (above 0, 0 or more) compare exactly alike. A value
// that is no number lies beyond every bound; a bound that is no number holds no finite value. Every
// stage that reads such a value where it tests the bound again takes it as the checks take it
// (takenAsBound).
//
// A bound that exists because a report's field must print the value is the largest figure, in
// hundredths, whose every printed consequence fits, with a margin wider than the rounding of the
// stages that print what follows from it: abovePrintedBound compares exactly, a value beyond when its
// two decimals in a fixed field read beyond the figure, and the refusal names the figure in that
// fixed form (never the E form).
//
// Every check of a value admits a range of it (its need, its bound, its being no subnormal float, the
// checks of other findings about it). Each check decides by its own comparison, and a value that
// passes costs those comparisons: the checks that admit a value together (`together`) are judged one
// by one, and the range they admit together, the ends a search finds and the words of a refusal are
// composed only where a refusal names them (rangeText).
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/advised_amount.h"  // AmountForm

namespace qv {

inline constexpr int kBoundUlps = 4;
bool aboveBound(float x, float high);
bool belowBound(float x, float low);
// Neither below `low` nor above `high`.
bool withinBounds(float x, float low, float high);
// `x` as the checks take it, and every stage with them: `low` or `high` where the checks take it as
// that end of the range, itself otherwise.
float takenAsBound(float x, float low, float high);

// Beyond the figure `printed` (on the hundredth) of a bound that a report's field sets; a value that
// is no number lies beyond it.
bool abovePrintedBound(float x, double printed);

namespace ranges {

// A function a range holds for a refusal or a rare comparison: null in most ranges, so held by a
// shared pointer, which a range copies, moves and drops at the cost of a pointer.
template <class Signature>
class Held;
template <class Result, class... Args>
class Held<Result(Args...)> {
 public:
  Held() = default;
  template <class Function>
    requires(std::is_invocable_r_v<Result, const Function&, Args...> && !std::is_same_v<std::decay_t<Function>, Held>)
  Held(Function f) : f_(std::make_shared<const std::function<Result(Args...)>>(std::move(f))) {}
  Result operator()(Args... args) const { return (*f_)(args...); }
  explicit operator bool() const { return f_ != nullptr; }

 private:
  std::shared_ptr<const std::function<Result(Args...)>> f_;
};

// What a refusal says of an end or a range: a text fixed in the program, a text the caller made, or
// one composed from figures of the data set when a refusal names it (a lambda returning the text,
// holding what it needs by value).
class Words {
 public:
  Words() = default;
  Words(const char* text) : fixed_(text) {}
  Words(std::string_view text) : fixed_(text) {}
  Words(std::string text);
  template <class Compose>
    requires(std::is_invocable_r_v<std::string, const Compose&> && !std::is_convertible_v<Compose, std::string_view> &&
             !std::is_convertible_v<Compose, std::string>)
  Words(Compose compose) : compose_(std::move(compose)) {}

  std::string text() const { return compose_ ? compose_() : std::string(fixed_); }
  // Says nothing (composing the text where a lambda makes it).
  bool empty() const { return compose_ ? compose_().empty() : fixed_.empty(); }
  // Holds no text and nothing to compose one: empty without composing.
  bool blank() const { return !compose_ && fixed_.empty(); }

 private:
  std::string_view fixed_;
  Held<std::string()> compose_;
};

// One end of a range.
struct End {
  enum class Kind {
    kNone,     // no end on this side
    kRounded,  // a bound of what the value is, taken within a float's rounding (aboveBound, belowBound)
    kExact,    // the end itself inside, compared exactly
    kOpen,     // the end itself outside, compared exactly ("above 0")
    kPrinted,  // the figure of a report's field, an upper end (abovePrintedBound)
  };
  Kind kind = Kind::kNone;
  float at = 0.0f;        // where the check compares
  double printed = 0.0;   // kPrinted: the figure, on the hundredth
  Words shown = {};       // the end as a message names it, where the kind's own naming does not serve
  Words of = {};          // what sets it, said beside it
  // An end that a search finds (the figure a message names, rounded toward the side that works): it
  // lies within `reach` of `at`, and `found` gives it; a value farther from `at` than that is judged
  // without the search.
  Held<End()> found = {};
  float reach = 0.0f;
};
using EndKind = End::Kind;

End rounded(float at, Words of = {});
End exactly(float at, Words of = {});
End openAt(float at, Words of = {});
End printedAt(double printed, Words of = {});
// An end found by `find` where a value lies within `reach` of `near`.
End foundNear(float near, float reach, Held<End()> find);

inline constexpr std::string_view kValueNoun = "a value";

// What a check admits: from `low` to `high`, less a hole of the values whose size lies below the
// hole's end (0 apart, where `zero` keeps it); or, where `parts` holds checks, what they all admit.
struct Range {
  End low, high;
  End hole = {};
  bool zero = true;
  Words zeroOf = {};                       // what 0 stands for, said beside it
  std::string_view noun = kValueNoun;
  std::string_view unit = {};              // said after the figure of the upper end: " knots"
  Words text = {};                         // the range in words of its own, while no other check narrows it
  Held<bool(float)> refuses = {};  // the check's own comparison, where its ends do not make it
  std::vector<Range> parts = {};           // checks judged one by one, named together
};

// Whether the checks of `r` refuse `x`: each by its own comparison.
bool refuses(const Range& r, float x);

// What `a` and `b` admit together: judged one by one, named as one range (the nearer end on each
// side, the wider hole, 0 where both take it; the words of either where the other narrows nothing).
Range together(Range a, Range b);

// The range as a refusal names it: "a value from 0.00 to 23.62 (half the beam, page 5, item 9)".
std::string rangeText(const Range& r);

// The refused value `x` as a refusal shows it beside the range of `r` it names, in `form`: as
// amountText writes it, or, where that reads as an end the refusal names, with the further decimals
// that tell it from that end (shownBeside, util/advised_amount), so that no refusal reads as refusing
// the figure it asks for.
std::string refusedValueText(const Range& r, float x, AmountForm form = AmountForm::kMessage);

// The figure a refusal names for a lower end, and for an upper end: the last value its comparison
// takes, rounded inward to the figure a message prints, or the end's own `shown`.
std::string lowFigure(const End& low);
std::string highFigure(const End& high);

// The first value that `low` takes in, the last that `high` does (composing what a search finds).
float firstAdmitted(const End& low);
float lastAdmitted(const End& high);
// The last value the checks of `r` take in at its upper side, every check of it together.
float lastAdmitted(const Range& r);

// Builders of the common ranges. `sound`: a reference value that can bound another (finite and
// above 0); a bound leaning on an unsound one bounds nothing, that value's own finding naming it.
inline bool sound(float reference) { return std::isfinite(reference) && reference > 0.0f; }
Range between(float low, float high, Words of = {});
// At most `limit`, another value of the data set named by `of`; nothing while that value is unsound.
Range atMost(float limit, Words of);
// In size at most `limit`.
Range sizeAtMost(float limit, Words of);
// From `low`, a bound of what the value is, to the figure `printed` of a report's field, named as
// the field prints it; `of` says what the range is.
Range betweenPrinted(float low, double printed, Words of);

// The largest float that aboveBound takes as `high`, the smallest that belowBound takes as `low`.
float largestTaken(float high);
float smallestTaken(float low);

}  // namespace ranges
}  // namespace qv
