#include "numlib/load_offset_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace qv {

namespace {

// The spring's step: a hundredth of the load, where the curve's rounding (its statics resolved to
// neighbouring floats) is some ten-thousandths of the difference and its bend a ten-thousandth.
constexpr double kSpringStep = 0.01;

// A segment is kept where its slope at its start parts from the curve's slope there (the slope of the
// segment before it, or the spring at the mean) by no more than this share of it: the states it holds
// then lie within some millionths of their excursion and some hundred-thousandths of their load of
// the curve's. Where the column comes into line its offset closes on its reach as the inverse square
// of the load, which a segment follows closely, so that the segments grow there.
constexpr double kSlopeAgreement = 1.0E-3;

// The rounding of an offset of the curve that the agreement allows for: a float's last place or so,
// which a short segment's slope carries over its length.
constexpr double kOffsetRounding = 4.0 * std::numeric_limits<float>::epsilon();

// The noise of an offset of the curve, as a share of it: the column's statics work in floats, resolve
// their angles to neighbouring floats and sum the members' reaches, and an offset lands up to about a
// dozen units of a float's last place from its neighbours' trend, differently from one search to the
// next. Where the agreement above holds for no segment down to the shortest the curve resolves, the
// noise blurs the slopes it compares, and from there on a segment is kept where they agree within
// what the noise moves them.
constexpr double kOffsetNoise = 16.0 * std::numeric_limits<float>::epsilon();

// How far the noise of the three offsets through which a segment is fitted, and of the segment before
// it, moves the slope at their junction, in offsets' noises over the segment's length: the slope at a
// segment's start takes its three offsets with weights of 3, 4 and 1 over its length, the one at the
// end of the segment before it, half as long at least, the same over that length.
constexpr double kSlopeNoise = 24.0;

// A segment whose rise on the curve's slope is below this many offsets' noise resolves nothing of the
// curve that the noise does not blur: where a longer one agrees within the noise, the march halves no
// segment below it.
constexpr double kResolvedRise = 64.0;

// The segments follow one another from the mean load whatever states are asked for, so that a state
// is the same however many were asked for before it: the first a quarter of the mean load long (of a
// load small against the column's forces, where the mean load is smaller), each twice the one before
// it unless it must be halved.
constexpr double kFirstSegment = 0.25;
constexpr double kGrowth = 2.0;

// No segment is shorter than this share of its starting load (of 1 kip or tonne at least): a curve
// with a kink (an auxiliary table's corner) takes a segment this short across it, on its chord, and
// a curve that falls by more than its noise across one turns back there.
constexpr double kShortestSegment = 1.0E-5;

// Where the curve has come within this many offsets' noise of its taut offset the march ends: further
// on, its rise is lost in the noise, whose share of the load over the rest (the load times the noise,
// far beyond the work left) would be taken for work. The rest closes on the taut offset as the inverse
// square of the load, which holds well this close, and is one piece of that law.
constexpr double kTautRise = 128.0;

// The last piece of a curve that closes on its taut reach, as loads go, in loads of the piece's start
// (of 1 kip or tonne at least): far beyond any load a member carries, where the piece holds all but a
// vanishing share of the work left to taut.
constexpr double kTailLength = 1.0E12;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double curveSpring(const OffsetCurve& curve, double FE, double X0, double scale) {
  const double step = kSpringStep * std::max(std::fabs(FE), kSpringStep * std::fabs(scale));
  if (!(step > 0.0) || !std::isfinite(step)) return kNaN;
  const double up = curve(FE + step);
  double slope = kNaN;
  if (FE - step >= 0.0) {
    slope = (up - curve(FE - step)) / (2.0 * step);
  } else {
    slope = (4.0 * up - 3.0 * X0 - curve(FE + 2.0 * step)) / (2.0 * step);
  }
  if (std::isnan(slope)) return kNaN;
  return slope == 0.0 ? std::numeric_limits<double>::infinity() : 1.0 / slope;
}

namespace {

// g(h0 + t) - g(h0) for g(H) = 1 / (H + S)^2, formed without the difference of two near values.
double inverseSquareRise(double h0, double t, double S) {
  const double y0 = h0 + S;
  const double y = y0 + t;
  return -t * (y + y0) / (y * y * y0 * y0);
}

}  // namespace

double DisplacedStates::Segment::offsetAt(double t) const { return x0 + q * t + r * inverseSquareRise(h0, t, S); }

double DisplacedStates::Segment::slopeAt(double t) const {
  const double y = h0 + t + S;
  return q - 2.0 * r / (y * y * y);
}

double DisplacedStates::Segment::workAt(double t) const {
  // The load times the slope, integrated from h0: q H over the load, and with y = H + S the r part
  // (y - S)(-2 r / y^3), whose integral is r (2 / y - S / y^2).
  const double y0 = h0 + S;
  const double y = y0 + t;
  const double inverseRise = -t / (y * y0);  // 1/y - 1/y0
  return w0 + q * t * (h0 + 0.5 * t) + r * (2.0 * inverseRise - S * inverseSquareRise(h0, t, S));
}

DisplacedStates::DisplacedStates(OffsetCurve curve, double FE, double X0, double K, double scale, double loadLimit,
                                 double tautOffset)
    : curve_(std::move(curve)),
      FE_(FE),
      X0_(X0),
      K_(K),
      shift_(std::fabs(scale) > 0.0 ? std::fabs(scale) : std::max(std::fabs(FE), 1.0)),
      loadLimit_(loadLimit),
      tautOffset_(tautOffset) {}

DisplacedState DisplacedStates::at(double A) {
  DisplacedState state;
  if (!(A > 0.0)) {
    state.held = true;
    state.load = FE_;
    state.offset = X0_;
    return state;
  }
  state.work = 0.5 * K_ * A * A + A * std::fabs(FE_);
  if (std::isfinite(state.work) && extendTo(state.work)) {
    for (const Segment& s : segments_)
      if (state.work <= s.workAt(s.dh)) return within(s, state.work);
  }
  state.held = false;
  state.lastLoad = end_.load;
  state.lastOffset = end_.offset;
  state.storedWork = storedWork();
  return state;
}

double DisplacedStates::storedWork() {
  (void)extendTo(std::numeric_limits<double>::infinity());
  return segments_.empty() ? 0.0 : segments_.back().workAt(segments_.back().dh);
}

void DisplacedStates::endCurve(double h, double x, double w) {
  ended_ = true;
  end_ = {h, x};
  // Past the last load followed, a column coming into line closes on its taut reach as the inverse
  // square of the load: the work left to taut is held on that piece.
  const double left = tautOffset_ - x;
  if (!(left >= 0.0) || !std::isfinite(left)) return;
  const double y = h + shift_;
  segments_.push_back({h, x, w, kTailLength * std::max(std::fabs(h), 1.0), 0.0, -left * y * y, shift_});
}

bool DisplacedStates::extendTo(double work) {
  for (;;) {
    const bool first = segments_.empty();
    const Segment* last = first ? nullptr : &segments_.back();
    const double h0 = first ? FE_ : last->h0 + last->dh;
    const double x0 = first ? X0_ : last->offsetAt(last->dh);
    const double w0 = first ? 0.0 : last->workAt(last->dh);
    if (work <= w0) return true;
    if (ended_) return false;
    if (tautOffset_ - x0 <= kTautRise * kOffsetNoise * std::fabs(x0)) {
      endCurve(h0, x0, w0);
      continue;
    }
    const double s0 = first ? 1.0 / K_ : last->slopeAt(last->dh);
    const double shortest = kShortestSegment * std::max(std::fabs(h0), 1.0);
    double dh = first ? kFirstSegment * std::max(std::fabs(FE_), kSpringStep * shift_) : kGrowth * last->dh;
    dh = std::min(std::max(dh, shortest), loadLimit_ - h0);
    if (!(dh > 0.0)) {
      endCurve(h0, x0, w0);
      continue;
    }
    // The least length over which the curve's slope stands out of its noise.
    const double resolved = s0 > 0.0 ? kResolvedRise * kOffsetNoise * std::fabs(x0) / s0 : 0.0;
    std::optional<Segment> withinNoise;  // the longest segment tried that agrees within the noise
    double xm = curve_(h0 + 0.5 * dh);
    double x1 = curve_(h0 + dh);
    for (;;) {
      Segment s{h0, x0, w0, dh, 0.0, 0.0, shift_};
      bool kept = false;
      const double noise = kOffsetNoise * std::max({std::fabs(x0), std::fabs(xm), std::fabs(x1)});
      if (std::isfinite(xm) && std::isfinite(x1)) {
        // Through (0, x0), (dh / 2, xm), (dh, x1): q t + r G(t) = x - x0 at both.
        const double tm = 0.5 * dh;
        const double Gm = inverseSquareRise(h0, tm, shift_);
        const double G1 = inverseSquareRise(h0, dh, shift_);
        const double det = tm * G1 - dh * Gm;
        s.r = (tm * (x1 - x0) - dh * (xm - x0)) / det;
        s.q = ((xm - x0) - s.r * Gm) / tm;
        const double parting = std::fabs(s.slopeAt(0.0) - s0);
        // The offset does not fall as the load rises anywhere on the segment (its slope is monotone
        // in the load); a curve flat below the least load its statics resolve stays flat.
        const bool rising = s.slopeAt(0.0) >= 0.0 && s.slopeAt(dh) >= 0.0 && std::isfinite(s.r);
        const double rounding = kOffsetRounding * std::max(std::fabs(x0), std::fabs(x1)) / dh;
        kept = rising && parting <= kSlopeAgreement * s0 + rounding;
        // The same within what the offsets' noise does to the slopes.
        const double slopeNoise = kSlopeNoise * noise / dh;
        const bool risingWithinNoise =
            s.slopeAt(0.0) >= -slopeNoise && s.slopeAt(dh) >= -slopeNoise && std::isfinite(s.r);
        const bool agreesWithinNoise =
            risingWithinNoise && parting <= kSlopeAgreement * std::fabs(s0) + slopeNoise;
        if (agreesWithinNoise && !withinNoise) withinNoise = s;
        kept = kept || (noisy_ && agreesWithinNoise);
      }
      if (kept) {
        segments_.push_back(s);
        break;
      }
      if (withinNoise && dh <= std::max(resolved, shortest)) {
        // Halved to where the noise blurs the slopes, the longest segment that agrees within it.
        noisy_ = true;
        segments_.push_back(*withinNoise);
        break;
      }
      if (dh <= shortest) {
        if (std::isfinite(xm) && std::isfinite(x1) && x1 >= x0 - 2.0 * noise) {
          // A kink in the curve (an auxiliary table's corner, the end of a flat): crossed on its chord.
          s.q = (x1 - x0) / dh;
          s.r = 0.0;
          segments_.push_back(s);
        } else {  // the statics end here, or the curve falls across the step
          endCurve(h0, x0, w0);
        }
        break;
      }
      dh *= 0.5;
      x1 = xm;
      xm = curve_(h0 + 0.5 * dh);
    }
  }
}

DisplacedState DisplacedStates::within(const Segment& s, double work) const {
  // The work rises along the segment (a rising load times a rising offset): bisected to the double on
  // the segment's model.
  double lo = 0.0;
  double hi = s.dh;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (s.workAt(mid) < work ? lo : hi) = mid;
  }
  const double t = hi;
  DisplacedState state;
  state.held = true;
  state.work = work;
  state.load = s.h0 + t;
  state.offset = s.offsetAt(t);
  state.excursion = state.offset - X0_;
  return state;
}

}  // namespace qv
