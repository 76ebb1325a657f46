#pragma once

#include "korvane/core/project/project.h"

#include <string>

namespace kv {

/// The project's stations as tab-separated tables with Polish headings, in code page 1250. Throws Error at a station
/// whose antenna does not load.
std::string ExportProjectData(const TProject& project, const Environment& env);

} // namespace kv
