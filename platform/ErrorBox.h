#pragma once
// The system's one error box, and the guard that every member with an error handler uses:
// the body throws, the guard shows the box with the member's tag ("Class:Member") and the
// member returns its neutral result. Given kQuietly for a tag, the guard shows nothing: the
// failure is an answer of the member's own (a value that does not convert, a question answered
// no, a step that may be skipped, a clean-up while another error is on its way out). Such an
// answer is a platform::Error, and a quiet guard catches nothing else: any other exception (one
// the standard library throws, say) goes on to the member's caller rather than becoming a quiet
// answer that no test would see. A programmer's error (platform/Assert.h) never reaches a guard
// where the program is tested, since the debug and fuzz builds stop at it; in a release build it
// is a platform::Error like any other, so a quiet guard takes it for its answer, as it takes the
// errors the member's own failures throw.
//
// A catch written by hand is kept only where this guard cannot do the job: the one conversion of
// whatever was thrown (ToError) and the guards themselves; the program's last resort (Main); a
// failure told in the member's own words rather than the box; a step that undoes or finishes
// what was begun and throws the same error on; a library's boundary that turns its inner errors
// into the one it answers; a parse that goes on past a record cut short, catching that alone; and
// the tests, test tools, fuzzers and benchmarks, which look at what was thrown. Anything else
// caught by hand would be a second error handler that the box and its tests never see.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Error.h"

namespace platform {

// "Error : <number> - <help context>", an empty line, the description, an empty line, the tag;
// one OK box titled with the application title, the default pointer while it is open. While a
// file is read, a box of a kind already shown for a few of its lines is only counted
// (ReadErrorBoxes.h).
void ShowErrorBox(const Error& error, const std::string& tag);

// The tag of a member of an object known by its name at run time ("<owner>:<member>"), made
// only when the box is shown: members called in tight loops pay nothing for it.
struct MemberTag {
    std::string_view owner;
    const char* member;
};

// A tag of a fixed text followed by a name known at run time ("CValue:Value\r\nFor value G1"),
// made only when the box is shown.
struct SuffixedTag {
    const char* text;
    std::string_view name;
};

// The tag of a guard whose failure is told to no one.
struct Quietly {};
inline constexpr Quietly kQuietly{};

inline std::string TagText(const char* tag) { return tag; }
inline std::string TagText(const SuffixedTag& tag) { return tag.text + std::string(tag.name); }
inline std::string TagText(const MemberTag& tag) {
    return std::string(tag.owner) + ":" + tag.member;
}

namespace detail {
// Shows what the guard caught under `tag`, inside its handler.
template <class Tag>
void ShowCaught(const Tag& tag) {
    ShowErrorBox(ToError(std::current_exception()), TagText(tag));
}
inline void ShowCaught(const Quietly&) {}
}  // namespace detail

// Runs `body`; when it throws, shows the error box with `tag` and answers `fallback`. A quiet
// guard lets through whatever is not a platform::Error.
template <class Tag, class Result, class Body>
Result Guarded(const Tag& tag, Result fallback, Body&& body) {
    try {
        return std::forward<Body>(body)();
    } catch (const Error&) {
        detail::ShowCaught(tag);
        return fallback;
    } catch (...) {
        if constexpr (std::is_same_v<Tag, Quietly>) throw;
        detail::ShowCaught(tag);
        return fallback;
    }
}

// The same for members without a result, or whose result is built up in the caller's own
// variable (what was done before the failure is kept). Answers whether the body completed.
template <class Tag, class Body>
bool Guarded(const Tag& tag, Body&& body) {
    return Guarded(tag, false, [&] {
        std::forward<Body>(body)();
        return true;
    });
}

}  // namespace platform
