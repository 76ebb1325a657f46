#include "calculator/field_file.h"

#include "models/model_exports.h"
#include "platform/error.h"

#include <cstring>

namespace kv {
namespace {

/// While the task runs the file reads as no result.
fs::path OpenFieldFile(const fs::path& path, FileBatch& batch)
{
    try {
        batch.EmptyFile(path);
        return path;
    } catch (const Error& reason) {
        throw Error(std::string("Invalid output file name\n") + reason.what());
    }
}

} // namespace

FieldFile::FieldFile(const fs::path& path, const FieldFileHeader& header, FileBatch& batch)
    : header_(header), cells_(static_cast<std::size_t>(header.cols) * header.rows, NoValue),
      path_(OpenFieldFile(path, batch)), batch_(batch)
{
}

void FieldFile::WriteFieldFile()
{
    // Another run may write the same file at the same time, so only a whole result may ever take its place.
    std::string bytes(sizeof header_ + cells_.size(), '\0');
    std::memcpy(bytes.data(), &header_, sizeof header_);
    std::memcpy(bytes.data() + sizeof header_, cells_.data(), cells_.size());
    batch_.WriteFile(path_, bytes);
}

} // namespace kv
