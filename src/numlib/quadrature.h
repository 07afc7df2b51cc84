// Integration of a function over a finite interval by successive halving of the trapezoid rule with
// Romberg extrapolation (QATR), the weights of Simpson's rule for callers that sum tabulated values
// themselves (SEIVE, SMPFAC), and the moments of a spectrum on a grid uniform in period
// (periodGridMoments), which every stage's spectral moments and the checks of a typed spectrum take.
#pragma once

#include "numlib/function_ref.h"

namespace qv {

// Result codes of QATR.
inline constexpr int kQuadConverged = 0;
inline constexpr int kQuadRoundoff = 1;       // the change stopped decreasing; previous level's value
inline constexpr int kQuadNoConvergence = 2;  // NDIM < 2, or NDIM levels (or float resolution) used up

// Y = integral of FCT from XL to XU (XU < XL gives the negated integral). EPS is an absolute
// tolerance on the integral: the change of the extrapolated value between levels, times |XU - XL|.
// NDIM is the most halving levels and the length of the caller's work array AUX, which holds on
// return the extrapolation table of the last level (AUX(1) the integral divided by XU - XL). At least
// five levels are used when NDIM >= 5. FCT receives private copies of every abscissa. A function
// value that is not finite ends the integration with kQuadNoConvergence.
void QATR(float XL, float XU, float EPS, int NDIM, RealFunction FCT, float& Y, int& IER, float* AUX);

// Simpson weight W of point I over the points I1..IN: 1 at either end, else 4 when I - I1 is odd
// and 2 when it is even.
void SEIVE(int I, int I1, int IN, float& W);
// Simpson weight W of point I over the points 1..N (N odd): 4 for even I, 1 for I = 1 or N, else 2.
void SMPFAC(int I, int N, float& W);

// M0 = integral of F d omega and M2 = integral of R2 F d omega (R2 = W2 where it is null) over a grid
// of n points uniform in period at the step DT [s], F[0..n-1] the spectrum at the grid points and
// W2[0..n-1] their squared frequencies [rad^2/s^2]: Simpson's rule in T with d omega = omega^2 dT /
// (2 pi). An odd n is exact Simpson 1, 4, 2, ..., 4, 1; an even n closes the last three intervals with
// Simpson's 3/8 rule; two points take the trapezoid rule and a single point gives 0.
void periodGridMoments(const float* F, const float* W2, int n, float DT, float& M0, float& M2,
                       const float* R2 = nullptr);

}  // namespace qv
