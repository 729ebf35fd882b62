#pragma once
// The merge of a setup file into a statement: the statement keeps the data file's settings
// and records and takes the links and stored 1H amounts (and, for a backup, the values) of the
// setup; settings in which the two differ are flagged, records the setup does not know are
// marked new and reported, and the linked cells are computed again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cells/SettingFlags.h"
#include "data/model/CCompany.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "data/model/SetupFiles.h"
#include "data/model/SetupRecordCodes.h"
#include "data/model/StoredAmountsRead.h"
#include "data/model/StoredValuesRead.h"
#include "data/records/CWTaxCodes.h"
#include "platform/SharedFolders.h"

namespace Canvora93 {
class clsParser;
}

namespace platform {
class LineReader;
}

namespace Quorvan93 {

class CData;
class LinkLoadRun;

class SetupMerge {
public:
    // Which of the data file's records (by position) a setup record was found at while the
    // vanished links were removed; it holds while the list's Revision stays `revision`.
    struct FoundInData {
        std::vector<bool> positions;
        std::uint64_t revision = 0;
    };

    // Where the data file's list held each of the setup's records (by the setup record's
    // position; -1 where it held none), looked up as the record was read, while its code was at
    // hand. It holds while the data list's Revision stays `revision` and its Count `count` (a
    // record appended since might hold a code not found), and every record read was looked up
    // under them.
    struct FoundWhileReading {
        std::vector<std::int16_t> positions;
        std::uint64_t revision = 0;
        std::int32_t count = 0;
        bool holds = true;
    };

    // What became of a merge: the file refused as not a whole setup (the statement as it was),
    // no file there (the linked cells computed all the same), or its lines merged in place of
    // the statement's values and links.
    enum class Outcome { Refused, NoFile, Merged };

    // `otherOwner`: whose setup the file is, where the merge leaves its stored amounts out for
    // being another business's or the last saved (SetupFiles.h): the user is told so when it
    // holds any. `pickedBy`: who chose the file, the user (an import) or the program.
    SetupMerge(CData& data, bool readPersist, std::optional<AmountsOwner> otherOwner,
               platform::PickedBy pickedBy);

    // A failure ends the merge where it happens.
    Outcome Run(const std::string& strFileName);

private:
    // Reads the file through once; false, after saying why, when it is not a whole setup.
    bool IsWholeSetup(platform::LineReader& file, const std::string& strFileName) const;
    // Merges the file's lines, from its first.
    void ReadFile(platform::LineReader& file, const std::string& strFileName);
    // `number`: the line's number in the file.
    void Dispatch(std::string_view line, std::int64_t number, std::string& text,
                  Canvora93::clsParser& parser, LinkLoadRun& loads);
    void CompareSettings();
    void Flag(SettingFlag flag, bool differs);
    void RemoveVanishedLinks();
    void MarkNewRecords();
    void ReportNewRecords() const;
    void Recalculate();

    CData& data_;
    bool readPersist_;
    std::optional<AmountsOwner> otherOwner_;
    platform::PickedBy pickedBy_;

    // What the setup file says; only compared, never copied into the statement.
    CProduct product_;
    CCompany company_;
    CHeaderGST gst_;
    CHeaderWithholdings withholdings_;
    CHeaderInstalments instalments_;
    CHeaderFBT fbt_;
    SetupRecordCodes codes_;
    CWTaxCodes withholdingCodes_;
    // The statement values the file holds, read into a restored statement alone, and its stored
    // 1H amounts, read when the merge is asked to read them.
    StoredValuesRead valuesRead_;
    StoredAmountsRead amountsRead_;
    // The file holds stored amounts that the merge was asked not to read.
    bool amountsLeftOut_ = false;
    FoundInData gstFound_, fbtFound_, withholdingFound_, payrollsFound_, accountsFound_, ftcFound_;
    FoundWhileReading gstRead_, fbtRead_, withholdingRead_, payrollsRead_, accountsRead_, ftcRead_;

    bool readProduct_ = false;
    bool readGST_ = false;
    bool readWithholdings_ = false;
    bool readInstalments_ = false;
    bool readFBT_ = false;
    bool newTaxCodes_ = false;
    bool newPayrolls_ = false;
    bool newAccounts_ = false;
    bool newFTCCodes_ = false;
};

}  // namespace Quorvan93
