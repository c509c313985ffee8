#include "platform/reg_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using platform::NotParsed;
using platform::RegFile;
using platform::StoredValue;

namespace {

using namespace std::string_literals;

const char* const kMain = "HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix";

RegFile parsed(const std::string& text) {
    auto result = RegFile::parse(text);
    if (const auto* bad = std::get_if<NotParsed>(&result))
        ADD_FAILURE() << "not parsed at line " << bad->line << ": " << bad->reason;
    return std::holds_alternative<RegFile>(result) ? std::get<RegFile>(std::move(result)) : RegFile();
}

StoredValue text(const std::string& s) { return {platform::kRegSz, s + '\0'}; }

// Every form a value can take, as regedit and people write them.
const std::string kEveryForm =
    "REGEDIT4\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\n"
    "\"Plain\"=\"True\"\n"
    "@=\"the default value\"\n"
    "\"Escapes \\\"q\\\"\"=\"C:\\\\Lentix \\\"x\\\" \xC3\xA9\"\n"
    "\"Empty\"=\"\"\n"
    "\"NoNul\"=hex(1):41,42\n"
    "\"TwoNuls\"=hex(1):41,00,42,00\n"
    "\"Binary\"=hex:00,ff,7F\n"
    "\"NoBytes\"=hex:\n"
    "\"Number\"=dword:0000000a\n"
    "\"Short\"=dword:FF\n"
    "\"Expandable\"=hex(2):25,00\n"
    "\"Quad\"=hex(b):01,02,03,04,05,06,07,08\n"
    "\"Spaced\" = \"x\"  \n"
    "\"Continued\"=hex:01,02,\\\n"
    "  03 , 04,\\\n"
    "  05\n";

}  // namespace

TEST(RegFile, ReadsEveryValueFormAndWritesTheSameBytesBack) {
    struct Case { const char* why; const char* name; StoredValue value; };
    const Case kCases[] = {
        {"a string is its bytes and a NUL", "Plain", text("True")},
        {"@ is the default value, the one without a name", "", text("the default value")},
        {"\\\\ and \\\" in names and strings; UTF-8 kept as it is", "Escapes \"q\"", text("C:\\Lentix \"x\" \xC3\xA9")},
        {"an empty string is a lone NUL", "Empty", text("")},
        {"hex(1) is a string given as bytes, here without its NUL", "NoNul", {1, "AB"}},
        {"hex(1) may hold several NULs", "TwoNuls", {1, "A\0B\0"s}},
        {"hex: is binary; hex digits in either case", "Binary", {3, "\x00\xff\x7f"s}},
        {"an empty hex list", "NoBytes", {3, ""}},
        {"dword: is four bytes, least significant first", "Number", {4, "\x0a\0\0\0"s}},
        {"a dword may have fewer than eight digits", "Short", {4, "\xff\0\0\0"s}},
        {"hex(N) is a value of type N", "Expandable", {2, "%\0"s}},
        {"N is hexadecimal", "Quad", {11, "\x01\x02\x03\x04\x05\x06\x07\x08"}},
        {"blanks around = and after the value", "Spaced", text("x")},
        {"a hex list goes on over lines ending in \\", "Continued", {3, "\x01\x02\x03\x04\x05"}},
        {"names compare without regard to case", "plain", text("True")},
    };
    const RegFile file = parsed(kEveryForm);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(file.value(kMain, c.name), c.value);
    }
    EXPECT_EQ(file.value("hkey_current_user\\software\\orvek software\\LENTIX", "Number"),
              (StoredValue{4, "\x0a\0\0\0"s}));
    EXPECT_EQ(file.value(kMain, "Missing"), std::nullopt);
    EXPECT_EQ(file.value("HKEY_CURRENT_USER\\Software\\Orvek Software", "Plain"), std::nullopt);
    EXPECT_EQ(file.text(), kEveryForm);
}

TEST(RegFile, WritesEachValueInAFormThatReadsBackTheSame) {
    struct Case { const char* why; const char* name; StoredValue value; const char* line; };
    const Case kCases[] = {
        {"text with one NUL at the end", "OnTop", text("True"), "\"OnTop\"=\"True\"\n"},
        {"backslashes and quotes escaped", "Say \"hi\"", text("C:\\a \"b\""),
         "\"Say \\\"hi\\\"\"=\"C:\\\\a \\\"b\\\"\"\n"},
        {"UTF-8 text stays text", "Name", text("Ren\xC3\xA9"), "\"Name\"=\"Ren\xC3\xA9\"\n"},
        {"an empty text", "Empty", text(""), "\"Empty\"=\"\"\n"},
        {"the default value", "", text("d"), "@=\"d\"\n"},
        {"no NUL: as bytes", "A", {1, "ab"}, "\"A\"=hex(1):61,62\n"},
        {"no bytes at all", "A", {1, ""}, "\"A\"=hex(1):\n"},
        {"a NUL inside: as bytes", "A", {1, "a\0b\0"s}, "\"A\"=hex(1):61,00,62,00\n"},
        {"not UTF-8: as bytes", "A", {1, "\xE9\0"s}, "\"A\"=hex(1):e9,00\n"},
        {"a line break: as bytes", "A", {1, "a\nb\0"s}, "\"A\"=hex(1):61,0a,62,00\n"},
        {"a tab: as bytes", "A", {1, "\t\0"s}, "\"A\"=hex(1):09,00\n"},
        {"a C1 control character (U+0085): as bytes", "A", {1, "\xC2\x85\0"s}, "\"A\"=hex(1):c2,85,00\n"},
        {"a dword", "N", {4, "\x0a\x01\0\0"s}, "\"N\"=dword:0000010a\n"},
        {"a dword of the wrong size: as bytes", "N", {4, "\x01\x02"s}, "\"N\"=hex(4):01,02\n"},
        {"binary", "B", {3, "\x00\xff"s}, "\"B\"=hex:00,ff\n"},
        {"another type", "Q", {11, "\x01"}, "\"Q\"=hex(b):01\n"},
        {"type 0", "Z", {0, "\x01"}, "\"Z\"=hex(0):01\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        RegFile file;
        file.set(kMain, c.name, c.value);
        EXPECT_EQ(file.text(), "REGEDIT4\n\n["s + kMain + "]\n" + c.line);
        EXPECT_EQ(parsed(file.text()).value(kMain, c.name), c.value);
    }
}

TEST(RegFile, KeepsLongHexListsWithin80Columns) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i);
    RegFile file;
    file.set(kMain, "Long", {3, bytes});
    const std::string written = file.text();
    size_t lines = 0;
    for (size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
        EXPECT_LE(end - start, 80u) << written.substr(start, end - start);
    EXPECT_GT(lines, 10u);
    EXPECT_EQ(parsed(written).value(kMain, "Long"), (StoredValue{3, bytes}));
}

TEST(RegFile, ChangesOnlyTheValueItSets) {
    const std::string kept =
        "\xEF\xBB\xBF"
        "REGEDIT4\r\n"
        "; written by hand\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\r\n"
        "\"lastcoordx\"=\"15\"\r\n"
        "\"Future\"=hex(7):61,00,\\\r\n"
        "    00\r\n"
        "\"OnTop\"  =  \"False\"   \r\n"
        "; a comment between the values and the next key\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Another Program]\r\n"
        "\"Grid\"=\"True\"\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]\r\n"
        "\"CurrentSkinFile\"=\"Rdx6g.ini\"";  // and no line end at the end of the file
    RegFile file = parsed(kept);
    EXPECT_EQ(file.text(), kept);

    file.set(kMain, "LastCoordX", text("-30"));
    file.set(kMain, "Grid", text("False"));
    file.set(kMain + "\\Skins"s, "CurrentSkinPath", text("/skins"));
    file.set(kMain + "\\Skins\\New"s, "A", {4, "\1\0\0\0"s});
    file.set(kMain + "\\Skins\\New"s, "B", text("b"));
    EXPECT_EQ(file.text(),
              "\xEF\xBB\xBF"
              "REGEDIT4\r\n"
              "; written by hand\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix]\r\n"
              "\"lastcoordx\"=\"-30\"\r\n"  // the name keeps the spelling it had
              "\"Future\"=hex(7):61,00,\\\r\n"
              "    00\r\n"
              "\"OnTop\"  =  \"False\"   \r\n"
              "\"Grid\"=\"False\"\r\n"  // after the key's last value, not in the other program's key
              "; a comment between the values and the next key\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Another Program]\r\n"
              "\"Grid\"=\"True\"\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins]\r\n"
              "\"CurrentSkinFile\"=\"Rdx6g.ini\"\r\n"
              "\"CurrentSkinPath\"=\"/skins\"\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Orvek Software\\Lentix\\Skins\\New]\r\n"
              "\"A\"=dword:00000001\r\n"
              "\"B\"=\"b\"\r\n");
}

TEST(RegFile, AValueWrittenTwiceHasItsLastValueAndIsSetThere) {
    RegFile file = parsed(
        "REGEDIT4\n"
        "[HKEY_CURRENT_USER\\K]\n"
        "\"A\"=\"first\"\n"
        "[HKEY_CURRENT_USER\\K]\n"
        "\"a\"=\"second\"\n"
        "[hkey_current_user\\k]\n");
    EXPECT_EQ(file.value("HKEY_CURRENT_USER\\K", "A"), text("second"));
    file.set("HKEY_CURRENT_USER\\K", "A", text("third"));
    file.set("HKEY_CURRENT_USER\\K", "B", text("new"));
    EXPECT_EQ(file.text(),
              "REGEDIT4\n"
              "[HKEY_CURRENT_USER\\K]\n"
              "\"A\"=\"first\"\n"
              "[HKEY_CURRENT_USER\\K]\n"
              "\"a\"=\"third\"\n"
              "[hkey_current_user\\k]\n"
              "\"B\"=\"new\"\n");
    EXPECT_EQ(parsed(file.text()).value("HKEY_CURRENT_USER\\K", "A"), text("third"));
}

TEST(RegFile, ALastLineEndedByALoneCrReadsAgainAfterAValueIsAdded) {
    struct Case { const char* why; const char* before; const char* key; const char* after; };
    const Case kCases[] = {
        {"a key's line, and a new key after it", "REGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r", "HKEY_CURRENT_USER\\L",
         "REGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r\n\r\n[HKEY_CURRENT_USER\\L]\r\n\"N\"=\"v\"\r\n"},
        {"a value's line, and a value after it", "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"a\"\r", "HKEY_CURRENT_USER\\K",
         "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"a\"\r\n\"N\"=\"v\"\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        RegFile file = parsed(c.before);
        file.set(c.key, "N", text("v"));
        EXPECT_EQ(file.text(), c.after);
        EXPECT_EQ(parsed(file.text()).value(c.key, "N"), text("v")) << "the file reads again";
    }
}

TEST(RegFile, AcceptsTheHeaderOfNewerRegedits) {
    const std::string v5 = "\n  \nWindows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n@=\"x\"\n";
    EXPECT_EQ(parsed(v5).value("HKEY_CURRENT_USER\\K", ""), text("x"));
    EXPECT_EQ(parsed(v5).text(), v5);
}

TEST(RegFile, SaysWhichLineIsNotPartOfARegistryFile) {
    struct Case { const char* why; const char* text; size_t line; };
    const Case kCases[] = {
        {"empty", "", 1},
        {"only blank lines", "\n \r\n", 1},
        {"no header", "[HKEY_CURRENT_USER\\K]\n", 1},
        {"a comment before the header", "; hello\nREGEDIT4\n", 1},
        {"another header, after blank lines", "\n\nREGEDIT5\n", 3},
        {"a header in UTF-16", "\xFF\xFER\0E\0", 1},
        {"a key without its ]", "REGEDIT4\n\n[HKEY_CURRENT_USER\\K\n", 3},
        {"text after the ]", "REGEDIT4\n[HKEY_CURRENT_USER\\K] x\n", 2},
        {"an empty key name", "REGEDIT4\n[]\n", 2},
        {"a value before the first key", "REGEDIT4\n\"A\"=\"x\"\n", 2},
        {"a name without its closing quote", "REGEDIT4\n[K]\n\"A\n", 3},
        {"a string without its closing quote", "REGEDIT4\n[K]\n\"A\"=\"x\n", 3},
        {"a string ending in an escaped quote", "REGEDIT4\n[K]\n\"A\"=\"x\\\"\n", 3},
        {"a backslash that escapes nothing", "REGEDIT4\n[K]\n\"A\"=\"C:\\Temp\"\n", 3},
        {"no =", "REGEDIT4\n[K]\n\"A\" \"x\"\n", 3},
        {"no data", "REGEDIT4\n[K]\n\"A\"=\n", 3},
        {"text after a string", "REGEDIT4\n[K]\n\"A\"=\"x\" y\n", 3},
        {"unquoted data", "REGEDIT4\n[K]\n\"A\"=True\n", 3},
        {"a deleted value (not a settings file's form)", "REGEDIT4\n[K]\n\"A\"=-\n", 3},
        {"a bad hex byte", "REGEDIT4\n[K]\n\"A\"=hex:41,4g\n", 3},
        {"a hex byte of one digit", "REGEDIT4\n[K]\n\"A\"=hex:41,4\n", 3},
        {"a hex byte of three digits", "REGEDIT4\n[K]\n\"A\"=hex:414\n", 3},
        {"hex bytes without a comma", "REGEDIT4\n[K]\n\"A\"=hex:41 42\n", 3},
        {"a comma at the end of a hex list", "REGEDIT4\n[K]\n\"A\"=hex:41,\n", 3},
        {"a bad hex byte on a continuation line", "REGEDIT4\n[K]\n\"A\"=hex:41,\\\n  42,\\\n  zz\n", 5},
        {"a hex list continued past the end", "REGEDIT4\n[K]\n\"A\"=hex:41,\\\n", 3},
        {"a bad value type", "REGEDIT4\n[K]\n\"A\"=hex(g):41\n", 3},
        {"a value type without its )", "REGEDIT4\n[K]\n\"A\"=hex(1:41\n", 3},
        {"a dword of nine digits", "REGEDIT4\n[K]\n\"A\"=dword:000000001\n", 3},
        {"a dword without digits", "REGEDIT4\n[K]\n\"A\"=dword:\n", 3},
        {"a dword that is not hex", "REGEDIT4\n[K]\n\"A\"=dword:12z\n", 3},
        {"a line of no form", "REGEDIT4\n[K]\nA=x\n", 3},
        {"a second header", "REGEDIT4\n[K]\nREGEDIT4\n", 3},
        {"CR LF line ends count lines the same", "REGEDIT4\r\n[K]\r\n\"A\"=\"x\r\n", 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        const auto result = RegFile::parse(c.text);
        ASSERT_TRUE(std::holds_alternative<NotParsed>(result));
        EXPECT_EQ(std::get<NotParsed>(result).line, c.line);
        EXPECT_FALSE(std::get<NotParsed>(result).reason.empty());
    }
}
