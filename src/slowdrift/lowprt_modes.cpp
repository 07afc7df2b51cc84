// Section V of the low-frequency report: the three low-frequency modes (LOWPK3) with the
// preparation that turns the mode records of EQUILB into amplitudes, and the nonlinear correction
// of a motion amplitude through the energy table (NLNCR3).
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "checks/column_reach.h"
#include "dataset/tpcm.h"
#include "hull/equilb.h"
#include "numlib/circle_constants.h"
#include "numlib/interpolation.h"
#include "numlib/load_offset_curve.h"
#include "numlib/load_offset_table.h"
#include "numlib/storm_peak.h"
#include "platform/units.h"
#include "slowdrift/ergcom.h"
#include "slowdrift/lowprt.h"
#include "slowdrift/lowprt_parts.h"
#include "slowdrift/moment_sources.h"
#include "slowdrift/slomor.h"
#include "statics/column_at_load.h"
#include "statics/data_lines.h"
#include "statics/solve.h"
#include "util/fatal.h"
#include "util/flowing_lines.h"
#include "util/console_io.h"
#include "util/fortran_format.h"
#include "util/sim_types.h"

namespace qv {

namespace {

// The most probable largest of the cycles of a storm of DURATN hours at the frequency omega [rad/s],
// in standard deviations.
float peakFactor(float omega) { return stormPeakFactor(stormCycles(TPCM.DURATN, omega)); }

// The seven variances of a mode record, each replaced by its square root times scale.
void varianceToAmplitude(LowModeRecord& R, float scale) {
  for (float* v : {&R.VARTOT, &R.VARWND, &R.VARCUR, &R.VARWAV, &R.VARSWL, &R.VWVDG, &R.VSWDG})
    *v = std::sqrt(*v) * scale;
}

}  // namespace

namespace {

// A load far beyond any that a report prints: the curve is followed no further in search of a state
// [kips | t]. A state held beyond the report's fields stops where its loads are printed; one not held
// up to here is held by no load.
constexpr double kCurveReach = 1.0E6;

// The offset of the column's top, as its curve gives it (from the lowest free joint), with its
// members in line from the lowest free joint to the height of its top; none where they do not reach
// the height, an auxiliary table adds its own offsets or the table is the only curve.
double tautOffset() {
  const Solve& s = SOLVE;
  double length = 0.0;
  for (std::int32_t m = 1; m <= s.NCON; ++m) length += s.CNLEN(m);
  if (TPCM.AUXTBL != 0 || !columnCurveSearched()) return std::numeric_limits<double>::quiet_NaN();
  return inLineReach(length, s.YOKBOT);
}

// The mean state on the column's own curve, and its displaced states.
DisplacedStates meanStates(const LowReportRun& run) {
  return DisplacedStates(columnOffsetCurve, run.FEQ, run.X0, ERGCOM.SPRNGX, mooringLoadScale(), run.FEQ + kCurveReach,
                         tautOffset());
}

// The stop where no load holds a state the report needs.
[[noreturn]] void stopUnheld(const LowReportRun& run, float A, const DisplacedState& state, const std::string& what) {
  const Tpcm& t = TPCM;
  const Equilb& q = EQUILB;
  const float X0 = run.X0 - q.OFFSET(1);
  std::string text = "LOWPRT: no load holds " + what + ". Its amplitude of " + lengthText(A) +
                     " beyond the mean offset of " + lengthText(X0) + " (to " + lengthText(X0 + A) +
                     " on the spring of the mean load, " + messageValue(ERGCOM.SPRNGX) +
                     (t.NUNTS == kEnglishUnits ? " kips/ft" : " t/m") + ") asks the mooring for " + messageValue(state.work) +
                     momentLabel() + " of work beyond the mean state";
  const std::string stored = messageValue(state.storedWork) + momentLabel();
  const auto lastReached = [&] {
    return "; up to the load of " + forceText(static_cast<float>(state.lastLoad)) + ", " +
           lengthText(static_cast<float>(state.lastOffset) - q.OFFSET(1)) + " out, the column stores " + stored + ".";
  };
  if (!columnCurveSearched()) {
    // Without a column whose statics reach past the table, the table is all the run knows of the
    // mooring: the state lies past its end, not past what the mooring can hold.
    const std::string where = t.NELEM == 0 ? "The last load of the auxiliary static offset table (page 3, item 11)"
                                           : "The maximum horizontal load on Salm (page 2, item 2)";
    text += lastReached() + " The load-offset table is the mooring's only curve, and the state lies past its end. " +
            where + ", now " + forceText(t.NELEM == 0 ? t.AUXFOR(t.NUMTAB) : t.TLOAD) +
            ", raised until the table holds the state, or a calmer sea or swell (pages 15 and 16), lighter wind "
            "and current (pages 11 and 12) or more damping of the surge (page 4, items 2 and 3) can.";
    fatalStop("LOWPRT", t.EDUNIT, flowingLines(" ++> ", text), FatalWait::kPressReturn, kKeyboardUnit);
  }
  const double taut = tautOffset();
  if (std::isfinite(taut)) {
    // What the column stores is its own up to taut, whatever load its statics were followed to.
    text += ". It goes taut " + lengthText(static_cast<float>(taut) - q.OFFSET(1)) +
            " out, its members in line from the anchor to the attachment, and from the mean state up to there it "
            "stores " + stored + ".";
  } else {
    text += lastReached();
  }
  text += " A larger load-offset table cannot hold the state. A calmer sea or swell (pages 15 and 16), lighter "
          "wind and current (pages 11 and 12), more damping of the surge (page 4, items 2 and 3) or a column "
          "that reaches further and stores more work before it goes taut (its elements, page 3; the water "
          "depth, page 1, item 4; the attachment, page 3, item 14) can.";
  fatalStop("LOWPRT", t.EDUNIT, flowingLines(" ++> ", text), FatalWait::kPressReturn, kKeyboardUnit);
}

}  // namespace

SurgeState displacedSurge(LowReportRun& run, float A, const std::string& what) {
  const Tpcm& t = TPCM;
  const Equilb& q = EQUILB;
  const Ergcom& e = ERGCOM;
  if (t.LSPM == 0) {
    // The spread mooring's correction reads the energy table as it stands.
    SurgeState state;
    std::int32_t interval = 1;
    NLNCR3(e.SRGERG.data(), run.E0, q.OFFSET.data(), A, state.excursion, e.SPRNGX, run.FEQ, run.X0, t.NUMTAB, interval,
           t.LSPM);
    float deviation = 0.0f;
    NLNCR3(e.SRGERG.data(), run.E0, q.HLOAD.data(), A, deviation, e.SPRNGX, run.FEQ, run.FEQ, t.NUMTAB, interval,
           t.LSPM);
    state.load = run.FEQ + deviation;
    return state;
  }
  if (!run.states) run.states.emplace(meanStates(run));
  const DisplacedState state = run.states->at(A);
  if (!state.held) stopUnheld(run, A, state, what);
  return {static_cast<float>(state.excursion), static_cast<float>(state.load)};
}

void prepareDynamics(LowReportRun& run) {
  const Tpcm& t = TPCM;
  Equilb& q = EQUILB;
  run.E0 = tableEnergyAtOffset(q.OFFSET.data(), ERGCOM.SRGERG.data(), t.NUMTAB, run.X0);
  q.FSGPK = peakFactor(q.WSURG);
  q.FLOPK = peakFactor(q.WYAWLO);
  q.FHIPK = peakFactor(q.WYAWHI);
  q.NETARM = std::fabs(q.YAWARM) + run.X0 - q.OFFSET(1);
  varianceToAmplitude(q.MODREC(1), 1.0f);
  // The low mode turns the vessel about the mooring point: its rotation becomes a lateral motion at
  // the yaw arm.
  varianceToAmplitude(q.MODREC(2), q.NETARM);
  varianceToAmplitude(q.MODREC(3), 1.0f);
  run.prepared = true;
}

float sigmaMultiple() { return TPCM.ONETWO != 0 ? 1.0f : 2.0f; }
std::string sigmaWord() { return TPCM.ONETWO != 0 ? "One" : "Two"; }

void writeSectionFive(LowReportRun& run) {
  Tpcm& t = TPCM;
  const Equilb& q = EQUILB;
  const std::int32_t u = t.IUNIT;
  PAGE(u, t.EDUNIT, 1, 99);
  writeRecord(u, " ***********          V.  LOW-FREQUENCY DYNAMICS SUMMARY        ***********");
  LINES(u, 2);
  const std::string_view headings[] = {
      " Long-period single-amplitude surge motions:",
      " Long-period single-amplitude \"sway\" motions (low sway-yaw mode):",
      " Long-period single-amplitude \"yaw\" motions (high sway-yaw mode):",
  };
  const std::int32_t userDamping[] = {t.LSGLFD, t.LSWLFD, t.LYWLFD};
  // The surge, and every mode of a spread mooring, reach their offsets through the work the mooring
  // stores.
  const CorrectedMotion corrected = [&run](float A, const std::string& what) {
    return displacedSurge(run, A, what).excursion;
  };
  for (int mode = 1; mode <= 3; ++mode) {
    writeRecord(u, "");
    writeRecord(u, headings[mode - 1]);
    writeRecord(u, "");
    const bool correctedMode = mode == 1 || t.LSPM == 0;
    LOWPK3(q.MODREC(mode), correctedMode ? corrected : CorrectedMotion{}, userDamping[mode - 1], mode, t.LOWMOT,
           q.NETARM);
  }
  t.LBACK = 0;
}

void LOWPK3(const LowModeRecord& R, const CorrectedMotion& corrected, std::int32_t userDamping, std::int32_t mode,
            std::int32_t print, float yawArm) {
  if (print == 0) return;
  const Tpcm& t = TPCM;
  const std::int32_t u = t.IUNIT;
  const std::string lead = fmtX(7);
  const bool legacyDrag = t.LEGDRG != 0;
  const bool ownDataSet = t.CREATR == kSimQuorvel;  // a data set of this program

  // A mode without restoring stiffness has no period.
  const std::string period = R.TSURG == 0.0f ? fmtA("N.A.", 10) : fmtF(R.TSURG, 10, 2) + " sec";
  writeRecord(u, lead + "Period ..................................... " + period);
  auto damping = [&](std::string_view label, float ratio) {
    writeRecord(u, lead + std::string(label) + fmtF(50.0f * ratio, 10, 2) + " percent");
  };
  auto dueTo = [&](std::string_view source, float ratio) { damping("Damping due to " + std::string(source), ratio); };
  if (userDamping == 0) {
    damping("Still water damping ........................ ", R.GAMSTW);
    if (t.LWIND != 0) dueTo("wind ........................ ", R.GAMWND);
    if (t.LCURNT != 0) dueTo("current ..................... ", R.GAMCUR);
    if (t.LRANDM != 0) dueTo("wave reflection ............. ", R.GAMWV);
    if (t.LRANDM != 0 && !legacyDrag) dueTo("wave drag ................... ", R.GMWDG);
    if (t.LSWELL != 0) dueTo("swell reflection ............ ", R.GAMSWL);
    if (t.LSWELL != 0 && !legacyDrag) dueTo("swell drag .................. ", R.GMSDG);
    if ((t.LRANDM != 0 || t.LSWELL != 0) && !ownDataSet) dueTo("wave-frequency line motions . ", R.GAMLIN);
    damping("Total damping from linear sources .......... ", R.GAMTOT);
    if (!ownDataSet) damping("Linearized square-law line damping ......... ", R.GMLNSG);
    damping("Linearized square-law hydrodynamic damping . ", R.GAMQSG - R.GMLNSG);
    damping("Total linearized square-law damping ........ ", R.GAMQSG);
  }
  damping("Net equivalent linear damping .............. ", R.EGMSG);

  // The motions: yaw in degrees, the others in lengths.
  const bool yaw = mode == 3;
  const std::string unitText = yaw ? degreesLabel() : lengthLabel();
  const float conversion = yaw ? kDegreesPerRadianFiveDecimals : 1.0f;
  const char* modeNames[] = {"surge", "low sway-yaw motion", "high sway-yaw motion"};
  const std::string modeName = modeNames[mode - 1];
  auto motion = [&](float amplitude, const std::string& what) { return corrected ? corrected(amplitude, what) : amplitude; };
  const float F = sigmaMultiple();
  const std::string word = sigmaWord();
  std::string lowerWord = word;
  lowerWord[0] = static_cast<char>(lowerWord[0] - 'A' + 'a');
  writeRecord(u, "");
  auto sourceLine = [&](std::string_view source, std::string_view sourceName, float amplitude, bool printed) {
    if (!printed) return;
    const float x = motion(F * amplitude, "the " + lowerWord + "-sigma " + modeName + " due to " + std::string(sourceName));
    writeRecord(u, lead + word + " sigma motion due to " + std::string(source.substr(0, 18)) + ".. " +
                       fmtF(conversion * x, 10, 2) + unitText);
  };
  if (t.LWIND != 0 && t.WNDTYP != kSteadyWind) sourceLine("wind ..............", "wind", R.VARWND, true);
  if (t.LCURNT != 0 && t.CURTYP != kSteadyCurrent) sourceLine("current ...........", "current", R.VARCUR, true);
  if (t.LRANDM != 0) {
    sourceLine("wave reflection ...", "wave reflection", R.VARWAV, true);
    sourceLine("wave drag .........", "wave drag", R.VWVDG, !legacyDrag);
  }
  if (t.LSWELL != 0) {
    sourceLine("swell reflection ..", "swell reflection", R.VARSWL, true);
    sourceLine("swell drag ........", "swell drag", R.VSWDG, !legacyDrag);
  }
  const float total = motion(F * R.VARTOT, "the total " + lowerWord + "-sigma " + modeName);
  writeRecord(u, lead + "Total " + word + " sigma motion ..................... " + fmtF(conversion * total, 10, 2) +
                     unitText);

  const std::string hours = fmtF(t.DURATN, 4, 1);
  const float extreme =
      motion(R.FSGPK * R.VARTOT, "the extreme " + modeName + " in the " + hours.substr(hours.find_first_not_of(' ')) +
                                     " hour storm");
  const std::string storm = lead + "Extreme motion in " + hours + " hr. storm ........... ";
  writeRecord(u, "");
  writeRecord(u, storm + fmtF(conversion * extreme, 10, 2) + unitText);
  if (mode == 2 && t.LSPM != 0) {
    // The low mode's lateral extreme as the yaw angle about the mooring point; no arm, no angle.
    const float angle = yawArm != 0.0f ? kDegreesPerRadianFiveDecimals * extreme / yawArm : 0.0f;
    writeRecord(u, storm + fmtF(angle, 10, 2) + degreesLabel());
  }
}

}  // namespace qv
