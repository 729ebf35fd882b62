#pragma once
// The texts of the setup details report: the description of each form type and the lines of
// each section's settings, as they are printed.

#include <string>
#include <vector>

#include "data/model/Enums.h"

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

// "A (Quarterly BAS - GST, PAYG withholdings and PAYG instalment)" and the like; empty for a
// value that is no form type.
std::string FormTypeDescription(Quorvan93::enumStyle30 style);

std::vector<std::string> GSTSetupLines(const Quorvan93::CData& data);
std::vector<std::string> WithholdingSetupLines(const Quorvan93::CData& data);
std::vector<std::string> InstalmentSetupLines(const Quorvan93::CData& data);
// Only the form types with FBT instalments (C, G, J, V, Y) have any.
std::vector<std::string> FBTSetupLines(const Quorvan93::CData& data);

}  // namespace Panora93
