#pragma once
// The checker of the one-statement integer language of the "コードの実行"
// command. The game runs the statements; the editor parses and evaluates
// them against placeholder values so that the dialog can refuse a statement
// the game would stumble over. Every call stands alone: nothing is kept
// between calls and nothing in the project is touched.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

struct cCodeResult {
    bool m_bOk = true;
    int32_t m_Value = 0;    // value of the statement (or group) when m_bOk
    std::string m_Message;  // Shift-JIS text for the error box; empty when m_bOk

    static cCodeResult Value(int32_t value) { return {true, value, {}}; }
    static cCodeResult Error(std::string message) { return {false, 0, std::move(message)}; }
};

// Whole statement (Shift-JIS). An empty text is valid.
cCodeResult CheckCode(std::string_view text);

// Resolves brackets and "rand(...)" calls, then evaluates the flat rest.
cCodeResult EvalGroup(std::string_view text);

// Evaluates a statement without brackets: tokens separated by blanks.
cCodeResult EvalFlat(std::string_view text);
