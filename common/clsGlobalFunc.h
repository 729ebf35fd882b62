#pragma once
// The global helper object every deliverable uses without creating it: the system's error box
// and small value helpers.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Variant.h"

namespace Sysmora93 {

enum enCSIDL_CONSTANTS {
    enCSIDL_DESKTOP = 0,
    enCSIDL_PROGRAMS = 2,
    enCSIDL_CONTROLS = 3,
    enCSIDL_PRINTERS = 4,
    enCSIDL_PERSONAL = 5,
    enCSIDL_FAVORITES = 6,
    enCSIDL_STARTUP = 7,
    enCSIDL_RECENT = 8,
    enCSIDL_SENDTO = 9,
    enCSIDL_BITBUCKET = 10,
    enCSIDL_STARTMENU = 11,
    enCSIDL_DESKTOPDIRECTORY = 16,
    enCSIDL_DRIVES = 17,
    enCSIDL_NETWORK = 18,
    enCSIDL_NETHOOD = 19,
    enCSIDL_FONTS = 20,
    enCSIDL_TEMPLATES = 21,
};

enum enBIF_FLAGS {
    enBIF_RETURNONLYFSDIRS = 1,
    enBIF_DONTGOBELOWDOMAIN = 2,
    enBIF_STATUSTEXT = 4,
    enBIF_RETURNFSANCESTORS = 8,
    enBIF_BROWSEFORCOMPUTER = 4096,
    enBIF_BROWSEFORPRINTER = 8192,
};

// A class of static members: the object was global and never created. Copying a window's pixels is
// not here (this library has no window system); the field controls do it with Qt where they need
// it.
//
// Some helpers have no caller in this system (the XML builders, GetRed, GetGreen, GetBlue,
// IsNothing, Max, Min, SummArray, xClng, MaskIt): they are the library's published surface for
// programs outside it, so they keep their behaviour and tests and are not removed as unused.
// The system's own code uses the language's own (std::max, an empty pointer's test) and, for
// whole dollars, platform/Currency.h.
class clsGlobalFunc {
public:
    using Variant = platform::Variant;

    // The larger (smaller) of the two as it came; the second on a tie.
    static Variant Max(const Variant& Num1, const Variant& Num2);
    static Variant Min(const Variant& Num1, const Variant& Num2);

    // The error box: number and help context, the description and the caller's tag.
    static void ErrorMessage(const platform::Error& Error, const std::string& strModule);

    // "January" .. "December"; an empty text for any other number.
    static std::string GetMonthString(int iMonth);

    template <class Pointer>
    static bool IsNothing(const Pointer& obj) {
        return !obj;
    }

    // The bytes of an RGB colour (red in the low byte). Only the colour's own byte is kept,
    // so a system colour (high byte set) gives its byte rather than an overflow.
    static std::int16_t GetBlue(std::int32_t Color);
    static std::int16_t GetGreen(std::int32_t Color);
    static std::int16_t GetRed(std::int32_t Color);

    // A number's text cut at its first point and grouped by thousands; the decimals are
    // dropped. A mask of the text, no reading of the number it writes (1.795E+4 gives 1): the
    // program's own whole dollars come from platform/Currency.h.
    static std::string MaskIt(const std::string& Curr);

    static std::string CreateXMLNode(const std::string& NodeName, const std::string& NodeValue,
                                     const std::vector<Variant>& NodeAttributes);
    static std::string CreateXMLAttribute(const std::string& AttName, const std::string& AttValue);

    // An amount in English words, each word followed by one blank.
    static std::string NumberToString(double Number);

    // The folder dialog; an empty text when the user cancels.
    static std::string BrowseForFolder(enCSIDL_CONSTANTS lngStartFolder, enBIF_FLAGS lngBIFFlags,
                                       const std::string& strDialogTitle);

    // The sum of the elements; stops at the first that cannot be added.
    static Variant SummArray(const std::vector<Variant>& aArray);

    // A whole number, or 0 for null, non-numeric text and anything out of range.
    static std::int32_t xClng(const Variant& varValue);
};

}  // namespace Sysmora93
