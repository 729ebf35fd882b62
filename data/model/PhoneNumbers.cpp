/*
 * Turns a typed phone number into its stored form and back into what its edit box shows. Both ways
 * rest on DigitsOf and the layouts by digit count, so IsOwnPhoneLayout can test a stored number by
 * laying out its digits again.
 */
#include "data/model/PhoneNumbers.h"

#include <algorithm>
#include <iterator>

#include "data/cells/TaxNumbers.h"
#include "platform/Digits.h"

namespace Quorvan93 {

namespace {

// The phone number laid out by how many digits it has; empty when no layout fits.
std::string PhoneLayout(const std::string& d) {
    switch (d.size()) {
        case 10:
            if (d[0] == '0' && (d[1] == '2' || d[1] == '3' || d[1] == '7' || d[1] == '8'))
                return "(" + d.substr(0, 2) + ") " + d.substr(2, 4) + " " + d.substr(6, 4);
            return d.substr(0, 4) + " " + d.substr(4, 3) + " " + d.substr(7, 3);
        case 8:
            return d.substr(0, 4) + " " + d.substr(4, 4);
        case 6:
            return d.substr(0, 3) + " " + d.substr(3, 3);
        default:
            return "";
    }
}

}  // namespace

std::string DigitsOf(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), platform::IsDigit);
    return digits;
}

std::string StoredPhoneNumber(std::string_view given) {
    std::string digits = DigitsOf(given);
    // Only a number longer than ten digits loses its 61: "61 0412 345 678" becomes "0412 345 678",
    // but "6123456789" keeps all ten digits.
    if (digits.size() > 10 && digits.starts_with("61")) digits.erase(0, 2);
    std::string stored = PhoneLayout(digits);
    if (stored.empty()) {
        stored = given;
        std::erase_if(stored, [](char c) { return c == '(' || c == ')'; });
    }
    return stored;
}

bool IsOwnPhoneLayout(std::string_view stored) {
    // "+61 2 5550 1234" fails: without the 61 nine digits are left, which no layout fits, so the
    // bare digits come back and differ.
    return StoredPhoneNumber(DigitsOf(stored)) == stored;
}

std::string EditedPhoneNumber(std::string_view stored) {
    return IsOwnPhoneLayout(stored) ? DigitsOf(stored) : RemoveBlanks(std::string(stored));
}

}  // namespace Quorvan93
