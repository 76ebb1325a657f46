#pragma once

#include "platform/paths.h"

#include <memory>
#include <optional>

namespace kv {

/// A loaded shared library. Its symbols stay local to it, and it is unloaded with this object.
class SharedLibrary {
public:
    /// Loads by ResolveLibraryPath; a bare file name is looked for on the system's search path. Nothing when the path
    /// is empty or the system refuses the library.
    static std::optional<SharedLibrary> Load(const fs::path& path);

    /// Points `function` at the export of that name, or at nothing. True when it was found.
    template <class Function>
    bool Bind(const char* name, Function*& function) const
    {
        function = reinterpret_cast<Function*>(Find(name));
        return function != nullptr;
    }

private:
    struct Unloader {
        void operator()(void* handle) const;
    };

    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* Find(const char* name) const;

    std::unique_ptr<void, Unloader> handle_;
};

} // namespace kv
