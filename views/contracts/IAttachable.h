#pragma once
// What a view hands its statement and its host to: every section but the OR marker.

#include <memory>

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

class IViewer;

class IAttachable {
public:
    virtual ~IAttachable() = default;
    // Keeps the statement, binds the section's fields to it, locks what may not be typed into
    // and sets the captions that come from it.
    virtual void AttachData(const std::shared_ptr<Quorvan93::CData>& aData) = 0;
    virtual void DetachData() = 0;
    // The host, a back reference kept for help topics, setup dialogs and scrolling.
    virtual void AttachViewer(IViewer* aViewer) = 0;
    virtual void DetachViewer() = 0;
};

}  // namespace Panora93
