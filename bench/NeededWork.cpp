#include "bench/NeededWork.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "data/records/CodeHash.h"
#include "data/records/TaxCodeOrder.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// The record lists by the code of their lines, with the fields counted from 0 (the record code
// first): how many each record keeps, which are amounts, and where its code and rate stand.
struct Layout {
    std::string_view code;
    std::size_t width;
    std::array<std::size_t, 5> amounts;
    std::size_t amountCount;
    // -1 where the code alone matches the record.
    int rate;
};

enum ListIndex : std::size_t { kGSTCodes, kWithholdingCodes, kPayrolls, kAccounts, kLists };

constexpr std::array<Layout, kLists> kLayouts = {{
    {"D0", 11, {6, 7, 8, 9, 10}, 5, 6},
    {"D1", 9, {6, 7, 8}, 3, 6},
    {"D2", 5, {4}, 1, -1},
    {"D3", 4, {3}, 1, -1},
}};
constexpr std::size_t kCodeField = 1;
constexpr std::size_t kHeaderWidth = 12;
// Each GST/FBT code line makes three records: the code, its purchases and its sales variant.
constexpr std::uint32_t kTaxCodeRecords = 3;
constexpr int kListShift = 28;

std::size_t ListOf(std::string_view code) {
    for (std::size_t list = 0; list < kLists; ++list)
        if (kLayouts[list].code == code) return list;
    return kLists;
}

// The file's bytes, read in one go.
std::unique_ptr<char[]> ReadWhole(const fs::path& path, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0)
        throw std::runtime_error("cannot read " + path.string());
    size = static_cast<std::size_t>(status.st_size);
    // Not zeroed: every byte is read over.
    std::unique_ptr<char[]> bytes(new char[size]);
    std::size_t got = 0;
    for (ssize_t read = 0; got < size && (read = ::read(fd, bytes.get() + got, size - got)) > 0;)
        got += static_cast<std::size_t>(read);
    ::close(fd);
    size = got;
    return bytes;
}

// Hands every line (its LF and any CR before it taken off) to `take`.
template <class Take>
void ForEachLine(std::string_view bytes, Take&& take) {
    while (!bytes.empty()) {
        const auto* end = static_cast<const char*>(std::memchr(bytes.data(), '\n', bytes.size()));
        const std::size_t length =
            end ? static_cast<std::size_t>(end - bytes.data()) : bytes.size();
        std::string_view line = bytes.substr(0, length);
        if (line.ends_with('\r')) line.remove_suffix(1);
        take(line);
        bytes.remove_prefix(end ? length + 1 : length);
    }
}

std::string_view CodeOf(std::string_view line) { return line.substr(0, line.find('\t')); }

// Appends the line's first `width` fields to `fields`, those it lacks empty.
void Split(std::string_view line, std::size_t width, std::vector<std::string_view>& fields) {
    const char* at = line.data();
    const char* const end = at + line.size();
    std::size_t count = 0;
    while (count < width) {
        const auto* tab =
            static_cast<const char*>(std::memchr(at, '\t', static_cast<std::size_t>(end - at)));
        fields.emplace_back(at, static_cast<std::size_t>((tab ? tab : end) - at));
        ++count;
        if (!tab) break;
        at = tab + 1;
    }
    fields.resize(fields.size() + (width - count));
}

double Number(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The code followed by the shortest text of its rate, appended to `text`.
void AppendCodeWithRate(std::string_view code, double rate, std::string& text) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, rate);
    text.append(code).append(digits, written.ptr);
}

// The program's hash of a code, each list's codes kept apart.
std::uint32_t Hash(std::string_view text, std::size_t list) {
    return static_cast<std::uint32_t>(Quorvan93::records::CodeHash(text, list + 1));
}

// The tax type by its word in the file.
Quorvan93::enumTaxType TaxTypeOf(std::string_view word) {
    using namespace Quorvan93;
    constexpr std::pair<std::string_view, enumTaxType> kWords[] = {
        {"GOODS & SERVICES TAX", enTT_GST},
        {"SALES TAX", enTT_SalesTax},
        {"INPUT TAXED", enTT_InputTaxed},
        {"VOLUNTARY WITHHOLDINGS", enTT_VoluntaryWithholdings},
        {"LUXURY CAR TAX", enTT_LuxuryCarTax},
        {"CONSOLIDATED", enTT_Consolidated},
        {"NO ABN/TFN", enTT_NoAbnWithholdings},
        {"IMPORT DUTY", enTT_ImportDuty},
    };
    for (const auto& [text, type] : kWords)
        if (text == word) return type;
    return enTT_Unknown;
}

bool IsCell1D(std::string_view cell) {
    return cell.size() == 2 && cell[0] == '1' && (cell[1] == 'D' || cell[1] == 'd');
}

}  // namespace

NeededWork::NeededWork(const fs::path& data, const fs::path& setup) : lists_(kLists) {
    data_ = ReadWhole(data, dataSize_);
    ReadData();
    MakeKeys();
    MakeTable();
    for (const auto line : linkLines_) Link(line);
    Sort();
    if (!setup.empty()) {
        setup_ = ReadWhole(setup, setupSize_);
        MergeSetup();
    }
}

void NeededWork::ReadData() {
    ForEachLine({data_.get(), dataSize_}, [this](std::string_view line) {
        const std::string_view code = CodeOf(line);
        const std::size_t list = ListOf(code);
        if (list == kLists) {
            if (code == "L0")
                linkLines_.push_back(line);
            else
                Split(line, kHeaderWidth, headers_);
            return;
        }
        const Layout& layout = kLayouts[list];
        List& records = lists_[list];
        const std::size_t first = records.fields.size();
        Split(line, layout.width, records.fields);
        for (std::size_t amount = 0; amount < layout.amountCount; ++amount)
            records.amounts.push_back(Number(records.fields[first + layout.amounts[amount]]));
    });
}

void NeededWork::MakeKeys() {
    // Reserved whole (a rate's shortest text is at most 24 characters), so that the keys' views
    // stay where they were written.
    std::size_t room = 0;
    for (std::size_t list = 0; list < kLists; ++list) {
        const Layout& layout = kLayouts[list];
        if (layout.rate < 0) continue;
        for (std::size_t at = kCodeField; at < lists_[list].fields.size(); at += layout.width)
            room += lists_[list].fields[at].size() + 24;
    }
    keyText_.reserve(room);
    for (std::size_t list = 0; list < kLists; ++list) {
        const Layout& layout = kLayouts[list];
        List& records = lists_[list];
        const std::size_t count = records.fields.size() / layout.width;
        records.keys.reserve(count);
        for (std::size_t record = 0; record < count; ++record) {
            const std::string_view code = records.fields[record * layout.width + kCodeField];
            if (layout.rate < 0) {
                records.keys.push_back(code);
                continue;
            }
            const std::size_t at = keyText_.size();
            AppendCodeWithRate(code, records.amounts[record * layout.amountCount], keyText_);
            records.keys.emplace_back(keyText_.data() + at, keyText_.size() - at);
        }
    }
}

void NeededWork::MakeTable() {
    std::size_t count = 0;
    for (const auto& list : lists_) count += list.keys.size();
    std::size_t capacity = 16;
    while (capacity < 2 * count) capacity <<= 1;
    table_.assign(capacity, Slot{});
    mask_ = static_cast<std::uint32_t>(capacity - 1);
    for (std::size_t list = 0; list < kLists; ++list) {
        const auto& keys = lists_[list].keys;
        for (std::size_t record = 0; record < keys.size(); ++record) {
            const std::uint32_t hash = Hash(keys[record], list);
            // A code read twice is found at its first record, as the lists find it.
            for (std::uint32_t at = hash & mask_;; at = (at + 1) & mask_) {
                Slot& slot = table_[at];
                if (slot.record == 0) {
                    slot = {hash, static_cast<std::uint32_t>(list << kListShift | record) + 1};
                    break;
                }
                const std::uint32_t held = slot.record - 1;
                if (slot.hash == hash && held >> kListShift == list &&
                    keys[held & ((1u << kListShift) - 1)] == keys[record])
                    break;
            }
        }
    }
}

long NeededWork::Find(std::size_t list, std::string_view key) const {
    const std::uint32_t hash = Hash(key, list);
    const auto& keys = lists_[list].keys;
    for (std::uint32_t at = hash & mask_;; at = (at + 1) & mask_) {
        const Slot& slot = table_[at];
        if (slot.record == 0) return -1;
        const std::uint32_t held = slot.record - 1;
        if (slot.hash == hash && held >> kListShift == list) {
            const std::uint32_t record = held & ((1u << kListShift) - 1);
            if (keys[record] == key) return record;
        }
    }
}

NeededWork::CellLinks& NeededWork::LinksOf(std::string_view cell) {
    // Links come cell by cell: the cell of the last link is asked first.
    if (lastCell_ < cells_.size() && cells_[lastCell_].cell == cell) return cells_[lastCell_];
    for (lastCell_ = 0; lastCell_ < cells_.size(); ++lastCell_)
        if (cells_[lastCell_].cell == cell) return cells_[lastCell_];
    cells_.push_back({cell, {}});
    return cells_.back();
}

// A link to a record that is not in its list is not carried on, nor an account's link at 1D.
void NeededWork::Link(std::string_view line) {
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    for (std::size_t from = 0; count < fields.size(); ++count) {
        const std::size_t tab = line.find('\t', from);
        fields[count] = line.substr(from, tab - from);
        if (tab == std::string_view::npos) {
            ++count;
            break;
        }
        from = tab + 1;
    }
    if (count < fields.size()) return;
    const std::string_view cell = fields[1];
    std::string_view key = fields[2];
    const std::size_t list = ListOf(fields[3]);
    if (list == kLists || (list == kAccounts && IsCell1D(cell))) return;
    std::uint32_t variant = 0;
    if (list == kGSTCodes && key.size() > 3 && (key.ends_with("(P)") || key.ends_with("(S)"))) {
        variant = key.ends_with("(P)") ? 1 : 2;
        key.remove_suffix(3);
    }
    const long record = Find(list, key);
    if (record < 0) return;
    const auto position = list == kGSTCodes
                              ? static_cast<std::uint32_t>(record) * kTaxCodeRecords + variant
                              : static_cast<std::uint32_t>(record);
    LinksOf(cell).records.push_back(static_cast<std::uint32_t>(list << kListShift) | position);
}

// The accounts ascending by number, equal numbers in their order, a list in order left as it
// stands; the GST/FBT codes by the statement's own order of tax codes. A code's purchases and
// sales variants share its type, rate and code, so they stay after it.
void NeededWork::Sort() {
    List& accounts = lists_[kAccounts];
    struct Entry {
        std::uint64_t head;
        std::uint32_t position;
    };
    std::vector<Entry> entries;
    entries.reserve(accounts.keys.size());
    for (std::size_t i = 0; i < accounts.keys.size(); ++i) {
        std::uint64_t head = 0;
        for (std::size_t byte = 0; byte < 8; ++byte)
            head = head << 8 | (byte < accounts.keys[i].size()
                                    ? static_cast<unsigned char>(accounts.keys[i][byte])
                                    : 0u);
        entries.push_back({head, static_cast<std::uint32_t>(i)});
    }
    const auto goesBefore = [&](const Entry& a, const Entry& b) {
        if (a.head != b.head) return a.head < b.head;
        return accounts.keys[a.position] < accounts.keys[b.position];
    };
    if (!std::is_sorted(entries.begin(), entries.end(), goesBefore))
        std::stable_sort(entries.begin(), entries.end(), goesBefore);
    accounts.order.reserve(entries.size());
    for (const Entry& entry : entries) accounts.order.push_back(entry.position);

    List& codes = lists_[kGSTCodes];
    const Layout& layout = kLayouts[kGSTCodes];
    std::vector<Quorvan93::records::TaxCodeKey> keys;
    keys.reserve(codes.keys.size());
    for (std::size_t i = 0; i < codes.keys.size(); ++i) {
        constexpr std::size_t kTypeField = 3;
        keys.push_back({TaxTypeOf(codes.fields[i * layout.width + kTypeField]),
                        codes.amounts[i * layout.amountCount],
                        codes.fields[i * layout.width + kCodeField]});
    }
    for (const std::size_t position : Quorvan93::records::OrderAfterPasses(keys))
        codes.order.push_back(static_cast<std::uint32_t>(position));
}

// The setup's records are matched with the data file's: what the setup does not know is new,
// and a setup record line the data file has none of is kept to be written back. Its links are
// taken as the data file's would be.
void NeededWork::MergeSetup() {
    for (auto& list : lists_) list.known.assign(list.keys.size(), false);
    std::vector<std::string_view> fields;
    std::string key;
    ForEachLine({setup_.get(), setupSize_}, [&](std::string_view line) {
        const std::string_view code = CodeOf(line);
        if (code == "L0") return Link(line);
        const std::size_t list = ListOf(code);
        if (list == kLists) return;
        const Layout& layout = kLayouts[list];
        fields.clear();
        Split(line, layout.width, fields);
        std::string_view match = fields[kCodeField];
        if (layout.rate >= 0) {
            key.clear();
            AppendCodeWithRate(match, Number(fields[static_cast<std::size_t>(layout.rate)]), key);
            match = key;
        }
        const long found = Find(list, match);
        if (found < 0) {
            keptLines_.push_back(line);
            return;
        }
        ++setupFound_;
        lists_[list].known[static_cast<std::size_t>(found)] = true;
    });
    for (const auto& list : lists_)
        newRecords_ += std::count(list.known.begin(), list.known.end(), false);
}

long NeededWork::Records() const {
    long count = 0;
    for (std::size_t list = 0; list < kLists; ++list)
        count += static_cast<long>(lists_[list].keys.size());
    return count;
}

long NeededWork::Links() const {
    long count = 0;
    for (const auto& cell : cells_) count += static_cast<long>(cell.records.size());
    return count;
}

long NeededWork::LinksAt(std::string_view cell) const {
    for (const auto& links : cells_)
        if (links.cell == cell) return static_cast<long>(links.records.size());
    return 0;
}

}  // namespace bench
