/*
 * Builds the text of a stop for a column load too large for its report field. requirePrintableLoad
 * checks the value against its F field and, when it does not fit, joins the load's name, its
 * value, the field's limit, the members' mean angles (meanMemberAnglesText) and a remedy
 * (alignmentRemedyText) into wrapped lines for fatalStop.
 */
#include "dynamics/printed_loads.h"

#include <cmath>
#include <vector>

#include "checks/column_reach.h"
#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "hull/equilb.h"
#include "numlib/circle_constants.h"
#include "platform/units.h"
#include "slowdrift/output.h"
#include "statics/data_lines.h"
#include "statics/solve.h"
#include "util/fatal.h"
#include "util/fortran_format.h"

namespace qv {

std::string meanMemberAnglesText() {
  const int N = SOLVE.NCON;
  std::string text = "Under the mean load of " + forceText(EQUILB.FTOT(EQUILB.ISTAB)) + ",";
  for (int m = 1; m <= N; ++m) {
    // With three members the separators run "", ",", " and", so only member 1 "stands at" and the
    // others read "at".
    text += std::string(m == 1 ? "" : m == N ? " and" : ",") + " member " + std::to_string(m) + " (" + memberElements(m) +
            (m == 1 ? ") stands at " : ") at ") + degreesText(OUTPUT.PHICON(m) * kDegreesPerRadian);
  }
  return text + " from the vertical";
}

std::string alignmentRemedyText() {
  if (attachedBuoyantRiser(TPCM.FRESLM, TPCM.IARCO)) {
    return "Give the buoyant riser more length than the height from its hinge to the vessel's keel: lengthen an "
           "element (page 3, item 2), reduce the water depth (page 1, item 4) or deepen the draft (page 5, item 10).";
  }
  return "Change the element lengths (page 3, item 2), the water depth (page 1, item 4) or the height of the "
         "attachment (page 3, item 14 then 1).";
}

bool riserLoadsGuarded() { return attachedBuoyantRiser(TPCM.FRESLM, TPCM.IARCO); }

bool statisticsLoadsGuarded() { return TPCM.FRESLM == 0; }

void requirePrintableLoad(float value, int width, int decimals, std::string_view routine, const std::string& what) {
  // A non-finite value returns here and is left to the finite-value rule.
  if (!std::isfinite(value) || fitsField(value, width, decimals)) return;
  // Largest magnitude the field prints: width 9, decimals 2 gives 10^6 - 0.01 = 999999.99, or
  // 99999.99 for a negative value, whose sign takes a column.
  const double limit = std::pow(10.0, width - decimals - 1 - (std::signbit(value) ? 1 : 0)) - std::pow(10.0, -decimals);
  // Formatted wide so the limit never overflows; its leading blanks are trimmed when the text is
  // built.
  const std::string field = fmtF(limit, 24, decimals);
  const bool riser = riserLoadsGuarded();
  const std::string growth = riser ? "The loads that the vessel's heave at the keel gives a buoyant riser grow without "
                                     "bound as its members come into line. "
                                   : "The loads that the vessel's motions give the column grow without bound as its "
                                     "members come into line, and with the sea. ";
  const std::string text = what + " is " + forceText(value) + ", more than the report's field holds (" +
                           field.substr(field.find_first_not_of(' ')) + "). " + meanMemberAnglesText() + ". " + growth +
                           alignmentRemedyText() + (riser ? "" : " A calmer sea or swell (pages 15 and 16) lowers them.");
  // Wraps the text into lines, each opened by the " ++> routine: " prefix.
  const std::vector<std::string> lines = flowingLines(" ++> " + std::string(routine) + ": ", text);
  fatalStop(routine, TPCM.EDUNIT, std::span<const std::string>(lines), FatalWait::kPressReturn, kKeyboardUnit);
}

}  // namespace qv
