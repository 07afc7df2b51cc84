// Which stages a run of the data set takes: one decision, read by the runner, which runs them in
// this order (run/analysis_run), and by the registry of bounds, which checks a value wherever a stage
// that runs reads it (checks/value_ranges).
//
//   free SALM (FRESLM not 0)    the statics; then the free SALM's wave-frequency dynamics when LDYN
//                               is not 0
//   attached, LQUAS 0           the statics only
//   attached, LQUAS not 0       the vessel passes, the current profile, the statics, the slow drift
//                               (with a buoyant riser's judge), the low-frequency report; then the
//                               attached SALM's wave-frequency dynamics when LDYN is not 0
#pragma once

#include <cstdint>

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"

namespace qv {

// The stages of a run, in the order a run takes them.
enum class RunStage : std::uint8_t {
  kVesselPasses,        // VESL1, VESL2 and VESL3 with the hull models
  kCurrentProfile,      // CURPROF_INIT
  kStatics,             // STSALM
  kSlowDrift,           // SLOMOR with the low-frequency loads and the buoyant riser's judge
  kLowFrequencyReport,  // LOWPRT
  kAttachedDynamics,    // DYNSLM with the statistics
  kFreeDynamics,        // FREMOT with the statistics
};
inline constexpr RunStage kRunStageOrder[] = {RunStage::kVesselPasses,       RunStage::kCurrentProfile,
                                              RunStage::kStatics,            RunStage::kSlowDrift,
                                              RunStage::kLowFrequencyReport, RunStage::kAttachedDynamics,
                                              RunStage::kFreeDynamics};

// A set of stages.
class RunStages {
 public:
  constexpr RunStages() = default;
  constexpr RunStages(RunStage stage) : bits_(bit(stage)) {}
  constexpr RunStages operator|(RunStages other) const { return RunStages(bits_ | other.bits_); }
  constexpr bool has(RunStage stage) const { return (bits_ & bit(stage)) != 0; }
  // Whether the two sets share a stage.
  constexpr bool meets(RunStages other) const { return (bits_ & other.bits_) != 0; }
  constexpr bool empty() const { return bits_ == 0; }

 private:
  constexpr explicit RunStages(unsigned bits) : bits_(bits) {}
  static constexpr unsigned bit(RunStage stage) { return 1u << static_cast<unsigned>(stage); }
  unsigned bits_ = 0;
};
constexpr RunStages operator|(RunStage a, RunStage b) { return RunStages(a) | RunStages(b); }

// The stages a run of the data set `t` takes. Inline: the registry asks it of every value it judges.
inline RunStages stagesRun(const Tpcm& t) {
  RunStages stages = RunStage::kStatics;
  if (t.FRESLM != 0) return t.LDYN != 0 ? stages | RunStage::kFreeDynamics : stages;
  if (!vesselAnalysed(t.FRESLM, t.LQUAS)) return stages;
  stages = stages | RunStage::kVesselPasses | RunStage::kCurrentProfile | RunStage::kSlowDrift |
           RunStage::kLowFrequencyReport;
  return t.LDYN != 0 ? stages | RunStage::kAttachedDynamics : stages;
}

}  // namespace qv
