// The text of a message box: long runs without a space shortened in their middle.
#include "platform/box_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// `shown` is what `text` becomes when a run without a space may have at most 20 characters.
struct BoxTextCase {
    const char* why;
    std::string text;
    std::string shown;
};

TEST(BoxText, LongRunsShortenedInTheMiddleKeepingTheStartAndTheFileName) {
    // The ellipsis takes one of the 20 places. Without a separator 10 characters stay before it
    // and 9 after: 0123456789 and rstuvwxyz. A short file name leaves more room for the start:
    // /a.bmp' needs 7, so the head gets 12, which is '/home/user/ with its quote mark. The quotes
    // belong to the run and count too.
    const BoxTextCase kCases[] = {
        {"a sentence of short words stays", "File 'a/b.ini' not found!", "File 'a/b.ini' not found!"},
        {"a run of just the longest length stays", "'/abcdefg/ijklm.ini'", "'/abcdefg/ijklm.ini'"},
        {"a path keeps its start and its file name", "File '/home/user/skins/very/deep/a.bmp' not found!",
         "File '/home/user/\u2026/a.bmp' not found!"},
        {"a file name longer than half the room keeps half", "'/a/0123456789abcdefghij.bmp'",
         "'/a/012345\u2026ghij.bmp'"},
        {"Windows paths too", "'C:\\Users\\someone\\AppData\\Skins\\x.ini'", "'C:\\Users\\so\u2026\\x.ini'"},
        {"no separator: half and half", "0123456789abcdefghijklmnopqrstuvwxyz", "0123456789\u2026rstuvwxyz"},
        {"spaces, tabs and line ends are kept", "a\tb\r\n0123456789abcdefghijklmnopqrstuvwxyz c",
         "a\tb\r\n0123456789\u2026rstuvwxyz c"},
        {"letters beyond ASCII count as one each", "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
                                                   "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc",
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
         "\u00fc\u00fc\u00fc"},
        {"and are never cut in two", "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
                                     "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc",
         "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u2026\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc"
         "\u00fc\u00fc\u00fc"},
        {"empty", "", ""},
    };
    for (const BoxTextCase& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(boxText(c.text, 20), c.shown);
    }
}

TEST(BoxText, AHundredThousandCharacterPathFitsTheLongestRun) {
    // The path has no space, so with its quotes it is a single run of over 100000 characters.
    const std::string path = "/tmp/" + std::string(100000, 'a') + "/Skins/Rdx6g/main.bmp";
    // No limit is passed, so kLongestBoxRun applies. The run starts at byte 5, after "File ", and
    // its 80 characters take 82 bytes with the ellipsis, which puts the next space at byte 87.
    const std::string shown = boxText("File '" + path + "' not found! Lentix will load the default skin.");
    const std::string head = "File '/tmp/";
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    ASSERT_EQ(shown.rfind(head, 0), 0u);
    const std::string tail = "\u2026/main.bmp' not found! Lentix will load the default skin.";
    // With a shorter result the subtraction below would wrap around, and substr would throw.
    ASSERT_GE(shown.size(), tail.size());
    EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail);
    // The run: the 80 characters, the ellipsis three bytes of them.
    EXPECT_EQ(shown.find(' ', 5), 5 + kLongestBoxRun + 2);
}

}  // namespace
}  // namespace platform
