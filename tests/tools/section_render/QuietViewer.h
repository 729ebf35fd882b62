#pragma once
// A host that asks for nothing, for the programs that draw sections and views: the drawing needs
// none of its answers.

#include "views/contracts/IViewer.h"

namespace sectionrender {

class QuietViewer : public Panora93::IViewer {
public:
    void AlignSheet(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    std::int32_t HelpContextID() const override { return topic_; }
    void HelpContextID(std::int32_t value) override { topic_ = value; }
    void TriggerSetup(std::string) override {}
    void TriggerHelp() override {}

private:
    std::int32_t topic_ = 0;
};

}  // namespace sectionrender
