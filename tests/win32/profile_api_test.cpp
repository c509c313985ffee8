// The Windows backend's profile service (the system's GetPrivateProfileStringW) and the
// portable one give the same value for every case: skins read the same on Windows as elsewhere.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "backends/win32/win32_services.h"
#include "forms/path_text.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/test_files.h"

namespace {

const std::string kLong(300, 'v');

struct Case {
    const char* why;
    const char* text;  // the file's bytes; nullptr: no file
    const char* section;
    const char* key;
    std::string defaultValue = "DEFAULT";
};

const Case kCases[] = {
    {"a plain value", "[Skin Info]\r\nSkinName=Rdx6g\r\n", "Skin Info", "SkinName"},
    {"names without regard to case", "[Skin Info]\r\nSkinName=Rdx6g\r\n", "SKIN info", "skinNAME"},
    {"blanks around names and values", "[Skin Info]\r\n  SkinAuthor \t=   Anyone Else \t \r\n", "Skin Info", "SkinAuthor"},
    {"blanks inside the brackets", "[  General ]\r\nExit=226,4,35,17,0,Panel,Exit\r\n", "General", "Exit"},
    {"blanks around the asked names", "[General]\r\nExit=1\r\n", " General ", " Exit "},
    {"matching double quotes", "[S]\r\nK=\"  kept inside  \"\r\n", "S", "K"},
    {"matching single quotes", "[S]\r\nK='x'\r\n", "S", "K"},
    {"an unbalanced quote", "[S]\r\nK=\"x\r\n", "S", "K"},
    {"quotes of two kinds", "[S]\r\nK=\"x'\r\n", "S", "K"},
    {"a lone quote", "[S]\r\nK=\"\r\n", "S", "K"},
    {"an empty value", "[S]\r\nK=\r\n", "S", "K"},
    {"a value holding =", "[S]\r\nK=a=b\r\n", "S", "K"},
    {"a comment after the value is part of it", "[S]\r\nK=a ; b\r\n", "S", "K"},
    {"a missing key", "[S]\r\nK=1\r\n", "S", "Other"},
    {"a missing section", "[S]\r\nK=1\r\n", "T", "K"},
    {"a missing file", nullptr, "S", "K"},
    {"an empty file", "", "S", "K"},
    {"a key of another section", "[S]\r\nK=1\r\n[T]\r\nL=2\r\n", "T", "K"},
    {"a key before every section", "K=0\r\n[S]\r\nL=1\r\n", "S", "K"},
    {"two equal keys: the first", "[S]\r\nK=first\r\nk=second\r\n", "S", "K"},
    {"two equal sections, the key in both", "[S]\r\nK=first\r\n[T]\r\n[s]\r\nK=second\r\n", "S", "K"},
    {"two equal sections, the key in the second", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n[S]\r\nK=second\r\n", "S", "K"},
    {"a comment line", "[S]\r\n;K=commented\r\n", "S", "K"},
    {"a comment line asked for by its text", "[S]\r\n; comment\r\n", "S", "; comment"},
    {"a key without =", "[S]\r\nK\r\n", "S", "K"},
    {"a key without =, then with", "[S]\r\nK\r\nK=later\r\n", "S", "K"},
    {"LF line ends", "[S]\nK=lf\n", "S", "K"},
    {"lone CR line ends", "[S]\rA=1\rK=cr\r", "S", "K"},
    {"no line end after the last value", "[S]\r\nK=last", "S", "K"},
    {"a value longer than 255 characters is cut", "[S]\r\nK=" "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv"
     "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv"
     "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv\r\n", "S", "K"},
    {"a default longer than 255 characters is cut", "[S]\r\n", "S", "K", kLong},
    {"trailing blanks of the default go", "[S]\r\n", "S", "K", "  the path  "},
    {"an empty default", "[S]\r\n", "S", "K", ""},
    {"Windows-1252 letters in the value", "[Skin Info]\r\nSkinAuthor=Ren\xE9 \x80\r\n", "Skin Info", "SkinAuthor"},
    {"Windows-1252 letters in the names", "[Sk\xEEn]\r\nAut\xE9ur=1\r\n", "Sk\xC3\xAEn", "Aut\xC3\xA9ur"},
    {"a UTF-8 file with its byte-order mark", "\xEF\xBB\xBF[Skin Info]\r\nSkinAuthor=Ren\xC3\xA9 \xE2\x82\xAC\r\n", "Skin Info", "SkinAuthor"},
    {"a byte-order mark before the first section's name", "\xEF\xBB\xBF[S]\r\nK=1\r\n", "S", "K"},
    {"Windows-1252 letters in the default", "[S]\r\n", "S", "K", "C:\\Ren\xC3\xA9\\skin.ini"},
    {"letters outside the ANSI code page in a UTF-8 file", "\xEF\xBB\xBF[\u0394]\r\n\u0399=\u039B\u03AD\u03BD\u03C4\u03B9\u03BE \u7A0B\u5E8F\r\n",
     "\u0394", "\u0399"},
    {"letters outside the ANSI code page in the default", "[S]\r\n", "S", "K", "C:\\\u7A0B\u5E8F\\skin.ini"},
};

}  // namespace

TEST(ProfileApi, GivesThePortableReadersAnswers) {
    // The portable reader takes 8-bit files as Windows-1252, Windows as its ANSI code page.
    ASSERT_EQ(GetACP(), 1252u) << "the cases' 8-bit letters are Windows-1252: run Wine in a Western locale";
    testing_support::TempFolder folder;
    const platform::Files files(folder.path());
    platform::PortableProfiles portable(files);
    win32::Win32Profiles system;
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string path = platform::joinPath(folder.path(), "case" + std::to_string(n++) + ".ini");
        if (c.text) testing_support::writeFile(path, c.text);
        EXPECT_EQ(system.read(path, c.section, c.key, c.defaultValue), portable.read(path, c.section, c.key, c.defaultValue));
    }
}

TEST(ProfileApi, ReadsFilesInFoldersNamedBeyondAscii) {
    testing_support::TempFolder folder;
    win32::Win32Profiles profiles;
    for (const char* name : {"Gr\u00FCn", "\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2", "\u7A0B\u5E8F"}) {
        SCOPED_TRACE(name);
        const std::string path = platform::joinPath(platform::joinPath(folder.path(), name), std::string(name) + ".ini");
        testing_support::writeFile(forms::pathOf(path), "[Skin Info]\r\nSkinName=Rdx6g\r\n");
        EXPECT_EQ(profiles.read(path, "Skin Info", "SkinName", "DEFAULT"), "Rdx6g");
    }
}
