// The file system the dialogs' lists show, on a POSIX system: the home folder, the root
// folder and the mounted removable volumes as the drives, and folders read with their
// hidden entries left out.
#pragma once

#include <string_view>

#include "forms/file_system.h"

namespace platform {

class LocalFileSystem : public forms::FileSystem {
public:
    std::vector<forms::Volume> volumes() override;
    std::string currentFolder() override;
    std::optional<std::vector<std::string>> folders(const std::string& path) override;
    std::optional<std::vector<std::string>> files(const std::string& path) override;
};

// The volumes a user would pick from: `home` (when there is one) and "/", then the mount
// points of the mount table `mounts` (in the /proc/self/mounts format) where removable and
// hand-mounted volumes go: /media/NAME, /media/USER/NAME, /run/media/USER/NAME and /mnt/NAME.
std::vector<forms::Volume> volumesOf(std::string_view home, std::string_view mounts);

}  // namespace platform
