// The three shipped language tables: their format, their keys, the texts other parts of the
// program depend on, and the same lookups whatever encoding a table is given in.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "i18n/built_in_language_tables.h"
#include "i18n/language_keys.h"
#include "i18n/language_table.h"
#include "i18n/text_encoding.h"
#include "language_test_support.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

using testing::Bytes;

constexpr int kFirstKey = 1;
constexpr int kLastKey = 110;

struct Language {
    int number;
    const char* file;
};
constexpr Language kLanguages[] = {
    {kBulgarian, "BG.lng"}, {kGerman, "DE.lng"}, {kEnglish, "EN.lng"}};

Bytes BuiltIn(int number) {
    const auto bytes = BuiltInLanguageTable(number);
    return Bytes(bytes.begin(), bytes.end());
}

std::u16string TextAfterMark(const Bytes& bytes) {
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    return text;
}

TEST(BuiltInLanguageTable, HoldsTheBytesOfTheShippedFiles) {
    for (const auto& language : kLanguages) {
        const std::string path = std::string(KELVO_SOURCE_DIR) + "/data/lang/" + language.file;
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        const Bytes onDisk{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(BuiltIn(language.number), onDisk) << language.file;
    }
}

TEST(BuiltInLanguageTable, IsEmptyForOtherNumbers) {
    for (const int number : {0, -1, 4, 100}) {
        EXPECT_TRUE(BuiltInLanguageTable(number).empty()) << number;
    }
}

TEST(BuiltInLanguageTable, IsUtf16LittleEndianWithCrLfAndNoFinalTerminator) {
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.file);
        const Bytes bytes = BuiltIn(language.number);
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(bytes[0], 0xFF);
        EXPECT_EQ(bytes[1], 0xFE);
        EXPECT_EQ(bytes.size() % 2, 0u);

        std::u16string text = TextAfterMark(bytes);
        if (language.number == kBulgarian) {
            // The Bulgarian table ends with one NUL instead of nothing.
            ASSERT_EQ(text.back(), u'\0');
            text.pop_back();
        }
        EXPECT_EQ(text.find(u'\0'), std::u16string::npos);
        EXPECT_NE(text.back(), u'\n');
        EXPECT_NE(text.back(), u'\r');
        // Every line break is CR LF: no CR without LF after it, no LF without CR before it.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == u'\n') << "CR at " << i;
            }
            if (text[i] == u'\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == u'\r') << "LF at " << i;
            }
        }
    }
}

// Keys 1 to 110 fill the first lines; keys added later follow in ascending order (a range of
// numbers may be left free for other work), and every language holds the same keys.
TEST(BuiltInLanguageTable, HoldsKeys1To110ThenLaterKeysAscendingOnceEachWithATextEach) {
    std::vector<std::string> firstKeys;
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.file);
        const auto lines = ParseLanguageTable(BuiltInLanguageTable(language.number));
        ASSERT_GE(lines.size(), static_cast<std::size_t>(kLastKey - kFirstKey + 1));
        std::vector<std::string> keys;
        int previous = kFirstKey - 1;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::u16string& line = lines[index];
            const auto equals = line.find(u'=');
            ASSERT_NE(equals, std::u16string::npos) << "line " << index + 1;
            const std::string key = Utf16ToUtf8(line.substr(0, equals));
            const int number = std::stoi(key);
            EXPECT_EQ(key, std::to_string(number));
            if (number <= kLastKey) {
                EXPECT_EQ(number, previous + 1) << "line " << index + 1;
            } else {
                EXPECT_GT(number, previous) << "line " << index + 1;
            }
            previous = number;
            EXPECT_GT(line.size(), equals + 1) << "key " << key << " has no text";
            keys.push_back(key);
        }
        EXPECT_GE(previous, kLastKey);
        if (firstKeys.empty()) {
            firstKeys = keys;
        } else {
            EXPECT_EQ(keys, firstKeys);
        }
    }
}

struct TellingRow {
    int key;
    const char* english;
    const char* german;
    const char* bulgarian;
};

// Texts that the window, the grids and the reports rely on, in all three languages. Key pairs
// with the same English text (limit deviations, upper limit of size) keep their own, differing
// translations.
constexpr TellingRow kTellingRows[] = {
    {lang::kHole, "Hole", " Bohrung", "Отвор"},
    {lang::kLimitDeviations, "Limit deviations", " Grenzabmaße", "Гранични отклонения"},
    {lang::kUpperLimitOfSize, "Upper limit of size", " Höchstmaß", "Макс. размер"},
    {lang::kClearanceFit, "Clearance fit", " Spielpassung", "Сглобка с хлабина"},
    {lang::kMaxClearance, "Max. clearance", " Max. Spiel", "Макс. хлабина"},
    {lang::kMinClearance, "Min. clearance", " Min. Spiel", "Мин. хлабина"},
    {lang::kGaugeLimitDeviations, "Limit deviations", " Grenzabmaße", "Гран. отклонения"},
    {lang::kGaugeUpperLimitOfSize, "Upper limit of size", " Höchstmaß", "Макс. размер"},
    {lang::kHoleGauges, "Hole gauges", " Bohrungslehren", "Калибри за отвори"},
    {lang::kGo, "GO", " Gut", "ПР"},
    {lang::kNotGo, "N-G", " Aus", "НЕ"},
    {lang::kProgramTitle, "KELVO Tolerances and gauges", "KELVO Toleranzen und Lehren",
     "KELVO Допуски и калибри"},
    {lang::kAbout, "About …", "Info …", "Информация"},
    {lang::kNonStandard, "(non-standard)", "(nicht genormt)", "(нестанд.)"},
    {lang::kAll, "(all)", "(alle)", "(всички)"},
    {lang::kMaxClearanceShort, "Max. clear.", " Max. Spiel", "Макс. хлаб."},
    {lang::kMaxInterferenceShort, "Max. interf.", " Max. Überm.", "Макс. натег"},
};

TEST(BuiltInLanguageTable, TellingRowsInEveryLanguage) {
    const LanguageTable english(ParseLanguageTable(BuiltInLanguageTable(kEnglish)));
    const LanguageTable german(ParseLanguageTable(BuiltInLanguageTable(kGerman)));
    const LanguageTable bulgarian(ParseLanguageTable(BuiltInLanguageTable(kBulgarian)));
    for (const auto& row : kTellingRows) {
        SCOPED_TRACE(row.key);
        ASSERT_NE(english.Find(row.key), nullptr);
        ASSERT_NE(german.Find(row.key), nullptr);
        ASSERT_NE(bulgarian.Find(row.key), nullptr);
        EXPECT_EQ(*english.Find(row.key), row.english);
        EXPECT_EQ(*german.Find(row.key), row.german);
        EXPECT_EQ(*bulgarian.Find(row.key), row.bulgarian);
    }
}

TEST(BuiltInLanguageTable, MostGermanTextsBeginWithASpace) {
    const LanguageTable german(ParseLanguageTable(BuiltInLanguageTable(kGerman)));
    int withSpace = 0;
    for (int key = kFirstKey; key <= kLastKey; ++key) {
        ASSERT_NE(german.Find(key), nullptr);
        withSpace += german.Find(key)->starts_with(' ') ? 1 : 0;
    }
    EXPECT_GT(withSpace, (kLastKey - kFirstKey + 1) / 2);
}

// Windows-1252 form of a text that holds only Latin-1 letters, the ellipsis and the German
// quotation marks.
Bytes ToWindows1252(std::u16string_view text) {
    Bytes bytes;
    for (const char16_t unit : text) {
        if (unit == u'…') {
            bytes.push_back(0x85);
        } else if (unit == u'„') {
            bytes.push_back(0x84);
        } else if (unit == u'“') {
            bytes.push_back(0x93);
        } else if (unit < 0x100 && !(unit >= 0x80 && unit <= 0x9F)) {
            bytes.push_back(static_cast<std::uint8_t>(unit));
        } else {
            ADD_FAILURE() << "no Windows-1252 form for U+" << std::hex << unsigned(unit);
        }
    }
    return bytes;
}

void ExpectSameLookups(const LanguageTable& expected, const LanguageTable& actual) {
    for (int key = kFirstKey - 1; key <= kLastKey + 1; ++key) {
        const std::string* want = expected.Find(key);
        const std::string* got = actual.Find(key);
        ASSERT_EQ(want == nullptr, got == nullptr) << "key " << key;
        if (want) {
            EXPECT_EQ(*got, *want) << "key " << key;
        }
    }
}

TEST(BuiltInLanguageTable, GivesTheSameLookupsInEveryEncoding) {
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.file);
        const Bytes littleEndian = BuiltIn(language.number);
        const LanguageTable reference(ParseLanguageTable(littleEndian));
        const std::u16string text = TextAfterMark(littleEndian);

        ExpectSameLookups(
            reference, LanguageTable(ParseLanguageTable(testing::SwapToBigEndian(littleEndian))));
        ExpectSameLookups(
            reference, LanguageTable(ParseLanguageTable(testing::Utf8WithMark(Utf16ToUtf8(text)))));
        if (language.number != kBulgarian) {
            // Cyrillic has no Windows-1252 form; German and English do.
            ExpectSameLookups(reference, LanguageTable(ParseLanguageTable(ToWindows1252(text))));
        }
    }
}

}  // namespace
}  // namespace kelvo
