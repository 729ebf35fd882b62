#pragma once
// The label of every statement cell as the paper form words it, and the reason codes the
// three variation cells accept.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/Enums.h"
#include "platform/Currency.h"

namespace Quorvan93 {

// The amount a cell holds, by name (0 for a cell that holds none).
using CellValueLookup = std::function<platform::Currency(const std::string& cell)>;

// The caption of `cell` on form type `style`, lines broken by CR LF; the empty text for a
// cell without one. The caption of 9 names the larger of two cells first, so it reads their
// amounts.
std::string CellCaption(const std::string& cell, enumStyle30 style, bool worksheet,
                        const CellValueLookup& valueOf);

// The two cells whose difference is the net amount 9, by form type: the totals the payment
// or refund question compares. None on I, N, Q and without a form type.
std::optional<std::pair<std::string, std::string>> NetAmountCells(enumStyle30 style);

// The reason codes of G24, T4 (by the instalment option) and F4, each "code - description";
// no codes for any other cell.
std::vector<std::string> ReasonCodes(const std::string& cell, int instalmentOption);

}  // namespace Quorvan93
