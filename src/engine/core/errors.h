#pragma once

#include <stdexcept>

namespace Engine {

/// A caller passed a value that the operation cannot accept.
struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// The operation does not fit the object's present state.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A handle was used after its object, or that life of it, had ended.
struct DeadHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A value is not of the kind that was asked for.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A map has no entry under the key.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// A text is not the number, name or document that it should be.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Authored or stored data is wrong; the message begins with file and line where they are known.
struct DataError : FormatError {
    using FormatError::FormatError;
};

/// A file could not be read or written.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Awaited work was called off. A task that ends with it has not failed, and nothing is logged.
struct CancelledError : std::runtime_error {
    CancelledError() : std::runtime_error("cancelled") {}
};

} // namespace Engine
