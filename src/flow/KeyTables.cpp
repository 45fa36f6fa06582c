/*
 * Holds the word tables of key conditions, each built on first use and returned by reference.
 * Position carries the meaning: m_Keys indices pick labels and short names, eKeyState and eKeyMode
 * values pick the others, so the order must match.
 */
#include "flow/KeyTables.h"

const text::cTextTable& KeyLabels() {
    static const text::cTextTable table = {
        "方向キーニュートラル",       "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向キーのいずれか",
        "アクションキーニュートラル", "Z", "X", "C", "V", "A",  "S",  "D",  "F",
    };
    return table;
}

const text::cTextTable& KeyShortNames() {
    static const text::cTextTable table = {
        "方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向", "アn", "Z", "X", "C", "V", "A", "S", "D", "F",
    };
    return table;
}

const text::cTextTable& KeyStateWords() {
    static const text::cTextTable table = {"--", "押", "離"};
    return table;
}

const text::cTextTable& KeyModeTexts() {
    static const text::cTextTable table = {
        "全てのキーが真なら成立",
        "1つ以上のキーが真なら成立",
        "1つだけキーが真なら成立",
    };
    return table;
}
