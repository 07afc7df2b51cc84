/*
 * Decides a run's stages from FRESLM, LQUAS and LDYN: statics always, then free dynamics, or the
 * vessel stages with attached dynamics.
 */
#include "dataset/run_stages.h"

#include "dataset/tpcm_codes.h"

namespace qv {

RunStages stagesRun(const Tpcm& t) {
  RunStages stages = RunStage::kStatics;
  if (t.FRESLM != 0) return t.LDYN != 0 ? stages | RunStage::kFreeDynamics : stages;
  if (!vesselAnalysed(t.FRESLM, t.LQUAS)) return stages;
  stages = stages | RunStage::kVesselPasses | RunStage::kCurrentProfile | RunStage::kSlowDrift |
           RunStage::kLowFrequencyReport;
  return t.LDYN != 0 ? stages | RunStage::kAttachedDynamics : stages;
}

}  // namespace qv
