#include "app/errorlist/ErrorRows.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/cells/ErrorType.h"

namespace Quorvan {

namespace {

using namespace Quorvan93;

// Findings about a field of their own cell.
constexpr std::array kOwnCellTypes{ET_TRUNCATE, ET_NEGATIVE, ET_LINK,        ET_REASON,
                                   ET_T_RATES,  ET_MISSING,  ET_VALUE_BLANK, ET_SETUP_FTC};

// Findings whose field follows from their type: their cell names a header item ("Phone",
// "Branch"), not a field. A blank ABN or document ID and the IAS form of the ABN finding lead
// to the same field as their companions.
constexpr std::array<std::pair<ERROR_TYPE, std::string_view>, 12> kFieldOfType{{
    {ET_SETUP_GST, "G1"},
    {ET_SETUP_WITHHOLDINGS, "W1"},
    {ET_SETUP_INSTALMENTS, "T1"},
    {ET_TIME, "MINS"},
    {ET_DOC_ID, "DIN"},
    {ET_ABN, "ABN"},
    {ET_ABN_IAS, "ABN"},
    {ET_ABN_BRANCH, "ABNBRANCH"},
    {ET_BLANK_ABN, "ABN"},
    {ET_BLANK_DIN, "DIN"},
    {ET_BLANK_PHONE, "PHONE"},
    {ET_BLANK_CONTACT, "CONTACT"},
}};

std::string TypeText(ERROR_TYPE type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

void ErrorRows::Add(ErrorRow row) {
    const auto place = std::upper_bound(rows_.begin(), rows_.end(), row);
    rows_.insert(place, std::move(row));
}

bool ErrorRows::Remove(const std::string& cell, const std::string& message) {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const ErrorRow& row) {
        return row.cell == cell && row.message == message;
    });
    if (found == rows_.end()) return false;
    rows_.erase(found);
    return true;
}

std::optional<std::string> FieldOfFinding(const std::string& type, const std::string& cell) {
    for (ERROR_TYPE own : kOwnCellTypes)
        if (type == TypeText(own)) return cell;
    for (const auto& [fieldType, field] : kFieldOfType)
        if (type == TypeText(fieldType)) return std::string(field);
    return std::nullopt;
}

}  // namespace Quorvan
