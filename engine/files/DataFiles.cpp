/*
 * Gives access to files in the data folder by forwarding to a FolderFiles made for the call, so
 * the root is looked up anew and nothing is kept here in between. Whole-text reads and writes go
 * through the byte versions.
 */
#include "engine/files/DataFiles.h"

#include "engine/core/DataFolder.h"

namespace engine {

FolderFiles DataFiles::Folder() {
    return FolderFiles(DataFolder::Root(), "the data folder");
}

Result<std::filesystem::path> DataFiles::PathOf(std::string_view name) {
    return Folder().PathOf(name);
}

bool DataFiles::Exists(std::string_view name) {
    return Folder().Exists(name);
}

bool DataFiles::IsNotAFile(std::string_view name) {
    return Folder().IsNotAFile(name);
}

Result<std::vector<std::uint8_t>> DataFiles::ReadAllBytes(std::string_view name) {
    return Folder().ReadAllBytes(name);
}

Result<std::string> DataFiles::ReadAllText(std::string_view name) {
    auto bytes = ReadAllBytes(name);
    if (!bytes) return Fail(bytes.error());
    // The bytes are copied unchanged, zero bytes included; neither encoding nor line ends are
    // checked or converted.
    return std::string(bytes->begin(), bytes->end());
}

Result<void> DataFiles::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    return Folder().WriteAllBytes(name, bytes);
}

Result<void> DataFiles::WriteAllText(std::string_view name, std::string_view text) {
    // The span only views the caller's text, so its size counts bytes, not characters, and no
    // terminating zero is included.
    return WriteAllBytes(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<void> DataFiles::AppendWhole(std::string_view name, std::string_view text) {
    return Folder().AppendWhole(name, text);
}

Result<void> DataFiles::CutUnfinishedLine(std::string_view name) {
    return Folder().CutUnfinishedLine(name);
}

Result<void> DataFiles::Delete(std::string_view name) {
    return Folder().Delete(name);
}

}  // namespace engine
