// The settings in Wine's registry (a fresh prefix for each run): what the program writes
// comes back, in the registry's own model.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "backends/win32/registry_store.h"

using platform::kCurrentUser;
using platform::kRegSz;
using platform::StoredValue;

namespace {

const char* const kKey = "Software\\Lentix Test\\Settings";

// What the registry holds, read with the wide calls that every program sees.
std::wstring storedWide(const wchar_t* key, const wchar_t* name) {
    wchar_t text[256] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return L"<none>";
    return text;
}

void setRaw(const char* name, DWORD type, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, kKey, &key), ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    RegCloseKey(key);
}

}  // namespace

TEST(RegistryStore, WhatIsWrittenComesBack) {
    ASSERT_EQ(GetACP(), 1252u) << "the letters below need a Western ANSI code page: run Wine in a Western locale";
    win32::RegistryStore store;
    struct Case { const char* why; const char* name; std::string text; };
    const Case kCases[] = {
        {"a text", "OnTop", std::string("True\0", 5)},
        {"an empty text", "Grid", std::string("\0", 1)},
        {"a path", "ProgramPath", std::string("C:\\Program Files\\Lentix\0", 24)},
        {"letters of the ANSI code page", "SkinAuthor", std::string("Ren\xC3\xA9 \xE2\x82\xAC\0", 10)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        store.set(kCurrentUser, kKey, c.name, {kRegSz, c.text});
        EXPECT_EQ(store.query(kCurrentUser, kKey, c.name), (StoredValue{kRegSz, c.text}));
    }
    EXPECT_EQ(storedWide(L"Software\\Lentix Test\\Settings", L"SkinAuthor"), L"Ren\u00E9 \u20AC")
        << "the registry holds the text itself, not its UTF-8 bytes";
    EXPECT_EQ(store.query(kCurrentUser, "SOFTWARE\\lentix test\\SETTINGS", "ontop"), (StoredValue{kRegSz, std::string("True\0", 5)}))
        << "key and value names compare without regard to case";

    store.set(kCurrentUser, kKey, "OnTop", {kRegSz, std::string("False\0", 6)});
    EXPECT_EQ(store.query(kCurrentUser, kKey, "OnTop"), (StoredValue{kRegSz, std::string("False\0", 6)})) << "overwritten";
}

TEST(RegistryStore, TextsWrittenThroughTheAnsiCallsReadTheSame) {
    // As the settings of an earlier run were written: 8-bit texts in the ANSI code page.
    ASSERT_EQ(GetACP(), 1252u) << "the bytes below are Windows-1252: run Wine in a Western locale";
    setRaw("CurrentSkinPath", REG_SZ, std::string("C:\\Skins\\Gr\xFCn \x80") + '\0');
    setRaw("UnterminatedAnsi", REG_SZ, "Gr\xFCn");
    win32::RegistryStore store;
    EXPECT_EQ(store.query(kCurrentUser, kKey, "CurrentSkinPath"),
              (StoredValue{kRegSz, std::string("C:\\Skins\\Gr\xC3\xBCn \xE2\x82\xAC") + '\0'}));
    const auto unterminated = store.query(kCurrentUser, kKey, "UnterminatedAnsi");
    ASSERT_TRUE(unterminated);
    EXPECT_EQ(unterminated->data.substr(0, 5), "Gr\xC3\xBCn") << "read whole";
}

TEST(RegistryStore, LettersOfEveryScriptComeBack) {
    win32::RegistryStore store;
    const std::string greek = "C:\\Users\\\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2\\Skins";
    const std::string cjk = "C:\\\u7A0B\u5E8F\\Skins";
    for (const std::string& text : {greek, cjk}) {
        SCOPED_TRACE(text);
        store.set(kCurrentUser, kKey, "CurrentSkinPath", {kRegSz, text + '\0'});
        EXPECT_EQ(store.query(kCurrentUser, kKey, "CurrentSkinPath"), (StoredValue{kRegSz, text + '\0'}));
    }
    EXPECT_EQ(storedWide(L"Software\\Lentix Test\\Settings", L"CurrentSkinPath"), L"C:\\\u7A0B\u5E8F\\Skins")
        << "the registry holds the letters themselves";
    store.set(kCurrentUser, "Software\\Lentix Test\\\u03A6\u03AC\u03BA\u03B5\u03BB\u03BF\u03C2", "\u039F\u03BD\u03BF\u03BC\u03B1",
              {kRegSz, std::string("1\0", 2)});
    EXPECT_EQ(storedWide(L"Software\\Lentix Test\\\u03A6\u03AC\u03BA\u03B5\u03BB\u03BF\u03C2", L"\u039F\u03BD\u03BF\u03BC\u03B1"), L"1")
        << "keys and value names too";
}

TEST(RegistryStore, MissingKeysAndValuesAreNothing) {
    win32::RegistryStore store;
    EXPECT_EQ(store.query(kCurrentUser, "Software\\Lentix Test\\Never Written", "OnTop"), std::nullopt);
    store.set(kCurrentUser, kKey, "Present", {kRegSz, std::string("1\0", 2)});
    EXPECT_EQ(store.query(kCurrentUser, kKey, "Absent"), std::nullopt);
}

TEST(RegistryStore, OtherTypesAndTextsWithoutNulComeAsStored) {
    win32::RegistryStore store;
    setRaw("Number", REG_DWORD, std::string("\x2A\0\0\0", 4));
    EXPECT_EQ(store.query(kCurrentUser, kKey, "Number"), (StoredValue{REG_DWORD, std::string("\x2A\0\0\0", 4)}));
    setRaw("Expandable", REG_EXPAND_SZ, std::string("%TEMP%\0", 7));
    EXPECT_EQ(store.query(kCurrentUser, kKey, "Expandable")->type, static_cast<uint32_t>(REG_EXPAND_SZ));
    setRaw("Unterminated", REG_SZ, "abc");
    const auto unterminated = store.query(kCurrentUser, kKey, "Unterminated");
    ASSERT_TRUE(unterminated);
    EXPECT_EQ(unterminated->data.substr(0, 3), "abc") << "read whole";
}

TEST(RegistryStore, WritingCreatesEveryKeyOnTheWay) {
    win32::RegistryStore store;
    store.set(kCurrentUser, "Software\\Lentix Test\\New\\Deeper\\Skins", "CurrentSkinFile", {kRegSz, std::string("a.ini\0", 6)});
    EXPECT_EQ(storedWide(L"Software\\Lentix Test\\New\\Deeper\\Skins", L"CurrentSkinFile"), L"a.ini");
}
