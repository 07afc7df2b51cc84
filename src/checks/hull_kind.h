// The hull model a data set selects, first match wins: VESTYP 1 the ship, VESTYP 2 the jack-up,
// SEMI_LIKE not 0 the semi-submersible, VESTYP 4 the discus buoy, else none. The one statement of
// that choice: the vessel-response dispatchers (hull/hull_model) call the selected model, and the
// registry of bounds (value_ranges) and the run's checks (run_checks) judge the hull as that model
// forms it, so that they give one verdict. Inline: the registry asks it many times over in the
// checks of a value that passes.
#pragma once

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "util/sim_types.h"

namespace qv {

enum class HullKind : int { kNone = 0, kShip = 1, kJackUp = 2, kSemi = 3, kDisc = 4 };
inline constexpr int kHullKinds = 5;

// The hull model of the data set in TPCM.
inline HullKind selectHull() {
  if (TPCM.VESTYP == VesselType::kShipVessel) return HullKind::kShip;
  if (TPCM.VESTYP == VesselType::kJackUp) return HullKind::kJackUp;
  if (TPCM.SEMI_LIKE != 0) return HullKind::kSemi;
  if (TPCM.VESTYP == VesselType::kDiscBuoy) return HullKind::kDisc;
  return HullKind::kNone;
}

// Whether the column-stabilised model takes the hull as a tension-leg platform, its tendons pulling
// it down and adding to its restoring: by the program that made the data set.
inline bool tensionLegHull() { return TPCM.CREATR == kSimYobrix || TPCM.CREATR == kSimWistole; }

}  // namespace qv
