#include "data/cells/TaxNumbers.h"

#include <array>
#include <span>

#include "platform/Digits.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

namespace {

// The number's digits, each times its weight, added up. The caller has made sure that the
// number is digits only and as long as the weights.
int WeightedSum(std::string_view number, std::span<const int> weights) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) sum += (number[i] - '0') * weights[i];
    return sum;
}

}  // namespace

std::string RemoveBlanks(const std::string& text) {
    Canvora93::clsParser parser;
    parser.Initialize(text, " ");
    return parser.GetExclusive();
}

bool IsValidABN(std::string_view number) {
    static constexpr std::array<int, 11> kWeights = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    if (number.size() != kWeights.size() || !platform::IsAllDigits(number)) return false;
    // One off the first digit: the weight 10 makes that the same as 10 off the sum.
    return (WeightedSum(number, kWeights) - kWeights[0]) % 89 == 0;
}

bool IsValidTFN(std::string_view number) {
    static constexpr std::array<int, 9> kNineDigits = {10, 7, 8, 4, 6, 3, 5, 2, 1};
    static constexpr std::array<int, 8> kEightDigits = {10, 7, 8, 4, 6, 3, 5, 1};
    if (!platform::IsAllDigits(number)) return false;
    if (number.size() == kNineDigits.size()) return WeightedSum(number, kNineDigits) % 11 == 0;
    if (number.size() == kEightDigits.size()) return WeightedSum(number, kEightDigits) % 11 == 0;
    return false;
}

bool IsValidDocumentID(std::string_view number) {
    if (number.size() < 9 || number.size() > 11 || !platform::IsAllDigits(number)) return false;
    // Leading zeros count for the length but not for the value: 099999999 is too small.
    return std::stoll(std::string(number)) >= 100000000;
}

}  // namespace Quorvan93
