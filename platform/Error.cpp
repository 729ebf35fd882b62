/*
 * Builds the error object and maps other exceptions onto it. An Error made from a number alone
 * takes its text from the table in StandardDescription, and ToError uses the same route for
 * exceptions that have a matching number. ToError works by throwing the exception again and
 * letting the order of its handlers choose the result.
 */
#include "platform/Error.h"

#include <new>
#include <utility>

namespace platform {

// The base class is initialised first and copies the text; only then is it moved into
// description_, so what() and Description() agree.
Error::Error(long number, std::string description, std::string source, long helpContext)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)),
      helpContext_(helpContext) {}

Error::Error(long number) : Error(number, StandardDescription(number)) {}

std::string Error::StandardDescription(long number) {
    switch (number) {
        case kErrInvalidCall:
            return "Invalid procedure call or argument";
        case kErrOverflow:
            return "Overflow";
        case kErrOutOfMemory:
            return "Out of memory";
        case kErrSubscript:
            return "Subscript out of range";
        case kErrDivisionByZero:
            return "Division by zero";
        case kErrTypeMismatch:
            return "Type mismatch";
        case kErrFileNotFound:
            return "File not found";
        case kErrFileAlreadyOpen:
            return "File already open";
        case kErrDeviceIO:
            return "Device I/O error";
        case kErrDiskFull:
            return "Disk full";
        case kErrInputPastEnd:
            return "Input past end of file";
        case kErrPermissionDenied:
            return "Permission denied";
        case kErrPathFileAccess:
            return "Path/File access error";
        case kErrPathNotFound:
            return "Path not found";
        case kErrObjectNotSet:
            return "Object variable or With block variable not set";
        case kErrObjectRequired:
            return "Object required";
        case kErrDuplicateKey:
            return "This key is already associated with an element of this collection";
        default:
            // A number outside the table is no failure: 1000, say, gets this general text and
            // keeps its number.
            return "Application-defined or object-defined error";
    }
}

// The pointer must hold an exception, since rethrowing a null one is undefined. The handler for
// std::exception has to stay below the specific ones, which it would otherwise hide, Error
// included.
Error ToError(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(std::move(thrown));
    } catch (const Error& e) {
        return e;
    } catch (const std::out_of_range& e) {
        return Error(kErrSubscript);
    } catch (const std::bad_alloc&) {
        return Error(kErrOutOfMemory);
    } catch (const std::overflow_error&) {
        return Error(kErrOverflow);
    } catch (const std::exception& e) {
        // The number becomes 5, but the exception's own text is kept in place of the standard
        // description.
        return Error(kErrInvalidCall, e.what());
    } catch (...) {
        return Error(kErrInvalidCall);
    }
}

}  // namespace platform
