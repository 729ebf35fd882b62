/*
 * Holds the one shared instance of each step counter, starting at zero.
 */
#include "data/records/WorkCounter.h"

namespace Quorvan93::records {

WorkCounter sortComparisons;
WorkCounter storedAmountDates;

}  // namespace Quorvan93::records
