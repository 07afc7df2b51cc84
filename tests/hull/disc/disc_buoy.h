// The discus buoy of the disc tests as its page 5 and 6 give it: a flat cylinder of radius 20 ft and
// draft 6 ft in sea water of 64 lb/ft^3, displacement 482.5486 kips (pi 20^2 6 ft^3), waterplane
// 1256.6371 ft^2, KB 3 ft, KG 4 ft, KML = KMT 19.6667 ft, gyradii 8, 8 and 12 ft. The hull tests
// build their data set on it (disc_data_set.h), the checks of the data set their disc buoy.
#pragma once

#include "dataset/tpcm.h"

namespace qv::testing_support {

inline void setDiscBuoy() {
  Tpcm& t = TPCM;
  t.VESTYP = 4;
  t.DWATR = 64.0f;
  t.TDISPL = 482.5486f;
  t.TAWP = 1256.6371f;
  t.VKB = 3.0f;
  t.VKG = 4.0f;
  t.VKML = 19.6667f;
  t.VKMT = 19.6667f;
  t.TDRAFT = 6.0f;
  t.TPGYR = 8.0f;
  t.TRGYR = 8.0f;
  t.YGYR = 12.0f;
}

}  // namespace qv::testing_support
