/*
 * Integrates spectra sampled on WAVCOM's wave grid through periodGridMoments. GRPSPC multiplies,
 * at each grid frequency, the spectrum half of DW above it by the spectrum half of DW below it,
 * integrates the products the same way and takes 8 times their zeroth moment.
 */
#include "waves/spectral_integration.h"

#include <cmath>

#include "numlib/interpolation.h"
#include "numlib/quadrature.h"
#include "waves/wavcom.h"

namespace qv {

void SMPINT(const float* F, float& M0, float& M2) { gridMoments(F, WAVCOM.W2.data(), M0, M2); }

void gridMoments(const float* F, const float* W2, float& M0, float& M2, const float* R2) {
  periodGridMoments(F, W2, wavePoints(), WAVCOM.DT, M0, M2, R2);
}

void GRPSPC(const float* PSD, float& SG, float DW) {
  const int n = wavePoints();
  SG = 0.0f;
  if (n < 2) return;  // no interval to interpolate in or integrate over
  const float* W = WAVCOM.W.data();
  // The spectrum at a frequency, 0 beyond the grid's ends.
  auto spectrumAt = [&](float w) {
    int IOUT = 0;
    int IL = 0;
    BSRCH(W, w, IOUT, IL, n);
    if (IOUT != 0) return 0.0f;
    float value = 0.0f;
    INTERP(W, PSD, w, value, IL);
    return value;
  };
  const float h = DW / 2.0f;
  float Q[kMaxWavePeriods] = {};
  for (int i = 1; i <= n; ++i) {
    // A shift below zero folds back: W 0.3 with DW 1.0 reads 0.8 and 0.2.
    const float a = std::fabs(WAVCOM.W(i) + h);
    const float b = std::fabs(WAVCOM.W(i) - h);
    Q[i - 1] = spectrumAt(a) * spectrumAt(b);
  }
  float M0 = 0.0f;
  float M2 = 0.0f;
  SMPINT(Q, M0, M2);
  SG = 8.0f * M0;
}

}  // namespace qv
