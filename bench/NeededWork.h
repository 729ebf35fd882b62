#pragma once
// The needed work of reading a statement: the least a reader of the data file and of its
// business's setup must do for the statement to be shown, and the floor that the read and the
// start on a large statement are held to. Both files are read whole; every record line is split
// into views of its fields and its amounts converted once; the codes of every list are matched
// through one flat hash table (the data file's records the setup does not know are new, the
// setup's record lines the data file has no place for are kept); the accounts and the GST/FBT codes
// are put in the order the statement shows them; links are held as record positions, per cell.
// Nothing more: no object per record, no announcements, checks, show-zero flags or recalculation,
// no character conversion. For the benchmarks only: the program does not use it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class NeededWork {
public:
    // Reads `data`, then, unless `setup` is empty, matches the setup's records with the data
    // file's and takes its links, as a fresh file from the host is read.
    NeededWork(const std::filesystem::path& data, const std::filesystem::path& setup);

    // Record lines of the data file, links held, and links held at `cell`.
    long Records() const;
    long Links() const;
    long LinksAt(std::string_view cell) const;
    // The setup's records found among the data file's; the data file's records the setup does
    // not know (new); the setup's record lines the data file gives no place, kept to be written
    // back.
    long SetupRecordsFound() const { return setupFound_; }
    long NewRecords() const { return newRecords_; }
    long KeptSetupLines() const { return static_cast<long>(keptLines_.size()); }

    // A list's records: the fields of each (a fixed number, the record code first) and its
    // amounts, side by side in plain vectors.
    struct List {
        std::vector<std::string_view> fields;
        std::vector<double> amounts;
        // The code each record is matched by: a field, or for tax codes the code and its rate.
        std::vector<std::string_view> keys;
        // Record positions in the statement's order (the accounts and the GST/FBT codes).
        std::vector<std::uint32_t> order;
        // Which records the setup knows, by position.
        std::vector<bool> known;
    };

private:
    struct Slot {
        std::uint32_t hash = 0;
        // The list in the top bits and the record's position, plus one: 0 is an empty slot.
        std::uint32_t record = 0;
    };
    struct CellLinks {
        std::string_view cell;
        std::vector<std::uint32_t> records;
    };

    void ReadData();
    void MakeKeys();
    void MakeTable();
    void Sort();
    void MergeSetup();
    void Link(std::string_view line);
    // The record of `list` matched by `key`, or -1.
    long Find(std::size_t list, std::string_view key) const;
    CellLinks& LinksOf(std::string_view cell);

    std::unique_ptr<char[]> data_;
    std::size_t dataSize_ = 0;
    std::unique_ptr<char[]> setup_;
    std::size_t setupSize_ = 0;
    std::vector<List> lists_;
    // The header lines' fields, and the link lines, kept until the records are known.
    std::vector<std::string_view> headers_;
    std::vector<std::string_view> linkLines_;
    // The tax codes' keys (code and rate), written here once.
    std::string keyText_;
    std::vector<Slot> table_;
    std::uint32_t mask_ = 0;
    std::vector<CellLinks> cells_;
    std::size_t lastCell_ = 0;
    long setupFound_ = 0;
    long newRecords_ = 0;
    std::vector<std::string_view> keptLines_;
};

}  // namespace bench
