// Where the program's own files are: the program folder, whose Skins folder holds the
// built-in skin, found from the folder of the executable.
#pragma once

#include <string>

namespace platform {

// The executable's folder when it holds a Skins folder (the build tree, a copy carried with
// its skins); otherwise, when `installedData` (a path relative to the executable's folder,
// "../share/lentix" for an installed program) holds one, that folder with no ".." left in it;
// otherwise the executable's folder, where the missing built-in skin is then reported.
// Only relative paths are looked at, so an installed tree works from any prefix.
std::string programFolderFor(const std::string& executableFolder, const std::string& installedData);

// The folder of the program's documents for the program folder that programFolderFor
// found: for an installed program (its program folder is not the executable's),
// `installedDocs` seen from the executable's folder ("../share/doc/lentix"), with no ".." left
// in it; otherwise the program folder, where the documents lie beside the program.
std::string documentsFolderFor(const std::string& programFolder, const std::string& executableFolder,
                               const std::string& installedDocs);

}  // namespace platform
