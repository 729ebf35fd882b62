#pragma once
// One link: a statement cell tied to one source record, and its "L0" line.

#include <memory>
#include <string>
#include <string_view>

#include "data/model/IData.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CLinkList;

class CLink {
public:
    // The record's universal code and record code; empty while no record is attached.
    const std::string& code() const;
    std::string Section() const;
    const std::string& cell() const { return cell_; }
    void cell(std::string_view value) { cell_ = value; }
    CLinkList* parent() const { return parent_; }
    // A link announces nothing while its list does not: the flag is the list's, so that turning
    // a statement's updates off and on does not walk thousands of links.
    bool NoEvents() const;
    // The linked record, shared with the list that owns it.
    const std::shared_ptr<IData>& Data() const { return data_; }
    // Takes the cell and the very record of the source.
    void Copy(const CLink& Source);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CLinkList* list) { parent_ = list; }
    void SetData(std::shared_ptr<IData> record) { data_ = std::move(record); }
    void Output(platform::LineWriter& file) const;

private:
    CLinkList* parent_ = nullptr;
    std::shared_ptr<IData> data_;
    std::string cell_;
};

}  // namespace Quorvan93
