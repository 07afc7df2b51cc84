// The mooring's load-offset curve as the slow drift reads it: the offset X(H) of the column's top
// under the horizontal load H, as the column's own statics give it. The statics sample the curve in
// their load-offset table, whose chords and reach are the table's, not the mooring's: a spring read
// off a chord follows how finely the table samples the curve, and a state read off the last
// interval follows how far it reaches. So the spring at the mean load is the curve's slope there
// (curveSpring), and a displaced state of the low-frequency motion is found on the curve itself,
// inside the table or past it, or shown to lie past every load the column holds it at
// (DisplacedStates).
//
// A displaced state is the offset at which the work the mooring stores beyond the mean state equals
// the work of the linear motion: an amplitude A about the mean load FE on the spring K asks for
// K A^2 / 2 + A |FE| (the energy rule of the low-frequency correction); on a curve that stiffens
// the offset comes short of the mean offset plus A and its load exceeds FE + K A, on one that
// softens the other way. A column whose members come into line stores a finite work however large
// its load: a state asking for more is held by no load (the column goes taut first).
//
// One home: the slow drift (SLOMOR's spring SPRNGX), its report (LOWPRT: the extreme motions of
// section V and the displaced states of section VI, whose storm peak RANOUT's low-frequency peaks
// read) and the buoyant riser's judge (checks/riser_judge), which weighs the storm's peak of a riser,
// changed or not, on the riser's own statics.
#pragma once

#include <functional>
#include <limits>
#include <vector>

namespace qv {

// The curve: the offset of the top [ft | m] under the horizontal load H [kips | t]; NaN where the
// column's statics find no equilibrium under H.
using OffsetCurve = std::function<double(double H)>;

// The spring of the curve at the load FE [kips/ft | t/m]: its slope there, by central differences a
// hundredth of FE either side (a hundredth of a hundredth of `scale`, a load small against the
// column's forces, where FE is smaller still; one-sided from FE where a side would fall below no
// load). X0 is the curve's offset at FE. NaN where the curve has no value about FE, infinity where it
// does not move.
double curveSpring(const OffsetCurve& curve, double FE, double X0, double scale);

// A displaced state: whether a load holds it, and where.
struct DisplacedState {
  bool held = false;
  double work = 0.0;       // the work the state asks for beyond the mean state [ft-kips | t-m]
  double load = 0.0;       // held: the load that holds it [kips | t]
  double offset = 0.0;     // held: the curve's offset there [ft | m]
  double excursion = 0.0;  // held: that offset less the mean's [ft | m]
  // Not held: how far the curve was followed, the last load at which the statics held the column
  // (the march's limit, where they found no equilibrium, or where the curve came within its noise of
  // its taut offset), its offset there, and the work the column stores beyond the mean state as far
  // as its curve goes (storedWork()), less than `work`.
  double lastLoad = 0.0;
  double lastOffset = 0.0;
  double storedWork = 0.0;
};

// The displaced states about the mean state (FE, X0) of the curve, whose spring there is K, of a
// column whose forces are of the order of `scale` [kips | t] (a load small against them, as
// curveSpring takes it), whose offset closes on `tautOffset` as its members come into line (NaN where
// that is not known). The curve is followed upward from FE as far as the states asked for need, never
// beyond `loadLimit`, in segments along which
//   X(H) = a + q H + r / (H + scale)^2
// through three points of the curve gives its offset: a straight mooring exactly, and a column coming
// into line, whose offset closes on its reach as the inverse square of its load, with one segment over
// loads many times the one before it. The segments follow one another from the mean load, each
// twice as long as the one before it unless halved where its slope at its start parts from the curve's
// before it by more than a thousandth, whatever the states asked for; each state is read inside a
// segment. The curve's offsets carry the noise of the statics that give them (some units of a float's
// last place): where no segment agrees that closely down to the length over which the curve's slope
// stands out of its noise, the longest one that agrees within what the noise does to the slopes is
// kept, and from there on such agreement is enough, so that the march neither crawls nor ends on a
// noise. It ends where the curve truly ends: at the limit, where the statics find no equilibrium, where
// the offset falls by more than its noise across a step of the shortest length, or where it comes
// within its noise of the taut offset, whence the rest to taut is one piece of the inverse-square law.
// The points are kept, so that a state within the curve followed costs no statics, and the states
// asked for do not move one another. Amplitudes not above 0 are the mean state itself.
class DisplacedStates {
 public:
  DisplacedStates(OffsetCurve curve, double FE, double X0, double K, double scale, double loadLimit,
                  double tautOffset = std::numeric_limits<double>::quiet_NaN());

  // The state the amplitude A [ft | m] of the linear motion about the mean reaches.
  DisplacedState at(double A);

  // The work the column stores beyond the mean state as far as its curve goes: to where it goes taut
  // where its taut offset is known, else to where the curve was followed to its end.
  double storedWork();

  double meanLoad() const { return FE_; }
  double meanOffset() const { return X0_; }
  double spring() const { return K_; }

 private:
  // A piece of the curve from the load h0 (offset x0, work w0 beyond the mean) over dh: at h0 + t the
  // offset x0 + q t + r (g(h0 + t) - g(h0)), g(H) = 1 / (H + S)^2.
  struct Segment {
    double h0, x0, w0, dh, q, r, S;
    double offsetAt(double t) const;
    double slopeAt(double t) const;  // d offset / d load
    double workAt(double t) const;
  };
  bool extendTo(double work);  // follows the curve until the work reaches `work`; false where it ends first
  void endCurve(double h, double x, double w);  // the curve followed to its end at (h, x), work w
  DisplacedState within(const Segment& s, double work) const;

  OffsetCurve curve_;
  double FE_, X0_, K_, shift_, loadLimit_, tautOffset_;
  std::vector<Segment> segments_;
  bool ended_ = false;  // the curve ends where it was followed (the limit, or no equilibrium)
  bool noisy_ = false;  // the segments are kept within the noise of the curve's offsets from here on
  struct {
    double load = 0.0, offset = 0.0;
  } end_;  // where it was followed to
};

}  // namespace qv
