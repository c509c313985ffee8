/*
 * Holds what three file-choosing controls show, read through a FileSystem and kept until the next
 * read. The current folder is first brought to one normal form, so that equal folders compare as
 * equal strings. Drive and folder changes store the new state and ask for a repaint before the
 * change event runs, so a handler reads the new values. The lists do not call one another; passing
 * a drive or folder on is left to the program.
 */
#include "forms/file_lists.h"

#include <cassert>
#include <cctype>
#include <filesystem>

#include "forms/path_text.h"

namespace forms {

namespace {

namespace fs = std::filesystem;

// Folder texts compared and remembered in one form: absolute, no "." or "..", no separator
// at the end except the root's own.
std::string normalFolder(const std::string& text, const std::string& base) {
    fs::path p = pathOf(text);
    if (p.is_relative()) p = pathOf(base) / p;
    p = p.lexically_normal();
    // lexically_normal leaves "/a/b/" with its end separator and so an empty filename; parent_path
    // makes it "/a/b". The root "/" has no relative path and is left alone.
    if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
    return textOf(p);
}

// True when `path` is `root` or lies below it.
bool within(const std::string& path, const std::string& root) {
    // Compares whole path parts, so "/home/annex" is not within "/home/ann". The root itself gives
    // ".", a folder outside it starts with "..", and paths that cannot be related give an empty
    // result.
    const fs::path rel = pathOf(path).lexically_relative(pathOf(root));
    return !rel.empty() && *rel.begin() != "..";
}

// The deepest volume that holds the folder, as the home folder lies inside the root's.
std::optional<size_t> deepestHolding(const std::vector<Volume>& volumes, const std::string& path) {
    std::optional<size_t> best;
    // The roots that pass all hold the same path, so the longer text is the deeper folder; on a
    // tie the first stays.
    for (size_t i = 0; i < volumes.size(); ++i)
        if (within(path, volumes[i].root) && (!best || volumes[i].root.size() > volumes[*best].root.size())) best = i;
    return best;
}

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool matchesOne(std::string_view name, std::string_view pattern) {
    // The classic star matcher: on a mismatch, let the last star swallow one more character.
    size_t n = 0, p = 0, starAt = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resume = n;
        } else if (starAt != std::string_view::npos) {
            // Name "aab" with "*ab": "b" fails against the second "a", so the star takes the first
            // "a" and matching resumes at index 1, where "ab" fits. Only the last star needs this,
            // as an earlier one gains nothing by taking more.
            p = starAt + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool matchesPattern(const std::string& name, const std::string& patterns) {
    std::string_view rest = patterns;
    while (true) {
        const size_t semicolon = rest.find(';');
        std::string_view one = rest.substr(0, semicolon);
        // "*.*" means every file, names without a dot too.
        if (one == "*.*") one = "*";
        // An empty piece, as after the semicolon in "*.ini;", matches nothing.
        if (!one.empty() && matchesOne(name, one)) return true;
        if (semicolon == std::string_view::npos) return false;
        rest.remove_prefix(semicolon + 1);
    }
}

DriveList::DriveList(Form& form, std::string name, FileSystem& fileSystem)
    : Control(form, ControlKind::DriveList, std::move(name)), fs_(fileSystem), volumes_(fs_.volumes()) {
    assert(!volumes_.empty());
    index_ = deepestHolding(volumes_, normalFolder(fs_.currentFolder(), "/")).value_or(0);
}

void DriveList::setDrive(const std::string& text) {
    std::optional<size_t> found;
    for (size_t i = 0; i < volumes_.size() && !found; ++i)
        if (volumes_[i].name == text) found = i;
    // Names win over paths; a relative path is taken from the current volume's root.
    if (!found) found = deepestHolding(volumes_, normalFolder(text, volumes_[index_].root));
    if (!found || *found == index_) return;
    index_ = *found;
    invalidate();
    if (const auto handler = onChange) handler();
}

void DriveList::choose(size_t index) {
    assert(index < volumes_.size());
    setDrive(volumes_[index].name);
}

void DriveList::refresh() {
    // A copy, as the next line replaces the vector it comes from.
    const Volume current = volumes_[index_];
    volumes_ = fs_.volumes();
    assert(!volumes_.empty());
    index_ = 0;
    for (size_t i = 0; i < volumes_.size(); ++i)
        if (volumes_[i].root == current.root) index_ = i;
    invalidate();
    // A volume that went away leaves the first one current, as the user now sees it.
    if (volumes_[index_].root != current.root)
        if (const auto handler = onChange) handler();
}

DirList::DirList(Form& form, std::string name, FileSystem& fileSystem)
    : Control(form, ControlKind::DirList, std::move(name)), fs_(fileSystem) {
    path_ = normalFolder(fs_.currentFolder(), "/");
    remember(fs_.volumes());
    rebuild(fs_.folders(path_).value_or(std::vector<std::string>{}));
}

void DirList::remember(const std::vector<Volume>& volumes) {
    // With both "/" and "/home/ann" listed, a folder below the second is kept for that one alone.
    if (const auto i = deepestHolding(volumes, path_)) lastShown_[volumes[*i].root] = path_;
}

RunError DirList::setPath(const std::string& text) {
    const std::vector<Volume> volumes = fs_.volumes();
    std::string target;
    bool volume = false;
    for (const Volume& v : volumes) {
        if (v.name != text) continue;
        const auto last = lastShown_.find(v.root);
        target = last != lastShown_.end() ? last->second : normalFolder(v.root, "/");
        volume = true;
    }
    if (!volume) {
        target = normalFolder(text, path_);
        // A path that is a volume's root counts as the volume too, which decides the error given
        // below.
        for (const Volume& v : volumes) volume = volume || normalFolder(v.root, "/") == target;
    }
    // Read before anything is stored, so a failure leaves the path, entries and remembered folders
    // as they were.
    const auto subfolders = fs_.folders(target);
    if (!subfolders) return volume ? RunError::DeviceUnavailable : RunError::PathNotFound;
    const bool changed = target != path_;
    path_ = target;
    remember(volumes);
    // open() passes a text that lives in entries_, which this clears, so the text must not be read
    // from here on.
    rebuild(*subfolders);
    invalidate();
    if (changed)
        if (const auto handler = onChange) handler();
    return RunError::None;
}

void DirList::open(size_t index) {
    assert(index < entries_.size());
    // A folder that cannot be read stays closed; the list shows where the user still is.
    (void)setPath(entries_[index].path);
}

void DirList::rebuild(const std::vector<std::string>& subfolders) {
    entries_.clear();
    const fs::path current = pathOf(path_);
    fs::path walked = current.root_path();
    entries_.push_back({textOf(walked), textOf(walked), 0, true});
    for (const fs::path& part : current.relative_path()) {
        if (part.empty()) continue;
        walked /= part;
        // The size before the push is the depth: "/home/ann" gives "/" 0, "home" 1 and "ann" 2,
        // and its subfolders get 3.
        entries_.push_back({textOf(walked), textOf(part), static_cast<int>(entries_.size()), true});
    }
    const int depth = static_cast<int>(entries_.size());
    for (const std::string& name : subfolders) entries_.push_back({textOf(current / pathOf(name)), name, depth, false});
}

FileList::FileList(Form& form, std::string name, FileSystem& fileSystem)
    : Control(form, ControlKind::FileList, std::move(name)), fs_(fileSystem), path_(normalFolder(fs_.currentFolder(), "/")) {
    read();
}

void FileList::setPath(std::string path) {
    path_ = normalFolder(path, path_);
    read();
}

void FileList::setPattern(std::string patterns) {
    pattern_ = std::move(patterns);
    read();
}

std::string FileList::fileName() const { return selected_ ? names_[*selected_] : std::string(); }

void FileList::select(size_t index) {
    assert(index < names_.size());
    selected_ = index;
    invalidate();
}

// Letter case must match here, unlike in patterns; a miss keeps the earlier selection.
bool FileList::select(const std::string& name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) {
            select(i);
            return true;
        }
    return false;
}

void FileList::dblClick(size_t index) {
    select(index);
    // A copy: the handler may unload the form that holds this list.
    if (const auto handler = onDblClick) handler();
}

void FileList::read() {
    names_.clear();
    // The old index could point at another file or past the end of the new names.
    selected_.reset();
    for (std::string& name : fs_.files(path_).value_or(std::vector<std::string>{}))
        if (matchesPattern(name, pattern_)) names_.push_back(std::move(name));
    invalidate();
}

}  // namespace forms
