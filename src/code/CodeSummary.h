#pragma once
// What the "コードの実行" dialog tells about the statement language: one line
// per part of the vocabulary, three example statements, and the warning
// about values leaving the 32-bit range. Shift-JIS.
#include <string>
#include <vector>

namespace code {

// "オブジェクト：" .. "関数：", then the examples.
const std::vector<std::string>& LanguageSummary();

// The example statements the summary shows; each one is accepted by CheckCode.
const std::vector<std::string>& ExampleStatements();

// "※計算過程で値が…正常な結果が得られません！"
const std::string& OverflowWarning();

}  // namespace code
