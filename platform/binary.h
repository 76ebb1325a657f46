#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The records of binary files.
namespace kv {

static_assert(std::endian::native == std::endian::little, "records are read and written as they lie in memory");

template <class T>
concept Record = std::is_trivially_copyable_v<T>;

template <Record T>
std::span<const std::byte> BytesOf(const T& record)
{
    return std::as_bytes(std::span(&record, 1));
}

template <Record T>
std::span<std::byte> WritableBytesOf(T& record)
{
    return std::as_writable_bytes(std::span(&record, 1));
}

template <Record T>
void AppendRecord(std::string& bytes, const T& record)
{
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

/// Reads a record from the start of `bytes` and moves `bytes` behind it. False, and no change, when too few are left.
template <Record T>
bool TakeRecord(std::string_view& bytes, T& record)
{
    if (bytes.size() < sizeof record)
        return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes.remove_prefix(sizeof record);
    return true;
}

/// The text of a fixed-size field: up to its first NUL, or all of it.
inline std::string_view FieldText(std::span<const char> field)
{
    return {field.begin(), std::find(field.begin(), field.end(), '\0')};
}

/// Stores as much of the text as leaves room for a NUL, and pads the field with NULs.
inline void SetFieldText(std::span<char> field, std::string_view text)
{
    if (field.empty())
        return;
    const std::size_t length = text.copy(field.data(), field.size() - 1);
    std::ranges::fill(field.subspan(length), '\0');
}

} // namespace kv
