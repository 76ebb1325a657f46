#pragma once

#include "korvane/core/environ/environment.h"
#include "korvane/core/maps/loaded_map.h"
#include "tests/support/test_files.h"

namespace kv::test {

/// The least installation in which every file can be read: the "1965" system, the loaded map Maps/Small.map and the
/// antenna Omni.ant. It lies in memory where the host has a folder there.
struct Sandbox {
    Sandbox();

    TempDir Dir;
    Environment Env;
    LoadedMap Map;
};

} // namespace kv::test
