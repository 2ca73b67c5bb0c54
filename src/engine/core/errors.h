#pragma once

#include <stdexcept>

namespace Piecemeal {

/// The root of every error that the engine and the game raise.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An empty reference, or one to something destroyed, was used.
struct NullReferenceError : Error {
  using Error::Error;
};

struct ArgumentError : Error {
  using Error::Error;
};

struct ArgumentNullError : ArgumentError {
  using ArgumentError::ArgumentError;
};

struct ArgumentOutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};

/// An index that the list does not reach.
struct IndexOutOfRangeError : Error {
  using Error::Error;
};

/// The call makes no sense in the present state.
struct InvalidOperationError : Error {
  using Error::Error;
};

struct InvalidCastError : Error {
  using Error::Error;
};

struct KeyNotFoundError : Error {
  using Error::Error;
};

/// A text does not have the form that was expected.
struct FormatError : Error {
  using Error::Error;
};

/// A content file or a stored record is missing or wrong; the message says where.
struct ContentError : Error {
  using Error::Error;
};

/// A container cannot supply something that was asked for.
struct InjectionError : Error {
  using Error::Error;
};

}  // namespace Piecemeal
