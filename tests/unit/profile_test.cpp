#include "platform/profile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/text_encoding.h"
#include "support/test_files.h"

using platform::profileValue;

namespace {

const char* const kIni =
    "; a comment line\r\n"
    "[Skin Info]\r\n"
    "SkinName=Rdx6g\r\n"
    "  SkinAuthor  =   Anyone Else   \r\n"
    "Quoted=\"  kept inside  \"\r\n"
    "Single='x'\r\n"
    "Unbalanced=\"x\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "noequals=hidden by the line above\r\n"
    "[ general ]\n"
    "Exit=226,4,35,17,0,Panel,Exit\n"
    "exit=second one is never reached\n"
    "[Other]\r"
    "Key=lone CR ends lines too\r"
    "[SKIN INFO]\r\n"
    "Later=in a second section of the same name\r\n";

}  // namespace

TEST(ProfileReader, AnswersAsTheWindowsProfileApi) {
    struct Case { const char* why; const char* section; const char* key; const char* expected; };
    const Case kCases[] = {
        {"plain value", "Skin Info", "SkinName", "Rdx6g"},
        {"names match without regard to case", "SKIN INFO", "skinname", "Rdx6g"},
        {"blanks around names and values are ignored", "Skin Info", "SkinAuthor", "Anyone Else"},
        {"matching quotes are removed, blanks inside kept", "Skin Info", "Quoted", "  kept inside  "},
        {"single quotes too", "Skin Info", "Single", "x"},
        {"an unbalanced quote stays", "Skin Info", "Unbalanced", "\"x"},
        {"present but empty is empty, not the default", "Skin Info", "Empty", ""},
        {"a line without = is a key without a value, which reads as absent", "Skin Info", "NoEquals", "DEFAULT"},
        {"blanks inside the brackets are ignored; LF line ends", "General", "Exit", "226,4,35,17,0,Panel,Exit"},
        {"the first of two equal keys wins", "general", "EXIT", "226,4,35,17,0,Panel,Exit"},
        {"lone CR line ends", "Other", "Key", "lone CR ends lines too"},
        {"absent key gives the default", "Skin Info", "SkinNotes", "DEFAULT"},
        {"absent section gives the default", "Colors", "TransColor", "DEFAULT"},
        {"a comment is no key", "Skin Info", "; a comment line", "DEFAULT"},
        {"keys of another section are not seen", "Other", "SkinName", "DEFAULT"},
        {"only the first of two sections of one name is read", "Skin Info", "Later", "DEFAULT"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(profileValue(kIni, c.section, c.key, "DEFAULT"), c.expected);
    }
}

TEST(ProfileReader, CutsValuesAt255Characters) {
    const std::string longValue(300, 'a');
    EXPECT_EQ(profileValue("[S]\nK=" + longValue + "\n", "S", "K", ""), std::string(255, 'a'));
    EXPECT_EQ(profileValue("", "S", "K", longValue), std::string(255, 'a'));
    // The limit counts characters, so a cut never splits one.
    const std::string accented = platform::windows1252ToUtf8(std::string(300, '\xE9'));
    EXPECT_EQ(profileValue("[S]\nK=" + accented, "S", "K", ""), platform::windows1252ToUtf8(std::string(255, '\xE9')));
}

TEST(ProfileReader, ReadsFilesAsWindows1252OrUtf8WithBom) {
    testing_support::TempFolder folder;
    const platform::Files files(folder.path());
    platform::PortableProfiles profiles(files);
    const std::string ansi = folder.path() + "/ansi.ini", bom = folder.path() + "/bom.ini";
    testing_support::writeFile(ansi, "[Skin Info]\r\nSkinAuthor=Ren\xE9 \x80\r\n");
    testing_support::writeFile(bom, "\xEF\xBB\xBF[Skin Info]\r\nSkinAuthor=Ren\xC3\xA9 \xE2\x82\xAC\r\n");
    for (const std::string& path : {ansi, bom})
        EXPECT_EQ(profiles.read(path, "Skin Info", "SkinAuthor", "x"), "Ren\xC3\xA9 \xE2\x82\xAC")
            << path;
    EXPECT_EQ(profiles.read(folder.path() + "/missing.ini", "A", "B", "the path"), "the path");
}
