// The user's auxiliary load-offset table (page 3, item 11: AUXTBL, AUXFOR, OFFINC): the forces AUXFOR
// against offsets in steps of OFFINC, which the statics add to the column's own offsets at every load
// of their table (STSALM), and which the column's load-offset curve adds under any load
// (statics/column_at_load, the buoyant riser's judge, checks/riser_judge).
#pragma once

namespace qv {

// The auxiliary offset at the load H: the user's table of forces AUXFOR against offsets in steps of
// OFFINC, read off linearly and extended beyond its ends by the end pair's line [ft | m]; 0 where the
// data set has no such table (AUXTBL 0).
float auxiliaryOffset(float H);

}  // namespace qv
