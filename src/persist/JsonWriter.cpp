/*
 * Builds JSON text by appending to one string, while a stack of open levels decides where commas,
 * line breaks and indentation go. Keys and values both start with BeforeValue, which separates
 * them from what came before in the level on top. With a file attached, the string is only a
 * buffer that NewLine and Flush empty into it.
 */
#include "persist/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/Sjis.h"

bool cJsonWriter::Flush() {
    if (!m_pSink) return true;
    if (!m_Out.empty()) std::fwrite(m_Out.data(), 1, m_Out.size(), m_pSink);
    m_Out.clear();
    return std::fflush(m_pSink) == 0 && !std::ferror(m_pSink);
}

void cJsonWriter::NewLine() {
    // Blocks leave only at a line break, so one long text can take the buffer past kBlock.
    if (m_pSink && m_Out.size() >= kBlock) {
        std::fwrite(m_Out.data(), 1, m_Out.size(), m_pSink);
        m_Out.clear();
    }
    m_Out += '\n';
    m_Out.append(m_Levels.size() * 2, ' ');
}

void cJsonWriter::BeforeValue() {
    // The key has already written the comma and the line break, so its value follows on the same
    // line.
    if (m_AfterKey) {
        m_AfterKey = false;
        return;
    }
    if (m_Levels.empty()) return;
    if (!m_Levels.back().empty) m_Out += ',';
    m_Levels.back().empty = false;
    NewLine();
}

void cJsonWriter::BeginObject() {
    BeforeValue();
    m_Out += '{';
    m_Levels.push_back({true, true});
}

void cJsonWriter::BeginArray() {
    BeforeValue();
    m_Out += '[';
    m_Levels.push_back({false, true});
}

void cJsonWriter::EndObject() {
    bool empty = m_Levels.back().empty;
    // Popped before NewLine, so the closing brace is indented like the line that opened it. A
    // matching BeginObject must have come first, as back() needs an open level.
    m_Levels.pop_back();
    if (!empty) NewLine();
    m_Out += '}';
    if (m_Levels.empty()) m_Out += '\n';
}

void cJsonWriter::EndArray() {
    bool empty = m_Levels.back().empty;
    m_Levels.pop_back();
    if (!empty) NewLine();
    m_Out += ']';
    if (m_Levels.empty()) m_Out += '\n';
}

void cJsonWriter::Key(std::string_view utf8Key) {
    BeforeValue();
    Quote(utf8Key);
    m_Out += ": ";
    m_AfterKey = true;
}

void cJsonWriter::Int(long long v) {
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char digits[24];
    m_Out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

void cJsonWriter::Double(double v) {
    BeforeValue();
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(v)) {
        m_Out += "null";
        return;
    }
    char buffer[32];
    // 17 significant digits bring back the same double when read; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    m_Out += buffer;
}

void cJsonWriter::Text(std::string_view utf8) {
    BeforeValue();
    Quote(utf8);
}

void cJsonWriter::Quote(std::string_view utf8) {
    m_Out += '"';
    // Runs that need no escape are appended whole.
    auto plain = [](unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; };
    // Start of the run not yet appended; each escaped byte moves it past itself.
    std::size_t from = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (plain(c)) continue;
        m_Out.append(utf8.data() + from, i - from);
        from = i + 1;
        switch (c) {
            case '"':
                m_Out += "\\\"";
                break;
            case '\\':
                m_Out += "\\\\";
                break;
            case '\n':
                m_Out += "\\n";
                break;
            case '\r':
                m_Out += "\\r";
                break;
            case '\t':
                m_Out += "\\t";
                break;
            default: {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                m_Out += esc;
            }
        }
    }
    m_Out.append(utf8.data() + from, utf8.size() - from);
    m_Out += '"';
}

void cJsonWriter::SjisText(std::string_view sjis) { Text(text::SjisToUtf8(sjis)); }
