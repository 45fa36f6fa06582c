/*
 * Builds the display lines of the editor's lists. Each list function passes its own row formatter
 * to Lines, which adds the extra line at the end, so an empty list still shows one line and line i
 * belongs to record i.
 */
#include "flow/FlowEditRows.h"

#include "flow/FlowRecords.h"
#include "flow/ListTextCommand.h"
#include "flow/ListTextFlow.h"

namespace {

template <class T, class RowText>
std::vector<std::string> Lines(const std::vector<T>& records, RowText rowText) {
    std::vector<std::string> lines;
    lines.reserve(records.size() + 1);
    for (const T& record : records) lines.push_back(rowText(record));
    lines.push_back(ExtraLine());
    return lines;
}

}  // namespace

const std::string& ExtraLine() {
    static const std::string line(64, '-');
    return line;
}

std::vector<std::string> FlowListLines(const std::vector<cEdFlow>& flows) {
    // The width comes from the list size, so 12 flows give 2 digits and flow 3 is shown as "03".
    // No label is longer than that, which keeps the subtraction below from wrapping.
    const int digits = static_cast<int>(std::to_string(flows.size()).size());
    int number = 0;
    return Lines(flows, [&](const cEdFlow& flow) {
        std::string label = std::to_string(++number);
        return std::string(static_cast<std::size_t>(digits) - label.size(), '0') + label + " " + FlowRowText(flow);
    });
}

std::vector<std::string> CondListLines(const std::vector<cEdCond>& conds, eTargetWording wording) {
    return Lines(conds, [&](const cEdCond& cond) { return CondRowText(cond, wording); });
}

std::vector<std::string> KeyCondListLines(const std::vector<cEdKeyCond>& keyConds) {
    return Lines(keyConds, KeyCondRowText);
}

std::vector<std::string> CommandListLines(const std::vector<cEdCommand>& commands) {
    return Lines(commands, CommandRowText);
}
