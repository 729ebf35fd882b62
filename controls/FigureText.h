#pragma once
// What a figure field (an amount or a rate) makes of a text, typed a key at a time or pasted
// whole. Each kind has its one rule, kept in the data library so that a file's figure is read
// by it too (data/cells/FigureRules.h): a key is taken only where its rule takes the text the
// key makes as it stands, and a pasted text it refuses leaves the field as it was.

#include "data/cells/FigureRules.h"

namespace Widgora93 {

using Quorvan93::FigureParts;
using Quorvan93::FigureText;
using Quorvan93::GroupSigns;
using Quorvan93::HasDigit;
using Quorvan93::SplitFigure;

}  // namespace Widgora93
