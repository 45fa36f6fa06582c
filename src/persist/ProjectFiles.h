#pragma once
// The project's folders and data files, and the fallback rule by which each
// file is loaded: its "data\" copy, else its "default\" copy, else built-in
// content; whenever the "data\" copy could not be read, the result is written
// back to it so the project always ends up with its own copy. A data copy that
// exists but is damaged is first renamed to "<file>.damaged".
#include <functional>
#include <string>
#include <vector>

namespace files {
inline constexpr const char* kVarNames = "data\\GValInfo.dat";
inline constexpr const char* kSystem = "data\\System.dat";
inline constexpr const char* kCommonPalette = "data\\CommonPalette.cplt4";
inline constexpr const char* kProjectOption = "data\\PrjOption.dat";
inline constexpr const char* kWorldMap = "data\\WorldMap.dat";
inline constexpr const char* kEditConfig = "e_data\\EditConfig.dat";
inline constexpr const char* kDefaultStage = "data\\stg4\\Default.stg4_***";
inline constexpr const char* kStageExtension = "stg4";
}  // namespace files

// Folders made at every start, in order (stored form).
const std::vector<std::string>& ProjectFolders();
void CreateProjectFolders();

// "data\x" -> "default\x".
std::string DefaultCopyPath(const std::string& dataPath);

struct cLoadOptions {
    // False for read-only use (the command-line tool): nothing is written.
    bool writeBack = true;
    // The editor's palettes and pictures are read too, and a picture that
    // cannot be read fails the load; the command-line tool has no use for them.
    bool pictures = false;
};

enum class eLoadedFrom { kData, kDefault, kBuiltIn };

eLoadedFrom LoadWithFallback(const std::string& dataPath, const std::function<bool(const std::string&)>& load,
                             const std::function<void()>& buildDefault,
                             const std::function<bool(const std::string&)>& save, const cLoadOptions& options);

// Step 1 of start-up: makes sure "data\" exists, offering to copy "default\".
int EnsureDataFolder(void* owner);

// Copies the newest "default\stg4\Default.stg4_NNN" into "data\stg4\" when
// "data\stg4\" has none; the stage itself is not loaded.
void CopyDefaultStage();

bool IsFolder(const std::string& stored);
bool FileExists(const std::string& stored);
