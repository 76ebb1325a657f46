#pragma once

#include "calculator/task_file.h"
#include "models/model_plugin.h"

#include <optional>

namespace kv {

/// One method's section of the parameter file.
struct MethodParameters {
    int Id = -1;
    int Options = DefaultModelOptions;
    fs::path Dll; ///< A relative path in the file counts from the file's folder.
};

/// Throws Error when the method has a name of more than 11 characters, no number or no library.
MethodParameters ReadMethodParameters(const fs::path& parameterFile, std::string_view method);

/// The model of the current task. Its library stays loaded until a task names another one.
class BoundModel {
public:
    explicit BoundModel(fs::path parameterFile) : parameterFile_(std::move(parameterFile)) {}

    /// Makes the link's model ready for profiles with that step in metres. Throws Error.
    void Prepare(const LinkSettings& link, float frequencyHz, float step, float rangeKm);

    int MethodId() const { return method_.Id; }
    const ModelPlugin* operator->() const { return &*plugin_; }

private:
    void BindModelPlugin(const MethodParameters& method);

    fs::path parameterFile_;
    MethodParameters method_;
    std::optional<ModelPlugin> plugin_;
};

} // namespace kv
