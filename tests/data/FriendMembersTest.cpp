// The data library's friend members are out of reach of code that is not their friend: the
// compiler answers each of these questions as a window library calling them would be answered.
// The public members beside them stay in reach.

#include <gtest/gtest.h>

#include <string>

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CProduct.h"
#include "data/records/CAccounts.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/LineFile.h"

using namespace Quorvan93;

namespace {

// A requires-expression checks access too, here from a place that is no friend of T: a private
// member makes the concept false instead of stopping the compiler. The parameters are never built;
// they only supply types.
template <class T>
concept LoadsALine = requires(T& object, const std::string& line) {
    object.Load(line);
};
template <class T>
concept WritesItsLine = requires(const T& object, platform::LineWriter& file) {
    object.Output(file);
};
// Output has a form with a second argument for the record collections, which the one-argument
// concept above does not ask about.
template <class T>
concept WritesItsRecords = requires(const T& object, platform::LineWriter& file) {
    object.Output(file, false);
};
// nullptr converts to any pointer type, so the concept need not name the parent's class.
template <class T>
concept TakesAParent = requires(T& object) {
    object.SetParent(nullptr);
};
template <class T>
concept SetsItsUsedFlag = requires(T& object) {
    object.IsUsed(true);
};
template <class T>
concept IsSorted = requires(T& object) {
    object.Sort();
};

// A concept is also false when the name or the arguments fit no member, so a changed signature has
// to be carried over to its concept, or the assertion holds without asking about access.
static_assert(!LoadsALine<CValue> && !LoadsALine<CValues> && !LoadsALine<CProduct> &&
              !LoadsALine<CHeaderGST> && !LoadsALine<CLinks> && !LoadsALine<CGTaxCodes> &&
              !LoadsALine<CAccounts> && !LoadsALine<CGTaxCode> && !LoadsALine<CAccount>);
static_assert(!WritesItsLine<CValue> && !WritesItsLine<CValues> && !WritesItsLine<CLinks> &&
              !WritesItsLine<CLinkList> && !WritesItsLine<CProduct>);
static_assert(!WritesItsRecords<CGTaxCodes> && !WritesItsRecords<CAccounts> &&
              !WritesItsRecords<CGTaxCode>);
static_assert(!TakesAParent<CValue> && !TakesAParent<CValues> && !TakesAParent<CErrors> &&
              !TakesAParent<CLinks> && !TakesAParent<CHeaderGST> && !TakesAParent<CAccount>);
static_assert(!SetsItsUsedFlag<CValue> && !SetsItsUsedFlag<CHeaderGST>);
static_assert(!IsSorted<CGTaxCodes> && !IsSorted<CAccounts>);

// Asks for the writing form, with its argument; reading MAXVALUE() stays open and is asked for
// further down.
template <class T>
concept ReachesMAXVALUE = requires(T& data) {
    data.MAXVALUE(1.0);
};
template <class T>
concept ReachesReadFileSetup = requires(T& data) {
    data.ReadFileSetup("", true);
};
template <class T>
concept ReachesWriteFileSetup = requires(T& data) {
    data.WriteFileSetup("");
};
template <class T>
concept ReachesUpdate1H = requires(T& data) {
    data.Update1H();
};
template <class T>
concept ReachesInit = requires(T& cell) {
    cell.Init("G1", nullptr);
};
template <class T>
concept ReachesCheckErrors = requires(T& cell) {
    cell.CheckErrors();
};
// The reading form, on a const cell; SetsItsUsedFlag asks for the writing one.
template <class T>
concept ReachesIsUsed = requires(const T& cell) {
    cell.IsUsed();
};
template <class T>
concept ReachesRaiseUpdate = requires(T& values) {
    values.RaiseUpdate("");
};
template <class T>
concept ReachesRefreshAll = requires(T& values) {
    values.RefreshAll();
};
// Code outside the library that needs the number of cells goes through Internal::Count, as
// CDataTest does.
template <class T>
concept ReachesCount = requires(const T& values) {
    values.Count();
};
template <class T>
concept ReachesCheckField = requires(T& errors) {
    errors.CheckField("ABN");
};
template <class T>
concept ReachesCheckCell = requires(T& errors) {
    errors.CheckCell("G1");
};
template <class T>
concept ReachesModifiedFlag = requires(T& errors) {
    errors.ModifiedFlag(0, true);
};
template <class T>
concept ReachesClear = requires(T& product) {
    product.Clear();
};

// One assertion to a member, so a failure names the very member that has come into reach.
static_assert(!ReachesMAXVALUE<CData>);
static_assert(!ReachesReadFileSetup<CData>);
static_assert(!ReachesWriteFileSetup<CData>);
static_assert(!ReachesUpdate1H<CData>);
static_assert(!ReachesInit<CValue>);
static_assert(!ReachesCheckErrors<CValue>);
static_assert(!ReachesIsUsed<CValue>);
static_assert(!ReachesRaiseUpdate<CValues>);
static_assert(!ReachesRefreshAll<CValues>);
static_assert(!ReachesCount<CValues>);
static_assert(!ReachesCheckField<CErrors>);
static_assert(!ReachesCheckCell<CErrors>);
static_assert(!ReachesModifiedFlag<CErrors>);
static_assert(!ReachesClear<CProduct>);

// What the windows use stays public.
template <class T>
concept ReachesWhatTheWindowsUse = requires(T& data, const std::string& cell) {
    data.MAXVALUE();
    data.IsUsedCell(cell);
    data.IsUsedSection(cell);
    data.Values()->Item(cell)->Value(cell);
    data.Values()->Item(cell)->FormatedValue();
    data.Values()->Item(cell)->AllowZero(true);
    data.AllowUpdates(false);
};
// The positive counterpart: if a single one of these expressions stopped compiling for CData, the
// concept would turn false and the build would stop here.
static_assert(ReachesWhatTheWindowsUse<CData>);

// Does nothing at run time. The assertions are settled while compiling, so this test being there
// to run means that they all held.
TEST(FriendMembersTest, AreCheckedByTheCompiler) { SUCCEED(); }

}  // namespace
