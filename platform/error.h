#pragma once

#include <stdexcept>

namespace kv {

/// A failure whose message is fit to be shown to the user.
///
/// A message may quote a path, so unlike other text it is in the host's encoding, UTF-8.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kv
