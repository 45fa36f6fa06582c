#pragma once
// A small indented JSON writer for the readable dumps of data files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class cJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view utf8Key);

    void Int(long long v);
    void Double(double v);
    void Text(std::string_view utf8);  // quoted and escaped
    void SjisText(std::string_view sjis);

    const std::string& Result() const { return m_Out; }

private:
    void BeforeValue();
    void Quote(std::string_view utf8);
    void NewLine();

    std::string m_Out;
    struct cLevel {
        bool isObject;
        bool empty;
    };
    std::vector<cLevel> m_Levels;
    bool m_AfterKey = false;
};
