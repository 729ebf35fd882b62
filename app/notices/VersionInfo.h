#pragma once
// The program's version resource: what the About box shows of the product.

namespace Quorvan {

struct VersionInfo {
    static constexpr const char* kProductName = "Quorvan";
    // File and product version 9.3.0.1: major, minor, build, revision.
    static constexpr int kMajor = 9;
    static constexpr int kMinor = 3;
    static constexpr int kBuild = 0;
    static constexpr int kRevision = 1;
    static constexpr const char* kLegalCopyright =
        "Copyright \u00a9 Brenmoor. All rights reserved.";
};

}  // namespace Quorvan
