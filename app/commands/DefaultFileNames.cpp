/*
 * Both names are derived from the company record; the setup name is the last part of the path the
 * data library builds, so the two follow one rule.
 */
#include "app/commands/DefaultFileNames.h"

#include <cstdio>

#include "common/clsGlobalFunc.h"
#include "data/model/CCompany.h"
#include "data/model/SetupFiles.h"
#include "platform/Date.h"

namespace Quorvan {

std::string DefaultBackupName(const Quorvan93::CCompany& company) {
    const auto date = platform::ParseDate(company.Month());
    const std::string month = Sysmora93::clsGlobalFunc::GetMonthString(company.MonthID());
    char year[8];
    // A month that does not parse gives "00"; the year 2005 gives 2005 % 100 = 5, padded to "05".
    std::snprintf(year, sizeof year, "%02d", date ? date->year % 100 : 0);
    return company.FormTypeString() + month.substr(0, 3) + year + ".bak";
}

std::string DefaultSetupName(const Quorvan93::CCompany& company) {
    return Quorvan93::BusinessSetupFile({}, company.ABN(), company.ABNBranch()).filename().string();
}

}  // namespace Quorvan
