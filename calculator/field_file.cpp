#include "calculator/field_file.h"

#include "models/model_exports.h"
#include "platform/error.h"

namespace kv {
namespace {

InPlaceFile OpenFieldFile(const fs::path& path)
{
    try {
        return InPlaceFile(path);
    } catch (const Error& reason) {
        throw Error(std::string("Invalid output file name\n") + reason.what());
    }
}

} // namespace

FieldFile::FieldFile(const fs::path& path, const FieldFileHeader& header)
    : header_(header), cells_(static_cast<std::size_t>(header.cols) * header.rows, NoValue), file_(OpenFieldFile(path))
{
}

void FieldFile::WriteFieldFile()
{
    file_.Write(BytesOf(header_));
    file_.Write(std::as_bytes(std::span(cells_)));
    file_.Close();
}

} // namespace kv
