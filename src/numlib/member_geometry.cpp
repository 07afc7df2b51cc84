/*
 * Computes the added-mass and added-moment integrals of an elliptic body, turns them into
 * coefficients, corrects an elliptic-section coefficient for a rectangular section, and places a
 * straight member against a horizontal level. ELPCOF picks an even point count from the body's
 * shape, stops the run on a degenerate shape, and warns about a large count once per caller flag.
 * It then sums ARGMAS or ARGMOM by Simpson's rule; both integrands take their factors from
 * factorsAt. COFCLC turns ELPCOF's integral into the coefficient. wetPart runs WPCHEK and, for a
 * member falling through the level, runs it again from P2.
 */
#include "numlib/member_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numlib/circle_constants.h"
#include "platform/units.h"
#include "util/console_io.h"
#include "util/fatal.h"
#include "util/flowing_lines.h"
#include "util/fortran_format.h"

namespace qv {

namespace {

constexpr float kQuarterTurn = kHalfPi;  // pi/2, the upper limit of the integrals [rad]
constexpr std::int32_t kMinPointsMass = 400;
constexpr std::int32_t kMinPointsMoment = 4000;
constexpr std::int32_t kWarnPoints = 7500;

// The point count chosen from the eccentricity: INT(max(2/A, 2/B, 2A, 2B)), truncated; more than
// kMostEllipsoidPoints (a degenerate ratio: 0, infinite or not a number) gives kMostEllipsoidPoints + 1.
std::int32_t pointsFromShape(float A, float B) {
  // Example: A = 0.25 and B = 4 give the terms 8, 0.5, 0.5 and 8, so 8 points, which ELPCOF then
  // raises to its minimum.
  const float largest = std::max({2.0f / A, 2.0f / B, 2.0f * A, 2.0f * B});
  // The negated test is also true when `largest` is NaN. A = 0 gives an infinite 2/A and so lands
  // here too.
  if (!(largest <= static_cast<float>(kMostEllipsoidPoints)) || std::isnan(A) || std::isnan(B)) return kMostEllipsoidPoints + 1;
  return static_cast<std::int32_t>(largest);
}

[[noreturn]] void refuseDegenerateBody(float A, float B, std::int32_t IUNIT, std::int32_t IIN) {
  std::vector<std::string> lines{""};
  addFlowingLines(lines, " ++> ",
                  "ELPCOF: an elliptic body with the squared axis ratios A = " + messageValue(A) + " and B = " +
                      messageValue(B) + " needs more than " + std::to_string(kMostEllipsoidPoints) +
                      " integration points: its dimensions are zero, too far apart or not numbers. Check the "
                      "dimensions of the body.");
  fatalStop("ELPCOF", IUNIT, lines, FatalWait::kPressReturn, IIN);
}

void warnManyPoints(std::int32_t NP, std::int32_t IUNIT, std::int32_t NMEM) {
  if (NMEM != 0) {
    writeRecord(IUNIT, " ++> Warning: Member " + fmtI(NMEM, 2) + " requires" + fmtI(NP, 7) +
                           " integration points");
  } else {
    writeRecord(IUNIT, " ++> Warning: A highly eccentric body requires" + fmtI(NP, 7) +
                           " integration points");
  }
  writeRecord(IUNIT, std::string("              in ELPCOF; this may result in") +
                         " pathological mass coefficients.");
  if (NMEM != 0) {
    writeRecord(IUNIT, std::string("              Consider using a less eccentric member model;") +
                           " this will not");
    writeRecord(IUNIT, "              appreciably affect your added mass estimates.");
  } else {
    writeRecord(IUNIT, "              Contact Kestrin to report this message.");
  }
}

// The factors shared by both integrands: c^2, 1 + lambda, 1 + A lambda, 1 + B lambda and the root of
// their product, each product rounded to a 4-byte float.
struct Factors {
  float c2, p1, pa, pb, root;
};

Factors factorsAt(float T, float A, float B) {
  const float lambda = std::tan(T);
  const float c = std::cos(T);
  Factors f;
  f.c2 = c * c;
  f.p1 = 1.0f + lambda;
  f.pa = 1.0f + A * lambda;
  f.pb = 1.0f + B * lambda;
  f.root = std::sqrt(f.p1 * f.pa * f.pb);
  return f;
}

}  // namespace

float ARGMAS(float T, float A, float B) {
  const Factors f = factorsAt(T, A, B);
  return 1.0f / (f.c2 * f.p1 * f.root);
}

float ARGMOM(float T, float A, float B) {
  const Factors f = factorsAt(T, A, B);
  return 1.0f / (f.c2 * f.pa * f.pb * f.root);
}

void ELPCOF(float A, float B, std::int32_t NPTS, std::int32_t ITYPE, float& C, std::int32_t IUNIT,
            std::int32_t IIN, std::int32_t& IWARN, std::int32_t NMEM) {
  std::int32_t NP = NPTS != 0 ? NPTS : pointsFromShape(A, B);
  // A count the caller passes in NPTS is held to the same limit as a chosen one.
  if (NP > kMostEllipsoidPoints || std::isnan(A) || std::isnan(B)) refuseDegenerateBody(A, B, IUNIT, IIN);
  // Simpson's rule needs an even number of intervals, so 7 becomes 8. The minimums are even, so
  // raising to them keeps the count even.
  if (NP % 2 != 0) NP += 1;
  NP = std::max(NP, ITYPE == 2 ? kMinPointsMoment : kMinPointsMass);

  // IWARN is 0 only until the first warning. After that, later calls skip the message and the
  // pause until the caller clears the flag.
  if (NP > kWarnPoints && IWARN == 0) {
    warnManyPoints(NP, IUNIT, NMEM);
    IWARN = 1;
    std::int32_t reply = 0;
    PRSRET(IUNIT, IIN, reply);
  }

  // Simpson's rule; the integrand is 1 at T = 0 and vanishes at pi/2.
  const float H = kQuarterTurn / static_cast<float>(NP);
  // The end weights are 1. At T = 0 the integrand is 1. The pi/2 end is left out because tan T is
  // unbounded there.
  float sum = 1.0f;
  for (std::int32_t j = 1; j <= NP - 1; ++j) {
    const float T = static_cast<float>(j) * H;
    const float weight = j % 2 != 0 ? 4.0f : 2.0f;
    const float value = ITYPE == 1 ? ARGMAS(T, A, B) : ARGMOM(T, A, B);
    sum += weight * value;
  }
  // With NP = 400, H = pi/800, and the weighted sum times H/3 gives C.
  C = sum * H / 3.0f;
}

float COFCLC(std::int32_t ITYPE, float C, float A, float B) {
  if (ITYPE == 1) return C / (2.0f - C);
  const float a = 1.0f / A;
  const float b = 1.0f / B;
  // When A == B, a - b is 0, so the coefficient is 0 for any C.
  return (a - b) * (a - b) * C / ((a + b) * (2.0f * a * b - C * (a + b)));
}

float RECTCM(float R) { return 1.215488f * std::pow(R, -0.14883f); }

void WPCHEK(const float* P1, const float* P2, float Z0, float* D, float* DC, float& XLEN, float& WLEN,
            float& FAC, std::int32_t& ICODE) {
  float sumSquares = 0.0f;  // accumulated in single precision
  for (int i = 0; i < 3; ++i) {
    D[i] = P2[i] - P1[i];
    sumSquares += D[i] * D[i];
  }
  XLEN = std::sqrt(sumSquares);
  for (int i = 0; i < 3; ++i) DC[i] = std::min(D[i] / XLEN, 1.0f);

  const float H1 = P1[2] - Z0;        // height of P1 above the level
  // H2 comes from H1 plus the rise along the member, not from P2[2] directly.
  const float H2 = XLEN * DC[2] + H1;  // height of P2 above the level
  if (H1 > 0.0f && H2 > 0.0f) {
    // Example: H1 = -2 and H2 = 3 give kMemberRising.
    ICODE = kMemberAbove;
  } else if (H1 <= 0.0f && H2 <= 0.0f) {
    ICODE = kMemberBelow;
  } else if (H1 <= 0.0f) {
    ICODE = kMemberRising;
  } else {
    ICODE = kMemberFalling;
  }

  if (ICODE == kMemberBelow) {
    WLEN = XLEN;
    FAC = 1.0f;
  } else if (ICODE == kMemberAbove) {
    WLEN = 0.0f;
    FAC = 1.0f;
  } else {
    // Example: a rising member with H1 = -2 and DC[2] = 0.5 gives FAC = 2 and WLEN = 4. For a
    // falling member with H1 = 2 and DC[2] = -0.5, WLEN is also 4.
    FAC = 1.0f / DC[2];
    WLEN = -H1 * FAC;
  }
}

WetPart wetPart(const float* P1, const float* P2, float Z0) {
  WetPart w{};
  w.start = P1;
  WPCHEK(P1, P2, Z0, w.D, w.DC, w.XLEN, w.WLEN, w.FAC, w.ICODE);
  // Rerun from the end at or below the level, so WLEN and D are measured from `start`.
  if (w.ICODE == kMemberFalling) {
    w.start = P2;
    WPCHEK(P2, P1, Z0, w.D, w.DC, w.XLEN, w.WLEN, w.FAC, w.ICODE);
  }
  return w;
}

}  // namespace qv
