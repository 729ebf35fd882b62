/*
 * Carries records between lines of text and the lists of a statement. WrittenLines sends a
 * writer's output through a temporary file, while FixtureLines reads a stored one. LoadRecordLines
 * takes such lines, or those D0Line builds, and hands them to the lists. A file that fails to open
 * fails the test without stopping it, so the caller still gets a vector back.
 */
#include "tests/support/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/model/modInternalData.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"
#include "tests/support/UiTest.h"

namespace testsupport {

std::vector<std::string> WrittenLines(const std::function<void(platform::LineWriter&)>& write) {
    TempFolder folder;
    const auto path = folder.path() / "lines.txt";
    platform::LineWriter writer;
    EXPECT_TRUE(writer.Open(path));
    write(writer);
    EXPECT_TRUE(writer.Commit());
    platform::LineReader reader;
    EXPECT_TRUE(reader.Open(path));
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    return lines;
}

void LoadRecordLines(Quorvan93::CData& data, const std::vector<std::string>& lines, bool sort) {
    for (const auto& line : lines) {
        // Without a tab, find gives npos and the whole line is the code; an empty line gives an
        // empty code, which no list takes.
        const std::string code = line.substr(0, line.find('\t'));
        if (code == "D0" || code == "D5") {
            Quorvan93::Internal::Load(*data.GSTTaxCodes(), line);
            Quorvan93::Internal::Load(*data.FBTTaxCodes(), line);
        }
        if (code == "D1" || code == "D5")
            Quorvan93::Internal::Load(*data.WithholdingTaxCodes(), line);
        if (code == "D2") Quorvan93::Internal::Load(*data.Payrolls(), line);
        if (code == "D3") Quorvan93::Internal::Load(*data.Accounts(), line);
        if (code == "D6") Quorvan93::Internal::Load(*data.FTCCodes(), line);
    }
    // Sorting waits until every line is loaded; without it the lists stay as the loads left them.
    if (!sort) return;
    Quorvan93::Internal::Sort(*data.GSTTaxCodes());
    Quorvan93::Internal::Sort(*data.FBTTaxCodes());
    Quorvan93::Internal::Sort(*data.WithholdingTaxCodes());
    Quorvan93::Internal::Sort(*data.Payrolls());
    Quorvan93::Internal::Sort(*data.Accounts());
    Quorvan93::Internal::Sort(*data.FTCCodes());
}

std::vector<std::string> FixtureLines(const std::string& name) {
    platform::LineReader reader;
    EXPECT_TRUE(reader.Open(FixturePath(name))) << name;
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    // One empty field to begin with keeps back() valid and gives one field more than there are
    // tabs: "a", two tabs and "b" make three fields, and an empty line makes one.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string D0Line(const std::string& code, Quorvan93::enumTaxType type, double rate,
                   TaxCodeValues values) {
    using platform::DoubleToText;
    // Eleven fields, their order fixed: counted from 0 as Fields returns them, the rate is 6 and
    // the amounts are 7 to 10. A tab inside the code would shift all that follow.
    return "D0\t" + code + "\tDesc\t" + Quorvan93::modInternalData::TaxTypeToText(type) +
           "\t210\t130\t" + DoubleToText(rate) + "\t" + DoubleToText(values.sale) + "\t" +
           DoubleToText(values.purchase) + "\t" + DoubleToText(values.collected) + "\t" +
           DoubleToText(values.paid);
}

}  // namespace testsupport
