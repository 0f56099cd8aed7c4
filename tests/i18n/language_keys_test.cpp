// i18n/language_keys.h against the shipped tables: every key of the tables has exactly one named
// constant and every constant names a key that all three tables hold. The header is read as text,
// so a key added to the tables without a name (or a name given a wrong or a second number) fails
// here rather than in a window that shows an empty caption.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "i18n/built_in_language_tables.h"
#include "i18n/language_keys.h"
#include "i18n/language_table.h"
#include "i18n/text_encoding.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

// name -> key, as the header writes them.
std::map<std::string, int> NamedKeys() {
    std::ifstream header(KELVO_SOURCE_DIR "/i18n/language_keys.h");
    std::stringstream text;
    text << header.rdbuf();
    const std::string source = text.str();
    const std::regex constant(R"(inline constexpr int (k\w+) = (\d+);)");
    std::map<std::string, int> keys;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), constant);
         it != std::sregex_iterator(); ++it) {
        const bool added = keys.emplace((*it)[1].str(), std::stoi((*it)[2].str())).second;
        EXPECT_TRUE(added) << "named twice: " << (*it)[1].str();
    }
    return keys;
}

std::set<int> TableKeys(int languageNumber) {
    std::set<int> keys;
    for (const std::u16string& line : ParseLanguageTable(BuiltInLanguageTable(languageNumber))) {
        const std::string text = Utf16ToUtf8(line);
        keys.insert(std::stoi(text.substr(0, text.find('='))));
    }
    return keys;
}

TEST(LanguageKeys, EveryKeyOfTheTablesHasOneNameAndEveryNameAKey) {
    const std::map<std::string, int> named = NamedKeys();
    ASSERT_GT(named.size(), 100u) << "the header was not read";
    EXPECT_EQ(named.at("kHole"), lang::kHole);  // the text read is the header compiled
    EXPECT_EQ(named.at("kMinInterferenceShort"), lang::kMinInterferenceShort);

    std::map<int, std::string> nameOfKey;
    for (const auto& [name, key] : named) {
        if (key == lang::kNone) {
            continue;
        }
        const auto [it, added] = nameOfKey.emplace(key, name);
        EXPECT_TRUE(added) << "key " << key << " is named " << it->second << " and " << name;
    }
    const std::set<int> english = TableKeys(kEnglish);
    EXPECT_EQ(TableKeys(kGerman), english);
    EXPECT_EQ(TableKeys(kBulgarian), english);
    for (const int key : english) {
        EXPECT_TRUE(nameOfKey.contains(key)) << "key " << key << " has no name in language_keys.h";
    }
    for (const auto& [key, name] : nameOfKey) {
        EXPECT_TRUE(english.contains(key)) << name << " = " << key << " is in no table";
    }
}

}  // namespace
}  // namespace kelvo
