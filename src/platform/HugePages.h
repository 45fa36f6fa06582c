#pragma once
// A large stage is hundreds of MB in many small pieces. With the C library's
// transparent huge pages the kernel hands that memory out 2 MB at a time
// instead of 4 KB, which takes a large part off loading, filling and undoing
// a large stage wherever each page costs the kernel a fault.
namespace platform {

// The C library reads the setting only when a program starts, so this starts
// the program once more (same process, same arguments) with it set. It returns
// when there is nothing to do: the setting is already made (by the restart or
// by the user), the system has no transparent huge pages, or the restart
// failed, in which case the program simply runs without them.
void RestartWithHugePages(char** argv);

}  // namespace platform
