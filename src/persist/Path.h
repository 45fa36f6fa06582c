#pragma once
// Paths in stored form: as the data files hold them, Shift-JIS, backslash-
// separated and relative to the project folder (the current directory).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The native (UTF-8, '/') path for a stored path. Each component that does not
// exist under its exact name is matched case-insensitively, so projects made on
// case-insensitive systems open unchanged.
std::string NativePath(std::string_view stored);

// The stored form of a native path; nothing when it holds characters CP932
// cannot represent.
std::optional<std::string> StoredPath(std::string_view native);

bool IsAbsolutePath(std::string_view stored);

// The path with everything after its last '.' replaced by `extension`, or
// with the '.' cut when no extension is given; nothing when there is no '.'.
std::optional<std::string> ReplaceExtension(std::string_view path, const char* extension);

// A relative path made full against the current directory; a full path as is.
std::string MakeFullPath(std::string_view path);

// A full path made relative to the current directory (".\x", "..\x"); a
// relative path as is. Nothing when no relative form exists.
std::optional<std::string> MakeRelativePath(std::string_view path);

// The part after the last '\' that is not the second byte of a double-byte character.
std::string StripDirectory(std::string_view path);

// The text after the last '.', empty when there is none.
std::string FileExtension(std::string_view path);

// Appends "folder\name" for every file "folder\*.extension", in name order.
void ListFiles(std::string_view folder, std::string_view extension, std::vector<std::string>& out);

// The newest version-suffixed file: the path's extension becomes `extension`,
// then "_999" down to "_000" is tried; nothing when no such file exists.
std::optional<std::string> FindNewestVersionFile(std::string_view path, const char* extension);
