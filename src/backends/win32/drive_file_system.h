// The file system the dialogs' lists show on Windows: the drives, and folders read as
// elsewhere.
#pragma once

#include "platform/local_file_system.h"

namespace win32 {

class DriveFileSystem final : public platform::LocalFileSystem {
public:
    std::vector<forms::Volume> volumes() override;
    std::string currentFolder() override;
};

}  // namespace win32
