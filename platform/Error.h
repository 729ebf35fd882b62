#pragma once
// The error object that travels from a failing statement to the error box: a number, a
// description, a source and a help context, as the error boxes show them.

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

// The run-time error numbers the system shows in its error boxes.
enum ErrNo : long {
    kErrInvalidCall = 5,        // "Invalid procedure call or argument"
    kErrOverflow = 6,           // "Overflow"
    kErrOutOfMemory = 7,        // "Out of memory"
    kErrSubscript = 9,          // "Subscript out of range"
    kErrDivisionByZero = 11,    // "Division by zero"
    kErrTypeMismatch = 13,      // "Type mismatch"
    kErrFileNotFound = 53,      // "File not found"
    kErrFileAlreadyOpen = 55,   // "File already open"
    kErrDeviceIO = 57,          // "Device I/O error"
    kErrDiskFull = 61,          // "Disk full"
    kErrInputPastEnd = 62,      // "Input past end of file"
    kErrPermissionDenied = 70,  // "Permission denied"
    kErrPathFileAccess = 75,    // "Path/File access error"
    kErrPathNotFound = 76,      // "Path not found"
    kErrObjectNotSet = 91,      // "Object variable or With block variable not set"
    kErrObjectRequired = 424,   // "Object required"
    kErrDuplicateKey = 457,  // "This key is already associated with an element of this collection"
};

class Error : public std::runtime_error {
public:
    Error(long number, std::string description, std::string source = "", long helpContext = 0);
    explicit Error(long number);

    long Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const std::string& Source() const { return source_; }
    long HelpContext() const { return helpContext_; }

    // The standard description of a run-time error number ("Overflow" for 6).
    static std::string StandardDescription(long number);

private:
    long number_;
    std::string description_;
    std::string source_;
    long helpContext_;
};

// Turns whatever was thrown into an Error: an Error stays as it is, a standard exception
// becomes the run-time error that matches it best.
Error ToError(std::exception_ptr thrown);

}  // namespace platform
