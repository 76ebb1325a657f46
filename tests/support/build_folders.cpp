// The only source that knows where the build lies, so that all others compile alike in every build folder.

#include "tests/support/test_files.h"

namespace kv::test {

fs::path StageDir()
{
    return KV_STAGE_DIR;
}

fs::path PolishLocale::Folder()
{
    return KV_LOCALE_DIR;
}

} // namespace kv::test
