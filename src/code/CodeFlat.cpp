// Flat evaluation: a statement whose brackets and calls were already replaced
// by their values.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "code/CodeCheck.h"
#include "code/CodeMessages.h"
#include "code/CodeNames.h"

namespace {

using code::eOperator;

// Variables and statuses have no project value while checking, so all of them
// read as this fixed value: an odd prime far from the small constants that
// statements use, so that a divisor computed from a variable rarely comes out
// as zero by chance, and a variable or status on its own never does.
constexpr int32_t kPlaceholderValue = 99991;

struct cRange {
    int32_t min;
    int32_t max;
};
constexpr cRange kVariableRange{-999999, 999999};
constexpr cRange kStatusRange{0, INT32_MAX};

struct cToken {
    std::string_view text;          // as written; empty for a computed value
    std::optional<eOperator> op;    // set for an operator
    int32_t value = 0;              // of an operand
    std::optional<cRange> storage;  // set for a variable or status: what "=" may store into it
};

// Arithmetic wraps at 32 bits, as in the game; every intermediate fits in 64.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }

// An optional "+" or "-", then decimal digits only; too many digits wrap.
std::optional<int32_t> ParseNumber(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
        negative = token[0] == '-';
        token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    uint32_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    return static_cast<int32_t>(negative ? 0u - value : value);
}

// After an object prefix only a status or a variable may follow.
std::optional<cToken> Classify(std::string_view raw, std::string_view name, bool bPrefixed) {
    cToken token;
    token.text = raw;
    if (!bPrefixed && (token.op = code::FindOperator(name))) return token;
    if (code::IsVariableName(name) || code::IsStatusName(name)) {
        token.value = kPlaceholderValue;
        token.storage = code::IsVariableName(name) ? kVariableRange : kStatusRange;
        return token;
    }
    std::optional<int32_t> number = bPrefixed ? std::nullopt : ParseNumber(name);
    if (!number) return std::nullopt;
    token.value = *number;
    return token;
}

// Splits at blanks; "." closes an object prefix, which must be one of the objects.
std::optional<std::string> Tokenise(std::string_view text, std::vector<cToken>& tokens) {
    std::size_t start = 0;      // first character of the token as written
    std::size_t nameStart = 0;  // first character after its object prefixes
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '.') {
            std::string_view object = text.substr(nameStart, i - nameStart);
            if (!code::IsObjectName(object)) return code::MsgUnknownObject(object);
            nameStart = i + 1;
            continue;
        }
        if (i < text.size() && text[i] != ' ') continue;
        if (i > start) {
            std::string_view raw = text.substr(start, i - start);
            std::optional<cToken> token = Classify(raw, text.substr(nameStart, i - nameStart), nameStart > start);
            if (!token) return code::MsgUnknownToken(raw);
            tokens.push_back(*token);
        }
        start = nameStart = i + 1;
    }
    return std::nullopt;
}

// Operands and operators must alternate, starting and ending with an operand.
std::optional<std::string> CheckStructure(const std::vector<cToken>& tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        bool bLeftIsOperand = i > 0 && !tokens[i - 1].op;
        if (tokens[i].op) {
            bool bRightIsOperand = i + 1 < tokens.size() && !tokens[i + 1].op;
            if (!bLeftIsOperand || !bRightIsOperand) return code::MsgMissingOperand(tokens[i].text);
        } else if (bLeftIsOperand) {
            return code::MsgMissingOperator(tokens[i].text);
        }
    }
    return std::nullopt;
}

cCodeResult Apply(const cToken& left, eOperator op, const cToken& right, std::string_view evaluated) {
    int64_t a = left.value;
    int64_t b = right.value;
    switch (op) {
        case eOperator::kAssign:
            // Only the clamped value is kept: nothing is stored between checks.
            if (!left.storage) return cCodeResult::Error(code::MsgAssignToValue(evaluated));
            return cCodeResult::Value(
                static_cast<int32_t>(std::clamp(b, int64_t{left.storage->min}, int64_t{left.storage->max})));
        case eOperator::kAdd:
            return cCodeResult::Value(Wrap(a + b));
        case eOperator::kSubtract:
            return cCodeResult::Value(Wrap(a - b));
        case eOperator::kMultiply:
            return cCodeResult::Value(Wrap(a * b));
        case eOperator::kDivide:
            if (b == 0) return cCodeResult::Error(code::MsgDivisionByZero(evaluated));
            return cCodeResult::Value(Wrap(a / b));
        case eOperator::kRemainder:
            if (b == 0) return cCodeResult::Error(code::MsgDivisionByZero(evaluated));
            return cCodeResult::Value(Wrap(a % b));
    }
    return cCodeResult::Error(code::MsgBadOperator());
}

}  // namespace

cCodeResult EvalFlat(std::string_view text) {
    std::vector<cToken> tokens;
    if (std::optional<std::string> error = Tokenise(text, tokens)) return cCodeResult::Error(*error);
    if (std::optional<std::string> error = CheckStructure(tokens)) return cCodeResult::Error(*error);

    // Per level, the leftmost operator first: one left-to-right pass folds each
    // operator of the level into the operand on its left.
    for (int level = 0; level < code::kOperatorLevels; ++level) {
        std::vector<cToken> rest;
        rest.reserve(tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const cToken& token = tokens[i];
            if (!token.op || code::OperatorLevel(*token.op) != level) {
                rest.push_back(token);
                continue;
            }
            cCodeResult result = Apply(rest.back(), *token.op, tokens[++i], text);
            if (!result.m_bOk) return result;
            rest.back() = cToken();
            rest.back().value = result.m_Value;
        }
        tokens.swap(rest);
    }
    return cCodeResult::Value(tokens.empty() ? 0 : tokens.front().value);
}
