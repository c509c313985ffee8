// The drive, folder and file lists of a dialog. The program reads and writes their current
// drive, folder and file, and hears when the drive or the folder changes; a backend shows
// their entries and passes the user's choices back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/file_system.h"

namespace forms {

// The run-time error a failed property assignment gives; None when it succeeded.
enum class RunError : int16_t { None = 0, DeviceUnavailable = 68, PathNotFound = 76 };

// True when `name` matches one of the patterns of `patterns` ("*.ini", "*.ini;*.txt"): "*"
// stands for any run of characters, "?" for one; letter case does not matter, as skins made
// on Windows name their files in any case.
bool matchesPattern(const std::string& name, const std::string& patterns);

class DriveList : public Control {
public:
    // Starts on the volume of the process's current folder.
    DriveList(Form& form, std::string name, FileSystem& fileSystem);

    const std::vector<Volume>& volumes() const { return volumes_; }
    size_t listIndex() const { return index_; }
    // The current volume's name.
    const std::string& drive() const { return volumes_[index_].name; }
    // A volume's name, or any path: the volume that holds it becomes current. A change of
    // volume raises the change event; a text that names none changes nothing.
    void setDrive(const std::string& text);
    // The user picked the volume at `index` (or the backend opened the list: refresh()).
    void choose(size_t index);
    // Reads the volumes again, keeping the current one when it is still there.
    void refresh();

    std::function<void()> onChange;

private:
    FileSystem& fs_;
    std::vector<Volume> volumes_;
    size_t index_ = 0;
};

class DirList : public Control {
public:
    struct Entry {
        std::string path;
        std::string label;  // the folder's own name
        int depth = 0;      // how far it is indented
        bool open = false;  // the current folder or one of its ancestors
    };

    // Starts in the process's current folder.
    DirList(Form& form, std::string name, FileSystem& fileSystem);

    const std::string& path() const { return path_; }
    // A folder, or a volume's name for the folder last shown on that volume (its root at
    // first). A new folder raises the change event. Fails, leaving the list as it was, with
    // DeviceUnavailable when a volume cannot be read and PathNotFound for any other folder
    // that cannot.
    [[nodiscard]] RunError setPath(const std::string& text);
    // The current folder's ancestors from the root, the folder itself, then its subfolders.
    const std::vector<Entry>& entries() const { return entries_; }
    // The user opened the entry at `index`: it becomes the current folder when it can be read.
    void open(size_t index);

    std::function<void()> onChange;

private:
    // Keeps the current folder as the one to return to on its volume.
    void remember(const std::vector<Volume>& volumes);
    void rebuild(const std::vector<std::string>& subfolders);

    FileSystem& fs_;
    std::string path_;
    std::vector<Entry> entries_;
    std::map<std::string, std::string> lastShown_;  // by volume root
};

class FileList : public Control {
public:
    // Starts in the process's current folder, with the pattern "*.*".
    FileList(Form& form, std::string name, FileSystem& fileSystem);

    const std::string& path() const { return path_; }
    // Shows the matching files of the folder, none selected; an empty list when it cannot
    // be read.
    void setPath(std::string path);
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string patterns);

    const std::vector<std::string>& names() const { return names_; }
    std::optional<size_t> listIndex() const { return selected_; }
    // The selected file's name, or an empty text when none is selected.
    std::string fileName() const;
    // The user selected the file at `index`, or a file by its name.
    void select(size_t index);
    bool select(const std::string& name);
    // The user double-clicked the file at `index`: it is selected, then the double-click
    // event runs.
    void dblClick(size_t index);

    std::function<void()> onDblClick;

private:
    void read();

    FileSystem& fs_;
    std::string path_;
    std::string pattern_ = "*.*";
    std::vector<std::string> names_;
    std::optional<size_t> selected_;
};

}  // namespace forms
