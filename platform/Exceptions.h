#pragma once
// Exception classes named as the class library names them; messages are UTF-8.
#include <new>
#include <stdexcept>
#include <string>

namespace vcl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
    virtual const char* ClassName() const { return "Exception"; }
};

#define VCL_EXCEPTION(Name, Base)                                \
    class Name : public Base {                                   \
    public:                                                      \
        using Base::Base;                                        \
        const char* ClassName() const override { return #Name; } \
    };

VCL_EXCEPTION(EConvertError, Exception)
VCL_EXCEPTION(EListError, Exception)
VCL_EXCEPTION(EStreamError, Exception)
VCL_EXCEPTION(EFOpenError, EStreamError)
VCL_EXCEPTION(EFCreateError, EStreamError)
VCL_EXCEPTION(EWriteError, EStreamError)
VCL_EXCEPTION(EIniFileException, Exception)
VCL_EXCEPTION(EInvalidGraphic, Exception)
VCL_EXCEPTION(EInvalidOperation, Exception)
VCL_EXCEPTION(EClipboardException, Exception)
VCL_EXCEPTION(EOutOfResources, Exception)

#undef VCL_EXCEPTION

// What the class library raises when memory runs out, in place of std::bad_alloc.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
    const char* ClassName() const override { return "EOutOfMemory"; }
};

// Runs fn; running out of memory inside it raises EOutOfMemory.
template <class F> decltype(auto) OutOfMemoryAsError(F&& fn) {
    try {
        return fn();
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

// "Cannot open file "<full path>". <system description>" for errno.
EFOpenError FileOpenError(const std::string& fileName, int err);
// "Cannot create file "<full path>". <system description>" for errno.
EFCreateError FileCreateError(const std::string& fileName, int err);

// The message as the standard error box shows it: a full stop is added when the last
// character comes after '.' in character order.
std::string WithFullStop(const std::string& message);

} // namespace vcl
