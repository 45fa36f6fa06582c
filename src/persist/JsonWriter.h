#pragma once
// A small indented JSON writer for the readable dumps of data files. It keeps
// the text in memory, or, given a file, passes it on in blocks so that the
// dump of a large file never sits in memory whole.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class cJsonWriter {
public:
    cJsonWriter() = default;
    explicit cJsonWriter(std::FILE* sink) : m_pSink(sink) {}
    ~cJsonWriter() { Flush(); }
    cJsonWriter(const cJsonWriter&) = delete;
    cJsonWriter& operator=(const cJsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view utf8Key);

    void Int(long long v);
    void Double(double v);
    void Text(std::string_view utf8);  // quoted and escaped
    void SjisText(std::string_view sjis);

    // The text so far (in memory; with a file, what is not passed on yet).
    const std::string& Result() const { return m_Out; }
    // Passes the text on to the file; false once writing it failed.
    bool Flush();

private:
    void BeforeValue();
    void Quote(std::string_view utf8);
    void NewLine();

    static constexpr std::size_t kBlock = 1 << 16;
    std::FILE* m_pSink = nullptr;
    std::string m_Out;
    struct cLevel {
        bool isObject;
        bool empty;
    };
    std::vector<cLevel> m_Levels;
    bool m_AfterKey = false;
};
