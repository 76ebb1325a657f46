#pragma once

#include "korvane/core/antenna/antenna.h"
#include "platform/error.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

namespace kv::test {

/// The contents of files and the reason that the loader gives for refusing each.
using Refusals = std::span<const std::pair<std::string, std::string>>;

/// Loads each content from a file of that name, and expects the message: `heading` and the path, then the reason.
inline void ExpectRefusals(std::string_view fileName, std::string_view heading, Refusals refusals)
{
    const TempDir dir;
    const fs::path path = dir / fileName;
    for (const auto& [content, reason] : refusals) {
        dir.Write(fileName, content);
        EXPECT_THAT([&] { return TAntenna(path); }, testing::ThrowsMessage<Error>(testing::StrEq(
                                                        std::string(heading) + path.string() + "\n" + reason)));
    }
}

} // namespace kv::test
