// Brackets and calls: each group and each "rand(...)" is evaluated on its own
// and replaced by the decimal text of its value; the flat rest comes last.
#include <algorithm>
#include <string>
#include <vector>

#include "code/CodeCheck.h"
#include "code/CodeMessages.h"

namespace {

// Every bracket level is one nested evaluation. The dialog's 100 bytes nest at
// most 50 levels; deeper text is refused instead of being followed until the
// stack runs out.
constexpr int kMaxNesting = 100;

constexpr std::string_view kRandName = "rand";

// "(", ")" and "," lie below 0x40, so they are never the second byte of a
// double-byte character: plain byte scans are exact on Shift-JIS text.

// The ")" that closes the "(" at open, or npos when the text ends first.
std::size_t FindClose(std::string_view text, std::size_t open) {
    int nesting = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++nesting;
        } else if (text[i] == ')' && --nesting == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The value is thrown away after the check, so the draw is fixed to keep
// every check of the same text alike. It is the lower bound unless that is 0
// and the range holds another value: a random divisor is then not reported as
// a division by zero that the game would rarely meet.
int32_t DrawForCheck(int32_t low, int32_t high) { return low == 0 && high > 0 ? 1 : low; }

cCodeResult EvalGroupAt(std::string_view text, int depth);

// The arguments of rand: expressions separated by commas outside brackets;
// empty ones are skipped. Exactly two must remain.
cCodeResult EvalRand(std::string_view arguments, int depth) {
    std::vector<int32_t> bounds;
    int nesting = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= arguments.size(); ++i) {
        if (i < arguments.size()) {
            char c = arguments[i];
            nesting += (c == '(') - (c == ')');
            if (c != ',' || nesting != 0) continue;
        }
        std::string_view argument = arguments.substr(start, i - start);
        start = i + 1;
        if (argument.empty()) continue;
        cCodeResult bound = EvalGroupAt(argument, depth);
        if (!bound.m_bOk) return bound;
        bounds.push_back(bound.m_Value);
    }
    if (bounds.size() != 2) return cCodeResult::Error(code::MsgBadArguments(kRandName));
    return cCodeResult::Value(DrawForCheck(std::min(bounds[0], bounds[1]), std::max(bounds[0], bounds[1])));
}

cCodeResult EvalGroupAt(std::string_view text, int depth) {
    if (depth > kMaxNesting) return cCodeResult::Error(code::MsgNestingTooDeep());
    // The text with every group and call met so far replaced by its value. A
    // segment starts at the beginning and after each blank; a "(" that opens a
    // segment is a group, one after a name is a call.
    std::string flat;
    std::size_t segment = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '(') {
            flat += c;
            if (c == ' ') segment = flat.size();
            continue;
        }
        std::string_view name = std::string_view(flat).substr(segment);
        bool bGroup = name.empty();
        bool bCall = name == kRandName;
        std::size_t close = FindClose(text, i);
        if (close == std::string_view::npos) {
            return cCodeResult::Error(bCall ? code::MsgCallNotClosed(kRandName) : code::MsgNoClosingBracket());
        }
        if (!bGroup && !bCall) {
            flat += c;  // not a function: the flat step reports the whole token
            continue;
        }
        std::string_view inside = text.substr(i + 1, close - i - 1);
        cCodeResult value = bGroup ? EvalGroupAt(inside, depth + 1) : EvalRand(inside, depth + 1);
        if (!value.m_bOk) return value;
        flat.resize(segment);
        flat += std::to_string(value.m_Value);
        i = close;
    }
    return EvalFlat(flat);
}

}  // namespace

cCodeResult EvalGroup(std::string_view text) { return EvalGroupAt(text, 0); }

cCodeResult CheckCode(std::string_view text) { return EvalGroup(text); }
