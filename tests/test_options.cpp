// options.txt: the reading rule over a table of files, and the bytes written.
#include <gtest/gtest.h>

#include "core/optionsfile.h"

using namespace tw;

namespace {

// One row of the table: the raw file bytes and the two settings that must come out of them.
struct Case {
    const char* name;
    QByteArray file;
    // A plain bool has no state for an unreadable value, so rows whose second field is missing or
    // holds no truth value expect true, meaning the dialog is shown.
    bool showLogin;
    // Unlike showLogin, a bad value stays visible here: a third field that is missing, too short
    // or not exactly a truth value expects Irregular, so "False " with a trailing space is not
    // Off.
    CursorsSetting cursors;
};

// The three real lines are followed by 5,242,880 bytes with no line end, which form a fourth field
// that must not affect the result.
QByteArray big()
{
    QByteArray b = "'comment\r\nShowLogin = False\r\nMultipleCursors = False\r\n";
    b.append(QByteArray(5 * 1024 * 1024, 'x'));
    return b;
}

} // namespace

TEST(OptionsFile, ReadingRule)
{
    // Fields count by position, not by key. In the comma row, "'Options" is field one, "change
    // them here" field two and "ShowLogin = False" field three; that last one is 17 characters
    // long, so nothing is left at offset 18 and the cursors are Irregular. The binary row passes
    // its length because its first byte is NUL, where a plain C string would end.
    const Case cases[] = {
        {"defaults", defaultOptionsFileBytes(), true, CursorsSetting::On},
        {"both false", "'c\r\nShowLogin = False\r\nMultipleCursors = False\r\n", false, CursorsSetting::Off},
        {"lf line ends", "'c\nShowLogin = False\nMultipleCursors = False\n", false, CursorsSetting::Off},
        {"cr line ends", "'c\rShowLogin = False\rMultipleCursors = False\r", false, CursorsSetting::Off},
        {"no final line end", "'c\r\nShowLogin = False\r\nMultipleCursors = FALSE", false, CursorsSetting::Off},
        {"key in capitals, value small", "'c\r\nSHOWLOGIN = false\r\nMULTIPLECURSORS = false\r\n", false,
         CursorsSetting::Off},
        {"no spaces around equals: line 3 irregular", "'c\r\nShowLogin = False\r\nMultipleCursors=False\r\n", false,
         CursorsSetting::Irregular},
        {"no spaces around equals: line 2 no truth value", "'c\r\nShowLogin=False\r\nMultipleCursors = True\r\n", true,
         CursorsSetting::On},
        {"number 0 skips the dialog", "'c\r\nShowLogin = 0\r\nMultipleCursors = True\r\n", false, CursorsSetting::On},
        {"other number shows it", "'c\r\nShowLogin = 7\r\nMultipleCursors = True\r\n", true, CursorsSetting::On},
        {"comma in line 1 shifts the fields", "'Options, change them here\r\nShowLogin = False\r\nMultipleCursors = False\r\n",
         true, CursorsSetting::Irregular},
        {"text after the comma read as line 2", "'c,ShowLogin = False\r\nMultipleCursors = False\r\n", false,
         CursorsSetting::Off},
        {"quoted fields", "\"'c\"\r\n\"ShowLogin = False\"\r\n\"MultipleCursors = False\"\r\n", false,
         CursorsSetting::Off},
        {"leading spaces skipped", "'c\r\n   ShowLogin = False\r\n  MultipleCursors = False\r\n", false,
         CursorsSetting::Off},
        {"trailing space on line 3 is irregular", "'c\r\nShowLogin = False\r\nMultipleCursors = False \r\n", false,
         CursorsSetting::Irregular},
        {"empty", "", true, CursorsSetting::Irregular},
        {"one line", "'c\r\n", true, CursorsSetting::Irregular},
        {"two lines", "'c\r\nShowLogin = False\r\n", false, CursorsSetting::Irregular},
        {"no line breaks", "'c ShowLogin = False MultipleCursors = False", true, CursorsSetting::Irregular},
        {"binary", QByteArray("\x00\xff\x81\x8d\r\n\x01\x02\x03\r\n\xfe\xfe", 14), true, CursorsSetting::Irregular},
        {"short lines", "a\r\nb\r\nc\r\n", true, CursorsSetting::Irregular},
        {"huge file: first three fields only", big(), false, CursorsSetting::Off},
    };
    for (const Case& c : cases) {
        // Adds the row's name to any failure below; the EXPECT checks let the remaining rows run
        // after one fails.
        SCOPED_TRACE(c.name);
        const OptionsRead read = interpretOptions(readOptionFields(c.file));
        EXPECT_EQ(read.showLogin, c.showLogin);
        EXPECT_EQ(read.cursors, c.cursors);
    }
}

TEST(OptionsFile, FieldsAndValues)
{
    // Commas and line ends both separate fields, and reading stops after three, so "d" is dropped.
    EXPECT_EQ(readOptionFields("a,b\r\nc\r\nd"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(readOptionFields("\"x,y\"\r\n z"), (QStringList{"x,y", "z"}));
    EXPECT_EQ(showLoginValue(QStringLiteral("ShowLogin = True")), QStringLiteral("True"));
    // The value starts at fixed offset 12, the length of "ShowLogin = "; without the two spaces,
    // the cut lands inside "True".
    EXPECT_EQ(showLoginValue(QStringLiteral("ShowLogin=True")), QStringLiteral("ue"));
    // Here the offset is 18, so "Fa" is lost.
    EXPECT_EQ(multipleCursorsValue(QStringLiteral("MultipleCursors=False")), QStringLiteral("lse"));
    EXPECT_EQ(multipleCursorsValue(QStringLiteral("short")), QString());
    // A line ending in CR LF read on its own never keeps the CR in a value.
    EXPECT_EQ(readOptionFields("'c\r\nShowLogin = True\r\n").at(1), QStringLiteral("ShowLogin = True"));
}

TEST(OptionsFile, WrittenBytes)
{
    // The comment line must stay free of commas, since one would shift the settings to later
    // fields when the file is read back.
    EXPECT_EQ(defaultOptionsFileBytes(),
              QByteArray("'Options. You can manually change the settings here.\r\nShowLogin = True\r\n"
                         "MultipleCursors = True\r\n"));
    EXPECT_EQ(optionsFileBytes(false, false),
              QByteArray("'Options. You can manually change the settings here.\r\nShowLogin = False\r\n"
                         "MultipleCursors = False\r\n"));
}
