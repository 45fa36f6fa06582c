// The dialog's summary of the language names only what the checker accepts.
#include "code/CodeSummary.h"

#include <gtest/gtest.h>

#include "code/CodeCheck.h"
#include "code/CodeNames.h"
#include "text/Sjis.h"

namespace {

// The ASCII names of a summary line (UTF-8, so that no byte of a Japanese
// character passes for a letter): runs of letters and digits, each
// followed by its explanation in brackets or a blank.
std::vector<std::string> AsciiNames(const std::string& line) {
    std::vector<std::string> names;
    std::string name;
    for (char ch : line + ' ') {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += ch;
            continue;
        }
        if (!name.empty()) names.push_back(name);
        name.clear();
    }
    return names;
}

TEST(CodeSummaryTest, ExamplesAreValidAndNamedStatusesExist) {
    for (const std::string& example : code::ExampleStatements()) EXPECT_TRUE(CheckCode(example).m_bOk) << example;

    int statuses = 0;
    bool bStatusLines = false;
    for (const std::string& line : code::LanguageSummary()) {
        const std::string utf8 = text::SjisToUtf8(line);
        if (utf8.starts_with("ステータス")) bStatusLines = true;
        if (utf8.starts_with("変数")) bStatusLines = false;
        if (!bStatusLines) continue;
        for (const std::string& name : AsciiNames(utf8)) {
            if (name == "v1" || name == "v8" || name == "HP" || name == "SP" || name == "Z" || name == "ID") continue;
            EXPECT_TRUE(code::IsStatusName(name)) << name;
            ++statuses;
        }
    }
    EXPECT_EQ(statuses, 14 + 5);  // every character status but v1..v8, and the five system statuses
    EXPECT_FALSE(code::OverflowWarning().empty());
}

}  // namespace
