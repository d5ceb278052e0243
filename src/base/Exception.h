#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace vcl {

// Root of the error family that the program reports: every error carries the
// name of its kind (the class name the user sees in the fatal-error box) and
// a UTF-8 message, and may carry the error it was raised from.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::shared_ptr<const Exception> inner = nullptr)
        : message_(std::move(message)), inner_(std::move(inner)) {}

    virtual const char* className() const noexcept { return "Exception"; }
    const std::string& message() const noexcept { return message_; }
    const Exception* inner() const noexcept { return inner_.get(); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    std::shared_ptr<const Exception> inner_;
};

#define VCL_DECLARE_EXCEPTION(Name, Base)                                          \
    class Name : public Base {                                                    \
    public:                                                                       \
        using Base::Base;                                                         \
        const char* className() const noexcept override { return #Name; }         \
    }

// The silent kind: a handler raises it to stop without a message.
VCL_DECLARE_EXCEPTION(EAbort, Exception);
VCL_DECLARE_EXCEPTION(EStreamError, Exception);
VCL_DECLARE_EXCEPTION(EFilerError, EStreamError);
VCL_DECLARE_EXCEPTION(EReadError, EFilerError);
VCL_DECLARE_EXCEPTION(EClassNotFound, EFilerError);
VCL_DECLARE_EXCEPTION(EResNotFound, Exception);
VCL_DECLARE_EXCEPTION(EComponentError, Exception);
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception);
VCL_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
VCL_DECLARE_EXCEPTION(EJPEG, EInvalidGraphic);

// The texts the reader and the components report, with %s where a name goes.
namespace messages {
inline constexpr const char* kResourceNotFound = "Resource %s not found";
inline constexpr const char* kInvalidStreamFormat = "Invalid stream format";
inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kClassNotFound = "Class %s not found";
inline constexpr const char* kInvalidComponentName = "''%s'' is not a valid component name";
inline constexpr const char* kDuplicateName = "A component named %s already exists";
inline constexpr const char* kUnknownProperty = "Property %s does not exist";
inline constexpr const char* kInvalidPropertyPath = "Invalid property path";
inline constexpr const char* kReadOnlyProperty = "Property is read-only";
inline constexpr const char* kInvalidPropertyValue = "Invalid property value";
inline constexpr const char* kPropertyException = "Error reading %s%s%s: %s";
inline constexpr const char* kJpegError = "JPEG error #%d";
inline constexpr const char* kRichEditInsertion = "RichEdit line insertion error";
}  // namespace messages

// Fills each %s of a message pattern with the next argument, in order.
std::string format(const char* pattern, std::initializer_list<std::string> arguments);

}  // namespace vcl
