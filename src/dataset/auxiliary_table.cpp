/*
 * Interpolates the user's table of forces against offsets spaced OFFINC apart to give the
 * auxiliary offset at a load.
 */
#include "dataset/auxiliary_table.h"

#include "dataset/tpcm.h"
#include "numlib/interpolation.h"

namespace qv {

float auxiliaryOffset(float H) {
  const Tpcm& t = TPCM;
  if (t.AUXTBL == 0) return 0.0f;
  Arr<float, kMaxTablePoints> offsets{};
  // The offsets start at 0: with OFFINC 2, points 1, 2 and 3 sit at 0, 2 and 4.
  for (int k = 1; k <= t.NUMTAB; ++k) offsets(k) = static_cast<float>(k - 1) * t.OFFINC;
  int range = 0;
  int i = 1;
  float extra = 0.0f;
  BSRCH(t.AUXFOR.data(), H, range, i, t.NUMTAB);
  INTERP(t.AUXFOR.data(), offsets.data(), H, extra, i);
  return extra;
}

}  // namespace qv
