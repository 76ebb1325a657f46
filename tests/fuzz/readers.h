#pragma once

#include "tests/fuzz/sandbox.h"

#include <span>
#include <string_view>

namespace kv::test {

/// One kind of file that comes from outside. Its cases lie in cases/<Name>; those named "seed*" are sound files.
struct FileReader {
    std::string_view Name;

    /// Reads the bytes as such a file and uses what they held. Writes only inside the sandbox, and never to a path that
    /// the bytes name. Error is the one sound way for it to fail.
    void (*Read)(const Sandbox& box, std::string_view bytes);

    /// False when the file is refused with an Error.
    bool Accepts(const Sandbox& box, std::string_view bytes) const;
};

std::span<const FileReader> FileReaders();

} // namespace kv::test
