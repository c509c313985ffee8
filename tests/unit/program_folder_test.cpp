#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheExecutablesFolderWithSkinsElseTheInstalledDataFolderWithItsDocumentsApart) {
    const struct {
        const char* why;
        std::vector<const char*> folders;  // below the test's root; "a=" makes a file a, "a>b" a link a to b
        const char* executable;
        const char* expected;
        const char* documents;  // where Readme.txt lies
    } kCases[] = {
        {"the build tree: skins beside the program", {"build/Skins"}, "build", "build", "build"},
        {"an installed tree", {"usr/bin", "usr/share/lentix/Skins", "usr/share/doc/lentix"}, "usr/bin",
         "usr/share/lentix", "usr/share/doc/lentix"},
        {"an installed tree whose documents are gone", {"usr/bin", "usr/share/lentix/Skins"}, "usr/bin",
         "usr/share/lentix", "usr/share/doc/lentix"},
        {"a copy with its skins wins over an installed tree", {"usr/bin/Skins", "usr/share/lentix/Skins"}, "usr/bin",
         "usr/bin", "usr/bin"},
        {"no skins anywhere: the executable's folder", {"usr/bin"}, "usr/bin", "usr/bin", "usr/bin"},
        {"a data folder without skins", {"usr/bin", "usr/share/lentix"}, "usr/bin", "usr/bin", "usr/bin"},
        {"a file named Skins is no skins folder", {"usr/bin", "usr/share/lentix/Skins="}, "usr/bin", "usr/bin",
         "usr/bin"},
#ifndef _WIN32
        {"the executable reached through a link: the folder itself", {"opt/real/bin", "opt/real/share/lentix/Skins",
         "opt/real/share/doc/lentix", "opt/link>real"}, "opt/link/bin", "opt/real/share/lentix",
         "opt/real/share/doc/lentix"},
#endif
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        testing_support::TempFolder temp;
        const fs::path root = fs::canonical(temp.path());
        for (std::string folder : c.folders) {
            if (const size_t link = folder.find('>'); link != std::string::npos) {
                fs::create_directory_symlink(folder.substr(link + 1), root / folder.substr(0, link));
            } else if (folder.ends_with("=")) {
                folder.pop_back();
                fs::create_directories((root / folder).parent_path());
                testing_support::writeFile(root / folder, "");
            } else {
                fs::create_directories(root / folder);
            }
        }
        const std::string executable = (root / c.executable).string();
        const std::string found = platform::programFolderFor(executable, "../share/lentix");
        EXPECT_EQ(fs::path(found).generic_string(), (root / c.expected).generic_string());
        const std::string documents = platform::documentsFolderFor(found, executable, "../share/doc/lentix");
        EXPECT_EQ(fs::path(documents).generic_string(), (root / c.documents).generic_string());
    }
}
