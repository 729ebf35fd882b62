#pragma once
// The names the save dialogs offer for a statement's backup and setup.

#include <string>

namespace Quorvan93 {
class CCompany;
}

namespace Quorvan {

// The form ("BAS" or "IAS"), the statement month's first three letters and its year's last two
// digits: "BASJun05.bak" for a BAS of June 2005.
std::string DefaultBackupName(const Quorvan93::CCompany& company);

// The name the statement's own setup is saved under: the ABN without its blanks, then the
// branch, then ".bas" ("NoAbn.bas" without either).
std::string DefaultSetupName(const Quorvan93::CCompany& company);

}  // namespace Quorvan
