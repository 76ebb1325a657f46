#include "platform/shared_library.h"

#include <dlfcn.h>

namespace kv {

std::optional<SharedLibrary> SharedLibrary::Load(const fs::path& path)
{
    if (path.empty())
        return std::nullopt;
    fs::path file = ResolveLibraryPath(path);
    // The loader remembers the name as given, and a library finds its data files through it (ModulePathOf), perhaps
    // after the current directory has changed.
    if (file.has_parent_path()) {
        std::error_code error;
        file = fs::absolute(file, error);
        if (error)
            return std::nullopt;
    }
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return std::nullopt;
    return SharedLibrary(handle);
}

void SharedLibrary::Unloader::operator()(void* handle) const
{
    dlclose(handle);
}

void* SharedLibrary::Find(const char* name) const
{
    return dlsym(handle_.get(), name);
}

} // namespace kv
