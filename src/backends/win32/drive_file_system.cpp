#include "backends/win32/drive_file_system.h"

namespace win32 {

std::vector<forms::Volume> DriveFileSystem::volumes() { return {{"C:\\", "c:"}}; }
std::string DriveFileSystem::currentFolder() { return "C:\\"; }

}  // namespace win32
